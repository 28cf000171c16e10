// Calculator logic without a display: the page arithmetic as printed, the chooser's
// mapping, the command cycle and the page header texts.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <filesystem>
#include <fstream>

#include "i18n/langfile.h"
#include "calc/calccycle.h"
#include "calc/calctable.h"
#include "calc/combination.h"

namespace ralvik {
namespace {

const std::string kR = "R\u043e\u0431\u0449";  // "Rобщ", Latin R
const std::string kC = "C\u043e\u0431\u0449";  // "Cобщ", Latin C

struct CombinationCase {
    int page;
    const char* first;
    const char* second;
    const char* result;
};

TEST(CombinationPages, PrintedResults) {
    const CombinationCase cases[] = {
        // Worked examples.
        {1, "100", "100", "50"},
        {1, "100", "50", "33.3333"},
        {2, "100", "100", "200"},
        {3, "4,7", "2,2", "6.9"},
        {4, "4.7", "2.2", "1.49855"},
        // Decimal comma and the C library's reading of the rest of the text.
        {1, "1,5", "1.5", "0.75"},
        {2, " 1,5", "0", "1.5"},
        {2, "1,5,3", "", "1.5"},
        {2, "12abc", "2e3", "2012"},
        {3, "abc", "", "0"},
        // Empty fields: 0/0 on the reciprocal pages.
        {1, "", "", "NAN"},
        {4, "", "", "NAN"},
        {2, "", "", "0"},
        // Zero and negative values, zero divisors.
        {1, "100", "-100", "-INF"},
        {4, "100", "-50", "-100"},
        {1, "-100", "50", "100"},
        {2, "-5", "3", "-2"},
        {4, "0", "-5", "0"},
        {2, "-0", "-0", "0"},
        // Exponent form of %G, six significant digits.
        {1, "2000000", "2000000", "1E+06"},
        {2, "999999", "1", "1E+06"},
        {3, "0,00001", "0", "1E-05"},
        {2, "123456,7", "0", "123457"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + ": " + c.first + " / " + c.second);
        const CombinationPageSpec* page = CombinationPage(c.page);
        ASSERT_NE(page, nullptr);
        const CalcOutcome out = CalcCombination(*page, c.first, c.second);
        EXPECT_EQ(out.result, c.result);
        EXPECT_EQ(out.label, c.page <= 2 ? kR : kC);
    }
}

TEST(CombinationPages, SecondElement) {
    const struct { const char* total; const char* known; const char* result; } cases[] = {
        {"50", "100", "100"},  // negative quotient loses its sign
        {"100", "50", "100"},  // order of the entries does not matter
        {"33", "100", "49.2537"},
        {"33,0", "100,0", "49.2537"},
        {"100", "100", "INF"},
        {"-100", "-100", "INF"},
        {"", "", "NAN"},
        {"", "5", "0"},
        {"-50", "100", "33.3333"},
        {"x", "y", "NAN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.total) + " / " + c.known);
        const CalcOutcome out = CalcSecondElement(c.total, c.known);
        EXPECT_EQ(out.result, c.result);
        EXPECT_EQ(out.label, "\u0412\u0442\u043e\u0440\u043e\u0439 \u044d\u043b\u0435\u043c\u0435\u043d\u0442 R \u0438\u043b\u0438 C");
    }
}

TEST(CombinationPages, ReciprocalFormsProductAndSumFirst) {
    // a*b/(a+b) and 1/(1/a+1/b) differ in the last bit for these values; the pages use the first.
    const double a = 0.1, b = 0.7;
    EXPECT_EQ(CombineValues(CombinationFormula::Reciprocal, a, b), (a * b) / (a + b));
}

// A Russian locale, compiled into the test folder when the system has none installed.
bool UseRussianNumericLocale() {
    if (std::setlocale(LC_NUMERIC, "ru_RU.UTF-8")) return true;
    const std::string dir = (std::filesystem::temp_directory_path() / "ralvik-test-locales").string();
    if (!std::filesystem::exists(dir + "/ru_RU.UTF-8")) {
        std::filesystem::create_directories(dir);
        const std::string cmd = "localedef -i ru_RU -f UTF-8 " + dir + "/ru_RU.UTF-8 >/dev/null 2>&1";
        if (std::system(cmd.c_str()) != 0 && !std::filesystem::exists(dir + "/ru_RU.UTF-8")) return false;
    }
    ::setenv("LOCPATH", dir.c_str(), 1);
    return std::setlocale(LC_NUMERIC, "ru_RU.UTF-8") != nullptr;
}

TEST(CombinationPages, NumbersStayCUnderARussianLocale) {
    if (!UseRussianNumericLocale()) GTEST_SKIP() << "no ru_RU.UTF-8 locale and no localedef";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    // Read and printed in the C locale: "2.2" is 2.2, not 2, and the result has a point.
    const CalcOutcome out = CalcCombination(*CombinationPage(3), "4,7", "2.2");
    const CalcOutcome nine = CalcSecondElement("33", "100");
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(out.result, "6.9");
    EXPECT_EQ(nine.result, "49.2537");
}

TEST(CombinationTemplates, FamilyDiffersOnlyInResultLabelWidth) {
    const int widths[] = {34, 28, 24, 26};
    for (int page = 1; page <= 4; ++page) {
        const DialogTemplate t = CombinationTemplate(page);
        EXPECT_EQ(t.id, 389 + page);
        ASSERT_NE(t.Find(IDC_RESULT_LABEL), nullptr);
        EXPECT_EQ(t.Find(IDC_RESULT_LABEL)->w, widths[page - 1]);
        EXPECT_EQ(t.Find(IDC_CALC_FAMILY)->kind, ControlKind::Button);
        EXPECT_EQ(t.Find(IDC_RESULT_VALUE)->kind, ControlKind::ReadOnlyEdit);
    }
    EXPECT_EQ(CombinationPage(0), nullptr);
    EXPECT_EQ(CombinationPage(5), nullptr);
    EXPECT_TRUE(CombinationTemplate(9).controls.empty());
    // The Cyrillic Es in the third place of page 9's label.
    const DialogTemplate nine = SecondElementTemplate();
    EXPECT_NE(nine.controls[3].text.find("\u04211"), std::string::npos);
    EXPECT_EQ(nine.Find(IDC_CALC_SECOND_ELEMENT)->w, 135);
}

TEST(DialogUnits, ConvertAtOneAndAHalfByOneAndFiveEighths) {
    EXPECT_EQ(DluToPxX(390), 585);
    EXPECT_EQ(DluToPxY(254), 413);  // 412.75 rounds up
    EXPECT_EQ(DluToPxX(3), 5);      // 4.5 rounds up, as MulDiv rounds
    EXPECT_EQ(DluToPxY(8), 13);
    // The chooser list: (3, 87), 384 x 128 units.
    const platform::CRect r = ControlRectPx(*ChooserTemplate().Find(IDC_CALC_LIST));
    EXPECT_EQ(r, platform::CRect(5, 141, 5 + 576, 141 + 208));
    // Bitmap 338 is 90 x 85 pixels: 60 x 52.3 units.
    EXPECT_EQ(DluToPxX(60), 90);
}

TEST(CalculatorTable, NameToKeyTakesTheLastEqualName) {
    std::vector<std::string> names(kCalculatorCount);
    for (int i = 0; i < kCalculatorCount; ++i) names[static_cast<std::size_t>(i)] = "n" + std::to_string(i + 1);
    EXPECT_EQ(CalcNameToKey(names, "n1"), "K_PAR_SR");
    EXPECT_EQ(CalcNameToKey(names, "n15"), "K_PROG_DVDF");
    EXPECT_EQ(CalcNameToKey(names, "none"), "");
    names[4] = "n1";
    EXPECT_EQ(CalcNameToKey(names, "n1"), "K_RSC");
    // Without a language file every name is empty and every name maps to the last key:
    // why the chooser maps its row instead.
    const std::vector<std::string> empty(kCalculatorCount);
    EXPECT_EQ(CalcNameToKey(empty, ""), "K_PROG_DVDF");
}

TEST(CalculatorTable, ChooserRowsMapToTheirOwnKeys) {
    for (int row = 0; row < kCalculatorCount; ++row) {
        const std::string key = ChooserRowKey(row);
        ASSERT_NE(FindCalculatorByKey(key), nullptr);
        EXPECT_EQ(FindCalculatorByKey(key)->number, row + 1);
    }
    EXPECT_EQ(ChooserRowKey(-1), "");
    EXPECT_EQ(ChooserRowKey(15), "");
    EXPECT_EQ(FindCalculatorByKey("k_par_sr"), nullptr);  // keys are case-sensitive
}

TEST(CalculatorCycle, OkInTheSheetBringsTheChooserBack) {
    struct Script {
        std::vector<ChooserResult> chooser;
        std::vector<int> sheet;
        std::vector<std::string> sheetsShown;
        std::size_t c = 0, s = 0;
    };
    auto run = [](Script& script) {
        return RunCalculatorCycle(
            [&] { return script.chooser.at(script.c++); },
            [&](const std::string& key) {
                script.sheetsShown.push_back(key);
                return script.sheet.at(script.s++);
            });
    };
    Script cancelAtOnce{{{kIdCancel, "K_PAR_SR"}}, {}, {}};
    EXPECT_EQ(run(cancelAtOnce), 0);
    EXPECT_TRUE(cancelAtOnce.sheetsShown.empty());

    Script threeCycles{{{kIdOk, "K_PAR_SR"}, {kIdOk, "K_POS_SC"}, {kIdOk, "K_OBRAT_OPRED_PAR_R_POS_C"}, {kIdCancel, ""}},
                       {kIdOk, kIdOk, kIdOk}, {}};
    EXPECT_EQ(run(threeCycles), 3);
    EXPECT_EQ(threeCycles.sheetsShown, (std::vector<std::string>{"K_PAR_SR", "K_POS_SC", "K_OBRAT_OPRED_PAR_R_POS_C"}));
    EXPECT_EQ(threeCycles.c, 4u);

    Script cancelInSheet{{{kIdOk, "K_POS_SR"}}, {kIdCancel}, {}};
    EXPECT_EQ(run(cancelInSheet), 1);
    EXPECT_EQ(cancelInSheet.c, 1u);
}

class LanguageFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("ralvik-calc-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        path = (dir / "Test.lng").string();
        std::ofstream(path) << "[DLG_CALCULATOR]\nlogo=Calculator\ncomment=Choose one\ncalc_1=Parallel R\n"
                               "calc_9=Not used by page 9\n\n[DLG_OBRAT_PREOB]\nlogo=Inverse\ncomment=Line one\n"
                               "comment1=Line two\n[DLG_PROVODNIKI]\nlogo=Wire\ncomment=Conductor\n";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
    std::string path;
};

TEST_F(LanguageFile, PageHeadersComeFromTheirSections) {
    PageHeaderTexts one = ReadPageHeaderTexts(1, path);
    EXPECT_EQ(one.title, "Calculator");
    EXPECT_EQ(one.subtitle, "Parallel R");
    EXPECT_EQ(one.thirdLine, "");
    PageHeaderTexts nine = ReadPageHeaderTexts(9, path);
    EXPECT_EQ(nine.title, "Inverse");
    EXPECT_EQ(nine.subtitle, "Line one");
    EXPECT_EQ(nine.thirdLine, "Line two");
    EXPECT_EQ(ReadPageHeaderTexts(12, path).subtitle, "Conductor");
    EXPECT_EQ(ReadPageHeaderTexts(2, path).subtitle, "");  // calc_2 missing
    EXPECT_EQ(ReadChooserHeaderTexts(path).subtitle, "Choose one");
    const auto names = ReadCalculatorNames(path);
    ASSERT_EQ(names.size(), 15u);
    EXPECT_EQ(names[0], "Parallel R");
    EXPECT_EQ(names[1], "");
    EXPECT_EQ(PageHeaderSpecFor(9).calcButtonId, 1080);
    EXPECT_EQ(PageHeaderSpecFor(1).calcButtonId, 1127);
}

TEST_F(LanguageFile, MissingFileGivesEmptyTexts) {
    const std::string missing = (dir / "None.lng").string();
    EXPECT_EQ(ReadPageHeaderTexts(9, missing).thirdLine, "");
    for (const auto& name : ReadCalculatorNames(missing)) EXPECT_EQ(name, "");
}

TEST_F(LanguageFile, NoticeOfACalculatorWithoutAPage) {
    // Without a text of its own the notice is still readable, never an empty box.
    EXPECT_EQ(ReadPageNotReadyText(path), "Этот расчёт ещё не готов. Выберите другой расчёт.");
    EXPECT_EQ(ReadPageNotReadyText((dir / "None.lng").string()), ReadPageNotReadyText(path));
    const std::string own = (dir / "Own.lng").string();
    std::ofstream(own) << "[DLG_CALCULATOR]\nnotready=Not yet\n";
    EXPECT_EQ(ReadPageNotReadyText(own), "Not yet");
    // Every shipped language has its own text.
    const char* data = std::getenv("RALVIK_DATA");
    if (!data || !*data) GTEST_SKIP() << "no staged data folder";
    for (const char* file : {"Russian.lng", "English.lng", "Ukrainian.lng"}) {
        const std::string lang = std::string(data) + "/LANGUAGE/" + file;
        ASSERT_TRUE(std::filesystem::exists(lang)) << lang;
        EXPECT_NE(ReadLangString(lang, kCalculatorSection, kPageNotReadyKey), "") << file;
    }
}

}  // namespace
}  // namespace ralvik
