// Mode commands: what each sets, and the command states after sequences of commands, through
// the command router as the frame's menus and toolbars reach them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/commands.h"
#include "platform/host.h"
#include "view/dialogcommands.h"
#include "view/modecommandids.h"
#include "view/modecommands.h"
#include "view/ralvikview.h"

using namespace ralvik;

namespace {

struct RecordingHost : platform::Host {
    RecordingHost() { platform::SetHost(this); }
    ~RecordingHost() override { platform::SetHost(nullptr); }
    void Invalidate() override { ++invalidations; }
    int RunDialog(const std::string& name) override {
        dialogs.push_back(name);
        return 1;
    }
    int invalidations = 0;
    std::vector<std::string> dialogs;
};

// The frame after the view, as the router asks them: it answers for the kind commands.
class Commands : public ::testing::Test {
protected:
    void SetUp() override {
        view.RegisterCommands(viewTarget);
        for (unsigned id : {cmd::kResistors, cmd::kCapacitors, cmd::kTransistors, cmd::kDiodes, cmd::kZeners,
                            cmd::kVaricaps, cmd::kInductors, cmd::kChipComponents})
            frameTarget.OnUpdate(id, [this, id](platform::CmdUI& ui) { frameSaw.push_back(id); ui.Enable(true); });
        router.AddTarget(&viewTarget);
        router.AddTarget(&frameTarget);
    }
    void Run(unsigned id) { ASSERT_TRUE(router.Execute(id)) << id; }
    platform::CmdUI State(unsigned id) { return router.Update(id); }

    RecordingHost host;
    CRalvikView view;
    platform::CommandTarget viewTarget, frameTarget;
    platform::CommandRouter router;
    std::vector<unsigned> frameSaw;
};

TEST_F(Commands, KindCommandsSetTheirFieldsAndStartAFreshEntry) {
    struct Case {
        unsigned id;
        int kind, standard, variant;
    };
    // Each starts from a state left by the previous one, so the fields not set carry over.
    const Case cases[] = {
        {cmd::kDiodes, kKindDiode, kStdDomestic, kVarMarks1},
        {cmd::kTransistors, kKindTransistor, kStdDomestic, kVarMarks4},  // the standard stays 7
        {cmd::kZeners, kKindZener, kStdDomestic, kVarMarks2},
        {cmd::kVaricaps, kKindVaricap, kStdDomestic, kVarMarks1},
        {cmd::kInductors, kKindInductor, kStdDomestic, kVarMarks3},
        {cmd::kChipComponents, kKindChip, kStdPhilips, kVarMarks3},
        {cmd::kCapacitors, kKindCapacitor, kStdPhilips, kVarMarks4},
        {cmd::kResistors, kKindResistor, kStdGost, kVarMarks4},
    };
    for (const auto& c : cases) {
        view.m_screen = kScreenCharacteristics;
        view.m_nextButton.state = kButtonHover;
        view.m_backButton.state = kButtonNormal;
        view.m_markPos = 4;
        view.m_reverse = 1;
        view.m_capMode = kCapCode;
        const int before = host.invalidations;
        Run(c.id);
        EXPECT_EQ(view.m_kind, c.kind) << c.id;
        EXPECT_EQ(view.m_standard, c.standard) << c.id;
        EXPECT_EQ(view.m_variant, c.variant) << c.id;
        EXPECT_EQ(view.m_screen, kScreenIdentify) << c.id;
        EXPECT_EQ(view.m_nextButton.state, kButtonNormal);
        EXPECT_EQ(view.m_backButton.state, kButtonDisabled);
        EXPECT_EQ(view.m_reverse, 0) << c.id;
        EXPECT_EQ(host.invalidations, before + 1);
        if (c.id == cmd::kCapacitors) {
            EXPECT_EQ(view.m_capMode, kCapColour);
        }
        if (c.id == cmd::kChipComponents) {
            EXPECT_EQ(view.m_chipKind, kChipResistor);
        }
        if (c.id != cmd::kVaricaps) {
            EXPECT_EQ(view.m_markPos, 0) << c.id;
        }
    }
}

TEST_F(Commands, EveryResettingCommandClearsTheReverseFlag) {
    const unsigned ids[] = {cmd::kResistors, cmd::kNewCalculation, cmd::kMarks3, cmd::kMarks5, cmd::kStdPhilips,
                            cmd::kStdGostCode, cmd::kStdCorning, cmd::kMarks4, cmd::kMarks6, cmd::kStdPanasonic,
                            cmd::kCapacitors, cmd::kCapCodeMarking, cmd::kCapColourMarking, cmd::kTransistors,
                            cmd::kMarks2, cmd::kCodeMarking, cmd::kSeries3x, cmd::kDiodes, cmd::kStdProElectron,
                            cmd::kStdDomestic, cmd::kZeners, cmd::kStdJis, cmd::kChipComponents, cmd::kStdBourns,
                            cmd::kMarks3InHouse, cmd::kChipCapacitors, cmd::kSmdCapacitors, cmd::kChipDiodes,
                            cmd::kSod80, cmd::kSod123, cmd::kMarks1, cmd::kChipResistors, cmd::kStdGost};
    for (unsigned id : ids) {
        view.m_reverse = 1;
        Run(id);
        EXPECT_EQ(view.m_reverse, 0) << id;
    }
}

TEST_F(Commands, BandStandardsAlwaysEndOnFourMarks) {
    for (unsigned id : {cmd::kStdGost, cmd::kStdPhilips, cmd::kStdCorning, cmd::kStdPanasonic, cmd::kStdGostCode}) {
        Run(cmd::kResistors);
        Run(cmd::kMarks6);
        ASSERT_EQ(view.m_variant, kVarMarks6);
        Run(id);
        EXPECT_EQ(view.m_variant, kVarMarks4) << id;
        EXPECT_TRUE(State(id).checked) << id;
    }
    Run(cmd::kChipComponents);
    Run(cmd::kStdBourns);
    EXPECT_EQ(view.m_variant, kVarMarks4);
    EXPECT_EQ(view.m_standard, kStdBourns);
}

TEST_F(Commands, ChipKindCommands) {
    Run(cmd::kChipComponents);
    Run(cmd::kChipCapacitors);
    EXPECT_EQ(view.m_standard, kStdSmdCap);
    EXPECT_EQ(view.m_chipKind, kChipCapacitor);
    EXPECT_EQ(view.m_variant, kVarMarks2);
    EXPECT_EQ(view.m_markPos, 1);
    EXPECT_EQ(view.m_palette.x, 82);
    Run(cmd::kMarks3);  // three characters start at the voltage letter
    EXPECT_EQ(view.m_markPos, 0);
    Run(cmd::kChipDiodes);
    EXPECT_EQ(view.m_standard, kStdSod123);
    EXPECT_EQ(view.m_chipKind, kChipDiode);
    EXPECT_EQ(view.m_variant, kVarMarks1);
    Run(cmd::kChipResistors);
    EXPECT_EQ(view.m_standard, kStdPhilips);
    EXPECT_EQ(view.m_chipKind, kChipResistor);
    EXPECT_EQ(view.m_variant, kVarMarks3);
    EXPECT_EQ(view.m_kind, kKindChip) << "chip-kind commands keep the kind";
}

TEST_F(Commands, DomesticStandardDependsOnTheKind) {
    Run(cmd::kDiodes);
    Run(cmd::kStdProElectron);
    EXPECT_EQ(view.m_variant, kVarMarks4);
    Run(cmd::kStdDomestic);
    EXPECT_EQ(view.m_variant, kVarMarks1);
    Run(cmd::kZeners);
    Run(cmd::kStdJis);
    Run(cmd::kMarks3);
    Run(cmd::kStdDomestic);
    EXPECT_EQ(view.m_variant, kVarMarks2);
    Run(cmd::kStdJis);
    EXPECT_EQ(view.m_variant, kVarMarks2);
}

TEST_F(Commands, NewCalculationKeepsTheScreenAndBodyVariant) {
    Run(cmd::kResistors);
    Run(cmd::kStdPhilips);
    view.m_bodyVariant = 2;
    view.m_markPos = 7;
    view.m_colour[0] = 5;
    view.m_screen = kScreenCharacteristics;
    view.m_reverse = 1;
    Run(cmd::kNewCalculation);
    EXPECT_EQ(view.m_bodyVariant, 2);
    EXPECT_EQ(view.m_standard, kStdPhilips);
    EXPECT_EQ(view.m_markPos, 0);
    EXPECT_EQ(view.m_colour[0], -1);
    EXPECT_EQ(view.m_screen, kScreenIdentify);
    EXPECT_EQ(view.m_reverse, 0);
}

// Enabled and checked ids after a sequence of commands.
struct StateCase {
    const char* name;
    std::vector<unsigned> sequence;
    std::vector<unsigned> enabled;
    std::vector<unsigned> disabled;
    std::vector<unsigned> checked;
};

TEST_F(Commands, StatesAfterSequences) {
    const StateCase cases[] = {
        {"diodes then transistors", {cmd::kDiodes, cmd::kTransistors},
         {cmd::kMarks2, cmd::kMarks4, cmd::kCodeMarking, cmd::kSeries3x, cmd::kTransistors, cmd::kNewCalculation},
         {cmd::kMarks1, cmd::kMarks3, cmd::kStdDomestic, cmd::kStdProElectron, cmd::kStdGost, cmd::kChipResistors, cmd::kCapColourMarking, cmd::kReverseConversion},
         {cmd::kTransistors, cmd::kMarks4, cmd::kStdDomestic}},
        {"resistors", {cmd::kResistors},
         {cmd::kMarks3, cmd::kMarks4, cmd::kMarks5, cmd::kMarks6, cmd::kStdGost, cmd::kStdPhilips, cmd::kStdCorning, cmd::kStdPanasonic, cmd::kStdGostCode,
          cmd::kReverseConversion, cmd::kLanguageMenu},
         {cmd::kMarks1, cmd::kMarks2, cmd::kStdBourns, cmd::kStdDomestic, cmd::kCodeMarking},
         {cmd::kResistors, cmd::kMarks4, cmd::kStdGost}},
        {"resistors Philips", {cmd::kResistors, cmd::kStdPhilips},
         {cmd::kMarks4, cmd::kMarks5, cmd::kMarks6}, {cmd::kMarks3, cmd::kReverseConversion}, {cmd::kStdPhilips, cmd::kMarks4}},
        {"resistor code", {cmd::kResistors, cmd::kStdGostCode}, {cmd::kMarks4}, {cmd::kMarks3, cmd::kMarks5, cmd::kMarks6}, {cmd::kStdGostCode}},
        {"capacitors in code", {cmd::kCapacitors, cmd::kCapCodeMarking},
         {cmd::kMarks3, cmd::kCapColourMarking, cmd::kCapCodeMarking}, {cmd::kMarks4, cmd::kMarks5, cmd::kMarks6}, {cmd::kCapCodeMarking, cmd::kMarks3}},
        {"domestic diodes", {cmd::kDiodes},
         {cmd::kMarks1, cmd::kMarks2, cmd::kMarks3, cmd::kStdDomestic, cmd::kStdProElectron}, {cmd::kMarks4, cmd::kStdJis}, {cmd::kMarks1, cmd::kDiodes}},
        {"PRO ELECTRON diodes", {cmd::kDiodes, cmd::kStdProElectron},
         {cmd::kMarks4}, {cmd::kMarks1, cmd::kMarks2, cmd::kMarks3}, {cmd::kStdProElectron, cmd::kMarks4}},
        {"JIS zeners", {cmd::kZeners, cmd::kStdJis},
         {cmd::kMarks2, cmd::kMarks3, cmd::kStdDomestic, cmd::kStdJis}, {cmd::kMarks1, cmd::kStdProElectron}, {cmd::kStdJis, cmd::kMarks2}},
        {"domestic zeners", {cmd::kZeners}, {cmd::kMarks1, cmd::kMarks2}, {cmd::kMarks3}, {cmd::kStdDomestic}},
        {"varicaps", {cmd::kVaricaps}, {cmd::kMarks1, cmd::kMarks2}, {cmd::kMarks3, cmd::kMarks4, cmd::kStdDomestic}, {cmd::kVaricaps, cmd::kMarks1}},
        {"inductors", {cmd::kInductors}, {cmd::kMarks3, cmd::kMarks4}, {cmd::kMarks2, cmd::kMarks5}, {cmd::kInductors, cmd::kMarks3}},
        {"chip Philips", {cmd::kChipComponents},
         {cmd::kMarks1, cmd::kMarks3, cmd::kMarks4, cmd::kStdPhilips, cmd::kStdBourns, cmd::kChipResistors, cmd::kChipCapacitors, cmd::kChipDiodes},
         {cmd::kMarks2, cmd::kMarks3InHouse, cmd::kSmdCapacitors, cmd::kSod123, cmd::kStdGost},
         {cmd::kChipComponents, cmd::kChipResistors, cmd::kStdPhilips, cmd::kMarks3}},
        {"chip BOURNS", {cmd::kChipComponents, cmd::kStdBourns}, {cmd::kMarks3InHouse, cmd::kMarks3, cmd::kMarks4}, {cmd::kMarks1}, {cmd::kStdBourns}},
        {"SMD capacitors", {cmd::kChipComponents, cmd::kChipCapacitors},
         {cmd::kMarks2, cmd::kMarks3, cmd::kMarks4, cmd::kSmdCapacitors}, {cmd::kMarks1, cmd::kStdPhilips, cmd::kStdBourns, cmd::kSod80},
         {cmd::kChipCapacitors, cmd::kSmdCapacitors, cmd::kMarks2}},
        {"chip diodes", {cmd::kChipComponents, cmd::kChipDiodes},
         {cmd::kMarks1, cmd::kSod123, cmd::kSod80}, {cmd::kMarks2, cmd::kMarks3, cmd::kMarks4, cmd::kSmdCapacitors}, {cmd::kChipDiodes, cmd::kSod123, cmd::kMarks1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (unsigned id : c.sequence) Run(id);
        for (unsigned id : c.enabled) EXPECT_TRUE(State(id).enabled) << id;
        for (unsigned id : c.disabled) EXPECT_FALSE(State(id).enabled) << id;
        for (unsigned id : c.checked) EXPECT_TRUE(State(id).checked) << id;
    }
}

TEST_F(Commands, OnlyTheOneValueInForceIsChecked) {
    Run(cmd::kTransistors);
    Run(cmd::kMixed);
    const unsigned variants[] = {cmd::kMarks1, cmd::kMarks2, cmd::kMarks3, cmd::kMarks3InHouse, cmd::kMarks4,
                                 cmd::kMarks5, cmd::kMarks6, cmd::kCodeMarking, cmd::kNonStdColour, cmd::kNonStdCode,
                                 cmd::kHorizontal, cmd::kVertical, cmd::kMixed, cmd::kSeries81x, cmd::kSeries3x};
    for (unsigned id : variants) EXPECT_EQ(State(id).checked, id == cmd::kMixed) << id;
    const unsigned kinds[] = {cmd::kResistors, cmd::kCapacitors, cmd::kTransistors, cmd::kDiodes,
                              cmd::kZeners, cmd::kVaricaps, cmd::kInductors, cmd::kChipComponents};
    for (unsigned id : kinds) EXPECT_EQ(State(id).checked, id == cmd::kTransistors) << id;
    EXPECT_FALSE(State(cmd::kNewCalculation).checked);
}

TEST_F(Commands, KindCommandsPassRoutingToTheFrameOnlyForTheCurrentKind) {
    Run(cmd::kResistors);
    frameSaw.clear();
    State(cmd::kResistors);
    State(cmd::kCapacitors);
    State(cmd::kDiodes);
    EXPECT_EQ(frameSaw, (std::vector<unsigned>{cmd::kResistors}));
    const platform::CmdUI ui = State(cmd::kResistors);
    EXPECT_TRUE(ui.enabled);
    EXPECT_TRUE(ui.checked);
}

TEST_F(Commands, InTheHandbookTheKindCommandsAreDisabled) {
    Run(cmd::kResistors);
    view.m_kind = kKindHandbook;  // the handbook command sets it
    for (unsigned id : {cmd::kResistors, cmd::kCapacitors, cmd::kTransistors, cmd::kDiodes, cmd::kZeners,
                        cmd::kVaricaps, cmd::kInductors, cmd::kChipComponents, cmd::kNewCalculation, cmd::kLanguageMenu})
        EXPECT_FALSE(State(id).enabled) << id;
    // Check marks follow the member alone: "4 Метки" is checked though disabled.
    const auto marks4 = State(cmd::kMarks4);
    EXPECT_FALSE(marks4.enabled);
    EXPECT_TRUE(marks4.checked);
    EXPECT_FALSE(State(cmd::kLanguageMenu).checked);
    // The calculators stay enabled everywhere.
    EXPECT_TRUE(State(cmd::kCalculator).enabled);
    EXPECT_TRUE(State(cmd::kFavouriteCalculator).enabled);
    EXPECT_TRUE(State(cmd::kFavouriteSetup).enabled);
}

TEST_F(Commands, DialogCommandsOpenTheirDialogs) {
    const std::pair<unsigned, const char*> cases[] = {
        {cmd::kValueSeries, "CRows"},          {cmd::kChipResistorSizes, "CTRChepRC:R"},
        {cmd::kChipCapacitorSizes, "CTRChepRC:C"}, {cmd::kGost10862, "CPpAlem:GOST"},
        {cmd::kColorKontur, "CColorKontur"},   {cmd::kFp1p86_2, "CFp1p86_2"},
        {cmd::kFilRegRu, "CFIL_REG_RU"},       {cmd::kCalculator, "CKalkulator"},
        {cmd::kFavouriteSetup, "CParamKalk"},  {cmd::kMaterialResistivity, "CEditMaterial"},
        {cmd::kAdvertisersInfo, "CInfoReklama"}, {cmd::kMagazineAdvert, "CRekRadioliga"},
    };
    for (const auto& [id, dialog] : cases) {
        host.dialogs.clear();
        Run(id);
        EXPECT_EQ(host.dialogs, (std::vector<std::string>{dialog})) << id;
    }
    // Opening a dialog changes no identification state.
    EXPECT_EQ(view.m_screen, kScreenStart);
}

// The tables behind the commands: an id twice would leave its second row unreachable, and a row
// whose check mark compares a field it does not set would check against "keep".
TEST(CommandTables, EveryIdOnceAndEveryCheckedFieldSet) {
    std::set<unsigned> ids;
    for (const mode::Command& c : mode::Table()) {
        EXPECT_TRUE(ids.insert(c.id).second) << c.id;
        EXPECT_GT(c.enabled.count, 0) << c.id;
        const int compared = c.checked == mode::Checked::kKind       ? c.kind
                             : c.checked == mode::Checked::kStandard ? c.standard
                             : c.checked == mode::Checked::kVariant  ? c.variant
                             : c.checked == mode::Checked::kChipKind ? c.chipKind
                             : c.checked == mode::Checked::kCapMode  ? c.capMode
                                                                     : 0;
        EXPECT_NE(compared, mode::kKeep) << c.id;
        EXPECT_EQ(c.start == mode::Start::kFreshKind, c.kind != mode::kKeep) << c.id;
    }
    for (const CDialogCommands::Dialog& d : CDialogCommands::Table()) EXPECT_TRUE(ids.insert(d.id).second) << d.id;
    EXPECT_TRUE(ids.insert(cmd::kLanguageMenu).second);
}

}  // namespace
