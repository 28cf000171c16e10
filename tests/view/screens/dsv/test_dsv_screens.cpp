// Diode, zener and varicap identification, entered by moving over and clicking the palettes:
// the decoded type, the result line, the record index and what the painters draw.
#include <vector>

#include "app/mainfrm.h"
#include "view/screens/screen_fixture.h"

namespace ralvik::test {
namespace {

using namespace dsv_rows;

using platform::RGB;

// --- domestic diodes ----------------------------------------------------------------------------

class DiodeScreen : public DsvScreenTest {
protected:
    void SetUp() override {
        DsvScreenTest::SetUp();
        LoadTable("Diod.cod", {{"Д9Б", "Красный", "", "", 0},
                               {"КД102А", "Зеленый", "", "", 2},
                               {"ДВА", "Белый", "Красный", "", 0},
                               {"КД521А", "Синий", "Синий", "Синий", 0},
                               {"КД522Б", "Черный", "Черный", "Черный", 1},
                               {"ПОЗДНИЙ", "Синий", "Синий", "Синий", 0}});  // hidden by КД521А
        view.OnModeCommand(cmd::kDiodes);
        view.OnModeCommand(cmd::kStdDomestic);
    }
};

TEST_F(DiodeScreen, OneMarkCompletesWithASingleClick) {
    view.OnModeCommand(cmd::kMarks1);
    HoverMark(Red);
    // The hover previews the type after the determination text, with no blank between.
    EXPECT_EQ(LineAt(480), "Определение:Д9Б");
    ClickMark(Red);
    EXPECT_EQ(view.m_markPos, kMarkComplete);
    EXPECT_EQ(view.m_typeText, "Д9Б");
    EXPECT_EQ(LineAt(480), "Результат: Д9Б");
    EXPECT_EQ(view.DiodRecordIndex(), -1);  // no frame: nothing to look up
    EXPECT_EQ(notifier.beeps, 0);
}

TEST_F(DiodeScreen, BodyVariantSelectsTheRows) {
    view.OnModeCommand(cmd::kMarks1);
    view.m_bodyVariant = 2;  // as a click into the variant grid leaves it, entry not restarted
    ClickMark(Red);
    EXPECT_EQ(LineAt(480), "Результат: Тип не найден");
    view.ResetEntry(1);
    ClickMark(Green);
    EXPECT_EQ(view.m_typeText, "КД102А");
}

TEST_F(DiodeScreen, TwoMarksShowTheTypeTextAlone) {
    view.OnModeCommand(cmd::kMarks2);
    ClickMark(White);
    EXPECT_EQ(view.m_markPos, 1);
    EXPECT_EQ(LineAt(480), "");  // below completion: the type text alone, still empty
    ClickMark(Red);
    EXPECT_EQ(view.m_markPos, kMarkComplete);
    EXPECT_EQ(LineAt(480), "Результат: ДВА");
}

TEST_F(DiodeScreen, ThreeMarksTakeOneColourAndTheFirstRowWins) {
    view.OnModeCommand(cmd::kMarks3);
    EXPECT_EQ(view.m_markPos, 2);  // the three marks are entered as one
    HoverMark(Blue);
    EXPECT_EQ(view.m_colour[0], Blue);
    EXPECT_EQ(view.m_colour[1], Blue);
    EXPECT_EQ(view.m_colour[2], Blue);
    EXPECT_EQ(LineAt(480), "Определение:КД521А");
    const platform::RecordingDC dc = Paint();
    // The third column's head is shaded, and the three rings are painted in the hovered colour.
    EXPECT_EQ(dc.FillColourAt(340, 60), RGB(200, 200, 200));
    EXPECT_NE(dc.FillColourAt(200, 60), RGB(200, 200, 200));
    for (int x : {64, 78, 90}) EXPECT_EQ(dc.FillColourAt(x, 365), RGB(0, 0, 255)) << x;
    ClickMark(Blue);
    EXPECT_EQ(view.m_typeText, "КД521А");
    EXPECT_EQ(LineAt(480), "Результат: КД521А");
}

TEST_F(DiodeScreen, ThreeMarksOnTheSecondBody) {
    view.OnModeCommand(cmd::kMarks3);
    view.m_bodyVariant = 1;
    ClickMark(Black);
    EXPECT_EQ(view.m_typeText, "КД522Б");
}

TEST_F(DiodeScreen, ClicksOutsideThePaletteAndAfterCompletionChangeNothing) {
    view.OnModeCommand(cmd::kMarks1);
    const int before = host.invalidations;
    view.DsvScreens().Pick(0, 118, 100);  // on the border: outside
    view.DsvScreens().Pick(0, 154, 255);
    EXPECT_EQ(host.invalidations, before);
    EXPECT_EQ(view.m_markPos, 0);
    ClickMark(Red);
    ClickMark(Green);  // complete: only the hovered cell changes
    EXPECT_EQ(view.m_typeText, "Д9Б");
    EXPECT_EQ(view.m_colour[0], Red);
}

TEST_F(DiodeScreen, TitleAndPaintedMarks) {
    view.OnModeCommand(cmd::kMarks1);
    view.m_bodyVariant = 3;
    ClickMark(Orange);
    const platform::RecordingDC dc = Paint();
    EXPECT_EQ(dc.TextAt(150, 1), "Определение типа диода: 1 метка, цветовая маркировка");
    // Body variant 3: the ring and the legend swatch both carry the colour.
    EXPECT_EQ(dc.FillColourAt(112, 380), RGB(255, 128, 64));
    EXPECT_EQ(dc.FillColourAt(300, 372), RGB(255, 128, 64));
    // Complete: no hatch and no variant frame any more.
    for (const auto& s : dc.shapes()) EXPECT_NE(s.rop2, platform::R2_XORPEN);
}

// --- PRO ELECTRON ------------------------------------------------------------------------------

class ProElectronScreen : public DsvScreenTest {
protected:
    void SetUp() override {
        DsvScreenTest::SetUp();
        view.OnModeCommand(cmd::kDiodes);
        view.OnModeCommand(cmd::kStdProElectron);
    }
};

TEST_F(ProElectronScreen, FourBandsSpellTheType) {
    ClickBand(RRed);
    EXPECT_EQ(LineAt(480), "");
    ClickBand(RBlack);
    ClickBand(RBrown);
    ClickBand(RRed);
    EXPECT_EQ(notifier.beeps, 0);
    EXPECT_EQ(view.m_markPos, kMarkComplete);
    EXPECT_EQ(view.DsvScreens().JoinDiodDigits(), "BAX12");
    EXPECT_EQ(view.m_typeText, "BAX12");
    const platform::RecordingDC dc = Paint();
    EXPECT_EQ(dc.TextAt(10, 480), "Результат: BAX12");
    EXPECT_EQ(dc.TextAt(150, 1), "Определение типа диода:  стандарт PRO ELECTRON");
    // The bands on the marking picture, in the band palette's colours.
    EXPECT_EQ(dc.FillColourAt(65, 410), RGB(255, 0, 0));
    EXPECT_EQ(dc.FillColourAt(80, 410), RGB(0, 0, 0));
    EXPECT_EQ(dc.FillColourAt(96, 410), RGB(128, 0, 0));
    EXPECT_EQ(dc.FillColourAt(106, 410), RGB(255, 0, 0));
}

TEST_F(ProElectronScreen, BandsWithoutMeaningBeepAndStay) {
    ClickBand(RSilver);
    EXPECT_EQ(notifier.beeps, 1);
    EXPECT_EQ(view.m_markPos, 0);
    EXPECT_EQ(view.m_colour[0], RSilver);  // the refused colour stays on the band
    ClickBand(RBlack);                      // "AA"
    ClickBand(RGreen);                      // "V"
    ClickBand(RBlack);                      // digit 0 refused
    EXPECT_EQ(notifier.beeps, 2);
    EXPECT_EQ(view.m_markPos, 2);
    ClickBand(RWhite);
    ClickBand(RBlack);                      // refused as the last digit too
    EXPECT_EQ(notifier.beeps, 3);
    EXPECT_EQ(view.m_markPos, 3);
    ClickBand(RYellow);
    EXPECT_EQ(view.m_typeText, "AAV94");
}

TEST_F(ProElectronScreen, CurrentColumnIsShadedDownToTheTable) {
    ClickBand(RRed);
    const platform::RecordingDC dc = Paint();
    EXPECT_EQ(dc.FillColourAt(300, 330), RGB(200, 200, 200));
    EXPECT_NE(dc.FillColourAt(200, 330), RGB(200, 200, 200));
}

// --- zener diodes ------------------------------------------------------------------------------

class ZenerScreen : public DsvScreenTest {
protected:
    void SetUp() override {
        DsvScreenTest::SetUp();
        LoadTable("Stab.cod", {{"ОДИН", "Зеленый", "", "", 0},
                               {"ЧЁРНЫЙ-КРАСНЫЙ", "Черный", "Красный", "", 3},
                               {"КРАСНЫЙ-СИНИЙ", "Красный", "Синий", "", 0}});
        view.OnModeCommand(cmd::kZeners);
    }
};

TEST_F(ZenerScreen, JisTwoBandsGiveTheVoltage) {
    view.OnModeCommand(cmd::kStdJis);
    view.OnModeCommand(cmd::kMarks2);
    ClickBand(RYellow);
    EXPECT_EQ(view.m_slot[0].text, "4");
    EXPECT_EQ(LineAt(480), " ");
    ClickBand(RViolet);
    EXPECT_EQ(view.m_slot[1].text, "7");
    EXPECT_EQ(view.m_markPos, kMarkComplete);
    EXPECT_EQ(view.m_typeText, "47 В");
    const platform::RecordingDC dc = Paint();
    EXPECT_EQ(dc.TextAt(10, 480), "Результат: 47 В");
    EXPECT_EQ(dc.TextAt(80, 1), "Определение типа стабилитрона по JIS-C-7012: 2 метки, цветовая маркировка");
    EXPECT_FALSE(view.ShowsNextButton());
}

TEST_F(ZenerScreen, JisThreeBandsPutTheCommaAndRepeatTheSecondBand) {
    view.OnModeCommand(cmd::kStdJis);
    view.OnModeCommand(cmd::kMarks3);
    ClickBand(RYellow);
    ClickBand(RViolet);
    EXPECT_EQ(view.m_typeText, "4,7 В");
    const platform::RecordingDC dc = Paint();
    EXPECT_EQ(dc.FillColourAt(150, 420), RGB(200, 0, 200));
    EXPECT_EQ(dc.FillColourAt(130, 420), RGB(200, 0, 200));
    EXPECT_EQ(dc.FillColourAt(105, 420), RGB(255, 255, 0));
}

TEST_F(ZenerScreen, JisBlackIsNoFirstDigitButASecond) {
    view.OnModeCommand(cmd::kStdJis);
    view.OnModeCommand(cmd::kMarks2);
    for (int band : {RSilver, RGold, RBlack}) ClickBand(band);
    EXPECT_EQ(notifier.beeps, 3);
    EXPECT_EQ(view.m_markPos, 0);
    ClickBand(RBrown);
    ClickBand(RGold);
    EXPECT_EQ(notifier.beeps, 4);
    ClickBand(RBlack);
    EXPECT_EQ(view.m_typeText, "10 В");
}

TEST_F(ZenerScreen, DomesticOneMark) {
    view.OnModeCommand(cmd::kStdDomestic);
    view.OnModeCommand(cmd::kMarks1);
    HoverMark(Green);
    EXPECT_EQ(LineAt(480), "Определение: ОДИН");
    ClickMark(Green);
    EXPECT_EQ(LineAt(480), "Результат: ОДИН");
    EXPECT_TRUE(view.ShowsNextButton());
}

TEST_F(ZenerScreen, DomesticTwoMarks) {
    view.OnModeCommand(cmd::kStdDomestic);
    view.OnModeCommand(cmd::kMarks2);
    ClickMark(Red);
    EXPECT_EQ(view.m_markPos, 1);
    EXPECT_EQ(LineAt(480), " ");  // no prefix on this body variant: the blank alone
    ClickMark(Blue);
    const auto& names = view.DsvScreens().MarkColourNames();
    EXPECT_EQ(names[0] + names[1], "КрасныйСиний");
    EXPECT_EQ(LineAt(480), "Результат: КРАСНЫЙ-СИНИЙ");
}

TEST_F(ZenerScreen, BodyVariantThreeStartsWithBlackAndOneClickCompletes) {
    view.OnModeCommand(cmd::kStdDomestic);
    view.OnModeCommand(cmd::kMarks2);
    view.m_bodyVariant = 3;
    HoverMark(Red);
    ClickMark(Red);
    EXPECT_EQ(view.DsvScreens().MarkColourNames()[0], "Черный");
    EXPECT_EQ(view.m_markPos, kMarkComplete);
    EXPECT_EQ(view.m_typeText, "ЧЁРНЫЙ-КРАСНЫЙ");
}

// --- varicaps ----------------------------------------------------------------------------------

class VaricapScreen : public DsvScreenTest {
protected:
    void SetUp() override {
        DsvScreenTest::SetUp();
        LoadTable("Var.cod", {{"ТОЧКА", "Белый", "", "", 1}, {"КРАСНЫЙ-ЖЁЛТЫЙ", "Красный", "Желтый", "", 0}});
        view.OnModeCommand(cmd::kVaricaps);
    }
};

TEST_F(VaricapScreen, TwoMarksCompleteWithOneClickAndRedFirst) {
    view.OnModeCommand(cmd::kMarks2);
    EXPECT_EQ(view.m_markPos, 1);
    EXPECT_EQ(LineAt(585), "Определение: ");
    ClickMark(Yellow);
    EXPECT_EQ(view.m_markPos, kMarkComplete);
    const platform::RecordingDC dc = Paint();
    EXPECT_EQ(dc.TextAt(10, 585), "Результат: КРАСНЫЙ-ЖЁЛТЫЙ");
    EXPECT_FALSE(dc.TextAt(10, 480));
    EXPECT_EQ(dc.TextAt(100, 1), "Определение типа варикапа: 2 метки, точечная цветовая маркировка");
    EXPECT_EQ(dc.FillColourAt(50, 350), RGB(255, 0, 0));   // the fixed red band
    EXPECT_EQ(dc.FillColourAt(57, 285), RGB(255, 255, 0)); // the dot
}

TEST_F(VaricapScreen, OneMarkOnTheSecondBody) {
    view.OnModeCommand(cmd::kMarks1);
    view.m_bodyVariant = 1;
    ClickMark(White);
    EXPECT_EQ(LineAt(480), "Результат: ТОЧКА");
    EXPECT_EQ(Paint().FillColourAt(53, 344), RGB(255, 255, 255));
}

// --- the handbook look-up ----------------------------------------------------------------------

// With the frame's records loaded from the staged databases, the type found is looked up by
// exact name and its index goes into the view's record index.
class DsvRecordLookup : public DsvScreenTest {
protected:
    void SetUp() override {
        DsvScreenTest::SetUp();
        const std::string base = platform::JoinPath(RALVIK_STAGE_DIR, "Base");
        if (!platform::DirectoryExists(base)) GTEST_SKIP() << "no staged Base folder";
        frame.records().LoadAllBasesFrom(base);
        view.SetFrame(&frame);
    }
    CMainFrame frame;
};

TEST_F(DsvRecordLookup, IndicesOfTheTypesFound) {
    LoadTable("Diod.cod", {{"КД521А", "Синий", "Синий", "Синий", 0}, {"НЕТ-ТАКОГО", "Красный", "", "", 0}});
    LoadTable("Stab.cod", {{"Д814А", "Зеленый", "", "", 0}});
    LoadTable("Var.cod", {{"КВ109А", "Белый", "", "", 0}});
    view.OnModeCommand(cmd::kDiodes);
    view.OnModeCommand(cmd::kStdDomestic);
    view.OnModeCommand(cmd::kMarks3);
    HoverMark(Blue);
    ClickMark(Blue);
    EXPECT_EQ(view.DiodRecordIndex(), frame.records().FindDiodRecord("КД521А"));
    EXPECT_GE(view.DiodRecordIndex(), 0);
    view.OnModeCommand(cmd::kMarks1);
    ClickMark(Red);
    EXPECT_EQ(view.DiodRecordIndex(), -1);

    view.OnModeCommand(cmd::kZeners);
    view.OnModeCommand(cmd::kStdDomestic);
    view.OnModeCommand(cmd::kMarks1);
    ClickMark(Green);
    EXPECT_GE(view.StabRecordIndex(), 0);
    EXPECT_EQ(view.StabRecordIndex(), frame.records().FindStabRecord("Д814А"));

    view.OnModeCommand(cmd::kVaricaps);
    view.OnModeCommand(cmd::kMarks1);
    ClickMark(White);
    EXPECT_GE(view.VarRecordIndex(), 0);
    EXPECT_EQ(view.VarRecordIndex(), frame.records().FindVarRecord("КВ109А"));
}

TEST_F(DsvRecordLookup, NextButtonLeadsToTheCharacteristicsPage) {
    LoadTable("Diod.cod", {{"КД521А", "Синий", "Синий", "Синий", 0}});
    view.OnModeCommand(cmd::kDiodes);
    view.OnModeCommand(cmd::kStdDomestic);
    view.OnModeCommand(cmd::kMarks3);
    HoverMark(Blue);
    ClickMark(Blue);
    ASSERT_EQ(view.m_markPos, kMarkComplete);
    // A view without its bitmaps has a button of no size: give it the bitmaps' size.
    BitmapButton& next = view.m_nextButton;
    next.width = 24;
    next.height = 24;
    Click(next.left + next.width / 2, next.top + next.height / 2);
    EXPECT_EQ(view.m_screen, kScreenCharacteristics);
}

TEST(DsvFormat, ZenerVoltageForms) {
    CRalvikView view;
    view.m_slot[0].text = "5";
    view.m_slot[1].text = "6";
    EXPECT_EQ(view.DsvScreens().FormatZenerVoltage(2), "56 В");
    EXPECT_EQ(view.DsvScreens().FormatZenerVoltage(3), "5,6 В");
    EXPECT_EQ(view.DsvScreens().FormatZenerVoltage(1), " В");
}

}  // namespace
}  // namespace ralvik::test
