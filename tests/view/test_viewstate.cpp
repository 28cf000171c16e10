// CRalvikView's construction values and the entry reset per kind, standard and variant,
// including the variant grid's arrows and strip after a screen change.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/host.h"
#include "view/modecommandids.h"
#include "view/ralvikview.h"
#include "view/viewsettings.h"
#include "view/screens/resistor_code_screen.h"
#include "view/screens/dsv_screens.h"
#include "view/screens/sod_screen.h"
#include "view/screens/transistor_screen.h"
#include "view/viewpictures.h"

using namespace ralvik;

namespace {

TEST(ViewState, ConstructionValues) {
    CRalvikView v;
    EXPECT_EQ(v.m_screen, kScreenStart);
    EXPECT_EQ(v.m_kind, kKindResistor);
    EXPECT_EQ(v.m_standard, kStdGost);
    EXPECT_EQ(v.m_variant, kVarMarks4);
    EXPECT_EQ(v.m_markPos, 0);
    EXPECT_EQ(v.m_capMode, kCapColour);
    EXPECT_EQ(v.m_reverse, 0);
    for (int c : v.m_colour) EXPECT_EQ(c, -1);
    EXPECT_EQ(v.m_palette.cellWidth, 72);
    EXPECT_EQ(v.m_palette.cellHeight, 19);
    EXPECT_EQ(v.m_palette.hovered, -1);
    EXPECT_EQ(v.m_grid.cellWidth, 130);
    EXPECT_EQ(v.m_grid.cellHeight, 72);
    EXPECT_EQ(v.m_grid.topRow, 0);
    EXPECT_EQ((std::pair{v.m_nextButton.left, v.m_nextButton.top}), (std::pair{860, 630}));
    EXPECT_EQ(v.m_nextButton.state, kButtonNormal);
    EXPECT_EQ(v.m_backButton.state, kButtonDisabled);
    EXPECT_EQ(v.m_startCheckButton.state, kCheckOn);
    EXPECT_EQ((std::pair{v.m_upArrow.left, v.m_upArrow.top}), (std::pair{773, 65}));
    EXPECT_EQ((std::pair{v.m_downArrow.left, v.m_downArrow.top}), (std::pair{772, 409}));
    EXPECT_EQ(v.m_upArrow.state, kButtonDisabled);
    EXPECT_EQ(v.m_downArrow.state, kButtonDisabled);
    EXPECT_EQ(v.m_versionText, "9.6");
    EXPECT_EQ(v.m_printFooter.rfind("Ralvik 9.6", 0), 0u);
    EXPECT_EQ(v.m_language.fileName, "Russian.lng");
    EXPECT_EQ(v.TranzRecordIndex(), -1);
    EXPECT_EQ(v.DiodRecordIndex(), -1);
    EXPECT_EQ(v.StabRecordIndex(), -1);
    EXPECT_EQ(v.VarRecordIndex(), -1);
}

struct Screen {
    const char* name;
    int kind, standard, variant, chipKind, capMode;
    // What a reset with keep = 0 gives.
    int bodyVariant, markPos, paletteX, paletteY;
};

void Select(CRalvikView& v, const Screen& s) {
    v.m_kind = s.kind;
    v.m_standard = s.standard;
    v.m_variant = s.variant;
    v.m_chipKind = s.chipKind;
    v.m_capMode = s.capMode;
}

const Screen kScreens[] = {
    {"resistors GOST 4", 0, 0, 4, 0, 0, -1, 0, 118, 109},
    {"resistors GOST 5", 0, 0, 5, 0, 0, 1, 0, 118, 109},
    {"resistors GOST 6", 0, 0, 6, 0, 0, -1, 0, 118, 109},
    {"resistors Philips 4", 0, 1, 4, 0, 0, 0, 0, 118, 109},
    {"resistors Philips 5", 0, 1, 5, 0, 0, -1, 0, 118, 109},
    {"resistors CGW 3", 0, 2, 2, 0, 0, 0, 0, 118, 109},
    {"resistors CGW 4", 0, 2, 4, 0, 0, -1, 0, 118, 109},
    {"resistors Panasonic 4", 0, 3, 4, 0, 0, 0, 0, 118, 109},
    {"resistors code", 0, 5, 4, 0, 0, -1, 0, 10, 84},
    {"capacitors colour", 1, 0, 4, 0, 0, 0, 0, 118, 109},
    {"capacitors code", 1, 0, 2, 0, 1, 0, 0, 10, 84},
    {"transistors 4 dots", 2, 0, 4, 0, 0, -1, 0, 118, 84},
    {"transistors 2 dots", 2, 7, 1, 0, 0, -1, 0, 118, 84},
    {"transistors code", 2, 0, 7, 0, 0, -1, 0, 10, 83},
    {"transistors horizontal", 2, 0, 10, 0, 0, -1, 0, 10, 83},
    {"transistors vertical", 2, 0, 11, 0, 0, -1, 0, 10, 83},
    {"transistors 81x", 2, 0, 13, 0, 0, -1, 0, 10, 83},
    {"transistors 3x", 2, 0, 14, 0, 0, 0, 0, 10, 83},
    {"transistors mixed", 2, 0, 12, 0, 0, -1, 0, 118, 84},
    {"diodes domestic 1", 3, 7, 0, 0, 0, 0, 0, 118, 84},
    {"diodes domestic 3", 3, 7, 2, 0, 0, 0, 2, 118, 84},
    {"diodes PRO ELECTRON", 3, 8, 4, 0, 0, 0, 0, 118, 109},
    {"zeners domestic", 4, 7, 1, 0, 0, 0, 0, 118, 84},
    {"zeners JIS", 4, 11, 1, 0, 0, 0, 0, 118, 109},
    {"varicaps 1", 5, 0, 0, 0, 0, 0, 0, 118, 84},
    {"varicaps 2", 5, 0, 1, 0, 0, 0, 1, 118, 84},
    {"inductors", 6, 0, 2, 0, 0, 0, 0, 118, 109},
    {"chip resistors", 7, 1, 2, 0, 0, 0, 0, 10, 84},
    {"chip capacitors 2", 7, 6, 1, 1, 0, 0, 1, 82, 84},
    {"chip capacitors 3", 7, 6, 2, 1, 0, 0, 0, 10, 84},
    {"chip diodes SOD-123", 7, 9, 0, 3, 0, 0, 0, 10, 84},
    {"chip diodes SOD-80", 7, 10, 0, 3, 0, 0, 0, 118, 109},
};

TEST(ResetEntry, PerKindStandardAndVariant) {
    for (const auto& s : kScreens) {
        SCOPED_TRACE(s.name);
        CRalvikView v;
        // Leave traces of a previous entry everywhere the reset must clean.
        v.m_markPos = 5;
        v.m_colour.fill(7);
        for (auto& slot : v.m_slot) slot = {3.0, "7"};
        v.m_result = "old";
        v.m_typeText = v.m_groupLetter = v.m_month = v.m_year = "old";
        v.TransistorScreen().Labels() = {"kept", "kept", "kept"};
        v.DsvScreens().MarkColourNames() = {"a", "b", "c"};
        v.ResistorCodeScreens().Letters().firstLetter = 1;
        v.ResistorCodeScreens().Letters().letter = 1;
        v.m_samples.hovered = 3;
        v.m_palette.columns = 4;
        v.m_bodyVariant = 9;
        v.m_reverse = 1;
        v.ResistorCodeScreens().Letters().keypadLetter = "K";
        Select(v, s);
        v.ResetEntry(0);

        EXPECT_EQ(v.m_bodyVariant, s.bodyVariant);
        EXPECT_EQ(v.m_markPos, s.markPos);
        EXPECT_EQ(v.m_palette.x, s.paletteX);
        EXPECT_EQ(v.m_palette.y, s.paletteY);
        EXPECT_EQ(v.m_palette.columns, 1);
        for (int c : v.m_colour) EXPECT_EQ(c, -1);
        for (const auto& slot : v.m_slot) {
            EXPECT_EQ(slot.text, "-");
            EXPECT_EQ(slot.value, 3.0) << "slot values are left as they are";
        }
        EXPECT_EQ(v.m_result, "");
        EXPECT_EQ(v.m_typeText + v.m_groupLetter + v.m_month + v.m_year, "");
        const auto& labels = v.TransistorScreen().Labels();
        EXPECT_EQ(labels.typeNumber + labels.monthCode + labels.yearCode, "keptkeptkept");
        EXPECT_EQ(v.DsvScreens().MarkColourNames()[1] + v.DsvScreens().MarkColourNames()[2], "");
        const auto& letters = v.ResistorCodeScreens().Letters();
        EXPECT_EQ(letters.firstLetter + letters.letter, 0);
        EXPECT_EQ(v.m_samples.hovered, -1);
        EXPECT_EQ(v.m_grid.x, 640);
        EXPECT_EQ(v.m_grid.y, 65);
        EXPECT_EQ(v.m_grid.visibleRows, 5);
        // The reset leaves the reverse flag and the keypad letter to the callers.
        EXPECT_EQ(v.m_reverse, 1);
        EXPECT_EQ(letters.keypadLetter, "K");
    }
}

TEST(ResetEntry, SampleGridsTakeTheirPicturesColumns) {
    CRalvikView v;
    v.TransistorScreen().SamplePicture(kVarMixed) = {450, 244, 10};
    v.TransistorScreen().SamplePicture(kVarNonStdColour) = {405, 366, 9};
    v.TransistorScreen().SamplePicture(kVarNonStdCode) = {360, 366, 8};
    v.SodScreen().SetSamplePicture({327, 166, 3});
    const std::pair<int, int> cases[] = {{kVarMixed, 10}, {kVarNonStdColour, 9}, {kVarNonStdCode, 8}};
    for (const auto& [variant, columns] : cases) {
        v.m_kind = kKindTransistor;
        v.m_variant = variant;
        v.ResetEntry(0);
        EXPECT_EQ(v.m_samples.columns, columns);
        EXPECT_EQ(v.m_samples.cellWidth, 45);
        EXPECT_EQ(v.m_samples.cellHeight, 122);
        EXPECT_EQ((std::pair{v.m_samples.x, v.m_samples.y}), (std::pair{10, 40}));
    }
    v.m_kind = kKindChip;
    v.m_chipKind = kChipDiode;
    v.m_standard = kStdSod123;
    v.m_variant = kVarMarks1;
    v.ResetEntry(0);
    EXPECT_EQ(v.m_samples.columns, 3);
    EXPECT_EQ(v.m_samples.cellWidth, 109);
    EXPECT_EQ(v.m_samples.cellHeight, 83);
}

TEST(ResetEntry, KeepRepeatsTheEntryOnTheSameBodyVariant) {
    CRalvikView v;
    // Domestic zener, body variant 3: a fixed black first mark.
    v.m_kind = kKindZener;
    v.m_standard = kStdDomestic;
    v.m_variant = kVarMarks2;
    v.m_bodyVariant = 3;
    v.m_grid = {};
    v.m_grid.rowCount = 7;
    v.m_grid.lastTopRow = 2;
    v.m_grid.topRow = 1;
    v.ResetEntry(1);
    EXPECT_EQ(v.m_bodyVariant, 3);
    EXPECT_EQ(v.m_markPos, 1);
    EXPECT_EQ(v.DsvScreens().MarkColourNames()[0], "Черный");
    EXPECT_EQ(v.m_grid.topRow, 1) << "keep = 1 keeps the grid where it was";
    // A fresh reset chooses body variant 0 and starts at the first mark.
    v.ResetEntry(0);
    EXPECT_EQ(v.m_bodyVariant, 0);
    EXPECT_EQ(v.m_markPos, 0);
    EXPECT_EQ(v.DsvScreens().MarkColourNames()[0], "");

    // Domestic diode with three marks: body variants 0 and 1 start at position 2, others at 0.
    v.m_kind = kKindDiode;
    v.m_variant = kVarMarks3;
    for (const auto& [body, pos] : {std::pair{0, 2}, {1, 2}, {2, 0}, {3, 0}}) {
        v.m_bodyVariant = body;
        v.ResetEntry(1);
        EXPECT_EQ(v.m_markPos, pos) << "body variant " << body;
    }
}

// A cell hovered on the screen before is not under the pointer after a switch made from the
// toolbar or the menu: neither a fresh reset nor a repeated entry keeps it hovered.
TEST(ResetEntry, NoCellOfTheScreenBeforeStaysHovered) {
    for (int keep : {0, 1}) {
        CRalvikView v;
        v.OnModeCommand(cmd::kResistors);
        v.OnMouseMove(0, {150, 210});  // the sixth colour of the band palette
        ASSERT_EQ(v.m_palette.hovered, 5);
        v.m_standard = kStdGostCode;  // the code keypad, whose column 0 also has a sixth cell
        v.ResetEntry(keep);
        EXPECT_EQ(v.m_palette.hovered, -1) << "keep " << keep;
    }
}

// The arrows of the variant grid always tell the truth about its position.
void ExpectArrowsFollowTheGrid(const CRalvikView& v) {
    EXPECT_GE(v.m_grid.topRow, 0);
    EXPECT_LE(v.m_grid.topRow, v.m_grid.lastTopRow);
    EXPECT_EQ(v.m_upArrow.state != kButtonDisabled, v.m_grid.topRow > 0);
    EXPECT_EQ(v.m_downArrow.state != kButtonDisabled, v.m_grid.topRow < v.m_grid.lastTopRow);
}

TEST(ResetEntry, VariantGridArrowsFollowTheGridsPosition) {
    struct Case {
        const char* name;
        int rows, lastTop, top, upState, downState, keep;
    };
    const Case cases[] = {
        {"scrolled, keep", 8, 3, 2, kButtonNormal, kButtonNormal, 1},
        {"scrolled to the end, keep", 8, 3, 3, kButtonHover, kButtonDisabled, 1},
        {"at the top with a stale live up arrow, keep", 8, 3, 0, kButtonHover, kButtonDisabled, 1},
        {"stale top beyond the strip, keep", 8, 3, 6, kButtonNormal, kButtonNormal, 1},
        {"negative top row, keep", 8, 3, -2, kButtonNormal, kButtonNormal, 1},
        {"strip that does not scroll, keep", 4, 0, 0, kButtonDisabled, kButtonNormal, 1},
        {"scrolled, new screen", 8, 3, 2, kButtonNormal, kButtonNormal, 0},
        {"short strip left scrolled, new screen", 3, 0, 2, kButtonNormal, kButtonDisabled, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRalvikView v;
        v.m_kind = kKindResistor;
        v.m_standard = kStdGost;
        v.m_variant = kVarMarks5;  // a screen with a grid
        v.m_grid.rowCount = c.rows;
        v.m_grid.lastTopRow = c.lastTop;
        v.m_grid.topRow = c.top;
        v.m_upArrow.state = c.upState;
        v.m_downArrow.state = c.downState;
        v.ResetEntry(c.keep);
        ExpectArrowsFollowTheGrid(v);
        if (c.keep == 0) {
            EXPECT_EQ(v.m_grid.topRow, 0) << "a new screen starts at the top";
        }
    }
    // A live arrow keeps its hover state.
    CRalvikView v;
    v.m_variant = kVarMarks5;
    v.m_grid.lastTopRow = 3;
    v.m_grid.topRow = 1;
    v.m_upArrow.state = kButtonHover;
    v.ResetEntry(1);
    EXPECT_EQ(v.m_upArrow.state, kButtonHover);
    EXPECT_EQ(v.m_downArrow.state, kButtonNormal);
}

TEST(ResetEntry, AScreenWithoutAGridForgetsThePreviousStrip) {
    const Screen* noGrid[] = {&kScreens[0], &kScreens[8], &kScreens[11], &kScreens[21], &kScreens[27], &kScreens[30]};
    for (const Screen* s : noGrid) {
        for (int keep : {0, 1}) {
            SCOPED_TRACE(std::string(s->name) + (keep ? ", keep" : ""));
            CRalvikView v;
            // The screen before had a scrolled strip of eight rows.
            v.m_appearancePicture = std::make_shared<platform::Picture>();
            v.m_grid.rowCount = 8;
            v.m_grid.pictureHeight = 576;
            v.m_grid.lastTopRow = 3;
            v.m_grid.topRow = 2;
            v.m_upArrow.state = kButtonNormal;
            v.m_downArrow.state = kButtonHover;
            Select(v, *s);
            ASSERT_FALSE(v.ShowsAppearanceStrip());
            v.ResetEntry(keep);
            EXPECT_EQ(v.m_upArrow.state, kButtonDisabled);
            EXPECT_EQ(v.m_downArrow.state, kButtonDisabled);
            EXPECT_EQ(v.m_grid.rowCount, 0);
            EXPECT_EQ(v.m_grid.lastTopRow, 0);
            EXPECT_EQ(v.m_grid.topRow, 0);
            EXPECT_EQ(v.m_appearancePicture, nullptr);
        }
    }
}

TEST(ResetEntry, WhichScreensShowAStripOfBodyPictures) {
    struct Case {
        int kind, standard, variant, chipKind, capMode;
        const char* strip;
    };
    const Case cases[] = {
        {0, 0, 5, 0, 0, "Vid_Rez_Gost"},   {0, 1, 4, 0, 0, "Vid_Rez_PHILIPS"}, {0, 2, 2, 0, 0, "Vid_Rez_CGW"},
        {0, 3, 4, 0, 0, "Vid_Rez_PANASONIC"}, {0, 0, 4, 0, 0, ""},           {0, 5, 4, 0, 0, ""},
        {1, 0, 2, 0, 0, "Vid_Kond_G2_3"},  {1, 0, 6, 0, 0, "Vid_Kond_G2_6"},   {1, 0, 2, 0, 1, "Vid_Kond_CODE_3"},
        {1, 0, 4, 0, 1, ""},               {2, 0, 14, 0, 0, "Vid_Tranz_3X"},   {2, 0, 13, 0, 0, ""},
        {3, 7, 2, 0, 0, "Vid_Diod_3"},     {3, 8, 4, 0, 0, ""},                {4, 7, 1, 0, 0, "Vid_Stab_2"},
        {4, 11, 2, 0, 0, ""},              {5, 0, 1, 0, 0, "Vid_Var_2"},       {6, 0, 4, 0, 0, "Vid_LC_4"},
        {7, 6, 1, 1, 0, "Vid_SMD_2"},      {7, 6, 4, 1, 0, "Vid_SMD_4"},       {7, 1, 2, 0, 0, ""},
        {7, 9, 0, 3, 0, ""},               {9, 0, 4, 0, 0, ""},
    };
    for (const auto& c : cases) {
        CRalvikView v;
        v.m_kind = c.kind;
        v.m_standard = c.standard;
        v.m_variant = c.variant;
        v.m_chipKind = c.chipKind;
        v.m_capMode = c.capMode;
        EXPECT_EQ(v.AppearancePictureName(), c.strip) << c.kind << "/" << c.standard << "/" << c.variant;
        EXPECT_EQ(v.ShowsAppearanceStrip(), c.strip[0] != '\0');
    }
}

TEST(VariantGrid, WhichScreensHaveOne) {
    struct Case {
        int kind, standard, variant, chipKind;
        bool grid;
    };
    const Case cases[] = {
        {0, 0, 5, 0, true},   {0, 1, 4, 0, true},  {0, 2, 2, 0, true},   {0, 3, 4, 0, true},
        {0, 0, 4, 0, false},  {0, 1, 5, 0, false}, {0, 5, 4, 0, false},  {1, 0, 0, 0, true},
        {1, 0, 2, 0, true},   {2, 0, 14, 0, true}, {2, 0, 13, 0, false}, {2, 0, 12, 0, false},
        {3, 7, 0, 0, true},   {3, 8, 4, 0, true},  {4, 7, 1, 0, true},   {4, 11, 2, 0, true},
        {5, 0, 1, 0, true},   {6, 0, 4, 0, true},  {7, 6, 1, 1, false},  {7, 0, 2, 0, false},
        {7, 9, 0, 3, false},  {9, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        CRalvikView v;
        v.m_kind = c.kind;
        v.m_standard = c.standard;
        v.m_variant = c.variant;
        v.m_chipKind = c.chipKind;
        EXPECT_EQ(v.HasVariantGrid(), c.grid) << c.kind << "/" << c.standard << "/" << c.variant;
    }
    // Every strip of body pictures stands on a grid screen, but for the SMD chip capacitors.
    for (int kind : {0, 1, 2, 3, 4, 5, 6, 7, 9})
        for (int standard = 0; standard <= 11; ++standard)
            for (int variant = 0; variant <= 14; ++variant)
                for (int chipKind : {0, 1, 3})
                    for (int capMode : {0, 1}) {
                        CRalvikView v;
                        v.m_kind = kind;
                        v.m_standard = standard;
                        v.m_variant = variant;
                        v.m_chipKind = chipKind;
                        v.m_capMode = capMode;
                        const bool smdCapacitor = kind == kKindChip && chipKind == kChipCapacitor;
                        if (v.ShowsAppearanceStrip() && !smdCapacitor) {
                            EXPECT_TRUE(v.HasVariantGrid()) << kind << "/" << standard << "/" << variant;
                        }
                    }
}

// A press in the strip picks the body variant on a grid screen only: the SMD chip-capacitor
// screen shows its strip and keeps body variant 0.
TEST(VariantGrid, APressInTheStripPicksOnAGridScreenOnly) {
    auto pressThirdCell = [](CRalvikView& v) {
        v.m_screen = kScreenIdentify;
        // The strip as loaded from three cells of 72 pixels.
        v.m_grid.rowCount = 3;
        v.m_grid.pictureHeight = 3 * 72;
        v.m_grid.lastTopRow = 0;
        v.OnLButtonDown(0, {v.m_grid.x + 60, v.m_grid.y + 2 * 72 + 30});
        v.OnLButtonUp(0, {v.m_grid.x + 60, v.m_grid.y + 2 * 72 + 30});
    };
    CRalvikView resistor;
    resistor.OnModeCommand(cmd::kResistors);
    resistor.OnModeCommand(cmd::kMarks5);
    ASSERT_TRUE(resistor.ShowsAppearanceStrip());
    ASSERT_EQ(resistor.m_bodyVariant, 1);
    pressThirdCell(resistor);
    EXPECT_EQ(resistor.m_bodyVariant, 2);

    CRalvikView smd;
    smd.OnModeCommand(cmd::kChipComponents);
    smd.OnModeCommand(cmd::kChipCapacitors);
    ASSERT_TRUE(smd.ShowsAppearanceStrip());
    ASSERT_EQ(smd.m_bodyVariant, 0);
    pressThirdCell(smd);
    EXPECT_EQ(smd.m_bodyVariant, 0);
}

TEST(ViewLife, DestroyReleasesWhatTheViewOwns) {
    CRalvikView v;
    v.Settings().m_favourites.push_back(std::make_unique<FavouriteEntry>());
    v.DsvScreens().CodeTable(kKindDiode).rows.push_back(std::make_unique<MarkTableEntry>());
    v.m_markingPicture = std::make_shared<platform::Picture>();
    v.Pictures().m_grafPictures["scroll.bmp"] = std::make_shared<platform::Picture>();
    v.Pictures().m_bitmaps[235] = std::make_shared<platform::Picture>();
    v.m_nextButton.bitmaps[0] = std::make_shared<platform::Picture>();
    v.OnDestroy();
    EXPECT_TRUE(v.Settings().m_favourites.empty());
    EXPECT_TRUE(v.DsvScreens().CodeTable(kKindDiode).empty());
    EXPECT_EQ(v.m_markingPicture, nullptr);
    EXPECT_TRUE(v.Pictures().m_grafPictures.empty());
    EXPECT_TRUE(v.Pictures().m_bitmaps.empty());
    EXPECT_EQ(v.m_nextButton.bitmaps[0], nullptr);
    EXPECT_EQ(v.m_codeTables, nullptr);
    // Releasing twice, or lookups after release, are harmless.
    v.OnDestroy();
    EXPECT_EQ(v.Codes().DsvColourName(5), "Черный");
}

TEST(ViewLife, AfterPrintingTheViewIsOnTheResistorScreen) {
    CRalvikView v;
    v.m_kind = kKindHandbook;
    v.m_screen = kScreenCharacteristics;
    v.m_standard = kStdJis;
    v.m_variant = kVarMarks2;
    v.m_markPos = 3;
    v.OnEndPrinting();
    EXPECT_EQ(v.m_kind, kKindResistor);
    EXPECT_EQ(v.m_screen, kScreenIdentify);
    EXPECT_EQ(v.m_standard, kStdGost);
    EXPECT_EQ(v.m_variant, kVarMarks4);
    EXPECT_EQ(v.m_markPos, 0);
    EXPECT_EQ(v.m_bodyVariant, -1);
}

}  // namespace
