// The commands that open dialogs, by id.
#include "view/dialogcommands.h"

#include "calc/favourites.h"
#include "platform/commands.h"
#include "platform/host.h"
#include "view/modecommandids.h"
#include "view/ralvikview.h"
#include "view/viewsettings.h"

namespace ralvik {

namespace {

constexpr CDialogCommands::Dialog kDialogs[] = {
    {cmd::kCalculator, "CKalkulator", true},
    {cmd::kFavouriteCalculator, "CFavouriteCalculators", true},
    {cmd::kFavouriteSetup, "CParamKalk", false},
    {cmd::kMaterialResistivity, "CEditMaterial", false},
    {cmd::kValueSeries, "CRows", false},
    {cmd::kChipResistorSizes, "CTRChepRC:R", false},
    {cmd::kChipCapacitorSizes, "CTRChepRC:C", false},
    {cmd::kGost10862, "CPpAlem:GOST", false},
    {cmd::kColorKontur, "CColorKontur", false},
    {cmd::kColorCodTKE, "CColorCodTKE", false},
    {cmd::kTiporazmer0805, "CTiporazmer_0805", false},
    {cmd::kTiporazmer1210, "CTiporazmer_1210", false},
    {cmd::kTiporazmer1812, "CTiporazmer_1812", false},
    {cmd::kFilRegRu, "CFIL_REG_RU", false},
    {cmd::kFilterLT10_7MS3, "CFilter_LT10_7MS3", false},
    {cmd::kFilterXT6_5MB, "CFilter_XT6_5MB", false},
    {cmd::kDiskremJT6_5MC, "CDiskrem_JT6_5MC", false},
    {cmd::kDiskrimJT10_7MG31, "CDiskrim_JT10_7MG31", false},
    {cmd::kFp1p6, "CFp1p6", false},
    {cmd::kFp1p86_2, "CFp1p86_2", false},
    {cmd::kAdvertisersInfo, "CInfoReklama", false},
    {cmd::kMagazineAdvert, "CRekRadioliga", false},
};

}  // namespace

std::span<const CDialogCommands::Dialog> CDialogCommands::Table() { return kDialogs; }

void CDialogCommands::OpenReferenceDialog(const std::string& dialogClass) {
    platform::GetHost().RunDialog(dialogClass);
}

bool CDialogCommands::Execute(unsigned id) {
    for (const Dialog& d : kDialogs) {
        if (d.id != id) continue;
        if (id != cmd::kFavouriteCalculator) {
            OpenReferenceDialog(d.dialogClass);
            return true;
        }
        // The favourites sheet reads the settings archive afresh and hands its values back to the
        // view (the favourites list itself stays as the view holds it).
        FavouriteSheetSettingsSink() = [this](const SettingsValues& v) { m_view.Settings().TakeSwitches(v); };
        OpenReferenceDialog(d.dialogClass);
        FavouriteSheetSettingsSink() = nullptr;
        return true;
    }
    return false;
}

void CDialogCommands::Register(platform::CommandTarget& target) {
    for (const Dialog& d : kDialogs) {
        target.OnCommand(d.id, [this, id = d.id] { Execute(id); });
        if (d.stateless) target.OnUpdate(d.id, [](platform::CmdUI&) {});
    }
    // No menu item sends it; the language is chosen on the Parameters sheet.
    target.OnCommand(cmd::kLanguageMenu, [] {});
    target.OnUpdate(cmd::kLanguageMenu, [this](platform::CmdUI& ui) { ui.Enable(m_view.m_kind != kKindHandbook); });
}

}  // namespace ralvik
