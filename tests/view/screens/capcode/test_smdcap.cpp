// The SMD capacitor screen: codes of two, three and four characters picked on the chip keypad.
#include "view/screens/screen_fixture.h"

namespace ralvik::test {
namespace {

class SmdCapScreen : public CapCodeTest {
protected:
    void Open(int characters) {
        view.OnModeCommand(cmd::kChipComponents);
        view.OnModeCommand(cmd::kChipCapacitors);
        if (characters == 3) view.OnModeCommand(cmd::kMarks3);
        if (characters == 4) view.OnModeCommand(cmd::kMarks4);
    }
    std::optional<std::string> ResultLine() { return Paint().TextAt(10, 480); }
};

struct SmdCase {
    const char* code;  // as printed on the body
    int characters;
    std::vector<int> rows;  // keypad row per character, from the code's first column
    const char* result;     // after "Результат: "
};

void PrintTo(const SmdCase& c, std::ostream* os) { *os << c.code; }

class SmdSequence : public SmdCapScreen, public ::testing::WithParamInterface<SmdCase> {};

TEST_P(SmdSequence, GivesTheResultLineAndTheCodeOnTheBody) {
    const SmdCase& c = GetParam();
    Open(c.characters);
    const int first = c.characters == 2 ? 1 : 0;  // the two-character code has no voltage letter
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        EXPECT_FALSE(ResultLine());
        ClickKey(first + static_cast<int>(i), c.rows[i]);
    }
    EXPECT_EQ(notifier.beeps, 0);
    EXPECT_EQ(view.m_markPos, kMarkComplete);
    const auto dc = Paint();
    EXPECT_EQ(dc.TextAt(10, 480), std::string("Результат: ") + c.result);
    // The characters stand on the chip where its code field is.
    static const int kX2[] = {42, 60}, kX3[] = {45, 67, 92}, kX4[] = {43, 61, 80, 100};
    const int* xs = c.characters == 2 ? kX2 : c.characters == 3 ? kX3 : kX4;
    std::string shown;
    for (int i = 0; i < c.characters; ++i) shown += dc.TextAt(xs[i], 353).value_or("?");
    EXPECT_EQ(shown, c.code);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SmdSequence,
    ::testing::Values(SmdCase{"A6", 2, {0, 1}, "1 мкФ"}, SmdCase{"J5", 2, {5, 0}, "220 нФ"},
                      SmdCase{"W7", 2, {9, 2}, "68 мкФ"}, SmdCase{"E5", 2, {3, 0}, "150 нФ"},
                      SmdCase{"AA6", 3, {0, 0, 1}, "1 мкФ, 10 В"}, SmdCase{"JW7", 3, {5, 9, 2}, "68 мкФ, 6.3 или 7 В"},
                      SmdCase{"VS5", 3, {6, 8, 0}, "470 нФ, 35 В"}, SmdCase{"GN6", 3, {4, 7, 1}, "3.3 мкФ, 4 В"},
                      SmdCase{"e106", 4, {0, 1, 0, 1}, "10 мкФ, 2.5 В"}, SmdCase{"H475", 4, {8, 4, 7, 0}, "4.7 мкФ, 50 В"},
                      SmdCase{"A997", 4, {3, 9, 9, 2}, "990 мкФ, 10 В"}, SmdCase{"J685", 4, {2, 6, 8, 0}, "6.8 мкФ, 6.3 В"},
                      SmdCase{"G105", 4, {1, 1, 0, 0}, "1 мкФ, 4 В"}, SmdCase{"C995", 4, {4, 9, 9, 0}, "9.9 мкФ, 16 В"}),
    [](const auto& info) { return std::string("Code") + info.param.code + "_" + std::to_string(info.param.characters); });

TEST_F(SmdCapScreen, TitlesAndStartPositions) {
    Open(2);
    EXPECT_EQ(view.m_markPos, 1);
    EXPECT_EQ(view.m_palette.x, 82);
    auto dc = Paint();
    EXPECT_TRUE(dc.HasText("Определение номинала чип конденсатора SMD: по 2 знакам, кодовая маркировка"));
    EXPECT_TRUE(Filled(dc, {82, 50, 154, 84}, platform::RGB(200, 200, 200)));
    EXPECT_EQ(dc.TextAt(42, 353), "-");
    EXPECT_EQ(dc.TextAt(60, 353), "-");
    EXPECT_EQ(dc.FindText("-")->colour, platform::RGB(255, 255, 255));
    EXPECT_FALSE(dc.TextAt(45, 353));
    Open(4);
    EXPECT_EQ(view.m_markPos, 0);
    EXPECT_EQ(view.m_palette.x, 10);
    dc = Paint();
    EXPECT_TRUE(dc.HasText("Определение номинала чип конденсатора SMD: по 4 знакам, кодовая маркировка"));
    for (int x : {43, 61, 80, 100}) EXPECT_EQ(dc.TextAt(x, 353), "-") << x;
    // The tens and units share one header.
    ClickKey(0, 3);
    EXPECT_TRUE(Filled(Paint(), {82, 50, 226, 84}, platform::RGB(200, 200, 200)));
    ClickKey(1, 4);
    EXPECT_TRUE(Filled(Paint(), {82, 50, 226, 84}, platform::RGB(200, 200, 200)));
    ClickKey(2, 7);
    EXPECT_TRUE(Filled(Paint(), {226, 50, 298, 84}, platform::RGB(200, 200, 200)));
}

// Rows without a character beep and leave "-" on the body; the position stays.
TEST_F(SmdCapScreen, RowsWithoutACharacterBeep) {
    struct Refusal {
        int characters;
        std::vector<int> before;  // rows accepted first
        int row;                  // then refused in the next column
    } refusals[] = {
        {3, {}, 7}, {3, {}, 9},                      // voltage letters end at row 6
        {3, {0}, 1}, {3, {0}, 2}, {3, {0}, 4}, {3, {0}, 6},  // value letters
        {2, {}, 4},                                  // the same column on the two-character code
        {3, {0, 0}, 3}, {3, {0, 0}, 9}, {2, {0}, 5}, // multiplier digits are rows 0..2
        {4, {}, 9},                                  // no tenth voltage letter
        {4, {0}, 0},                                 // the tens digit refuses 0
        {4, {0, 1, 0}, 3}, {4, {0, 1, 0}, 9},
    };
    for (const Refusal& r : refusals) {
        Open(r.characters);
        const int first = r.characters == 2 ? 1 : 0;
        for (std::size_t i = 0; i < r.before.size(); ++i) ClickKey(first + static_cast<int>(i), r.before[i]);
        const int column = first + static_cast<int>(r.before.size());
        const int beeps = notifier.beeps;
        ClickKey(column, r.row);
        EXPECT_EQ(notifier.beeps, beeps + 1) << r.characters << " chars, column " << column << " row " << r.row;
        EXPECT_EQ(view.m_markPos, column);
        EXPECT_EQ(view.m_slot[column].text, "-");
    }
    // The units digit takes 0.
    Open(4);
    ClickKey(0, 0);
    ClickKey(1, 1);
    ClickKey(2, 0);
    EXPECT_EQ(view.m_markPos, 3);
}

TEST_F(SmdCapScreen, ClicksOutsideTheKeyAreaAreIgnored) {
    Open(3);
    // x 80 and 81 still preview a character, but a click there does nothing, not even a repaint.
    for (int x : {80, 81}) {
        Move(x, KeyY(0));
        EXPECT_EQ(view.m_slot[0].text, "A");
        const int before = host.invalidations;
        Press(x, KeyY(0));
        EXPECT_EQ(host.invalidations, before);
        EXPECT_EQ(view.m_markPos, 0);
    }
    for (auto [x, y] : {std::pair{40, 84}, {40, 274}, {10, 100}, {118, 100}, {600, 600}}) {
        const int before = host.invalidations;
        Press(x, y);
        EXPECT_EQ(host.invalidations, before) << x << "," << y;
    }
    EXPECT_EQ(notifier.beeps, 0);
    EXPECT_EQ(view.m_markPos, 0);
    Click(79, KeyY(1));
    EXPECT_EQ(view.m_markPos, 1);
    EXPECT_EQ(view.m_voltage, "16 В");
}

TEST_F(SmdCapScreen, HoverPreviewsTheCharacterAndHatchesTheKey) {
    Open(4);
    Move(KeyX(0), KeyY(0));
    auto dc = Paint();
    EXPECT_EQ(dc.TextAt(43, 353), "e");  // the small Latin letter
    EXPECT_EQ(Hatch(dc), (platform::CRect{10, 84, 83, 104}));
    Move(KeyX(0), KeyY(9));
    EXPECT_EQ(Paint().TextAt(43, 353), "-");
    ClickKey(0, 2);
    EXPECT_EQ(view.m_voltage, "6.3 В");
    ClickKey(1, 2);
    ClickKey(2, 2);
    ClickKey(3, 1);
    dc = Paint();
    EXPECT_EQ(dc.TextAt(10, 480), "Результат: 22 мкФ, 6.3 В");
    EXPECT_FALSE(Hatch(dc));
    // The three-character code reads the same letter J otherwise.
    Open(3);
    ClickKey(0, 5);
    EXPECT_EQ(view.m_voltage, "6.3 или 7 В");
}

TEST_F(SmdCapScreen, UndoStepsBackOneCharacter) {
    Open(2);
    ClickKey(1, 8);
    Move(KeyX(2), KeyY(1));
    EXPECT_EQ(Paint().TextAt(60, 353), "6");
    Undo();
    EXPECT_EQ(view.m_markPos, 1);
    EXPECT_EQ(view.m_palette.x, 82);
    EXPECT_EQ(Paint().TextAt(60, 353), "-");
    ClickKey(1, 9);
    ClickKey(2, 0);
    EXPECT_EQ(view.m_result, "680 нФ");
    // The two-character code never shows a voltage, whatever a longer code set before.
    Open(3);
    ClickKey(0, 6);
    Open(2);
    ClickKey(1, 0);
    ClickKey(2, 1);
    EXPECT_EQ(ResultLine(), "Результат: 1 мкФ");
}

}  // namespace
}  // namespace ralvik::test
