// The mode commands as data: what each sets, when it is enabled and what its check mark shows.
#include "view/modecommands.h"

#include "platform/commands.h"
#include "platform/host.h"
#include "view/modecommandids.h"
#include "view/ralvikview.h"

namespace ralvik {
namespace mode {

bool Condition::Holds(const CRalvikView& v) const {
    if (kind == kNotHandbook ? v.m_kind == kKindHandbook : kind != kAny && v.m_kind != kind) return false;
    if (standards != 0 && (v.m_standard < 0 || v.m_standard >= 32 || (standards & (1u << v.m_standard)) == 0))
        return false;
    if (chipKind != kAny && v.m_chipKind != chipKind) return false;
    return capMode == kAny || v.m_capMode == capMode;
}

bool Conditions::AnyHolds(const CRalvikView& v) const {
    for (int i = 0; i < count; ++i)
        if (items[static_cast<std::size_t>(i)].Holds(v)) return true;
    return false;
}

namespace {

constexpr Conditions kOutsideHandbook{{kNotHandbook}};
constexpr Conditions kTransistorsOnly{{kKindTransistor}};
constexpr Conditions kResistorsOnly{{kKindResistor}};
constexpr Condition kChipResistors{kKindChip, 0, kChipResistor};
constexpr Condition kChipCapacitors{kKindChip, 0, kChipCapacitor};
constexpr Condition kColourCapacitors{kKindCapacitor, 0, kAny, kCapColour};

// A kind command: the fields it sets, then the identification screen of its kind.
constexpr Command Kind(unsigned id, int kind, int standard, int variant, int chipKind = kKeep, int capMode = kKeep) {
    return {.id = id, .start = Start::kFreshKind, .kind = kind, .standard = standard, .variant = variant,
            .chipKind = chipKind, .capMode = capMode, .checked = Checked::kKind, .enabled = kOutsideHandbook};
}

// A variant command: the variant alone.
constexpr Command Variant(unsigned id, int variant, Conditions enabled) {
    return {.id = id, .variant = variant, .checked = Checked::kVariant, .enabled = enabled};
}

// A band standard of resistors: it always lands on four marks.
constexpr Command BandStandard(unsigned id, int standard, Conditions enabled) {
    return {.id = id, .standard = standard, .variant = kVarMarks4, .checked = Checked::kStandard, .enabled = enabled};
}

constexpr Command kCommands[] = {
    Kind(cmd::kResistors, kKindResistor, kStdGost, kVarMarks4),
    Kind(cmd::kCapacitors, kKindCapacitor, kKeep, kVarMarks4, kKeep, kCapColour),
    Kind(cmd::kTransistors, kKindTransistor, kKeep, kVarMarks4),
    Kind(cmd::kDiodes, kKindDiode, kStdDomestic, kVarMarks1),
    Kind(cmd::kZeners, kKindZener, kStdDomestic, kVarMarks2),
    Kind(cmd::kVaricaps, kKindVaricap, kKeep, kVarMarks1),
    Kind(cmd::kInductors, kKindInductor, kKeep, kVarMarks3),
    Kind(cmd::kChipComponents, kKindChip, kStdPhilips, kVarMarks3, kChipResistor),
    {.id = cmd::kNewCalculation, .start = Start::kRepeat, .enabled = kOutsideHandbook},

    Variant(cmd::kMarks1, kVarMarks1,
            {{kKindDiode, Standards(kStdDomestic)},
             {kKindZener, Standards(kStdDomestic)},
             {kKindVaricap},
             {kKindChip, Standards(kStdPhilips), kChipResistor},
             {kKindChip, Standards(kStdSod123, kStdSod80)}}),
    Variant(cmd::kMarks2, kVarMarks2,
            {{kKindTransistor},
             {kKindDiode, Standards(kStdDomestic)},
             {kKindZener},
             {kKindVaricap},
             {kKindChip, Standards(kStdSmdCap), kChipCapacitor}}),
    Variant(cmd::kMarks3, kVarMarks3,
            {{kKindResistor, Standards(kStdGost, kStdCorning, kStdPanasonic)},
             {kKindCapacitor},
             {kKindDiode, Standards(kStdDomestic)},
             {kKindZener, Standards(kStdJis)},
             {kKindInductor},
             kChipResistors,
             {kKindChip, Standards(kStdSmdCap), kChipCapacitor}}),
    Variant(cmd::kMarks3InHouse, kVarMarks3InHouse, {{kKindChip, Standards(kStdBourns), kChipResistor}}),
    Variant(cmd::kMarks4, kVarMarks4,
            {{kKindResistor, Standards(kStdGost, kStdPhilips, kStdCorning, kStdPanasonic, kStdGostCode)},
             kColourCapacitors,
             {kKindTransistor},
             {kKindDiode, Standards(kStdProElectron)},
             {kKindInductor},
             kChipResistors,
             kChipCapacitors}),
    Variant(cmd::kMarks5, kVarMarks5, {{kKindResistor, Standards(kStdGost, kStdPhilips)}, kColourCapacitors}),
    Variant(cmd::kMarks6, kVarMarks6, {{kKindResistor, Standards(kStdGost, kStdPhilips)}, kColourCapacitors}),
    Variant(cmd::kCodeMarking, kVarCode, kTransistorsOnly),
    Variant(cmd::kNonStdColour, kVarNonStdColour, kTransistorsOnly),
    Variant(cmd::kNonStdCode, kVarNonStdCode, kTransistorsOnly),
    Variant(cmd::kHorizontal, kVarHorizontal, kTransistorsOnly),
    Variant(cmd::kVertical, kVarVertical, kTransistorsOnly),
    Variant(cmd::kMixed, kVarMixed, kTransistorsOnly),
    Variant(cmd::kSeries81x, kVarSeries81x, kTransistorsOnly),
    Variant(cmd::kSeries3x, kVarSeries3x, kTransistorsOnly),

    BandStandard(cmd::kStdGost, kStdGost, kResistorsOnly),
    BandStandard(cmd::kStdPhilips, kStdPhilips, {{kKindResistor}, kChipResistors}),
    BandStandard(cmd::kStdCorning, kStdCorning, kResistorsOnly),
    BandStandard(cmd::kStdPanasonic, kStdPanasonic, kResistorsOnly),
    BandStandard(cmd::kStdGostCode, kStdGostCode, kResistorsOnly),
    BandStandard(cmd::kStdBourns, kStdBourns, {kChipResistors}),
    {.id = cmd::kSmdCapacitors, .standard = kStdSmdCap, .checked = Checked::kStandard, .enabled = {kChipCapacitors}},
    {.id = cmd::kStdDomestic,
     .standard = kStdDomestic,
     .variantOfKind = {{{kKindDiode, kVarMarks1}, {kKindZener, kVarMarks2}}},
     .checked = Checked::kStandard,
     .enabled = {{kKindDiode}, {kKindZener}}},
    {.id = cmd::kStdProElectron,
     .standard = kStdProElectron,
     .variantOfKind = {{{kKindDiode, kVarMarks4}}},
     .checked = Checked::kStandard,
     .enabled = {{kKindDiode}}},
    {.id = cmd::kSod123,
     .standard = kStdSod123,
     .variant = kVarMarks1,
     .checked = Checked::kStandard,
     .enabled = {{kKindChip, 0, kChipDiode}}},
    {.id = cmd::kSod80,
     .standard = kStdSod80,
     .variant = kVarMarks1,
     .checked = Checked::kStandard,
     .enabled = {{kKindChip, 0, kChipDiode}}},
    {.id = cmd::kStdJis,
     .standard = kStdJis,
     .variantOfKind = {{{kKindZener, kVarMarks2}}},
     .checked = Checked::kStandard,
     .enabled = {{kKindZener}}},

    {.id = cmd::kChipResistors,
     .standard = kStdPhilips,
     .variant = kVarMarks3,
     .chipKind = kChipResistor,
     .checked = Checked::kChipKind,
     .enabled = {{kKindChip}}},
    {.id = cmd::kChipCapacitors,
     .standard = kStdSmdCap,
     .variant = kVarMarks2,
     .chipKind = kChipCapacitor,
     .markPos = 1,
     .checked = Checked::kChipKind,
     .enabled = {{kKindChip}}},
    {.id = cmd::kChipDiodes,
     .standard = kStdSod123,
     .variant = kVarMarks1,
     .chipKind = kChipDiode,
     .markPos = 0,
     .checked = Checked::kChipKind,
     .enabled = {{kKindChip}}},
    {.id = cmd::kCapColourMarking,
     .variant = kVarMarks4,
     .capMode = kCapColour,
     .checked = Checked::kCapMode,
     .enabled = {{kKindCapacitor}}},
    {.id = cmd::kCapCodeMarking,
     .variant = kVarMarks3,
     .capMode = kCapCode,
     .checked = Checked::kCapMode,
     .enabled = {{kKindCapacitor}}},
};

void SetIfGiven(int& field, int value) {
    if (value != kKeep) field = value;
}

}  // namespace

std::span<const Command> Table() { return kCommands; }

const Command* Find(unsigned id) {
    for (const Command& c : kCommands)
        if (c.id == id) return &c;
    return nullptr;
}

}  // namespace mode

bool CModeCommands::Execute(unsigned id) {
    const mode::Command* c = mode::Find(id);
    if (!c) return false;
    CRalvikView& v = m_view;
    mode::SetIfGiven(v.m_markPos, c->markPos);
    mode::SetIfGiven(v.m_standard, c->standard);
    mode::SetIfGiven(v.m_chipKind, c->chipKind);
    mode::SetIfGiven(v.m_capMode, c->capMode);
    mode::SetIfGiven(v.m_variant, c->variant);
    for (const mode::VariantOfKind& k : c->variantOfKind)
        if (k.kind != mode::kKeep && v.m_kind == k.kind) v.m_variant = k.variant;

    switch (c->start) {
    case mode::Start::kFreshKind:
        v.m_kind = c->kind;
        v.m_screen = kScreenIdentify;
        v.m_nextButton.state = kButtonNormal;
        v.m_backButton.state = kButtonDisabled;
        v.m_reverse = 0;
        v.ResetEntry(0);
        break;
    case mode::Start::kFresh:
        v.m_reverse = 0;
        v.ResetEntry(0);
        break;
    case mode::Start::kRepeat:
        v.ResetEntry(1);
        v.m_reverse = 0;
        v.m_screen = kScreenIdentify;
        v.m_nextButton.state = kButtonNormal;
        v.m_backButton.state = kButtonDisabled;
        break;
    }
    platform::GetHost().Invalidate();
    return true;
}

bool CModeCommands::IsEnabled(unsigned id) const {
    const mode::Command* c = mode::Find(id);
    return c && c->enabled.AnyHolds(m_view);
}

bool CModeCommands::IsChecked(unsigned id) const {
    const mode::Command* c = mode::Find(id);
    if (!c) return false;
    const CRalvikView& v = m_view;
    switch (c->checked) {
    case mode::Checked::kNone: return false;
    case mode::Checked::kKind: return v.m_kind == c->kind;
    case mode::Checked::kStandard: return v.m_standard == c->standard;
    case mode::Checked::kVariant: return v.m_variant == c->variant;
    case mode::Checked::kChipKind: return v.m_chipKind == c->chipKind;
    case mode::Checked::kCapMode: return v.m_capMode == c->capMode;
    }
    return false;
}

void CModeCommands::OnUpdate(platform::CmdUI& ui) const {
    const mode::Command* c = mode::Find(ui.id);
    if (!c) return;
    ui.Enable(IsEnabled(ui.id));
    if (c->checked == mode::Checked::kNone) return;
    const bool checked = IsChecked(ui.id);
    ui.SetCheck(checked);
    if (checked && c->checked == mode::Checked::kKind) ui.ContinueRouting();
}

void CModeCommands::Register(platform::CommandTarget& target) {
    for (const mode::Command& c : mode::Table()) {
        target.OnCommand(c.id, [this, id = c.id] { Execute(id); });
        target.OnUpdate(c.id, [this](platform::CmdUI& ui) { OnUpdate(ui); });
    }
}

}  // namespace ralvik
