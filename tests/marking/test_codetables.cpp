// CCodeTables: every lookup against its table, the no-match value just outside each table,
// and the look-alike letters checked by code point.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "marking/codetables.h"
#include "platform/text.h"

using ralvik::CCodeTables;

namespace {

const CCodeTables T;

std::u32string Points(const std::string& s) { return platform::Utf8ToUtf32(s); }

struct TextLookup {
    const char* name;
    std::function<std::string(int)> f;
    int first, last;          // the table's argument range
    std::string noMatch;
    std::vector<std::pair<int, std::string>> samples;  // a few cells checked exactly
};

TEST(CodeTables, TextLookupsAnswerInsideAndGiveTheirNoMatchOutside) {
    const std::string nf = ralvik::kValueNotFound;
    const std::vector<TextLookup> lookups = {
        {"BandColourName", [](int i) { return T.BandColourName(i); }, 0, 11, "", {{0, "Серебристый"}, {11, "Белый"}}},
        {"ResistorToleranceText", [](int i) { return T.ResistorToleranceText(i); }, 0, 11, "-",
         {{0, "(+/-10%)"}, {2, "-"}, {5, "-"}, {6, "-"}, {7, "(+/-0.5%)"}, {10, "(+/-0.05%)"}, {11, "-"}}},
        {"TcText", [](int i) { return T.TcText(i); }, 0, 11, "-",
         {{0, "-"}, {1, "-"}, {2, "-"}, {3, "(+/-100 ppm/*C)"}, {7, "-"}, {10, "-"}, {11, "(+/-1 ppm/*C)"}}},
        {"InductorToleranceText", [](int i) { return T.InductorToleranceText(i); }, 0, 11, "-",
         {{0, "(+/-10%)"}, {2, "(+/-20%)"}, {3, "-"}}},
        {"CeramicTcClass", [](int i) { return T.CeramicTcClass(i); }, 0, 11, "-",
         {{0, "(Y5P)"}, {1, "-"}, {2, "(NPO)"}, {11, "(SL)"}}},
        {"CapToleranceText", [](int i) { return T.CapToleranceText(i); }, 0, 11, "-",
         {{2, "(+/-20% *); * меньше 10 пф допукс +/- 2 пф"}, {11, "(+80/-20%)"}}},
        {"CapPairToleranceText", [](int i) { return T.CapPairToleranceText(i); }, 0, 11, "-",
         {{0, "-"}, {5, "(+/-0,25 пФ)"}, {9, "(-20...+50%)"}}},
        {"CapVoltageText", [](int i) { return T.CapVoltageText(i); }, 0, 11, "-",
         {{0, "2,5 В"}, {7, "20/25 В"}, {9, "-"}, {11, "63 В"}}},
        {"ComboFirstColour", [](int i) { return T.ComboFirstColour(i); }, 2, 11, "-", {{2, "-"}, {3, "Коричневый"}}},
        {"ComboSecondColour", [](int i) { return T.ComboSecondColour(i); }, 2, 11, "-", {{2, "Черный"}, {10, "Серый"}}},
        {"ComboThirdColour", [](int i) { return T.ComboThirdColour(i); }, 2, 11, "-", {{5, "Оранжевый"}, {7, "Зеленый"}}},
        {"ComboToleranceText", [](int i) { return T.ComboToleranceText(i); }, 2, 11, "-",
         {{2, " (+/- 20%), "}, {11, " (+/- 10%), "}}},
        {"ComboVoltageText", [](int i) { return T.ComboVoltageText(i); }, 2, 11, "-", {{4, "250 В"}, {6, "400 В"}}},
        {"ToleranceLetter", [](int i) { return T.ToleranceLetter(i); }, 0, 14, "-", {{0, "E"}, {14, "N"}}},
        {"ToleranceText", [](int i) { return T.ToleranceText(i); }, 0, 14, "-",
         {{0, "(+/- 0.001 %)"}, {14, "(+/- 30 %)"}}},
        {"CapCodeDigit", [](int i) { return T.CapCodeDigit(i); }, 0, 9, "-", {{0, "0"}, {9, "9"}}},
        {"Tranz4TypeName", [](int i) { return T.Tranz4TypeName(i); }, 0, 13, "-", {{9, "КТ3107"}, {13, "-"}}},
        {"Tranz4GroupLetter", [](int i) { return T.Tranz4GroupLetter(i); }, 0, 13, "-", {{1, "К"}, {12, "Ж"}}},
        {"Tranz4MonthName", [](int i) { return T.Tranz4MonthName(i); }, 0, 13, "-", {{0, "Июль"}, {12, "Май"}}},
        {"Tranz4YearText", [](int i) { return T.Tranz4YearText(i); }, 0, 13, "-", {{3, "-"}, {13, "1981"}}},
        {"Tranz2TypeName", [](int i) { return T.Tranz2TypeName(i); }, 0, 12, "-", {{6, "-"}, {12, "КП364"}}},
        {"GroupLetter11", [](int i) { return T.GroupLetter11(i); }, 0, 10, "-", {{0, "А"}, {10, "М"}}},
        {"GroupLetter15", [](int i) { return T.GroupLetter15(i); }, 0, 14, "-", {{11, "Н"}, {14, "Р"}}},
        {"CodeTypeName", [](int i) { return T.CodeTypeName(i); }, 0, 17, "-", {{0, "КТ203"}, {17, "КП103"}}},
        {"MonthName", [](int i) { return T.MonthName(i); }, 0, 17, "-", {{11, "Декабрь"}, {12, "-"}}},
        {"MonthCode", [](int i) { return T.MonthCode(i); }, 0, 17, "-", {{8, "9"}, {9, "O"}, {11, "D"}}},
        {"YearText", [](int i) { return T.YearText(i); }, 0, 17, "-", {{14, "2000"}, {15, "-"}}},
        {"YearLetter", [](int i) { return T.YearLetter(i); }, 0, 17, "-", {{0, "U"}, {10, "H"}, {14, "M"}}},
        {"HorizontalTypeName", [](int i) { return T.HorizontalTypeName(i); }, 0, 8, "-", {{8, "КТ645"}}},
        {"HorizontalTypeNumber", [](int i) { return T.HorizontalTypeNumber(i); }, 0, 8, "-", {{0, "208"}}},
        {"VerticalTypeName", [](int i) { return T.VerticalTypeName(i); }, 0, 8, "-", {{1, "КТ399"}, {2, "-"}}},
        {"VerticalTypeNumber", [](int i) { return T.VerticalTypeNumber(i); }, 0, 8, "-", {{0, "357"}}},
        {"Series81xTypeName", [](int i) { return T.Series81xTypeName(i); }, 0, 8, "-", {{0, "КТ814"}, {4, "-"}}},
        {"Series81xTypeNumber", [](int i) { return T.Series81xTypeNumber(i); }, 0, 8, "-", {{3, "7"}}},
        {"NonStdColourTypeName", [](int i) { return T.NonStdColourTypeName(i); }, 0, 26, nf,
         {{0, "КТ3117А"}, {26, "КТ660"}}},
        {"NonStdCodeTypeName", [](int i) { return T.NonStdCodeTypeName(i); }, 0, 26, nf,
         {{23, "КТ961А"}, {24, nf}, {26, nf}}},
        {"MixedTypeName", [](int i) { return T.MixedTypeName(i); }, 0, 26, nf, {{9, "КТ9115"}, {10, nf}}},
        {"Sod123TypeNames", [](int i) { return T.Sod123TypeNames(i); }, 0, 5, nf, {{0, "BA620, BB620"}, {5, nf}}},
        {"Sod80TypeNames", [](int i) { return T.Sod80TypeNames(i); }, 0, 5, nf,
         {{0, "BAS32, BAS45, BAV105 LL4148, 50, 51,53, LL4448 BB241,BB249"}, {5, "BB219"}}},
        {"DsvColourName", [](int i) { return T.DsvColourName(i); }, 0, 8, "", {{0, "Синий"}, {8, "Голубой"}}},
        {"DiodePrefix", [](int i) { return T.DiodePrefix(i); }, 2, 11, "", {{2, "AA"}, {3, ""}, {4, "BA"}, {6, ""}}},
        {"DiodeLetter", [](int i) { return T.DiodeLetter(i); }, 2, 11, "", {{2, "X"}, {5, ""}, {11, "Z"}}},
    };
    for (const auto& l : lookups) {
        SCOPED_TRACE(l.name);
        EXPECT_EQ(l.f(-1), l.noMatch);
        EXPECT_EQ(l.f(l.first - 1), l.noMatch);
        EXPECT_EQ(l.f(l.last + 1), l.noMatch);
        EXPECT_EQ(l.f(1000), l.noMatch);
        for (const auto& [arg, want] : l.samples) EXPECT_EQ(l.f(arg), want) << "argument " << arg;
    }
}

TEST(CodeTables, MultipliersByBandColour) {
    for (int i = 0; i < 12; ++i) EXPECT_DOUBLE_EQ(T.ColourMultiplier(i), std::pow(10.0, i - 2)) << i;
    const double pair[12] = {-1, -1, 1, 10, 100, 1000, 1e4, 1e5, 1e6, 1e7, 0.1, 0.01};
    const double inductor[12] = {0.01, 0.1, 1, 10, 100, 1000, -1, -1, -1, -1, -1, -1};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(T.CapPairMultiplier(i), pair[i]) << i;
        EXPECT_EQ(T.InductorMultiplier(i), inductor[i]) << i;
    }
    for (int bad : {-1, 12}) {
        EXPECT_EQ(T.ColourMultiplier(bad), 0);
        EXPECT_EQ(T.CapPairMultiplier(bad), 0);
        EXPECT_EQ(T.InductorMultiplier(bad), -1);
    }
}

TEST(CodeTables, MultipliersBySymbolText) {
    struct Case {
        const char* key;
        double digit, chip, inHouse, letter;
    };
    const Case cases[] = {
        {"0", 1, -1, -1, -1},       {"1", 10, 10, -1, -1},     {"6", 1e6, 1e6, -1, -1},  {"7", 1e7, 0.01, -1, -1},
        {"8", 1e8, 0.1, -1, -1},    {"9", 1e9, 1, -1, -1},     {"R", -1, 0.001, 0.1, 0.01},
        {"S", -1, -1, 0.01, -1},    {"A", -1, -1, 1, -1},      {"F", -1, -1, 1e5, -1},   {"E", -1, -1, 1e4, 0.01},
        {"K", -1, -1, -1, 10},      {"M", -1, -1, -1, 1e4},    {"G", -1, -1, -1, 1e7},   {"Г", -1, -1, -1, 1e7},
        {"T", -1, -1, -1, 1e10},    {"k", -1, -1, -1, -1},     {"r", -1, -1, -1, -1},    {"", -1, -1, -1, -1},
        {"10", -1, -1, -1, -1},     {"R ", -1, -1, -1, -1},
        // Cyrillic look-alikes of Latin keys are other keys.
        {"К", -1, -1, -1, -1},      {"М", -1, -1, -1, -1},     {"Т", -1, -1, -1, -1},    {"Е", -1, -1, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(T.DigitMultiplier(c.key), c.digit);
        EXPECT_EQ(T.ChipDigitMultiplier(c.key), c.chip);
        EXPECT_EQ(T.InHouseLetterMultiplier(c.key), c.inHouse);
        EXPECT_EQ(T.CodeLetterMultiplier(c.key), c.letter);
    }
}

TEST(CodeTables, KeypadSymbolsAndTheirLetters) {
    const char* want[17] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "R", "E", "K", "M", "G", "Г", "T"};
    for (int c = 0; c < 17; ++c) {
        EXPECT_EQ(T.KeypadSymbol(c, 0), want[c]) << c;
        EXPECT_EQ(T.KeypadSymbol(c, 1), c < 10 ? want[c] : "-") << c;
    }
    for (int bad : {-1, 17}) {
        EXPECT_EQ(T.KeypadSymbol(bad, 0), "-");
        EXPECT_EQ(T.KeypadSymbol(bad, 1), "-");
    }
    // Cell 15 is the Cyrillic GHE, every other letter is Latin.
    EXPECT_EQ(Points(T.KeypadSymbol(15, 0)), std::u32string{U'\u0413'});
    for (int c : {10, 11, 12, 13, 14, 16}) EXPECT_LT(Points(T.KeypadSymbol(c, 0))[0], U'\u0080') << c;
}

TEST(CodeTables, LookAlikeLettersAreWhatTheTablesSay) {
    // Transistor types begin with Cyrillic KA and TE (or PE); group letters are Cyrillic.
    for (int c = 0; c < 18; ++c) {
        const auto p = Points(T.CodeTypeName(c));
        EXPECT_EQ(p[0], U'\u041A') << c;
        EXPECT_TRUE(p[1] == U'\u0422' || p[1] == U'\u041F') << c;
    }
    for (int c = 0; c < 15; ++c) {
        const auto p = Points(T.GroupLetter15(c));
        ASSERT_EQ(p.size(), 1u);
        EXPECT_GE(p[0], U'\u0410') << c;
        EXPECT_LE(p[0], U'\u042F') << c;
    }
    EXPECT_EQ(Points(T.Tranz4GroupLetter(1)), std::u32string{U'\u041A'});  // К, not K
    // Month codes O, N, D and the year letters are Latin.
    for (int c = 0; c < 15; ++c) EXPECT_LT(Points(T.YearLetter(c))[0], U'\u0080') << c;
    for (int c : {9, 10, 11}) EXPECT_LT(Points(T.MonthCode(c))[0], U'\u0080') << c;
    EXPECT_EQ(T.MonthCode(9), "O");  // the letter O, not a zero
    // "(NPO)" has the letter O; the sample type names keep their Cyrillic suffixes.
    EXPECT_EQ(Points(T.CeramicTcClass(2)), U"(NPO)");
    EXPECT_EQ(Points(T.NonStdColourTypeName(0)).back(), U'\u0410');
    EXPECT_EQ(Points(T.NonStdColourTypeName(6)), U"\u041A\u0422399\u0410\u041C");
    // The PRO ELECTRON diode codes are Latin.
    EXPECT_EQ(Points(T.DiodePrefix(4)), U"BA");
}

TEST(CodeTables, E96Codes) {
    const int e96[96] = {100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
                         147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
                         215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
                         316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
                         464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
                         681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
    for (int n = 1; n <= 96; ++n) {
        const std::string code = {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
        EXPECT_EQ(T.E96CodeValue(code), e96[n - 1]) << code;
    }
    EXPECT_EQ(T.E96CodeValue("68"), 499);
    for (const char* bad : {"1", "00", "97", "99", "", "001", "6A", " 1", "-1"}) EXPECT_EQ(T.E96CodeValue(bad), -1) << bad;
}

TEST(CodeTables, CapacitorCodeKeypad) {
    for (int c = 0; c <= 8; ++c) EXPECT_DOUBLE_EQ(T.CapCodeMultiplier(c), std::pow(10.0, c)) << c;
    EXPECT_DOUBLE_EQ(T.CapCodeMultiplier(9), 0.1);
    EXPECT_EQ(T.CapCodeMultiplier(10), 0);
    EXPECT_EQ(T.CapCodeMultiplier(-1), 0);
}

TEST(CodeTables, CapacitorColourCombinations) {
    EXPECT_EQ(T.CapColourComboValue("Красный+Красный+Желтый"), "0.22 мкФ, ");
    EXPECT_EQ(T.CapColourComboValue("Голубой+Серый+Зеленый"), "6.8 мкФ, ");
    EXPECT_EQ(T.CapColourComboValue("Коричневый+Черный+Оранжевый"), "0.01 мкФ, ");
    // Two significant figures: red, red, orange is 22 000 pF, not 0.02 uF.
    EXPECT_EQ(T.CapColourComboValue("Красный+Красный+Оранжевый"), "0.022 мкФ, ");
    EXPECT_EQ(T.CapColourComboValue("Оранжевый+Оранжевый+Оранжевый"), "0.033 мкФ, ");
    EXPECT_EQ(T.CapColourComboValue("Желтый+Фиолетовый+Оранжевый"), "0.047 мкФ, ");
    EXPECT_EQ(T.CapColourComboValue("Голубой+Серый+Оранжевый"), "0.068 мкФ, ");
    // The names are the band colour names, joined with "+".
    const std::string join = T.BandColourName(3) + "+" + T.BandColourName(2) + "+" + T.BandColourName(6);
    EXPECT_EQ(T.CapColourComboValue(join), "0.10 мкФ, ");
    for (const char* bad : {"Черный+Черный+Черный", "", "Красный+Красный", "красный+Красный+Желтый",
                            "Красный+Красный+Желтый "})
        EXPECT_EQ(T.CapColourComboValue(bad), "Не допустимая комбинация ") << bad;
}

TEST(CodeTables, BandDigitsOfDiodesAndZeners) {
    for (int i = 2; i <= 11; ++i) {
        const std::string d(1, static_cast<char>('0' + i - 2));
        EXPECT_EQ(T.DiodeDigit(i, 0), d);
        EXPECT_EQ(T.ZenerDigit(i, 2), d);
    }
    EXPECT_EQ(T.DiodeDigit(2, 3), "");
    EXPECT_EQ(T.DiodeDigit(11, 3), "9");
    EXPECT_EQ(T.ZenerDigit(2, 1), "");
    EXPECT_EQ(T.ZenerDigit(2, 3), "0");  // mode 3 refuses black only for diodes
    EXPECT_EQ(T.DiodeDigit(2, 1), "0");
    for (int bad : {-1, 0, 1, 12}) {
        EXPECT_EQ(T.DiodeDigit(bad, 0), "");
        EXPECT_EQ(T.ZenerDigit(bad, 2), "");
    }
}

}  // namespace
