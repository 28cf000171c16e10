// The mode commands of the view (kind, standard, variant, chip kind, capacitor mode), their
// command states, and the commands that only open dialogs.
//
// Every mode command that resets the entry also clears the reverse flag: a marking produced by
// the reverse conversion belongs to the screen it was made on, and a fresh entry on another
// screen (or another standard of the same kind) must not be painted as one.
#include "platform/host.h"
#include "view/modecommandids.h"
#include "view/ralvikview.h"
#include "view/screens/entry_undo.h"

#include "calc/favourites.h"

namespace ralvik {

void CRalvikView::ResetAndInvalidate() {
    m_reverse = 0;
    ResetEntry(0);
    Invalidate();
}

void CRalvikView::SetKind(int kind) {
    m_kind = kind;
    m_screen = kScreenIdentify;
    m_nextButton.state = kButtonNormal;
    m_backButton.state = kButtonDisabled;
    ResetAndInvalidate();
}

// --- kind commands ------------------------------------------------------------------------------
void CRalvikView::OnResistors() {
    m_standard = kStdGost;
    m_variant = kVarMarks4;
    SetKind(kKindResistor);
}
void CRalvikView::OnCapacitors() {
    m_capMode = kCapColour;
    m_variant = kVarMarks4;
    SetKind(kKindCapacitor);
}
void CRalvikView::OnTransistors() {
    m_variant = kVarMarks4;
    SetKind(kKindTransistor);
}
void CRalvikView::OnDiodes() {
    m_variant = kVarMarks1;
    m_standard = kStdDomestic;
    SetKind(kKindDiode);
}
void CRalvikView::OnZeners() {
    m_variant = kVarMarks2;
    m_standard = kStdDomestic;
    SetKind(kKindZener);
}
void CRalvikView::OnVaricaps() {
    m_variant = kVarMarks1;
    SetKind(kKindVaricap);
}
void CRalvikView::OnInductors() {
    m_variant = kVarMarks3;
    SetKind(kKindInductor);
}
void CRalvikView::OnChipComponents() {
    m_standard = kStdPhilips;
    m_chipKind = kChipResistor;
    m_variant = kVarMarks3;
    SetKind(kKindChip);
}

// The same marking entered again: kind, standard, variant and body variant stay.
void CRalvikView::OnNewCalculation() {
    ResetEntry(1);
    m_reverse = 0;
    m_screen = kScreenIdentify;
    m_nextButton.state = kButtonNormal;
    m_backButton.state = kButtonDisabled;
    Invalidate();
}

// --- variant commands ---------------------------------------------------------------------------
void CRalvikView::OnMarks1() { m_variant = kVarMarks1; ResetAndInvalidate(); }
void CRalvikView::OnMarks2() { m_variant = kVarMarks2; ResetAndInvalidate(); }
void CRalvikView::OnMarks3() { m_variant = kVarMarks3; ResetAndInvalidate(); }
void CRalvikView::OnMarks3InHouse() { m_variant = kVarMarks3InHouse; ResetAndInvalidate(); }
void CRalvikView::OnMarks4() { m_variant = kVarMarks4; ResetAndInvalidate(); }
void CRalvikView::OnMarks5() { m_variant = kVarMarks5; ResetAndInvalidate(); }
void CRalvikView::OnMarks6() { m_variant = kVarMarks6; ResetAndInvalidate(); }
void CRalvikView::OnCodeMarking() { m_variant = kVarCode; ResetAndInvalidate(); }
void CRalvikView::OnNonStdColour() { m_variant = kVarNonStdColour; ResetAndInvalidate(); }
void CRalvikView::OnNonStdCode() { m_variant = kVarNonStdCode; ResetAndInvalidate(); }
void CRalvikView::OnHorizontal() { m_variant = kVarHorizontal; ResetAndInvalidate(); }
void CRalvikView::OnVertical() { m_variant = kVarVertical; ResetAndInvalidate(); }
void CRalvikView::OnMixed() { m_variant = kVarMixed; ResetAndInvalidate(); }
void CRalvikView::OnSeries81x() { m_variant = kVarSeries81x; ResetAndInvalidate(); }
void CRalvikView::OnSeries3x() { m_variant = kVarSeries3x; ResetAndInvalidate(); }

// --- standard, chip-kind and mode commands ------------------------------------------------------
// The band standards of resistors always land on four marks.
void CRalvikView::OnStdGost() { m_standard = kStdGost; m_reverse = 0; OnMarks4(); }
void CRalvikView::OnStdPhilips() { m_standard = kStdPhilips; OnMarks4(); }
void CRalvikView::OnStdCorning() { m_standard = kStdCorning; OnMarks4(); }
void CRalvikView::OnStdPanasonic() { m_standard = kStdPanasonic; OnMarks4(); }
void CRalvikView::OnStdGostCode() { m_standard = kStdGostCode; OnMarks4(); }
void CRalvikView::OnStdBourns() { m_standard = kStdBourns; OnMarks4(); }
void CRalvikView::OnSmdCapacitors() { m_standard = kStdSmdCap; ResetAndInvalidate(); }
void CRalvikView::OnStdDomestic() {
    m_standard = kStdDomestic;
    if (m_kind == kKindDiode) m_variant = kVarMarks1;
    if (m_kind == kKindZener) m_variant = kVarMarks2;
    ResetAndInvalidate();
}
void CRalvikView::OnStdProElectron() {
    m_standard = kStdProElectron;
    if (m_kind == kKindDiode) m_variant = kVarMarks4;
    ResetAndInvalidate();
}
void CRalvikView::OnSod123() {
    m_standard = kStdSod123;
    m_variant = kVarMarks1;
    ResetAndInvalidate();
}
void CRalvikView::OnSod80() {
    m_standard = kStdSod80;
    m_variant = kVarMarks1;
    ResetAndInvalidate();
}
void CRalvikView::OnStdJis() {
    m_standard = kStdJis;
    if (m_kind == kKindZener) m_variant = kVarMarks2;
    ResetAndInvalidate();
}
void CRalvikView::OnChipResistors() {
    m_standard = kStdPhilips;
    m_chipKind = kChipResistor;
    OnMarks3();
}
void CRalvikView::OnChipCapacitors() {
    m_markPos = 1;  // the reset sets the final position itself
    m_standard = kStdSmdCap;
    m_chipKind = kChipCapacitor;
    m_variant = kVarMarks2;
    OnMarks2();
}
void CRalvikView::OnChipDiodes() {
    m_markPos = 0;
    m_standard = kStdSod123;
    m_chipKind = kChipDiode;
    m_variant = kVarMarks1;
    OnMarks1();
}
void CRalvikView::OnCapColourMarking() {
    m_variant = kVarMarks4;
    m_capMode = kCapColour;
    ResetAndInvalidate();
}
void CRalvikView::OnCapCodeMarking() {
    m_variant = kVarMarks3;
    m_capMode = kCapCode;
    ResetAndInvalidate();
}

// No menu item sends it; the language is chosen on the Parameters sheet.
void CRalvikView::OnLanguageMenu() {}

// --- command states -----------------------------------------------------------------------------
namespace {

// The kind a kind command selects, or -1.
int KindOfCommand(unsigned id) {
    switch (id) {
    case cmd::kResistors: return kKindResistor;
    case cmd::kCapacitors: return kKindCapacitor;
    case cmd::kTransistors: return kKindTransistor;
    case cmd::kDiodes: return kKindDiode;
    case cmd::kZeners: return kKindZener;
    case cmd::kVaricaps: return kKindVaricap;
    case cmd::kInductors: return kKindInductor;
    case cmd::kChipComponents: return kKindChip;
    default: return -1;
    }
}

// The variant a variant command selects, or -1.
int VariantOfCommand(unsigned id) {
    switch (id) {
    case cmd::kMarks1: return kVarMarks1;
    case cmd::kMarks2: return kVarMarks2;
    case cmd::kMarks3: return kVarMarks3;
    case cmd::kMarks3InHouse: return kVarMarks3InHouse;
    case cmd::kMarks4: return kVarMarks4;
    case cmd::kMarks5: return kVarMarks5;
    case cmd::kMarks6: return kVarMarks6;
    case cmd::kCodeMarking: return kVarCode;
    case cmd::kNonStdColour: return kVarNonStdColour;
    case cmd::kNonStdCode: return kVarNonStdCode;
    case cmd::kHorizontal: return kVarHorizontal;
    case cmd::kVertical: return kVarVertical;
    case cmd::kMixed: return kVarMixed;
    case cmd::kSeries81x: return kVarSeries81x;
    case cmd::kSeries3x: return kVarSeries3x;
    default: return -1;
    }
}

// The standard a standard command selects, or -1.
int StandardOfCommand(unsigned id) {
    switch (id) {
    case cmd::kStdGost: return kStdGost;
    case cmd::kStdPhilips: return kStdPhilips;
    case cmd::kStdCorning: return kStdCorning;
    case cmd::kStdPanasonic: return kStdPanasonic;
    case cmd::kStdGostCode: return kStdGostCode;
    case cmd::kStdBourns: return kStdBourns;
    case cmd::kSmdCapacitors: return kStdSmdCap;
    case cmd::kStdDomestic: return kStdDomestic;
    case cmd::kStdProElectron: return kStdProElectron;
    case cmd::kSod123: return kStdSod123;
    case cmd::kSod80: return kStdSod80;
    case cmd::kStdJis: return kStdJis;
    default: return -1;
    }
}

int ChipKindOfCommand(unsigned id) {
    switch (id) {
    case cmd::kChipResistors: return kChipResistor;
    case cmd::kChipCapacitors: return kChipCapacitor;
    case cmd::kChipDiodes: return kChipDiode;
    default: return -1;
    }
}

int CapModeOfCommand(unsigned id) {
    switch (id) {
    case cmd::kCapColourMarking: return kCapColour;
    case cmd::kCapCodeMarking: return kCapCode;
    default: return -1;
    }
}

bool IsModeCommand(unsigned id) {
    return KindOfCommand(id) >= 0 || VariantOfCommand(id) >= 0 || StandardOfCommand(id) >= 0 ||
           ChipKindOfCommand(id) >= 0 || CapModeOfCommand(id) >= 0 || id == cmd::kNewCalculation;
}

}  // namespace

bool CRalvikView::IsModeCommandEnabled(unsigned id) const {
    const int k = m_kind, s = m_standard;
    const bool chip = k == kKindChip;
    auto chipOf = [&](int c) { return chip && m_chipKind == c; };
    const bool colourCaps = k == kKindCapacitor && m_capMode == kCapColour;

    if (KindOfCommand(id) >= 0 || id == cmd::kNewCalculation) return k != kKindHandbook;
    switch (id) {
    case cmd::kMarks1:
        return (k == kKindDiode && s == kStdDomestic) || (k == kKindZener && s == kStdDomestic) || k == kKindVaricap ||
               (chip && s == kStdPhilips && m_chipKind == kChipResistor) ||
               (chip && (s == kStdSod123 || s == kStdSod80));
    case cmd::kMarks2:
        return k == kKindTransistor || (k == kKindDiode && s == kStdDomestic) || k == kKindZener ||
               k == kKindVaricap || (chip && s == kStdSmdCap && m_chipKind == kChipCapacitor);
    case cmd::kMarks3:
        return (k == kKindResistor && (s == kStdGost || s == kStdCorning || s == kStdPanasonic)) ||
               k == kKindCapacitor || (k == kKindDiode && s == kStdDomestic) || (k == kKindZener && s == kStdJis) ||
               k == kKindInductor || chipOf(kChipResistor) || (chip && s == kStdSmdCap && m_chipKind == kChipCapacitor);
    case cmd::kMarks3InHouse:
        return chip && s == kStdBourns && m_chipKind == kChipResistor;
    case cmd::kMarks4:
        return (k == kKindResistor &&
                (s == kStdGost || s == kStdPhilips || s == kStdCorning || s == kStdPanasonic || s == kStdGostCode)) ||
               colourCaps || k == kKindTransistor || (k == kKindDiode && s == kStdProElectron) ||
               k == kKindInductor || chipOf(kChipResistor) || chipOf(kChipCapacitor);
    case cmd::kMarks5:
    case cmd::kMarks6:
        return (k == kKindResistor && (s == kStdGost || s == kStdPhilips)) || colourCaps;
    case cmd::kCodeMarking:
    case cmd::kNonStdColour:
    case cmd::kNonStdCode:
    case cmd::kHorizontal:
    case cmd::kVertical:
    case cmd::kMixed:
    case cmd::kSeries81x:
    case cmd::kSeries3x:
        return k == kKindTransistor;
    case cmd::kStdGost:
    case cmd::kStdCorning:
    case cmd::kStdPanasonic:
    case cmd::kStdGostCode:
        return k == kKindResistor;
    case cmd::kStdPhilips:
        return k == kKindResistor || chipOf(kChipResistor);
    case cmd::kStdBourns:
        return chipOf(kChipResistor);
    case cmd::kSmdCapacitors:
        return chipOf(kChipCapacitor);
    case cmd::kStdDomestic:
        return k == kKindDiode || k == kKindZener;
    case cmd::kStdProElectron:
        return k == kKindDiode;
    case cmd::kSod123:
    case cmd::kSod80:
        return chipOf(kChipDiode);
    case cmd::kStdJis:
        return k == kKindZener;
    case cmd::kChipResistors:
    case cmd::kChipCapacitors:
    case cmd::kChipDiodes:
        return chip;
    case cmd::kCapColourMarking:
    case cmd::kCapCodeMarking:
        return k == kKindCapacitor;
    default:
        return false;
    }
}

// A check mark compares the member with the command's own value only, whatever the kind.
bool CRalvikView::IsModeCommandChecked(unsigned id) const {
    if (const int kind = KindOfCommand(id); kind >= 0) return m_kind == kind;
    if (const int v = VariantOfCommand(id); v >= 0) return m_variant == v;
    if (const int s = StandardOfCommand(id); s >= 0) return m_standard == s;
    if (const int c = ChipKindOfCommand(id); c >= 0) return m_chipKind == c;
    if (const int m = CapModeOfCommand(id); m >= 0) return m_capMode == m;
    return false;
}

void CRalvikView::OnUpdateModeCommand(platform::CmdUI& ui) const {
    if (!IsModeCommand(ui.id)) return;
    ui.Enable(IsModeCommandEnabled(ui.id));
    if (ui.id == cmd::kNewCalculation) return;  // never checked
    const bool checked = IsModeCommandChecked(ui.id);
    ui.SetCheck(checked);
    // The frame's own state handler for the current kind shows that kind's toolbar.
    if (checked && KindOfCommand(ui.id) >= 0) ui.ContinueRouting();
}

void CRalvikView::OnUpdateLanguageMenu(platform::CmdUI& ui) const { ui.Enable(m_kind != kKindHandbook); }

void CRalvikView::OnUpdateReverseConversion(platform::CmdUI& ui) const {
    ui.Enable(m_kind == kKindResistor && m_standard == kStdGost);
}

// --- dialogs ------------------------------------------------------------------------------------
// Each dialog is run modally through the host by its class name; the result is ignored.
// A mode setter of the dialog is passed after a colon ("CTRChepRC:R").
void CRalvikView::OpenReferenceDialog(const std::string& dialogClass) { platform::GetHost().RunDialog(dialogClass); }

void CRalvikView::OnCalculator() { OpenReferenceDialog("CKalkulator"); }
void CRalvikView::OnFavouriteCalculator() {
    // The favourites sheet reads the settings archive afresh and hands its values back to the view
    // (the favourites list itself stays as the view holds it).
    FavouriteSheetSettingsSink() = [this](const SettingsValues& v) {
        m_updateCheckSwitch = v.updateCheck;
        m_startPageSwitch = v.startPage;
        m_groupingOption = v.grouping;
        m_proxySwitch = v.proxy;
        m_proxyHost = v.proxyHost;
        m_proxyPort = v.proxyPort;
    };
    OpenReferenceDialog("CFavouriteCalculators");
    FavouriteSheetSettingsSink() = nullptr;
}
void CRalvikView::OnFavouriteSetup() { OpenReferenceDialog("CParamKalk"); }
void CRalvikView::OnMaterialResistivity() { OpenReferenceDialog("CEditMaterial"); }
void CRalvikView::OnValueSeries() { OpenReferenceDialog("CRows"); }
void CRalvikView::OnChipResistorSizes() { OpenReferenceDialog("CTRChepRC:R"); }
void CRalvikView::OnChipCapacitorSizes() { OpenReferenceDialog("CTRChepRC:C"); }
void CRalvikView::OnGost10862() { OpenReferenceDialog("CPpAlem:GOST"); }
void CRalvikView::OnAdvertisersInfo() { OpenReferenceDialog("CInfoReklama"); }
void CRalvikView::OnMagazineAdvert() { OpenReferenceDialog("CRekRadioliga"); }

// --- routing ------------------------------------------------------------------------------------
void CRalvikView::RegisterCommands(platform::CommandTarget& t) {
    using H = void (CRalvikView::*)();
    struct Entry {
        unsigned id;
        H handler;
    };
    static const Entry modeCommands[] = {
        {cmd::kResistors, &CRalvikView::OnResistors},
        {cmd::kCapacitors, &CRalvikView::OnCapacitors},
        {cmd::kTransistors, &CRalvikView::OnTransistors},
        {cmd::kDiodes, &CRalvikView::OnDiodes},
        {cmd::kZeners, &CRalvikView::OnZeners},
        {cmd::kVaricaps, &CRalvikView::OnVaricaps},
        {cmd::kInductors, &CRalvikView::OnInductors},
        {cmd::kChipComponents, &CRalvikView::OnChipComponents},
        {cmd::kNewCalculation, &CRalvikView::OnNewCalculation},
        {cmd::kMarks1, &CRalvikView::OnMarks1},
        {cmd::kMarks2, &CRalvikView::OnMarks2},
        {cmd::kMarks3, &CRalvikView::OnMarks3},
        {cmd::kMarks3InHouse, &CRalvikView::OnMarks3InHouse},
        {cmd::kMarks4, &CRalvikView::OnMarks4},
        {cmd::kMarks5, &CRalvikView::OnMarks5},
        {cmd::kMarks6, &CRalvikView::OnMarks6},
        {cmd::kCodeMarking, &CRalvikView::OnCodeMarking},
        {cmd::kNonStdColour, &CRalvikView::OnNonStdColour},
        {cmd::kNonStdCode, &CRalvikView::OnNonStdCode},
        {cmd::kHorizontal, &CRalvikView::OnHorizontal},
        {cmd::kVertical, &CRalvikView::OnVertical},
        {cmd::kMixed, &CRalvikView::OnMixed},
        {cmd::kSeries81x, &CRalvikView::OnSeries81x},
        {cmd::kSeries3x, &CRalvikView::OnSeries3x},
        {cmd::kStdGost, &CRalvikView::OnStdGost},
        {cmd::kStdPhilips, &CRalvikView::OnStdPhilips},
        {cmd::kStdCorning, &CRalvikView::OnStdCorning},
        {cmd::kStdPanasonic, &CRalvikView::OnStdPanasonic},
        {cmd::kStdGostCode, &CRalvikView::OnStdGostCode},
        {cmd::kStdBourns, &CRalvikView::OnStdBourns},
        {cmd::kSmdCapacitors, &CRalvikView::OnSmdCapacitors},
        {cmd::kStdDomestic, &CRalvikView::OnStdDomestic},
        {cmd::kStdProElectron, &CRalvikView::OnStdProElectron},
        {cmd::kSod123, &CRalvikView::OnSod123},
        {cmd::kSod80, &CRalvikView::OnSod80},
        {cmd::kStdJis, &CRalvikView::OnStdJis},
        {cmd::kChipResistors, &CRalvikView::OnChipResistors},
        {cmd::kChipCapacitors, &CRalvikView::OnChipCapacitors},
        {cmd::kChipDiodes, &CRalvikView::OnChipDiodes},
        {cmd::kCapColourMarking, &CRalvikView::OnCapColourMarking},
        {cmd::kCapCodeMarking, &CRalvikView::OnCapCodeMarking},
    };
    for (const auto& e : modeCommands) {
        t.OnCommand(e.id, [this, h = e.handler] { (this->*h)(); });
        t.OnUpdate(e.id, [this](platform::CmdUI& ui) { OnUpdateModeCommand(ui); });
    }

    t.OnCommand(cmd::kLanguageMenu, [this] { OnLanguageMenu(); });
    t.OnUpdate(cmd::kLanguageMenu, [this](platform::CmdUI& ui) { OnUpdateLanguageMenu(ui); });
    // The command itself belongs to the reverse conversion, which registers it.
    t.OnUpdate(cmd::kReverseConversion, [this](platform::CmdUI& ui) { OnUpdateReverseConversion(ui); });
    t.OnCommand(cmd::kCancelColour, [this] { m_entryUndo->OnCancelColour(); });
    t.OnUpdate(cmd::kCancelColour, [this](platform::CmdUI& ui) { m_entryUndo->OnUpdateCancelColour(ui); });

    // Calculators: their state handlers do nothing, so they stay enabled.
    t.OnCommand(cmd::kCalculator, [this] { OnCalculator(); });
    t.OnUpdate(cmd::kCalculator, [](platform::CmdUI&) {});
    t.OnCommand(cmd::kFavouriteCalculator, [this] { OnFavouriteCalculator(); });
    t.OnUpdate(cmd::kFavouriteCalculator, [](platform::CmdUI&) {});
    t.OnCommand(cmd::kFavouriteSetup, [this] { OnFavouriteSetup(); });
    t.OnCommand(cmd::kMaterialResistivity, [this] { OnMaterialResistivity(); });

    t.OnCommand(cmd::kValueSeries, [this] { OnValueSeries(); });
    t.OnCommand(cmd::kChipResistorSizes, [this] { OnChipResistorSizes(); });
    t.OnCommand(cmd::kChipCapacitorSizes, [this] { OnChipCapacitorSizes(); });
    t.OnCommand(cmd::kGost10862, [this] { OnGost10862(); });
    static const std::pair<unsigned, const char*> referenceDialogs[] = {
        {cmd::kColorKontur, "CColorKontur"},
        {cmd::kColorCodTKE, "CColorCodTKE"},
        {cmd::kTiporazmer0805, "CTiporazmer_0805"},
        {cmd::kTiporazmer1210, "CTiporazmer_1210"},
        {cmd::kTiporazmer1812, "CTiporazmer_1812"},
        {cmd::kFilRegRu, "CFIL_REG_RU"},
        {cmd::kFilterLT10_7MS3, "CFilter_LT10_7MS3"},
        {cmd::kFilterXT6_5MB, "CFilter_XT6_5MB"},
        {cmd::kDiskremJT6_5MC, "CDiskrem_JT6_5MC"},
        {cmd::kDiskrimJT10_7MG31, "CDiskrim_JT10_7MG31"},
        {cmd::kFp1p6, "CFp1p6"},
        {cmd::kFp1p86_2, "CFp1p86_2"},
    };
    for (const auto& [id, name] : referenceDialogs)
        t.OnCommand(id, [this, dialog = std::string(name)] { OpenReferenceDialog(dialog); });
    t.OnCommand(cmd::kAdvertisersInfo, [this] { OnAdvertisersInfo(); });
    t.OnCommand(cmd::kMagazineAdvert, [this] { OnMagazineAdvert(); });
}

}  // namespace ralvik
