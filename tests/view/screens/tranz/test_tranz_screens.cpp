// The transistor screens driven through the view: complete pick sequences with their result
// lines, body labels and handbook record indices, refused picks, clicks outside the current
// column, the code symbol, the sample grids and the hover hatch.
#include <memory>

#include "view/screens/screen_fixture.h"
#include "view/viewpictures.h"

namespace ralvik::test {
namespace {

using platform::RGB;

bool HasXorHatch(const platform::RecordingDC& dc, int left, int top) {
    for (const auto& s : dc.shapes())
        if (s.kind == platform::RecordedShape::Rect && s.rop2 == platform::R2_XORPEN && s.rect.left == left &&
            s.rect.top == top && s.rect.Width() == 73 && s.rect.Height() == 20)
            return true;
    return false;
}
bool HasAnyXor(const platform::RecordingDC& dc) {
    for (const auto& s : dc.shapes())
        if (s.rop2 == platform::R2_XORPEN) return true;
    return false;
}

TEST_F(TranzScreenTest, Series81xFillsTypeLetterMonthAndYear) {
    view.OnModeCommand(cmd::kTransistors);
    view.OnModeCommand(cmd::kSeries81x);
    ClickList(0, 0);
    EXPECT_EQ(view.m_markPos, 1);
    EXPECT_EQ(view.m_palette.x, 82);  // the next column's left edge
    ClickList(1, 0);
    ClickList(2, 0);
    EXPECT_EQ(ResultLine(), "Определение: КТ814А, Январь");
    ClickList(3, 0);
    EXPECT_EQ(view.m_markPos, kMarkComplete);
    EXPECT_EQ(notifier.beeps, 0);

    const auto dc = Paint();
    EXPECT_TRUE(dc.HasText("Определение типа транзистора по маркировке серии 81x"));
    EXPECT_EQ(dc.TextAt(10, 480), "Результат: КТ814А, Январь, 1986");
    EXPECT_EQ(dc.TextAt(605, 147), "4");
    EXPECT_EQ(dc.TextAt(620, 147), "А");
    EXPECT_EQ(dc.TextAt(645, 147), "U");
    EXPECT_EQ(dc.TextAt(665, 147), "1");
    EXPECT_EQ(dc.FindText("4")->colour, RGB(255, 255, 255));
    EXPECT_EQ(dc.FindText("4")->font, view.m_labelFont);
    EXPECT_EQ(view.TranzRecordIndex(), RecordOf("КТ814А"));
    EXPECT_GE(view.TranzRecordIndex(), 0);
    EXPECT_FALSE(HasAnyXor(dc)) << "no hatch once the marking is complete";
}

TEST_F(TranzScreenTest, ClickOutsideTheCurrentColumnChangesNothingButRepaints) {
    view.OnModeCommand(cmd::kTransistors);
    view.OnModeCommand(cmd::kSeries81x);
    const int before = host.invalidations;
    view.OnLButtonDown(0, {10 + 72 + 36, 83 + 19 * 2 + 9});  // column of position 1
    EXPECT_EQ(view.m_markPos, 0);
    EXPECT_EQ(view.m_colour[1], -1);
    EXPECT_EQ(view.m_typeText, "");
    EXPECT_GT(host.invalidations, before);
    // A row beyond the type column's four types is refused and keeps the position.
    ClickList(0, 6);
    EXPECT_EQ(notifier.beeps, 1);
    EXPECT_EQ(view.m_markPos, 0);
    EXPECT_EQ(view.m_colour[0], 6);
    EXPECT_EQ(ResultLine(), "Определение: -");
    EXPECT_FALSE(Paint().TextAt(605, 147)) << "a label whose text is \"-\" is not drawn";
}

TEST_F(TranzScreenTest, TwoDotsRefuseAnUnusedColourThenComplete) {
    view.OnModeCommand(cmd::kTransistors);
    view.OnModeCommand(cmd::kMarks2);
    EXPECT_TRUE(Paint().HasText("по 2-точечной цветовой маркировке"));
    ClickDot(6);
    EXPECT_EQ(notifier.beeps, 1);
    EXPECT_EQ(view.m_markPos, 0);
    ClickDot(0);
    EXPECT_EQ(view.m_markPos, 1);
    ClickDot(0);
    EXPECT_EQ(view.m_markPos, kMarkComplete);
    const auto dc = Paint();
    EXPECT_EQ(dc.TextAt(10, 480), "Результат: КТ203А");
    EXPECT_EQ(dc.FillColourAt(546, 124), RGB(236, 0, 0));  // the dot on the side
    EXPECT_EQ(dc.FillColourAt(546, 65), RGB(236, 0, 0));   // the dot on the top
    EXPECT_EQ(view.TranzRecordIndex(), RecordOf("КТ203А"));
    EXPECT_GE(view.TranzRecordIndex(), 0);
    // Clicks after completion change no mark.
    ClickDot(3);
    EXPECT_EQ(view.m_colour[0], 0);
    EXPECT_EQ(view.m_colour[1], 0);

    // A type and letter the handbook does not hold still complete, with no record.
    view.OnModeCommand(cmd::kMarks2);
    ClickDot(11);
    ClickDot(10);
    EXPECT_EQ(view.m_markPos, kMarkComplete);
    EXPECT_EQ(ResultLine(), "Результат: КТ336М");
    EXPECT_EQ(view.TranzRecordIndex(), -1);
}

TEST_F(TranzScreenTest, FourDotsAndARefusedLastPickThatStillLooksUp) {
    view.OnModeCommand(cmd::kTransistors);  // four dots
    ClickDot(9);
    ClickDot(5);
    ClickDot(0);
    EXPECT_EQ(view.m_markPos, 3);
    ClickDot(3);  // no year for this colour: refused, but the look-up has run
    EXPECT_EQ(notifier.beeps, 1);
    EXPECT_EQ(view.m_markPos, 3);
    EXPECT_EQ(view.TranzRecordIndex(), RecordOf("КТ3107Б"));
    ClickDot(0);
    EXPECT_EQ(view.m_markPos, kMarkComplete);
    const auto dc = Paint();
    EXPECT_EQ(dc.TextAt(10, 480), "Результат: КТ3107Б, Июль, 1984");
    EXPECT_EQ(dc.FillColourAt(616, 103), RGB(0, 128, 255));    // mark 1: cell 9
    EXPECT_EQ(dc.FillColourAt(658, 103), RGB(255, 255, 0));    // mark 2: cell 5
    EXPECT_EQ(dc.FillColourAt(616, 147), RGB(128, 0, 0));      // mark 3: cell 0
    EXPECT_EQ(dc.FillColourAt(658, 147), RGB(128, 0, 0));      // mark 4: cell 0
    EXPECT_GE(view.TranzRecordIndex(), 0);
}

TEST_F(TranzScreenTest, HoverHatchesTheCellUntilComplete) {
    view.OnModeCommand(cmd::kTransistors);
    Move(154, 84 + 19 * 2 + 9);
    auto dc = Paint();
    EXPECT_TRUE(HasXorHatch(dc, 118, 84 + 38));
    EXPECT_EQ(dc.TextAt(10, 480), "Определение: КТ345") << "the hover previews the type";
    EXPECT_EQ(view.m_markPos, 0);
    // The list variants hatch the cell of the current column.
    view.OnModeCommand(cmd::kSeries81x);
    ClickList(0, 1);
    Move(10 + 72 + 36, 83 + 19 * 4 + 9);
    EXPECT_TRUE(HasXorHatch(Paint(), 82, 83 + 76));
    EXPECT_EQ(ResultLine(), "Определение: КТ815Д");
}

TEST_F(TranzScreenTest, Series3xTakesTheTypeFromTheBody) {
    view.OnModeCommand(cmd::kTransistors);
    view.OnModeCommand(cmd::kSeries3x);
    EXPECT_EQ(view.m_bodyVariant, 0);
    ClickList(0, 3);
    auto dc = Paint();
    EXPECT_EQ(dc.TextAt(10, 480), "Результат: КТ315Г");
    EXPECT_EQ(dc.TextAt(325, 59), "Г");
    EXPECT_EQ(dc.FindText("Г")->colour, RGB(0, 0, 0));
    EXPECT_EQ(view.TranzRecordIndex(), RecordOf("КТ315Г"));
    // Only the letter is in the label font: the variant grid's label box keeps the canvas font.
    for (const auto& t : dc.texts())
        if (t.x != 325) { EXPECT_NE(t.font, view.m_labelFont) << t.text; }

    view.m_bodyVariant = 1;
    view.ResetEntry(1);
    ClickList(0, 1);
    dc = Paint();
    EXPECT_EQ(dc.TextAt(10, 480), "Результат: КТ361Б");
    EXPECT_EQ(dc.TextAt(344, 59), "Б");
    EXPECT_FALSE(dc.TextAt(325, 59));
    EXPECT_EQ(view.TranzRecordIndex(), RecordOf("КТ361Б"));
    EXPECT_GE(view.TranzRecordIndex(), 0);
}

TEST_F(TranzScreenTest, HorizontalAndVerticalMarking) {
    view.OnModeCommand(cmd::kTransistors);
    view.OnModeCommand(cmd::kHorizontal);
    ClickList(0, 0);
    ClickList(1, 3);
    auto dc = Paint();
    EXPECT_EQ(dc.TextAt(10, 480), "Результат: КТ208Г");
    EXPECT_EQ(dc.TextAt(620, 105), "208");
    EXPECT_EQ(dc.TextAt(630, 125), "Г");
    EXPECT_EQ(view.TranzRecordIndex(), RecordOf("КТ208Г"));
    EXPECT_GE(view.TranzRecordIndex(), 0);

    view.OnModeCommand(cmd::kVertical);
    ClickList(0, 2);  // only two types
    EXPECT_EQ(notifier.beeps, 1);
    ClickList(0, 0);
    ClickList(1, 1);
    EXPECT_EQ(ResultLine(), "Результат: КТ357Б");
    EXPECT_EQ(view.TransistorScreen().Labels().typeNumber, "357");
    EXPECT_EQ(view.TranzRecordIndex(), RecordOf("КТ357Б"));
}

TEST_F(TranzScreenTest, CodeMarkingCopiesTheSymbolInverted) {
    auto strip = std::make_shared<platform::Picture>();
    strip->name = "221";
    strip->width = 559;
    strip->height = 32;
    strip->pixels.assign(559 * 32, 0xFFFFFFFF);
    view.Pictures().m_bitmaps[221] = strip;
    view.OnModeCommand(cmd::kTransistors);
    view.OnModeCommand(cmd::kCodeMarking);
    ClickList(0, 17);
    ClickList(1, 3);
    ClickList(2, 9);
    ClickList(3, 4);
    EXPECT_EQ(view.m_markPos, kMarkComplete);
    const auto dc = Paint();
    EXPECT_EQ(dc.TextAt(10, 480), "Результат: КП103Г, Октябрь, 1990");
    const auto* symbol = dc.FindPicture("221");
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->src, (platform::CRect{527, 0, 558, 31}));
    EXPECT_EQ(symbol->dest, (platform::CRect{605, 86, 636, 117}));
    EXPECT_EQ(symbol->rop, platform::NOTSRCCOPY);
    EXPECT_EQ(dc.TextAt(650, 86), "Г");
    EXPECT_EQ(dc.TextAt(650, 127), "O");
    EXPECT_EQ(dc.TextAt(610, 127), "A");
    EXPECT_EQ(view.TranzRecordIndex(), -1);  // the handbook has no КП103Г
}

TEST_F(TranzScreenTest, SampleGridsNameTheCellUnderThePointer) {
    struct Case {
        unsigned command;
        int columns, cell;
        const char* type;
    };
    const Case cases[] = {
        {cmd::kMixed, 5, 3, "КТ350А"},
        {cmd::kNonStdColour, 9, 14, "КТ3102"},
        {cmd::kNonStdCode, 8, 7, "КТ3102Г"},
    };
    view.OnModeCommand(cmd::kTransistors);
    for (const Case& c : cases) {
        view.OnModeCommand(c.command);
        Move(10 + (c.cell % c.columns) * 45 + 20, 40 + (c.cell / c.columns) * 122 + 60);
        EXPECT_EQ(view.m_samples.hovered, c.cell);
        EXPECT_EQ(ResultLine(), std::string("Определение: ") + c.type);
        ClickSample(c.cell, c.columns, 45, 122);
        EXPECT_EQ(view.m_markPos, kMarkComplete) << c.type;
        EXPECT_EQ(ResultLine(), std::string("Результат: ") + c.type);
        EXPECT_EQ(view.TranzRecordIndex(), RecordOf(c.type)) << c.type;
        EXPECT_GE(view.TranzRecordIndex(), 0) << c.type;
        // The frame marks the picked cell.
        bool framed = false;
        const platform::RecordingDC dc = Paint();
        for (const auto& s : dc.shapes())
            framed |= s.kind == platform::RecordedShape::Rect && s.pen.colour == RGB(255, 0, 0) &&
                      s.rect.left == 10 + (c.cell % c.columns) * 45 && s.rect.top == 40 + (c.cell / c.columns) * 122;
        EXPECT_TRUE(framed) << c.type;
    }
    // A cell beyond the ten mixed types completes with the not-found text and no record.
    view.TransistorScreen().SamplePicture(kVarMixed) = {315, 366, 7};
    view.OnModeCommand(cmd::kMixed);
    ClickSample(15, 7, 45, 122);
    EXPECT_EQ(view.m_markPos, kMarkComplete);
    EXPECT_EQ(ResultLine(), "Результат: ЗНАЧЕНИЕ НЕ НАЙДЕНО");
    EXPECT_EQ(view.TranzRecordIndex(), -1);
    // Outside the picture a click does nothing.
    view.OnModeCommand(cmd::kMixed);
    const int before = host.invalidations;
    view.OnLButtonDown(0, {600, 300});
    EXPECT_EQ(view.m_markPos, 0);
    EXPECT_EQ(host.invalidations, before);
}

}  // namespace
}  // namespace ralvik::test
