// The SOD-80 and SOD-123 chip-diode screens driven through the view: hover previews, the one
// pick, the band, the frame and the result line.
#include "view/screens/screen_fixture.h"
#include "view/screens/entry_undo.h"

namespace ralvik::test {
namespace {

using platform::RGB;

bool HasXor(const platform::RecordingDC& dc) {
    for (const auto& s : dc.shapes())
        if (s.rop2 == platform::R2_XORPEN) return true;
    return false;
}
std::optional<platform::CPoint> RedFrame(const platform::RecordingDC& dc) {
    for (const auto& s : dc.shapes())
        if (s.kind == platform::RecordedShape::Rect && s.pen.colour == RGB(255, 0, 0) && s.rect.Width() == 111)
            return platform::CPoint{s.rect.left, s.rect.top};
    return std::nullopt;
}

class SodScreenTest : public TranzScreenTest {
protected:
    void SetUp() override {
        TranzScreenTest::SetUp();
        view.OnModeCommand(cmd::kChipComponents);
        view.OnModeCommand(cmd::kChipDiodes);
    }
};

TEST_F(SodScreenTest, Sod80RedBandIsBa682) {
    view.OnModeCommand(cmd::kSod80);
    auto dc = Paint();
    EXPECT_TRUE(dc.HasText("Определение типа диода в корпусе SOD-80: 1 метка, цветовая маркировка"));
    EXPECT_EQ(dc.FillColourAt(150, 80), RGB(200, 200, 200)) << "the palette head is shaded at position 0";

    Move(154, 109 + 19 + 9);
    dc = Paint();
    EXPECT_EQ(dc.TextAt(10, 480), "Определение: BA682");
    EXPECT_TRUE(HasXor(dc));
    Move(600, 600);  // leaving the palette keeps the hatch and the preview
    dc = Paint();
    EXPECT_TRUE(HasXor(dc));
    EXPECT_EQ(dc.TextAt(10, 480), "Определение: BA682");

    Click(154, 109 + 19 + 9);
    EXPECT_EQ(view.m_markPos, kMarkComplete);
    dc = Paint();
    EXPECT_EQ(dc.TextAt(10, 480), "Результат: BA682");
    EXPECT_EQ(dc.FillColourAt(54, 355), RGB(255, 0, 0));
    EXPECT_FALSE(HasXor(dc));
    EXPECT_NE(dc.FillColourAt(150, 80), RGB(200, 200, 200));
    // Later clicks and moves change nothing; there is no undo step either.
    Click(154, 109 + 9);
    Move(154, 109 + 5 * 19 + 9);
    EXPECT_EQ(ResultLine(), "Результат: BA682");
    view.EntryUndo().OnCancelColour();
    EXPECT_EQ(view.m_markPos, kMarkComplete);
}

TEST_F(SodScreenTest, Sod80RowsFollowThePalette) {
    const char* const expected[6] = {"BAS32, BAS45, BAV105 LL4148, 50, 51,53, LL4448 BB241,BB249", "BA682",
                                     "BZV55,BZV80,BZV81", "BAV105, BB240", "BAS81, 82, 83, 85, 86", "BB219"};
    for (int row = 0; row < 6; ++row) {
        view.OnModeCommand(cmd::kSod80);
        Click(154, 109 + 19 * row + 9);
        EXPECT_EQ(view.m_typeText, expected[row]);
        EXPECT_EQ(view.m_colour[0], row);
    }
    // The box is open: the palette's bottom edge is outside.
    view.OnModeCommand(cmd::kSod80);
    Click(154, 223);
    EXPECT_EQ(view.m_markPos, 0);
}

TEST_F(SodScreenTest, Sod123FrameFollowsThePointerUntilTheClick) {
    auto dc = Paint();
    EXPECT_TRUE(dc.HasText("Определение типа диода в корпусе SOD-123:"));
    Move(10 + 109 + 50, 40 + 40);
    dc = Paint();
    EXPECT_EQ(dc.TextAt(10, 480), "Определение: BA619, BB619");
    EXPECT_EQ(RedFrame(dc), (platform::CPoint{119, 40}));
    ClickSample(4, 3, 109, 83);
    EXPECT_EQ(view.m_markPos, kMarkComplete);
    Move(20, 50);
    dc = Paint();
    EXPECT_EQ(dc.TextAt(10, 480), "Результат: BA512, 515, BB515, 811");
    EXPECT_EQ(RedFrame(dc), (platform::CPoint{119, 123}));

    view.OnModeCommand(cmd::kSod123);
    ClickSample(5, 3, 109, 83);
    EXPECT_EQ(ResultLine(), "Результат: ЗНАЧЕНИЕ НЕ НАЙДЕНО");
}

}  // namespace
}  // namespace ralvik::test
