// Capacitor colour marking: the band, E12-pair and combination schemes on every body variant,
// entered by moving over the palette and clicking.
#include "view/screens/screen_fixture.h"
#include "view/screens/capacitor_colour_screen.h"
#include "view/screens/entry_undo.h"

namespace ralvik::test {
namespace {

using namespace bands;

using Shape = platform::RecordedShape;

void OpenCapacitors(CRalvikView& v, int marks) {
    v.OnModeCommand(cmd::kCapacitors);
    v.OnModeCommand(cmd::kCapColourMarking);
    switch (marks) {
    case 3: v.OnModeCommand(cmd::kMarks3); break;
    case 5: v.OnModeCommand(cmd::kMarks5); break;
    case 6: v.OnModeCommand(cmd::kMarks6); break;
    default: v.OnModeCommand(cmd::kMarks4); break;
    }
}

struct CapCase {
    const char* name;
    int marks;
    int body;
    std::vector<int> colours;
    const char* result;  // after "Результат: "
};

class CapacitorSequence : public ColourScreenTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(CapacitorSequence, GivesTheResultLine) {
    const CapCase& c = GetParam();
    OpenCapacitors(view, c.marks);
    if (c.body) ClickBody(c.body);
    ASSERT_EQ(view.m_bodyVariant, c.body);
    for (int colour : c.colours) {
        EXPECT_FALSE(Paint().TextAt(250, 480)) << "result before the last mark";
        ClickColour(colour);
    }
    EXPECT_EQ(notifier.beeps, 0);
    EXPECT_EQ(view.m_markPos, kMarkComplete);
    EXPECT_EQ(Paint().TextAt(250, 480), std::string("Результат: ") + c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CapacitorSequence,
    ::testing::Values(
        CapCase{"ThreeMarks", 3, 0, {Yellow, Violet, Orange}, "47 нФ, "},
        CapCase{"FourMarks", 4, 0, {Brown, Black, Red, Silver}, "1 нФ, (+/-10%)"},
        CapCase{"FourMarksDots", 4, 2, {Red, Red, Yellow, Grey}, "220 нФ, (+/-30%)"},
        CapCase{"FourMarksBlackTolerance", 4, 3, {Brown, Black, Black, Black},
                "10 пФ, (+/-20% *); * меньше 10 пф допукс +/- 2 пф"},
        CapCase{"FiveMarks", 5, 0, {Brown, Black, Orange, Gold, Black}, "10 нФ, (+/-5%), (NPO)"},
        CapCase{"SixMarks", 6, 0, {Brown, Black, Black, Brown, Gold, Black}, "1 нФ, (+/-5%), (NPO)"},
        CapCase{"SixMarksLargestNanofarads", 6, 0, {White, White, White, Orange, Gold, Black}, "999 нФ, (+/-5%), (NPO)"},
        CapCase{"SixMarksSilverTc", 6, 0, {Red, Red, Black, Silver, White, Silver}, "2.2 пФ, (+80/-20%), (Y5P)"},
        CapCase{"Units100pF", 3, 0, {Brown, Black, Brown}, "100 пФ, "},
        CapCase{"Units1000pF", 3, 0, {Brown, Black, Red}, "1 нФ, "},
        CapCase{"Units1e6pF", 3, 0, {Brown, Black, Green}, "1 мкФ, "},
        CapCase{"Units1e10pF", 3, 0, {Brown, Black, White}, "0.01 Ф, "},
        CapCase{"PairExample", 4, 4, {Yellow, Red, Red, Red}, "2.2 нФ, (+/-2%), 10 В"},
        CapCase{"PairBlackIsTenGreyMultiplier", 4, 5, {Black, Grey, Gold, Silver}, "1 пФ, (+/-5%), 2,5 В"},
        CapCase{"PairWhiteMultiplier", 4, 6, {Brown, White, Violet, Grey}, "0.12 пФ, (-20...+50%), 3,2 В"},
        CapCase{"Combination", 5, 1, {Red, Red, Yellow, Black, Red}, "0.22 мкФ,  (+/- 20%), 250 В"},
        CapCase{"CombinationNotInTable", 5, 2, {Brown, Red, Orange, White, Yellow},
                "Не допустимая комбинация  (+/- 10%), 400 В"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Refusal {
    const char* name;
    int marks;
    int body;
    std::vector<int> accepted;  // entered first
    std::vector<int> refused;   // each beeps at the next position
};

class CapacitorRefusal : public ColourScreenTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(CapacitorRefusal, BeepsAndKeepsThePosition) {
    const Refusal& r = GetParam();
    OpenCapacitors(view, r.marks);
    if (r.body) ClickBody(r.body);
    ClickColours(r.accepted);
    const int position = view.m_markPos;
    ClickColours(r.refused);
    EXPECT_EQ(notifier.beeps, static_cast<int>(r.refused.size()));
    EXPECT_EQ(view.m_markPos, position);
    // The refused colour still shows on the mark being entered.
    EXPECT_EQ(view.m_colour[position], r.refused.back());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CapacitorRefusal,
    ::testing::Values(Refusal{"BandFirstDigit", 4, 0, {}, {Black, Silver, Gold}},
                      Refusal{"BandSecondDigit", 6, 0, {Brown}, {Silver, Gold}},
                      Refusal{"BandThirdDigit", 6, 0, {Brown, Black}, {Silver, Gold}},
                      Refusal{"BandTolerance", 5, 0, {Brown, Black, Red}, {Orange, Yellow, Green, Blue, Violet}},
                      Refusal{"BandTcClass", 5, 0, {Brown, Black, Red, Gold}, {Gold}},
                      Refusal{"PairMultiplier", 4, 4, {Red}, {Silver, Gold}},
                      Refusal{"PairTolerance", 4, 5, {Red, Red}, {Silver}},
                      Refusal{"PairVoltage", 4, 6, {Red, Red, Red}, {Violet}},
                      Refusal{"ComboFirst", 5, 1, {}, {Silver, Gold, Black, Green, Violet, Grey, White}},
                      Refusal{"ComboSecond", 5, 1, {Red}, {Silver, Gold, Brown, Yellow, Blue, White}},
                      Refusal{"ComboThird", 5, 2, {Red, Red}, {Black, Brown, Red, Blue, Violet, Grey, White}},
                      Refusal{"ComboTolerance", 5, 2, {Red, Red, Yellow}, {Silver, Gold, Brown, Red, Grey}},
                      Refusal{"ComboVoltage", 5, 1, {Red, Red, Yellow, Black}, {Silver, Black, Brown, Orange, White}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColourScreenTest, CapacitorClickWithNoCellHoveredBeepsAtEveryStep) {
    OpenCapacitors(view, 4);
    auto offPalette = [&] { Click(400, 600); };
    offPalette();
    EXPECT_EQ(notifier.beeps, 1);
    ClickColours({Brown, Black});
    ASSERT_EQ(view.m_markPos, 3);
    offPalette();  // the multiplier step too, though every colour is a multiplier
    EXPECT_EQ(notifier.beeps, 2);
    EXPECT_EQ(view.m_markPos, 3);
    ClickBody(4);  // the E12-pair multiplier refuses it as well
    view.m_markPos = 3;
    offPalette();
    EXPECT_EQ(notifier.beeps, 3);
    EXPECT_EQ(view.m_markPos, 3);
}

TEST_F(ColourScreenTest, CapacitorSecondClickWithoutMoveTakesTheSameCell) {
    OpenCapacitors(view, 4);
    Move(CellCentre(Brown).x, CellCentre(Brown).y);
    view.OnLButtonDown(0, CellCentre(Brown));
    view.OnLButtonDown(0, CellCentre(Brown));
    EXPECT_EQ(view.m_markPos, 3);
    EXPECT_EQ(view.m_slot[0].value, 1);
    EXPECT_EQ(view.m_slot[1].value, 1);
}

// Every committed mark is painted, also one clicked again without a move: "red, red" shows two
// red marks on the body, as the result line says.
TEST_F(ColourScreenTest, CapacitorMarkPickedAgainWithoutAMoveIsPainted) {
    auto redMarks = [&] {
        const auto dc = Paint();
        return std::count_if(dc.shapes().begin(), dc.shapes().end(), [](const Shape& s) {
            return s.brush.colour == platform::RGB(255, 0, 0) && s.pen.style == platform::PS_NULL;
        });
    };
    for (int body : {0, 2}) {
        SCOPED_TRACE(body);
        OpenCapacitors(view, 4);
        if (body) ClickBody(body);
        Move(CellCentre(Red).x, CellCentre(Red).y);
        view.OnLButtonDown(0, CellCentre(Red));
        const auto one = redMarks();  // the first mark, painted by its preview
        EXPECT_GE(one, 1);
        view.OnLButtonDown(0, CellCentre(Red));
        ASSERT_EQ(view.m_slot[1].value, 2) << "red taken for the second digit";
        Move(400, 600);  // off the palette: no preview of the third mark
        EXPECT_EQ(redMarks(), 2 * one) << "the second red mark is missing from the body";
    }
}

TEST_F(ColourScreenTest, CapacitorFiveMarksToleranceAdvancesWithoutResult) {
    OpenCapacitors(view, 5);
    ClickColours({Brown, Black, Orange, Gold});
    EXPECT_EQ(view.m_markPos, 5);
    EXPECT_FALSE(Paint().TextAt(250, 480));
}

TEST_F(ColourScreenTest, CapacitorClickAtCompleteOnlyRepaints) {
    OpenCapacitors(view, 3);
    ClickColours({Yellow, Violet, Orange});
    const int before = host.invalidations;
    view.CapacitorColourScreen().Pick(0, 0, 0);
    EXPECT_EQ(host.invalidations, before + 1);
    EXPECT_EQ(notifier.beeps, 0);
    EXPECT_EQ(Paint().TextAt(250, 480), std::string("Результат: 47 нФ, "));
}

struct ShadeCase {
    const char* name;
    int marks;
    int body;
    std::vector<int> entered;
    platform::CRect column;
};

class CapacitorShading : public ColourScreenTest, public ::testing::WithParamInterface<ShadeCase> {};

TEST_P(CapacitorShading, ShadesTheColumnOfTheMarkBeingEntered) {
    const ShadeCase& c = GetParam();
    OpenCapacitors(view, c.marks);
    if (c.body) ClickBody(c.body);
    ClickColours(c.entered);
    const auto dc = Paint();
    int greyFills = 0;
    for (const auto& s : dc.shapes())
        if (s.kind == Shape::Fill && s.brush.colour == platform::RGB(200, 200, 200)) ++greyFills;
    EXPECT_EQ(greyFills, 1);
    EXPECT_TRUE(FindShape(dc, Shape::Fill, c.column));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CapacitorShading,
    ::testing::Values(ShadeCase{"BandDigit1", 3, 0, {}, {190, 75, 262, 337}},
                      ShadeCase{"BandMultiplierAfterTwoDigits", 4, 1, {Red, Red}, {406, 75, 478, 337}},
                      ShadeCase{"BandDigit3", 6, 0, {Red, Red}, {334, 75, 406, 337}},
                      ShadeCase{"BandTolerance", 4, 0, {Red, Red, Red}, {478, 50, 550, 337}},
                      ShadeCase{"BandTcClass", 6, 0, {Red, Red, Red, Red, Gold}, {550, 50, 622, 337}},
                      ShadeCase{"PairMultiplier", 4, 4, {Red}, {262, 75, 334, 337}},
                      ShadeCase{"PairTolerance", 4, 5, {Red, Red}, {334, 50, 406, 337}},
                      ShadeCase{"PairVoltage", 4, 6, {Red, Red, Red}, {406, 50, 478, 337}},
                      ShadeCase{"ComboColour3", 5, 1, {Red, Red}, {334, 75, 406, 337}},
                      ShadeCase{"ComboTolerance", 5, 2, {Red, Red, Yellow}, {406, 50, 478, 337}},
                      ShadeCase{"ComboVoltage", 5, 2, {Red, Red, Yellow, Black}, {478, 50, 550, 337}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColourScreenTest, CapacitorCompleteScreenHasNoShadingHatchOrFrame) {
    OpenCapacitors(view, 4);
    ClickColours({Brown, Black, Red, Silver});
    Move(CellCentre(Red).x, CellCentre(Red).y);
    const auto dc = Paint();
    for (const auto& s : dc.shapes()) {
        EXPECT_NE(s.brush.kind, platform::Brush::Hatched);
        EXPECT_FALSE(s.kind == Shape::Fill && s.brush.colour == platform::RGB(200, 200, 200));
        EXPECT_FALSE(s.kind == Shape::Rect && s.pen.colour == platform::RGB(255, 0, 0) && s.pen.style == platform::PS_SOLID);
    }
}

TEST_F(ColourScreenTest, CapacitorMarksShowTheirColoursInTheirShapes) {
    OpenCapacitors(view, 5);
    ClickBody(2);
    ClickColours({Red, Red});
    Move(CellCentre(Yellow).x, CellCentre(Yellow).y);  // previews the third mark
    auto dc = Paint();
    const Shape* top = FindShape(dc, Shape::RoundRect, {32, 342, 166, 355});
    const Shape* topLower = FindShape(dc, Shape::Rect, {32, 348, 166, 356});
    const Shape* third = FindShape(dc, Shape::Rect, {32, 371, 166, 387});
    ASSERT_TRUE(top && topLower && third);
    EXPECT_EQ(top->brush.colour, platform::RGB(255, 0, 0));
    EXPECT_EQ(topLower->brush.colour, platform::RGB(255, 0, 0));
    EXPECT_EQ(third->brush.colour, platform::RGB(255, 255, 0));
    EXPECT_EQ(top->pen.style, platform::PS_NULL);

    OpenCapacitors(view, 4);
    ClickBody(4);
    ClickColours({Yellow, Red});
    dc = Paint();
    ASSERT_TRUE(FindShape(dc, Shape::Ellipse, {124, 364, 143, 383}));
    EXPECT_EQ(FindShape(dc, Shape::Ellipse, {153, 356, 171, 375})->brush.colour, platform::RGB(255, 0, 0));
    EXPECT_EQ(Paint().TextAt(150, 1), std::string("Определение номинала конденсатора: 4 метки, цветовая маркировка"));
}

TEST_F(ColourScreenTest, CapacitorBodyChangeMidEntryKeepsThePositionAndCountsMissingDigitsAsZero) {
    OpenCapacitors(view, 5);
    ClickBody(1);
    ClickColours({Red, Red, Yellow});
    ASSERT_EQ(view.m_markPos, 4);
    ClickBody(0);  // the band scheme reads on from position 4: tolerance, then TC class
    EXPECT_EQ(view.m_markPos, 4);
    ClickColours({Gold, Black});
    EXPECT_EQ(notifier.beeps, 0);
    EXPECT_EQ(Paint().TextAt(250, 480), std::string("Результат: 0 пФ, (+/-5%), (NPO)"));
}

TEST_F(ColourScreenTest, CapacitorUndoStepsOverSkippedPositions) {
    OpenCapacitors(view, 4);
    ClickBody(5);
    ClickColours({Red, Orange, Gold});
    ASSERT_EQ(view.m_markPos, 6);
    platform::CmdUI ui{32913};
    view.EntryUndo().OnUpdateCancelColour(ui);
    view.OnRButtonDown(0, {400, 400});
    EXPECT_EQ(view.m_markPos, 4);
    view.EntryUndo().OnUpdateCancelColour(ui);
    view.OnRButtonDown(0, {400, 400});
    EXPECT_EQ(view.m_markPos, 3);
    ClickColours({Brown, White, Green});
    EXPECT_EQ(Paint().TextAt(250, 480), std::string("Результат: 150 пФ, (+/-10%), 20/25 В"));
}

}  // namespace
}  // namespace ralvik::test
