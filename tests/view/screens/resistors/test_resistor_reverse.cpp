// The reverse conversion: value, unit, tolerance and TCR to band colours, and the requests it
// refuses. Colours are rgb_rez indexes: 0 silver, 1 gold, 2 black, 3 brown, 4 red, 5 orange,
// 6 yellow, 7 green, 8 light blue, 9 violet, 10 grey, 11 white.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "marking/reverse.h"
#include "platform/notices.h"

namespace ralvik {
namespace {

struct Case {
    int bands;
    const char* value;
    const char* unit;
    const char* tolerance;
    const char* tcr;
    std::array<int, 6> colours;
};

class ReverseConversion : public ::testing::TestWithParam<Case> {};

TEST_P(ReverseConversion, GivesTheBands) {
    const Case& c = GetParam();
    const ReverseResult r = ConvertToBands({c.bands, c.value, c.unit, c.tolerance, c.tcr});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.colours, c.colours);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ReverseConversion,
    ::testing::Values(
        // 4.7 kOhm: yellow, violet, red; on five bands yellow, violet, black, brown.
        Case{4, "4.7", "кОм", "+/- 5 %", "", {6, 9, 4, 1, -1, -1}},
        Case{5, "4.7", "кОм", "+/- 1 %", "", {6, 9, 2, 3, 3, -1}},
        Case{6, "470", "Ом", "+/- 1 %", "50 ppm/С*", {6, 9, 2, 2, 3, 4}},
        // The third digit of 4.75 is dropped on two significant bands, not rounded.
        Case{3, "4.75", "Ом", "", "", {6, 9, 1, -1, -1, -1}},
        // A decimal comma reads as a point (4,7 is 4.7, not 4).
        Case{4, "4,7", "кОм", "+/- 10 %", "", {6, 9, 4, 0, -1, -1}},
        Case{4, " 4,7 ", "кОм", "+/- 10 %", "", {6, 9, 4, 0, -1, -1}},
        // Range boundaries in a unit: 10 belongs to 10..100, 999 to 100..1000.
        Case{4, "10", "Ом", "+/- 2 %", "", {3, 2, 2, 4, -1, -1}},
        Case{4, "999", "МОм", "+/- 0,5 %", "", {11, 11, 9, 7, -1, -1}},
        Case{5, "9.99", "Ом", "+/- 0,05 %", "", {11, 11, 11, 0, 10, -1}},
        Case{5, "999", "гОм", "+/- 0,1 %", "", {11, 11, 11, 11, 9, -1}},
        Case{3, "99", "гОм", "", "", {11, 11, 11, -1, -1, -1}},
        // Below 1 in its unit the digits come from after the point: 0.47 kOhm is 470 ohms.
        Case{3, "0.47", "кОм", "", "", {6, 9, 3, -1, -1, -1}},
        Case{4, "0.1", "Ом", "+/- 5 %", "", {3, 2, 0, 1, -1, -1}},
        // Every TCR of the list, with the tolerance typed with a point.
        Case{6, "100", "кОм", "+/- 0.25 %", "100 ppm/С*", {3, 2, 2, 5, 8, 3}},
        Case{6, "100", "кОм", "+/- 0,25 %", "15 ppm/С*", {3, 2, 2, 5, 8, 5}},
        Case{6, "100", "кОм", "+/- 0,25 %", "25 ppm/С*", {3, 2, 2, 5, 8, 6}},
        Case{6, "100", "кОм", "+/- 0,25 %", "10 ppm/С*", {3, 2, 2, 5, 8, 8}},
        Case{6, "100", "кОм", "+/- 0,25 %", "5 ppm/С*", {3, 2, 2, 5, 8, 9}},
        Case{6, "100", "кОм", "+/- 0,25 %", "1 ppm/С*", {3, 2, 2, 5, 8, 11}}));

struct Refusal {
    int bands;
    const char* value;
    const char* unit;
    const char* tolerance;
    const char* tcr;
    const char* why;  // a word the message must contain
};

class ReverseRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(ReverseRefusal, SaysWhyAndSetsNothing) {
    const Refusal& c = GetParam();
    const ReverseResult r = ConvertToBands({c.bands, c.value, c.unit, c.tolerance, c.tcr});
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(c.why), std::string::npos) << r.error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReverseRefusal,
    ::testing::Values(Refusal{4, "abc", "Ом", "+/- 5 %", "", "не является числом"},
                      Refusal{4, "", "Ом", "+/- 5 %", "", "не является числом"},
                      Refusal{4, "4.7k", "Ом", "+/- 5 %", "", "не является числом"},
                      Refusal{4, "0", "Ом", "+/- 5 %", "", "больше 0"},
                      Refusal{4, "-4.7", "Ом", "+/- 5 %", "", "больше 0"},
                      Refusal{4, "0.0000001", "Ом", "+/- 5 %", "", "больше 0"},
                      Refusal{4, "1000", "кОм", "+/- 5 %", "", "меньше 1000"},
                      Refusal{4, "999.9999999", "кОм", "+/- 5 %", "", "меньше 1000"},
                      // The old label of megohms is a milliohm: an unknown unit.
                      Refusal{4, "4.7", "мОм", "+/- 5 %", "", "размерность"},
                      Refusal{4, "4.7", "", "+/- 5 %", "", "размерность"},
                      // 250 GOhm on two significant bands would need a 1e10 multiplier.
                      Refusal{3, "250", "гОм", "", "", "множитель"},
                      // 0.47 ohm on three significant bands would need 0.001.
                      Refusal{5, "0.47", "Ом", "+/- 1 %", "", "множитель"},
                      Refusal{4, "4.7", "кОм", "+/- 3 %", "", "Допуск"},
                      Refusal{6, "4.7", "кОм", "+/- 1 %", "20 ppm/С*", "ТКС"}));

// The refusals speak the language of the chosen file, with what the user typed in them.
TEST(ReverseConversion, RefusalsFollowTheLanguage) {
    const char* data = std::getenv("RALVIK_DATA");
    ASSERT_TRUE(data && *data);
    platform::LoadNoticeTexts(std::string(data) + "/LANGUAGE/English.lng");
    EXPECT_EQ(ConvertToBands({4, "abc", "Ом", "+/- 5 %", ""}).error, "The value \"abc\" is not a number.");
    EXPECT_EQ(ConvertToBands({3, "250", "гОм", "", ""}).error,
              "This value cannot be shown with 3 colour bands: the multiplier is outside the code (0.01 to 10^9).");
    platform::LoadNoticeTexts(std::string(data) + "/LANGUAGE/Ukrainian.lng");
    EXPECT_EQ(ConvertToBands({4, "4.7", "кОм", "+/- 3 %", ""}).error, "Допуск \"+/- 3 %\" не входить до списку допусків.");
    platform::LoadNoticeTexts("");
    EXPECT_EQ(ConvertToBands({7, "4.7", "кОм", "", ""}).error,
              "Обратное преобразование выполняется для резисторов с 3, 4, 5 или 6 полосами.");
}

// A message that quotes what was typed quotes at most 40 characters of it, on one line, so that
// the box stays on the screen whatever was pasted into the field.
TEST(ReverseConversion, QuotedValuesAreCut) {
    const std::string longWord(5000, 'x');
    std::string cyrillic = std::string(60, ' ') + "Ж\nЖ";
    for (int i = 0; i < 3000; ++i) cyrillic += "ж";
    const ReverseRequest requests[] = {{4, longWord.c_str(), "Ом", "+/- 5 %", ""},
                                       {4, cyrillic.c_str(), "Ом", "+/- 5 %", ""},
                                       {4, "4.7", longWord.c_str(), "+/- 5 %", ""},
                                       {4, "4.7", "кОм", longWord.c_str(), ""},
                                       {6, "4.7", "кОм", "+/- 1 %", cyrillic.c_str()}};
    for (const auto& request : requests) {
        const ReverseResult r = ConvertToBands(request);
        ASSERT_FALSE(r.ok);
        EXPECT_LT(r.error.size(), 250u) << r.error.substr(0, 300);
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
        EXPECT_NE(r.error.find("…"), std::string::npos) << r.error;
    }
    EXPECT_NE(ConvertToBands(requests[1]).error.find("\"Ж Жжжж"), std::string::npos) << ConvertToBands(requests[1]).error;
}

TEST(ReverseConversion, TolerancesAndTcrsOnlyWhereTheBandsHaveThem) {
    // Three bands have no tolerance band and four or five no TCR band: those texts are not read.
    EXPECT_TRUE(ConvertToBands({3, "27", "кОм", "nonsense", "nonsense"}).ok);
    EXPECT_TRUE(ConvertToBands({5, "27", "кОм", "+/- 1 %", "nonsense"}).ok);
}

TEST(ReverseConversion, BandCountOfVariants) {
    EXPECT_EQ(ReverseBandCount(2), 3);
    EXPECT_EQ(ReverseBandCount(4), 4);
    EXPECT_EQ(ReverseBandCount(5), 5);
    EXPECT_EQ(ReverseBandCount(6), 6);
    EXPECT_EQ(ReverseBandCount(3), 0);
}

}  // namespace
}  // namespace ralvik
