// The capacitor code screen: three digits on a keypad of three columns, the value in pF.
#include "view/screens/screen_fixture.h"

namespace ralvik::test {
namespace {

const platform::COLORREF kGrey = platform::RGB(200, 200, 200);

class CapCodeScreen : public CapCodeTest {
protected:
    void SetUp() override {
        CapCodeTest::SetUp();
        view.OnModeCommand(cmd::kCapacitors);
        view.OnModeCommand(cmd::kCapCodeMarking);
    }
    std::optional<std::string> ResultLine() { return Paint().TextAt(250, 480); }
};

struct CodeCase {
    const char* code;    // the digits as printed on the body
    const char* result;  // after "Результат: "
};

void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.code; }

class CapCodeSequence : public CapCodeScreen, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(CapCodeSequence, GivesTheResultLine) {
    const CodeCase& c = GetParam();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(ResultLine()) << "position " << i;
        ClickKey(i, c.code[i] - '0');
    }
    EXPECT_EQ(notifier.beeps, 0);
    EXPECT_EQ(view.m_markPos, kMarkComplete);
    EXPECT_EQ(ResultLine(), std::string("Результат: ") + c.result);
}

// The unit steps at 1000, 1e6 and 1e9 pF; a multiplier digit 9 means 0.1; from 1e9 pF the value
// is given in farads.
INSTANTIATE_TEST_SUITE_P(
    Cases, CapCodeSequence,
    ::testing::Values(CodeCase{"104", "100 нФ, "}, CodeCase{"479", "4.7 пФ, "}, CodeCase{"105", "1 мкФ, "},
                      CodeCase{"998", "0.0099 Ф, "}, CodeCase{"000", "0 пФ, "}, CodeCase{"999", "9.9 пФ, "},
                      CodeCase{"991", "990 пФ, "}, CodeCase{"102", "1 нФ, "}, CodeCase{"995", "9.9 мкФ, "},
                      CodeCase{"997", "990 мкФ, "}, CodeCase{"108", "0.001 Ф, "}, CodeCase{"224", "220 нФ, "},
                      CodeCase{"010", "1 пФ, "}),
    [](const auto& info) { return std::string("Code") + info.param.code; });

TEST_F(CapCodeScreen, TitleShadingAndCompleteScreen) {
    auto dc = Paint();
    EXPECT_TRUE(dc.HasText("Определение номинала конденсатора: 3 метки, кодовая маркировка"));
    EXPECT_TRUE(Filled(dc, {10, 50, 82, 274}, kGrey));
    ClickKey(0, 4);
    EXPECT_TRUE(Filled(Paint(), {82, 50, 154, 274}, kGrey));
    EXPECT_EQ(view.m_palette.x, 82);
    ClickKey(1, 7);
    EXPECT_TRUE(Filled(Paint(), {154, 50, 226, 274}, kGrey));
    EXPECT_EQ(view.m_palette.x, 154);
    ClickKey(2, 3);
    dc = Paint();
    EXPECT_EQ(dc.TextAt(250, 480), "Результат: 47 нФ, ");
    for (int p = 0; p < 3; ++p) EXPECT_FALSE(Filled(dc, {10 + 72 * p, 50, 82 + 72 * p, 274}, kGrey));
    EXPECT_FALSE(Hatch(dc));
    EXPECT_EQ(dc.TextAt(20, 310), "4");
    EXPECT_EQ(dc.TextAt(36, 310), "7");
    EXPECT_EQ(dc.TextAt(50, 310), "3");
    // A complete code takes no more digits: clicks only repaint.
    const int before = host.invalidations;
    Press(KeyX(2), KeyY(5));
    EXPECT_EQ(notifier.beeps, 0);
    EXPECT_GT(host.invalidations, before);
    EXPECT_EQ(view.m_result, "47 нФ, ");
}

TEST_F(CapCodeScreen, HoverPreviewsTheDigitOnTheBodyAndHatchesTheKey) {
    Move(KeyX(0), KeyY(6));
    auto dc = Paint();
    EXPECT_EQ(dc.TextAt(20, 310), "6");
    EXPECT_EQ(Hatch(dc), (platform::CRect{10, 84 + 19 * 6, 83, 84 + 19 * 6 + 20}));
    const auto digit = *dc.FindText("6");
    EXPECT_EQ(digit.colour, platform::RGB(0, 0, 0));
    EXPECT_EQ(digit.font.height, 24);
    // Another column than the current position's: nothing hatched, no new preview, a click beeps.
    Move(KeyX(1), KeyY(2));
    dc = Paint();
    EXPECT_FALSE(Hatch(dc));
    EXPECT_FALSE(dc.TextAt(36, 310));
    Press(KeyX(1), KeyY(2));
    EXPECT_EQ(notifier.beeps, 1);
    EXPECT_EQ(view.m_markPos, 0);
    EXPECT_EQ(view.m_palette.x, 10);
}

TEST_F(CapCodeScreen, KeyBoxEdges) {
    // The hover box of a column is x 11..81 + 72p and y 85..272, ends included.
    struct Edge {
        int x, y;
        bool inside;
    } edges[] = {{11, 150, true}, {81, 150, true}, {10, 150, false}, {82, 150, false},
                 {40, 85, true},  {40, 272, true}, {40, 84, false},  {40, 273, false}};
    for (const Edge& e : edges) {
        Move(e.x, e.y);
        EXPECT_EQ(view.m_palette.hovered != -1, e.inside) << e.x << "," << e.y;
    }
    Move(40, 272);
    EXPECT_EQ(view.m_palette.hovered, 9);
    Move(40, 85);
    EXPECT_EQ(view.m_palette.hovered, 0);
}

TEST_F(CapCodeScreen, RefusalsKeepThePosition) {
    Click(600, 600);  // nowhere near the keypad
    EXPECT_EQ(notifier.beeps, 1);
    EXPECT_EQ(view.m_markPos, 0);
    ClickKey(0, 0);  // the first digit may be 0
    ClickKey(1, 1);
    EXPECT_EQ(view.m_markPos, 2);
    Click(KeyX(1), KeyY(1));  // the column left behind
    Click(KeyX(2), 300);      // below the keys
    EXPECT_EQ(notifier.beeps, 3);
    EXPECT_EQ(view.m_markPos, 2);
    EXPECT_EQ(view.m_palette.x, 154);
    ClickKey(2, 9);
    EXPECT_EQ(view.m_result, "0.1 пФ, ");
}

TEST_F(CapCodeScreen, OtherBodyVariantsAreNotDecoded) {
    view.m_bodyVariant = 1;
    const int before = host.invalidations;
    ClickKey(0, 3);
    EXPECT_EQ(view.m_markPos, 0);
    EXPECT_EQ(notifier.beeps, 0);
    EXPECT_GT(host.invalidations, before);
    EXPECT_FALSE(Paint().TextAt(20, 310));  // no body, no digits
}

TEST_F(CapCodeScreen, SecondClickWithoutMoveCommitsTheSameRowForTheNextPosition) {
    Move(KeyX(0), KeyY(3));
    Press(KeyX(0), KeyY(3));
    Press(KeyX(0), KeyY(3));
    EXPECT_EQ(view.m_markPos, 2);
    EXPECT_EQ(view.m_slot[1].value, 3);
    auto dc = Paint();
    EXPECT_EQ(dc.TextAt(20, 310), "3");
    EXPECT_EQ(dc.TextAt(36, 310), "3");  // the body shows what was committed
    EXPECT_EQ(Hatch(dc), (platform::CRect{154, 84 + 19 * 3, 227, 84 + 19 * 3 + 20}));
    Press(KeyX(0), KeyY(3));
    EXPECT_EQ(view.m_result, "33 нФ, ");
}

TEST_F(CapCodeScreen, UndoStepsBackAndClearsThePositionLeft) {
    ClickKey(0, 2);
    ClickKey(1, 2);
    Move(KeyX(2), KeyY(4));
    EXPECT_EQ(Paint().TextAt(50, 310), "4");
    Undo();
    EXPECT_EQ(view.m_markPos, 1);
    EXPECT_EQ(view.m_palette.x, 82);
    auto dc = Paint();
    EXPECT_FALSE(dc.TextAt(50, 310));
    EXPECT_EQ(dc.TextAt(36, 310), "2");  // stays until a key is hovered
    Undo();
    EXPECT_EQ(view.m_markPos, 0);
    EXPECT_EQ(view.m_palette.x, 10);
    EXPECT_FALSE(Paint().TextAt(36, 310));
    ClickKey(0, 6);
    ClickKey(1, 8);
    ClickKey(2, 2);
    EXPECT_EQ(view.m_result, "6.8 нФ, ");
}

}  // namespace
}  // namespace ralvik::test
