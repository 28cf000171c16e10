// Palette and keypad hit-tests with open boxes, the hover previews, the two frames and the undo
// of the last mark at each position of every screen that has one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/commands.h"
#include "platform/host.h"
#include "platform/recording_dc.h"
#include "view/modecommandids.h"
#include "view/ralvikview.h"
#include "view/screens/capacitor_colour_screen.h"
#include "view/screens/smdcap_screen.h"
#include "view/screens/resistor_code_screen.h"
#include "view/screens/entry_palette.h"
#include "view/screens/entry_undo.h"

using namespace ralvik;

namespace {

struct CountingHost : platform::Host {
    CountingHost() { platform::SetHost(this); }
    ~CountingHost() override { platform::SetHost(nullptr); }
    void Invalidate() override { ++invalidations; }
    int invalidations = 0;
};

class Entry : public ::testing::Test {
protected:
    CountingHost host;
    CRalvikView v;
};

TEST_F(Entry, BandPaletteBoxIsOpen) {
    v.OnModeCommand(cmd::kResistors);  // palette origin (118, 109)
    struct Case {
        int x, y, hovered;
    };
    const Case cases[] = {
        {118, 200, -1}, {190, 200, -1}, {150, 109, -1}, {150, 337, -1},  // on or beyond a border
        {119, 110, 0},  {189, 110, 0},  {119, 127, 0},  {119, 128, 1},   // silver, then gold
        {150, 336, 11}, {189, 336, 11},                                  // white
    };
    for (const auto& c : cases) {
        v.m_colour[0] = -1;
        v.OnMouseMove(0, {c.x, c.y});
        EXPECT_EQ(v.m_palette.hovered, c.hovered) << c.x << "," << c.y;
        EXPECT_EQ(v.m_colour[0], c.hovered) << "the preview goes into the mark being entered";
    }
    // The capacitor palette has the same box.
    v.OnModeCommand(cmd::kCapacitors);
    v.CapacitorColourScreen().Hover(0, 118, 200);
    EXPECT_EQ(v.m_palette.hovered, -1);
    v.CapacitorColourScreen().Hover(0, 119, 110);
    EXPECT_EQ(v.m_palette.hovered, 0);
}

TEST_F(Entry, HoverOutsideLeavesThePreviewAndDoesNotRepaint) {
    v.OnModeCommand(cmd::kResistors);
    v.OnMouseMove(0, {150, 150});
    const int colour = v.m_colour[0];
    const int before = host.invalidations;
    v.OnMouseMove(0, {300, 150});
    EXPECT_EQ(v.m_palette.hovered, -1);
    EXPECT_EQ(v.m_colour[0], colour);
    EXPECT_EQ(host.invalidations, before);
}

TEST_F(Entry, PaletteHitAtTheCompleteMarkingOnlyMovesTheHover) {
    v.OnModeCommand(cmd::kResistors);
    v.m_markPos = kMarkComplete;
    const auto colours = v.m_colour;
    v.EntryPalette().PaletteHit(150, 150);
    EXPECT_EQ(v.m_palette.hovered, 2);
    EXPECT_EQ(v.m_colour, colours);
    EXPECT_EQ(v.EntryPalette().PaletteCellPoint(), (platform::CPoint{118, 109 + 2 * 19}));
}

TEST_F(Entry, ResistorCodeKeypadSetsTheLetterFlags) {
    v.m_screen = kScreenIdentify;  // the mouse reaches the keypad on the identification screen
    v.OnModeCommand(cmd::kStdGostCode);  // origin (10, 84), boxes x 11..81 at position 0
    v.OnMouseMove(0, {40, 84 + 19 * 12 + 5});  // cell 12, a letter
    EXPECT_EQ(v.m_palette.hovered, 12);
    EXPECT_EQ(v.ResistorCodeScreens().Letters().firstLetter, 1);
    EXPECT_EQ(v.ResistorCodeScreens().Letters().letter, 1);
    v.OnMouseMove(0, {40, 84 + 19 * 3 + 5});  // a digit clears both
    EXPECT_EQ(v.ResistorCodeScreens().Letters().firstLetter, 0);
    EXPECT_EQ(v.ResistorCodeScreens().Letters().letter, 0);
    // Borders of the box of position 0.
    v.OnMouseMove(0, {10, 150});
    EXPECT_EQ(v.m_palette.hovered, -1);
    v.OnMouseMove(0, {82, 150});
    EXPECT_EQ(v.m_palette.hovered, -1);
    v.OnMouseMove(0, {40, 407});
    EXPECT_EQ(v.m_palette.hovered, -1);

    // At position 1 the letter flag stays set while the first-letter flag is set.
    v.m_markPos = 1;
    v.m_palette.x = 82;
    v.ResistorCodeScreens().Letters().firstLetter = 1;
    v.OnMouseMove(0, {100, 84 + 19 * 2 + 5});  // a digit
    EXPECT_EQ(v.ResistorCodeScreens().Letters().letter, 1);
    v.ResistorCodeScreens().Letters().firstLetter = 0;
    v.OnMouseMove(0, {100, 84 + 19 * 2 + 5});
    EXPECT_EQ(v.ResistorCodeScreens().Letters().letter, 0);
    // The box of another position is not this position's.
    v.OnMouseMove(0, {40, 150});
    EXPECT_EQ(v.m_palette.hovered, -1);
}

TEST_F(Entry, SmdCapacitorKeypadPreviewsTheSymbol) {
    v.OnModeCommand(cmd::kChipComponents);
    v.OnModeCommand(cmd::kChipCapacitors);  // standard 6, two characters, position 1, origin (82, 84)
    ASSERT_EQ(v.m_markPos, 1);
    v.SmdCapScreen().Hover(0, 100, 84 + 19 * 7 + 3);  // row 7: "N"
    EXPECT_EQ(v.m_slot[1].text, "N");
    v.SmdCapScreen().Hover(0, 100, 84 + 19 * 1 + 3);  // row 1 has no value letter
    EXPECT_EQ(v.m_slot[1].text, "-");

    v.OnModeCommand(cmd::kMarks4);  // four characters: position 1 is the tens digit
    v.m_markPos = 1;
    v.m_palette.x = 82;
    v.SmdCapScreen().Hover(0, 100, 84 + 19 * 4 + 3);
    EXPECT_EQ(v.m_slot[1].text, "4");
    v.m_markPos = 0;
    v.m_palette.x = 10;
    v.SmdCapScreen().Hover(0, 30, 84 + 3);
    EXPECT_EQ(v.m_slot[0].text, "e");  // a small Latin e
    EXPECT_EQ(static_cast<unsigned char>(v.m_slot[0].text[0]), 0x65);
    // Other standards do nothing.
    v.m_standard = kStdPhilips;
    v.m_slot[0].text = "-";
    v.SmdCapScreen().Hover(0, 30, 84 + 3);
    EXPECT_EQ(v.m_slot[0].text, "-");
}

TEST_F(Entry, ChipResistorKeypadPreviewsWithTheRefusals) {
    v.OnModeCommand(cmd::kChipComponents);  // Philips, three characters
    v.ResistorCodeScreens().Hover(0, 30, 84 + 3);  // "0" first is refused
    EXPECT_EQ(v.m_slot[0].text, "-");
    v.ResistorCodeScreens().Hover(0, 30, 84 + 19 * 4 + 3);
    EXPECT_EQ(v.m_slot[0].text, "4");
    v.OnModeCommand(cmd::kMarks4);  // Philips, four characters: cell 0 first is "R"
    v.ResistorCodeScreens().Hover(0, 30, 84 + 3);
    EXPECT_EQ(v.m_slot[0].text, "R");
    // BOURNS in-house code: the third column holds the multiplier letters.
    v.OnModeCommand(cmd::kStdBourns);
    v.OnModeCommand(cmd::kMarks3InHouse);
    v.m_markPos = 2;
    v.m_palette.x = 154;
    v.ResistorCodeScreens().Hover(0, 170, 84 + 19 * 1 + 3);
    EXPECT_EQ(v.m_slot[2].text, "R");
    v.ResistorCodeScreens().Hover(0, 170, 84 + 19 * 9 + 3);
    EXPECT_EQ(v.m_slot[2].text, "-");
}

TEST_F(Entry, CodeDigitRefusals) {
    struct Case {
        int standard, variant, pos;
        const char* first;
        int cell;
        const char* ch;
        double value;
    };
    const Case cases[] = {
        {kStdBourns, kVarMarks3, 1, "0", 0, "-", -1},   {kStdBourns, kVarMarks3, 1, "1", 0, "0", 0},
        {kStdBourns, kVarMarks3, 0, "-", 0, "0", 0},    {kStdPhilips, kVarMarks4, 0, "-", 0, "R", 0},
        {kStdPhilips, kVarMarks4, 2, "1", 5, "-", 5},   {kStdPhilips, kVarMarks4, 2, "R", 5, "5", 5},
        {kStdPhilips, kVarMarks4, 3, "1", 0, "-", -1},  {kStdPhilips, kVarMarks4, 3, "R", 0, "0", 0},
        {kStdPhilips, kVarMarks3, 0, "-", 0, "-", -1},  {kStdPhilips, kVarMarks3, 3, "1", 0, "-", -1},
        {kStdPhilips, kVarMarks3, 1, "1", 0, "0", 0},   {kStdPhilips, kVarMarks3, 1, "1", 10, "-", -1},
    };
    for (const auto& c : cases) {
        v.m_standard = c.standard;
        v.m_variant = c.variant;
        v.m_markPos = c.pos;
        v.m_slot[0].text = c.first;
        const CResistorCodeScreens& keypad = v.ResistorCodeScreens();
        EXPECT_EQ(keypad.CodeDigitChar(c.cell), c.ch) << c.standard << "/" << c.variant << " p" << c.pos << " c" << c.cell;
        EXPECT_EQ(keypad.CodeDigitValue(c.cell), c.value) << c.standard << "/" << c.variant << " p" << c.pos;
    }
    EXPECT_EQ(v.ResistorCodeScreens().MultiplierLetter(0), "S");
    EXPECT_EQ(v.ResistorCodeScreens().MultiplierLetter(7), "F");
    EXPECT_EQ(v.ResistorCodeScreens().MultiplierLetter(8), "-");
    EXPECT_EQ(v.ResistorCodeScreens().MultiplierLetter(-1), "-");
}

TEST_F(Entry, SampleAndVariantHitTests) {
    v.m_samples = {45, 122, 10, 40, 3, -1};
    v.EntryPalette().GridCellAt(10 + 45 + 1, 40 + 122 + 1);  // column 1, row 1
    EXPECT_EQ(v.m_samples.hovered, 4);
    EXPECT_EQ(v.EntryPalette().GridCellPoint(), (platform::CPoint{55, 162}));
    v.m_samples = {0, 0, 10, 40, 0, -1};  // a sample picture that did not load
    v.EntryPalette().GridCellAt(50, 50);
    EXPECT_EQ(v.m_samples.hovered, -1);
    EXPECT_EQ(v.EntryPalette().VariantAt(641, 65 + 72 * 2 + 1), 2);
    EXPECT_EQ(v.EntryPalette().VariantAt(700, 66), 0);
}

TEST_F(Entry, FramesAroundTheSampleAndTheBodyVariant) {
    platform::RecordingDC dc;
    v.m_samples = {109, 83, 10, 40, 5, 6};
    v.EntryPalette().DrawSampleFrame(dc);
    ASSERT_EQ(dc.shapes().size(), 1u);
    EXPECT_EQ(dc.shapes()[0].rect, (platform::CRect{119, 123, 230, 208}));
    EXPECT_EQ(dc.shapes()[0].pen.width, 2);
    EXPECT_EQ(dc.shapes()[0].brush.kind, platform::Brush::Null);
    EXPECT_EQ(dc.GetBrush(), platform::Brush{});  // previous brush back

    dc.Clear();
    v.OnModeCommand(cmd::kResistors);
    v.OnModeCommand(cmd::kMarks5);  // GOST five marks: body variant 1, a grid
    ASSERT_TRUE(v.ShowsAppearanceStrip());
    v.EntryPalette().DrawVariantFrame(dc);
    ASSERT_EQ(dc.shapes().size(), 1u);
    EXPECT_EQ(dc.shapes()[0].rect, (platform::CRect{640, 137, 771, 210}));
    EXPECT_EQ(dc.shapes()[0].rop2, platform::R2_MASKPEN);
    EXPECT_EQ(dc.GetROP2(), platform::R2_MASKPEN);
}

TEST_F(Entry, NoVariantFrameOnAScreenWithoutAGrid) {
    platform::RecordingDC dc;
    // Chip resistors choose body variant 0 but have no grid of body pictures.
    v.OnModeCommand(cmd::kChipComponents);
    ASSERT_EQ(v.m_bodyVariant, 0);
    ASSERT_FALSE(v.ShowsAppearanceStrip());
    v.EntryPalette().DrawVariantFrame(dc);
    // PRO ELECTRON diodes: body variant 0, no strip.
    v.OnModeCommand(cmd::kDiodes);
    v.OnModeCommand(cmd::kStdProElectron);
    ASSERT_EQ(v.m_bodyVariant, 0);
    v.EntryPalette().DrawVariantFrame(dc);
    EXPECT_TRUE(dc.shapes().empty());
}

// --- undo ---------------------------------------------------------------------------------------

struct UndoCase {
    const char* screen;
    std::function<void(CRalvikView&)> setUp;
    int from, to;     // to == from: no step
    bool colourCleared;
    const char* slotAfter;  // the symbol text of `from` afterwards, nullptr: not checked
    int keypadX;            // -1: not checked
};

TEST_F(Entry, UndoAtEachPosition) {
    auto resistors = [](int variant) {
        return [variant](CRalvikView& v) { v.OnModeCommand(cmd::kResistors); v.m_variant = variant; };
    };
    auto capColour = [](int variant, int body) {
        return [variant, body](CRalvikView& v) { v.OnModeCommand(cmd::kCapacitors); v.m_variant = variant; v.m_bodyVariant = body; };
    };
    auto transistor = [](int variant) {
        return [variant](CRalvikView& v) { v.OnModeCommand(cmd::kTransistors); v.m_variant = variant; };
    };
    auto chip = [](int standard, int chipKind, int variant) {
        return [=](CRalvikView& v) { v.OnModeCommand(cmd::kChipComponents); v.m_standard = standard; v.m_chipKind = chipKind; v.m_variant = variant; };
    };
    std::vector<UndoCase> cases;
    for (int p = 1; p <= 6; ++p) cases.push_back({"resistor bands", resistors(kVarMarks6), p, p - 1, true, nullptr, -1});
    const int capSteps[][4] = {  // variant, body, from, to
        {kVarMarks3, 0, 1, 0}, {kVarMarks3, 0, 3, 1}, {kVarMarks3, 0, 2, 2},
        {kVarMarks4, 0, 1, 0}, {kVarMarks4, 3, 3, 1}, {kVarMarks4, 2, 4, 3}, {kVarMarks4, 1, 2, 2},
        {kVarMarks4, 5, 3, 0}, {kVarMarks4, 4, 4, 3}, {kVarMarks4, 6, 6, 4}, {kVarMarks4, 5, 1, 1},
        {kVarMarks5, 0, 3, 1}, {kVarMarks5, 0, 6, 5}, {kVarMarks5, 0, 2, 2},
        {kVarMarks5, 1, 2, 1}, {kVarMarks5, 2, 4, 2}, {kVarMarks5, 1, 6, 4}, {kVarMarks5, 2, 3, 3},
        {kVarMarks6, 0, 4, 3}, {kVarMarks6, 1, 4, 4},
    };
    for (const auto& s : capSteps)
        cases.push_back({"capacitor colours", capColour(s[0], s[1]), s[2], s[3], s[2] != s[3], nullptr, -1});
    cases.push_back({"capacitor code", [](CRalvikView& v) { v.OnModeCommand(cmd::kCapacitors); v.OnModeCommand(cmd::kCapCodeMarking); }, 2, 1, true, nullptr, 82});
    cases.push_back({"capacitor code", [](CRalvikView& v) { v.OnModeCommand(cmd::kCapacitors); v.OnModeCommand(cmd::kCapCodeMarking); }, 1, 0, true, nullptr, 10});
    cases.push_back({"two dots", transistor(kVarMarks2), 1, 0, true, nullptr, -1});
    cases.push_back({"four dots", transistor(kVarMarks4), 3, 2, true, nullptr, -1});
    cases.push_back({"transistor code", transistor(kVarCode), 3, 2, true, nullptr, 154});
    cases.push_back({"series 81x", transistor(kVarSeries81x), 1, 0, true, nullptr, 10});
    cases.push_back({"horizontal", transistor(kVarHorizontal), 1, 0, true, nullptr, 10});
    cases.push_back({"vertical", transistor(kVarVertical), 2, 2, false, nullptr, -1});
    cases.push_back({"series 3x", transistor(kVarSeries3x), 1, 1, false, nullptr, -1});
    cases.push_back({"domestic diode, 2 marks", [](CRalvikView& v) { v.OnModeCommand(cmd::kDiodes); v.OnModeCommand(cmd::kMarks2); }, 1, 0, true, nullptr, -1});
    cases.push_back({"domestic diode, 3 marks, body 2", [](CRalvikView& v) { v.OnModeCommand(cmd::kDiodes); v.OnModeCommand(cmd::kMarks3); v.m_bodyVariant = 2; }, 2, 1, true, nullptr, -1});
    cases.push_back({"domestic diode, 3 marks, body 0", [](CRalvikView& v) { v.OnModeCommand(cmd::kDiodes); v.OnModeCommand(cmd::kMarks3); }, 2, 2, false, nullptr, -1});
    cases.push_back({"PRO ELECTRON", [](CRalvikView& v) { v.OnModeCommand(cmd::kDiodes); v.OnModeCommand(cmd::kStdProElectron); }, 3, 2, true, nullptr, -1});
    cases.push_back({"domestic zener", [](CRalvikView& v) { v.OnModeCommand(cmd::kZeners); }, 1, 0, true, nullptr, -1});
    cases.push_back({"JIS zener, 3 marks", [](CRalvikView& v) { v.OnModeCommand(cmd::kZeners); v.OnModeCommand(cmd::kStdJis); v.m_variant = kVarMarks3; }, 1, 0, true, nullptr, -1});
    cases.push_back({"JIS zener, 3 marks", [](CRalvikView& v) { v.OnModeCommand(cmd::kZeners); v.OnModeCommand(cmd::kStdJis); v.m_variant = kVarMarks3; }, 2, 2, false, nullptr, -1});
    cases.push_back({"inductor, 3 marks", [](CRalvikView& v) { v.OnModeCommand(cmd::kInductors); }, 2, 1, true, nullptr, -1});
    cases.push_back({"inductor, 4 marks", [](CRalvikView& v) { v.OnModeCommand(cmd::kInductors); v.OnModeCommand(cmd::kMarks4); }, 3, 2, true, nullptr, -1});
    cases.push_back({"varicap", [](CRalvikView& v) { v.OnModeCommand(cmd::kVaricaps); v.OnModeCommand(cmd::kMarks2); }, 1, 1, false, nullptr, -1});
    cases.push_back({"BOURNS, 3", chip(kStdBourns, kChipResistor, kVarMarks3), 2, 1, false, "-", 82});
    cases.push_back({"BOURNS in-house", chip(kStdBourns, kChipResistor, kVarMarks3InHouse), 1, 0, false, "-", 10});
    cases.push_back({"BOURNS, 4", chip(kStdBourns, kChipResistor, kVarMarks4), 3, 2, false, "-", 154});
    cases.push_back({"Philips, 4", chip(kStdPhilips, kChipResistor, kVarMarks4), 3, 2, false, "-", 154});
    cases.push_back({"Philips, 3", chip(kStdPhilips, kChipResistor, kVarMarks3), 3, 1, false, "-", 82});
    cases.push_back({"Philips, 3", chip(kStdPhilips, kChipResistor, kVarMarks3), 2, 2, false, "X", -1});
    cases.push_back({"SMD, 2", chip(kStdSmdCap, kChipCapacitor, kVarMarks2), 2, 1, false, "-", 82});
    cases.push_back({"SMD, 2", chip(kStdSmdCap, kChipCapacitor, kVarMarks2), 1, 1, false, "X", -1});
    cases.push_back({"SMD, 3", chip(kStdSmdCap, kChipCapacitor, kVarMarks3), 1, 0, false, "-", 10});
    cases.push_back({"SMD, 4", chip(kStdSmdCap, kChipCapacitor, kVarMarks4), 3, 2, false, "-", 154});
    cases.push_back({"resistor code", [](CRalvikView& v) { v.OnModeCommand(cmd::kStdGostCode); }, 4, 2, true, "-", 154});
    cases.push_back({"resistor code", [](CRalvikView& v) { v.OnModeCommand(cmd::kStdGostCode); }, 1, 0, true, "-", 10});

    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " from " + std::to_string(c.from));
        CRalvikView u;
        c.setUp(u);
        u.m_markPos = c.from;
        for (int i = 0; i < kMarkPositions; ++i) u.m_colour[i] = 3;
        for (auto& s : u.m_slot) s.text = "X";
        u.m_palette.x = 999;
        platform::CmdUI ui;
        ui.id = cmd::kCancelColour;
        u.EntryUndo().OnUpdateCancelColour(ui);
        ASSERT_TRUE(ui.enabled);
        const int before = host.invalidations;
        u.EntryUndo().OnCancelColour();
        EXPECT_EQ(host.invalidations, before + 1) << "every undo repaints";
        EXPECT_EQ(u.m_markPos, c.to);
        EXPECT_EQ(u.m_colour[c.from], c.colourCleared ? -1 : 3);
        if (c.to != c.from) {
            EXPECT_EQ(u.m_colour[c.to], 3) << "the new position keeps its colour";
        }
        if (c.slotAfter && c.from <= 3) {
            EXPECT_EQ(u.m_slot[c.from].text, c.slotAfter);
        }
        if (c.keypadX >= 0) {
            EXPECT_EQ(u.m_palette.x, c.keypadX);
        }
    }
}

TEST_F(Entry, TransistorCodeUndoEmptiesTheTextOfThePosition) {
    v.OnModeCommand(cmd::kTransistors);
    v.OnModeCommand(cmd::kCodeMarking);
    v.m_typeText = "КТ315";
    v.m_groupLetter = "Б";
    v.m_month = "Май";
    v.m_markPos = 2;
    platform::CmdUI ui;
    v.EntryUndo().OnUpdateCancelColour(ui);
    v.EntryUndo().OnCancelColour();
    EXPECT_EQ(v.m_markPos, 1);
    EXPECT_EQ(v.m_month, "");
    EXPECT_EQ(v.m_groupLetter, "Б");
    EXPECT_EQ(v.m_palette.y, 83);
}

TEST_F(Entry, UndoAvailability) {
    struct Case {
        int kind, variant, pos;
        bool available;
    };
    const Case cases[] = {
        {kKindResistor, kVarMarks4, 0, false}, {kKindResistor, kVarMarks4, 1, true},
        {kKindResistor, kVarMarks4, 6, true},  {kKindResistor, kVarMarks4, 7, false},
        {kKindDiode, kVarMarks1, 1, false},    {kKindChip, kVarMarks2, 2, true},
        {kKindHandbook, kVarMarks4, 2, false}, {kKindVaricap, kVarMarks2, 1, true},
    };
    for (const auto& c : cases) {
        v.m_kind = c.kind;
        v.m_variant = c.variant;
        v.m_markPos = c.pos;
        platform::CmdUI ui;
        v.EntryUndo().OnUpdateCancelColour(ui);
        EXPECT_EQ(ui.enabled, c.available) << c.kind << "/" << c.variant << " p" << c.pos;
        EXPECT_EQ(v.m_undoAvailable, c.available ? 1 : 0);
    }
}

TEST_F(Entry, RightClickUndoesOnlyWhileAvailable) {
    v.OnModeCommand(cmd::kResistors);
    for (int pos : {0, kMarkComplete}) {
        v.m_markPos = pos;
        v.m_colour.fill(4);
        platform::CmdUI ui;
        v.EntryUndo().OnUpdateCancelColour(ui);
        const int before = host.invalidations;
        v.OnRButtonDown(0, {150, 150});
        EXPECT_EQ(v.m_markPos, pos);
        EXPECT_EQ(v.m_colour[0], 4);
        EXPECT_EQ(host.invalidations, before);
    }
    v.m_markPos = 2;
    platform::CmdUI ui;
    v.EntryUndo().OnUpdateCancelColour(ui);
    v.OnRButtonDown(0, {150, 150});
    EXPECT_EQ(v.m_markPos, 1);
    EXPECT_EQ(v.m_colour[2], -1);
    // The flag is the last state update's: a stale flag of 0 blocks the command.
    v.m_markPos = 0;
    v.EntryUndo().OnUpdateCancelColour(ui);
    v.m_markPos = 3;
    v.EntryUndo().OnCancelColour();
    EXPECT_EQ(v.m_markPos, 3);
}

// "Отменить цвет" as the menus and toolbars reach it: the view's command block wires the command
// and its state to the undo.
TEST_F(Entry, UndoCommandAndItsStateGoThroughTheRouter) {
    platform::CommandTarget target;
    v.RegisterCommands(target);
    platform::CommandRouter router;
    router.AddTarget(&target);
    v.OnModeCommand(cmd::kResistors);
    v.m_markPos = 0;
    EXPECT_FALSE(router.Update(cmd::kCancelColour).enabled);
    v.m_markPos = 2;
    v.m_colour.fill(4);
    EXPECT_TRUE(router.Update(cmd::kCancelColour).enabled);
    const int before = host.invalidations;
    ASSERT_TRUE(router.Execute(cmd::kCancelColour));
    EXPECT_EQ(v.m_markPos, 1);
    EXPECT_EQ(v.m_colour[2], -1);
    EXPECT_EQ(host.invalidations, before + 1);
}

}  // namespace
