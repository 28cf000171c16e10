// Code marking (GOST/62 and IEC 115-2) and chip-resistor codes, entered on their keypads.
#include <vector>

#include "view/screens/screen_fixture.h"
#include "view/screens/resistor_code_screen.h"

namespace ralvik::test {
namespace {

// Keypad cells of the resistor code: digits 0..9, then R E K M G Г T.
enum Key { kR = 10, kE, kK, kM, kG, kGCyr, kT };
// Tolerance cells: E L R P U A B C D F G J K M N.
enum Tol { tE = 0, tF = 9, tJ = 11, tK = 12, tM = 13, tN = 14 };

struct CodeCase {
    const char* name;
    std::vector<int> keys;  // characters 1 to 3
    int tolerance;
    const char* result;
};

class CodeSequence : public ResistorScreenTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(CodeSequence, GivesTheResultLine) {
    const CodeCase& c = GetParam();
    view.OnModeCommand(cmd::kResistors);
    view.OnModeCommand(cmd::kStdGostCode);
    for (std::size_t i = 0; i < c.keys.size(); ++i) ClickKey(static_cast<int>(i), c.keys[i]);
    EXPECT_EQ(view.m_markPos, 4);
    EXPECT_FALSE(ResultLine());
    ClickKey(4, c.tolerance);
    EXPECT_EQ(notifier.beeps, 0);
    EXPECT_EQ(ResultLine(), std::string("Результат: ") + c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CodeSequence,
    ::testing::Values(CodeCase{"Code4K7", {4, kK, 7}, tJ, "4.7 КОм,(+/- 5 %)"},
                      CodeCase{"CodeR47", {kR, 4, 7}, tK, "0.47 Ом,(+/- 10 %)"},
                      CodeCase{"Code47K", {4, 7, kK}, tM, "47 КОм,(+/- 20 %)"},
                      CodeCase{"Code1M0", {1, kM, 0}, tF, "1 МОм,(+/- 1 %)"},
                      CodeCase{"CodeR05", {kR, 0, 5}, tE, "0.05 Ом,(+/- 0.001 %)"},
                      CodeCase{"Code4E7", {4, kE, 7}, tN, "4.7 Ом,(+/- 30 %)"},
                      CodeCase{"CodeT47", {kT, 4, 7}, tJ, "470 ГОм,(+/- 5 %)"},
                      CodeCase{"Code4G7", {4, kG, 7}, tJ, "4.7 ГОм,(+/- 5 %)"},
                      CodeCase{"Code4GCyr7", {4, kGCyr, 7}, tJ, "4.7 ГОм,(+/- 5 %)"},
                      CodeCase{"Code999K", {9, 9, kK}, tJ, "99 КОм,(+/- 5 %)"},
                      CodeCase{"Code10R", {1, 0, kR}, tJ, "10 Ом,(+/- 5 %)"},
                      CodeCase{"Code99M", {9, 9, kM}, tJ, "99 МОм,(+/- 5 %)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResistorScreenTest, CodeRefusals) {
    view.OnModeCommand(cmd::kResistors);
    view.OnModeCommand(cmd::kStdGostCode);
    ClickKey(0, 0);  // no leading zero
    EXPECT_EQ(notifier.beeps, 1);
    EXPECT_EQ(view.m_markPos, 0);
    ClickKey(0, kR);
    // After a letter the letter rows of the later columns are blank and refused.
    auto dc = Paint();
    const auto blank = [&dc](int x, int y) {
        for (const auto& s : dc.shapes())
            if (s.rect.left == x && s.rect.top == y && s.brush.colour == platform::RGB(255, 255, 255)) return true;
        return false;
    };
    EXPECT_TRUE(blank(82, 274));
    EXPECT_TRUE(blank(154, 274));
    ClickKey(1, kK);
    EXPECT_EQ(notifier.beeps, 2);
    ClickKey(1, 4);
    ClickKey(2, kM);
    EXPECT_EQ(notifier.beeps, 3);
    ClickKey(2, 7);
    EXPECT_EQ(view.m_markPos, 4);
    // Below N the tolerance column is empty.
    ClickKey(4, 15);
    ClickKey(4, 16);
    EXPECT_EQ(notifier.beeps, 5);
    // A click off the active column takes the last hover there: none.
    Click(600, 600);
    EXPECT_EQ(notifier.beeps, 6);
    ClickKey(4, tK);
    EXPECT_EQ(ResultLine(), "Результат: 0.47 Ом,(+/- 10 %)");
}

TEST_F(ResistorScreenTest, AllDigitCodeIsRefusedAtItsThirdCharacter) {
    view.OnModeCommand(cmd::kResistors);
    view.OnModeCommand(cmd::kStdGostCode);
    ClickKey(0, 4);
    ClickKey(1, 7);
    // Three digits name no value: the third must be the letter; its digit rows are blanked.
    auto dc = Paint();
    bool digitsBlank = false;
    for (const auto& s : dc.shapes())
        if (s.rect.left == 154 && s.rect.top == 84 && s.brush.colour == platform::RGB(255, 255, 255)) digitsBlank = true;
    EXPECT_TRUE(digitsBlank);
    ClickKey(2, 2);
    EXPECT_EQ(notifier.beeps, 1);
    EXPECT_EQ(view.m_markPos, 2);
    ClickKey(2, kR);
    ClickKey(4, tJ);
    EXPECT_EQ(ResultLine(), "Результат: 47 Ом,(+/- 5 %)");
}

TEST_F(ResistorScreenTest, HoverOfALetterBlanksTheLetterRowsAtOnce) {
    view.OnModeCommand(cmd::kResistors);
    view.OnModeCommand(cmd::kStdGostCode);
    Move(46, 84 + 19 * kK + 9);
    EXPECT_EQ(view.ResistorCodeScreens().Letters().firstLetter, 1);
    EXPECT_EQ(view.ResistorCodeScreens().Letters().letter, 1);
    Move(46, 84 + 19 * 3 + 9);
    EXPECT_EQ(view.ResistorCodeScreens().Letters().firstLetter, 0);
    EXPECT_EQ(view.ResistorCodeScreens().Letters().letter, 0);
    // The hovered symbol is previewed on the resistor.
    EXPECT_EQ(Paint().TextAt(140, 430), "3");
}

TEST_F(ResistorScreenTest, ClickReHitsTheCellUnderThePointer) {
    view.OnModeCommand(cmd::kResistors);
    view.OnModeCommand(cmd::kStdGostCode);
    Move(46, 84 + 19 * 4 + 9);
    // Pressed twice at one point: the second press re-hits column 1 at the same height.
    view.OnLButtonDown(0, {46, 84 + 19 * 4 + 9});
    view.OnLButtonDown(0, {118, 84 + 19 * 4 + 9});
    EXPECT_EQ(view.m_markPos, 2);
    EXPECT_EQ(view.m_slot[1].value, 4);
}

// --- chip resistors ---------------------------------------------------------------------------

struct ChipCase {
    const char* name;
    int standard;  // 4 BOURNS, 1 Philips
    int variant;   // 2 three characters, 3 in-house, 4 four characters
    std::vector<std::pair<int, int>> keys;  // (column, cell)
    const char* result;
};

void ChooseChip(CRalvikView& v, int standard, int variant) {
    v.OnModeCommand(cmd::kChipComponents);
    if (standard == kStdBourns) v.OnModeCommand(cmd::kStdBourns);
    switch (variant) {
    case kVarMarks3: v.OnModeCommand(cmd::kMarks3); break;
    case kVarMarks3InHouse: v.OnModeCommand(cmd::kMarks3InHouse); break;
    case kVarMarks1: v.OnModeCommand(cmd::kMarks1); break;
    default: v.OnModeCommand(cmd::kMarks4); break;
    }
}

class ChipSequence : public ResistorScreenTest, public ::testing::WithParamInterface<ChipCase> {};

TEST_P(ChipSequence, GivesTheResultLine) {
    const ChipCase& c = GetParam();
    ChooseChip(view, c.standard, c.variant);
    for (const auto& [column, cell] : c.keys) {
        EXPECT_FALSE(ResultLine());
        ClickKey(column, cell);
    }
    EXPECT_EQ(notifier.beeps, 0);
    EXPECT_EQ(ResultLine(), std::string("Результат: ") + c.result);
}

// In-house letters: S R A B C D E F in cells 0..7.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChipSequence,
    ::testing::Values(ChipCase{"Bourns472", 4, 2, {{0, 4}, {1, 7}, {2, 2}}, "4.7 КОм"},
                      ChipCase{"Bourns470", 4, 2, {{0, 4}, {1, 7}, {2, 0}}, "47 Ом"},
                      ChipCase{"Bourns1002", 4, 4, {{0, 1}, {1, 0}, {2, 0}, {3, 2}}, "10 КОм"},
                      ChipCase{"Bourns4999", 4, 4, {{0, 4}, {1, 9}, {2, 9}, {3, 9}}, "499 ГОм"},
                      ChipCase{"Bourns010", 4, 2, {{0, 0}, {1, 1}, {2, 0}}, "1 Ом"},
                      ChipCase{"InHouse01A", 4, 3, {{0, 0}, {1, 1}, {2, 2}}, "100 Ом"},
                      ChipCase{"InHouse68C", 4, 3, {{0, 6}, {1, 8}, {2, 4}}, "49.9 КОм"},
                      ChipCase{"InHouse01S", 4, 3, {{0, 0}, {1, 1}, {2, 0}}, "1 Ом"},
                      ChipCase{"InHouse01R", 4, 3, {{0, 0}, {1, 1}, {2, 1}}, "10 Ом"},
                      ChipCase{"InHouse96F", 4, 3, {{0, 9}, {1, 6}, {2, 7}}, "97.6 МОм"},
                      ChipCase{"Philips479", 1, 2, {{0, 4}, {1, 7}, {3, 9}}, "47 Ом"},
                      ChipCase{"Philips478", 1, 2, {{0, 4}, {1, 7}, {3, 8}}, "4.7 Ом"},
                      ChipCase{"Philips477", 1, 2, {{0, 4}, {1, 7}, {3, 7}}, "0.47 Ом"},
                      ChipCase{"Philips103", 1, 2, {{0, 1}, {1, 0}, {3, 3}}, "10 КОм"},
                      ChipCase{"PhilipsR047", 1, 4, {{0, 0}, {1, 0}, {2, 4}, {3, 7}}, "0.047 Ом"},
                      ChipCase{"PhilipsR100", 1, 4, {{0, 0}, {1, 1}, {2, 0}, {3, 0}}, "0.1 Ом"},
                      ChipCase{"Philips4702", 1, 4, {{0, 4}, {1, 7}, {2, 0}, {3, 2}}, "4.7 КОм"},
                      ChipCase{"Philips1006", 1, 4, {{0, 1}, {1, 0}, {2, 0}, {3, 6}}, "10 МОм"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResistorScreenTest, ChipRefusals) {
    ChooseChip(view, kStdBourns, kVarMarks3);
    ClickKey(0, 0);
    ClickKey(1, 0);  // a second "0" after a first
    EXPECT_EQ(notifier.beeps, 1);
    EXPECT_EQ(view.m_markPos, 1);
    // A click outside the active column does nothing, not even a beep.
    ClickKey(2, 3);
    Click(600, 600);
    EXPECT_EQ(notifier.beeps, 1);

    ChooseChip(view, kStdBourns, kVarMarks3InHouse);
    ClickKey(0, 1);
    ClickKey(1, 2);
    ClickKey(2, 8);  // the letter column has eight letters
    ClickKey(2, 9);
    EXPECT_EQ(notifier.beeps, 3);
    EXPECT_EQ(view.m_markPos, 2);

    ChooseChip(view, kStdPhilips, kVarMarks3);
    ClickKey(0, 0);  // no leading "0"
    ClickKey(0, 4);
    ClickKey(1, 7);
    ClickKey(3, 0);  // no trailing "0"
    EXPECT_EQ(notifier.beeps, 5);
    EXPECT_EQ(view.m_markPos, 3);

    ChooseChip(view, kStdPhilips, kVarMarks4);
    ClickKey(0, 4);
    ClickKey(1, 7);
    ClickKey(2, 3);  // without "R" the third character is "0"
    EXPECT_EQ(notifier.beeps, 6);
    ClickKey(2, 0);
    ClickKey(3, 0);  // and the fourth is not
    EXPECT_EQ(notifier.beeps, 7);
    EXPECT_EQ(view.m_markPos, 3);
}

TEST_F(ResistorScreenTest, InHouseCodeWithoutAnE96ValueIsRefusedAtItsLetter) {
    for (int second : {7, 8, 9}) {
        ChooseChip(view, kStdBourns, kVarMarks3InHouse);
        notifier.beeps = 0;
        ClickKey(0, 9);
        ClickKey(1, second);
        EXPECT_EQ(view.m_markPos, 2);
        // The letter under the pointer is not previewed on the chip: a click would refuse it.
        Move(154 + 36, 84 + 19 * 2 + 9);
        EXPECT_EQ(Paint().TextAt(67, 353), "-") << "9" << second;
        ClickKey(2, 2);
        EXPECT_EQ(notifier.beeps, 1) << "9" << second;
        EXPECT_EQ(view.m_markPos, 2);
        EXPECT_FALSE(ResultLine());
    }
}

TEST_F(ResistorScreenTest, ChipShowsTheCodeAsItIsEntered) {
    ChooseChip(view, kStdBourns, kVarMarks3);
    auto dc = Paint();
    EXPECT_EQ(dc.TextAt(33, 353), "-");
    Move(10 + 36, 84 + 19 * 4 + 9);
    EXPECT_EQ(Paint().TextAt(33, 353), "4");
    ClickKey(0, 4);
    ClickKey(1, 7);
    ClickKey(2, 3);
    dc = Paint();
    EXPECT_EQ(dc.TextAt(50, 353), "7");
    EXPECT_EQ(dc.TextAt(67, 353), "3");
    EXPECT_EQ(dc.TextAt(10, 480), "Результат: 47 КОм");
}

TEST_F(ResistorScreenTest, PhilipsOneMarkIsAStaticScreen) {
    ChooseChip(view, kStdPhilips, kVarMarks1);
    ClickKey(0, 3);
    ClickKey(1, 3);
    EXPECT_EQ(view.m_markPos, 0);
    EXPECT_EQ(notifier.beeps, 0);
    const auto dc = Paint();
    EXPECT_EQ(dc.TextAt(390, 162), "0");
    EXPECT_FALSE(dc.TextAt(10, 480));
}

}  // namespace
}  // namespace ralvik::test
