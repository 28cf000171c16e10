// Inductor colour bands: three and four bands on every body, entered by clicking the palette.
#include "view/screens/screen_fixture.h"
#include "view/screens/inductor_screen.h"
#include "view/screens/entry_undo.h"

namespace ralvik::test {
namespace {

using namespace bands;

using Shape = platform::RecordedShape;

struct InductorCase {
    const char* name;
    int bands;
    int body;
    std::vector<int> colours;
    const char* result;  // after "Результат: "
};

class InductorSequence : public ColourScreenTest, public ::testing::WithParamInterface<InductorCase> {};

void OpenInductors(CRalvikView& v, int bands) {
    v.OnModeCommand(cmd::kInductors);
    if (bands == 4) v.OnModeCommand(cmd::kMarks4);
    else v.OnModeCommand(cmd::kMarks3);
}

TEST_P(InductorSequence, GivesTheResultLine) {
    const InductorCase& c = GetParam();
    OpenInductors(view, c.bands);
    if (c.body) ClickBody(c.body);
    for (int colour : c.colours) {
        EXPECT_FALSE(Paint().TextAt(10, 480)) << "result before the last band";
        ClickColour(colour);
    }
    EXPECT_EQ(notifier.beeps, 0);
    EXPECT_EQ(view.m_markPos, kMarkComplete);
    EXPECT_EQ(Paint().TextAt(10, 480), std::string("Результат: ") + c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InductorSequence,
    ::testing::Values(InductorCase{"ThreeBands", 3, 0, {Yellow, Violet, Red}, "4700 мкГн (+/-20%)"},
                      InductorCase{"FourBandsGold", 4, 0, {Brown, Black, Silver, Gold}, "0.1 мкГн (+/-5%)"},
                      InductorCase{"OrangeMultiplier", 3, 1, {Red, Red, Orange}, "22000 мкГн (+/-20%)"},
                      InductorCase{"SilverMultiplier", 3, 0, {Red, Red, Silver}, "0.22 мкГн (+/-20%)"},
                      InductorCase{"LargestKeepsMicrohenries", 3, 0, {White, White, Orange}, "99000 мкГн (+/-20%)"},
                      InductorCase{"BlackSecondDigitAndTolerance", 4, 1, {Brown, Black, Black, Black}, "10 мкГн (+/-20%)"},
                      InductorCase{"DotsSilverTolerance", 4, 2, {Red, Violet, Gold, Silver}, "2.7 мкГн (+/-10%)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColourScreenTest, InductorRefusalsBeepAndKeepTheBand) {
    OpenInductors(view, 4);
    for (int c : {Black, Silver, Gold}) ClickColour(c);  // no first digit
    EXPECT_EQ(notifier.beeps, 3);
    EXPECT_EQ(view.m_markPos, 0);
    ClickColour(Brown);
    for (int c : {Silver, Gold}) ClickColour(c);  // no second digit
    EXPECT_EQ(notifier.beeps, 5);
    EXPECT_EQ(view.m_markPos, 1);
    ClickColour(Black);
    for (int c : {Yellow, Green, Blue, Violet, Grey, White}) ClickColour(c);  // no multiplier
    EXPECT_EQ(notifier.beeps, 11);
    EXPECT_EQ(view.m_markPos, 2);
    ClickColour(Orange);
    for (int c : {Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White}) ClickColour(c);  // no tolerance
    EXPECT_EQ(notifier.beeps, 20);
    EXPECT_EQ(view.m_markPos, 3);
    EXPECT_FALSE(Paint().TextAt(10, 480));
    ClickColour(Black);
    EXPECT_EQ(Paint().TextAt(10, 480), std::string("Результат: 10000 мкГн (+/-20%)"));
    // A complete marking takes no more clicks.
    ClickColour(Red);
    EXPECT_EQ(notifier.beeps, 20);
    EXPECT_EQ(Paint().TextAt(10, 480), std::string("Результат: 10000 мкГн (+/-20%)"));
}

TEST_F(ColourScreenTest, InductorClickOffThePaletteIsIgnoredWithoutRepaint) {
    OpenInductors(view, 3);
    ClickColour(Brown);
    for (platform::CPoint p : {platform::CPoint{118, 200}, platform::CPoint{190, 200}, platform::CPoint{150, 109},
                               platform::CPoint{150, 337}, platform::CPoint{400, 600}}) {
        Move(p.x, p.y);
        const int before = host.invalidations;
        view.InductorScreen().Pick(0, p.x, p.y);
        EXPECT_EQ(host.invalidations, before) << p.x << "," << p.y;
    }
    EXPECT_EQ(notifier.beeps, 0);
    EXPECT_EQ(view.m_markPos, 1);
}

TEST_F(ColourScreenTest, InductorHoverPreviewsTheBandAndHatchesTheCell) {
    OpenInductors(view, 4);
    ClickBody(1);
    Move(CellCentre(Red).x, CellCentre(Red).y);
    auto dc = Paint();
    const Shape* band = FindShape(dc, Shape::Rect, {129, 375, 134, 418});
    ASSERT_TRUE(band);
    EXPECT_EQ(band->brush.colour, platform::RGB(255, 0, 0));
    const Shape* hatch = FindShape(dc, Shape::Rect, {118, 109 + 19 * Red, 118 + 73, 109 + 19 * Red + 20});
    ASSERT_TRUE(hatch);
    EXPECT_EQ(hatch->brush.kind, platform::Brush::Hatched);
    EXPECT_EQ(hatch->rop2, platform::R2_XORPEN);
    // The digit-1 column is shaded below its heading.
    const Shape* shade = FindShape(dc, Shape::Fill, {190, 75, 262, 337});
    ASSERT_TRUE(shade);
    EXPECT_EQ(shade->brush.colour, platform::RGB(200, 200, 200));

    Move(500, 600);  // away from the palette: nothing hatched
    dc = Paint();
    for (const auto& s : dc.shapes()) EXPECT_NE(s.brush.kind, platform::Brush::Hatched);
}

TEST_F(ColourScreenTest, InductorToleranceColumnReachesTheTop) {
    OpenInductors(view, 4);
    ClickColours({Brown, Black, Red});
    const auto dc = Paint();
    EXPECT_TRUE(FindShape(dc, Shape::Fill, {406, 50, 478, 337}));
    EXPECT_EQ(view.m_markPos, 3);
}

TEST_F(ColourScreenTest, InductorBodyChangeMovesToDots) {
    OpenInductors(view, 4);
    ClickBody(1);
    ClickColours({Yellow, Violet});
    auto dc = Paint();
    EXPECT_TRUE(FindShape(dc, Shape::Rect, {148, 380, 153, 412}));
    ClickBody(2);  // the entry stays; the marks become dots
    EXPECT_EQ(view.m_bodyVariant, 2);
    EXPECT_EQ(view.m_markPos, 2);
    dc = Paint();
    const Shape* dot1 = FindShape(dc, Shape::Ellipse, {34, 357, 45, 368});
    const Shape* dot2 = FindShape(dc, Shape::Ellipse, {58, 357, 69, 368});
    ASSERT_TRUE(dot1 && dot2);
    EXPECT_EQ(dot1->brush.colour, platform::RGB(255, 255, 0));
    EXPECT_EQ(dot2->brush.colour, platform::RGB(200, 0, 200));
    EXPECT_EQ(dot1->pen.style, platform::PS_NULL);
    EXPECT_FALSE(FindShape(dc, Shape::Rect, {148, 380, 153, 412}));
    ClickColours({Orange, Gold});
    EXPECT_EQ(Paint().TextAt(10, 480), std::string("Результат: 47000 мкГн (+/-5%)"));
}

TEST_F(ColourScreenTest, InductorBentStrokeFollowsTheCoil) {
    OpenInductors(view, 3);
    Move(CellCentre(Green).x, CellCentre(Green).y);
    const auto dc = Paint();
    // Six steps down and right, one straight piece, eight steps back to the left.
    EXPECT_TRUE(FindShape(dc, Shape::Rect, {27, 373, 37, 376}));
    EXPECT_TRUE(FindShape(dc, Shape::Rect, {37, 383, 47, 386}));
    EXPECT_TRUE(FindShape(dc, Shape::Rect, {39, 385, 48, 400}));
    EXPECT_TRUE(FindShape(dc, Shape::Rect, {38, 399, 48, 402}));
    EXPECT_TRUE(FindShape(dc, Shape::Rect, {31, 413, 41, 416}));
    int green = 0;
    for (const auto& s : dc.shapes())
        if (s.kind == Shape::Rect && s.brush.colour == platform::RGB(0, 255, 0)) ++green;
    EXPECT_EQ(green, 15);
}

TEST_F(ColourScreenTest, InductorTitleAndUndo) {
    OpenInductors(view, 4);
    EXPECT_EQ(Paint().TextAt(120, 1), std::string("Определение номинала индуктивности: 4 метки, цветовая маркировка"));
    ClickColours({Brown, Black});
    platform::CmdUI ui{32913};
    view.EntryUndo().OnUpdateCancelColour(ui);
    view.OnRButtonDown(0, {400, 400});
    EXPECT_EQ(view.m_markPos, 1);
    ClickColour(Red);
    ClickColours({Red, Gold});
    EXPECT_EQ(Paint().TextAt(10, 480), std::string("Результат: 1200 мкГн (+/-5%)"));
}

}  // namespace
}  // namespace ralvik::test
