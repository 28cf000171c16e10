#include "reference/refcommands.h"

#include "platform/host.h"

namespace ralvik {
namespace {

struct Route {
    int command;
    const char* dialog;
};

// Menu order of "Справочные данные", then "ГДЕ КУПИТЬ ?".
constexpr Route kRoutes[] = {
    {ID_VALUE_SERIES, "CRows"},
    {ID_CHIP_RESISTOR_SIZES, "CTRChepRC:R"},
    {ID_CHIP_CAPACITOR_SIZES, "CTRChepRC:C"},
    {ID_GOST_10862, "CPpAlem:GOST"},
    {ID_COLOUR_IF_COILS, "CColorKontur"},
    {ID_COLOUR_TKE, "CColorCodTKE"},
    {ID_SMD_INDUCTORS_0805, "CTiporazmer_0805"},
    {ID_SMD_INDUCTORS_1210, "CTiporazmer_1210"},
    {ID_SMD_INDUCTORS_1812, "CTiporazmer_1812"},
    {ID_NOTCH_FILTERS_FP1R8, "CFIL_REG_RU"},
    {ID_IF_FILTERS_FP1P8_62, "CFp1p86_2"},
    {ID_BAND_FILTERS_FP1P6_1, "CFp1p6"},
    {ID_FILTER_LT10_7MS3, "CFilter_LT10_7MS3"},
    {ID_FILTER_XT6_5MB, "CFilter_XT6_5MB"},
    {ID_DISCRIMINATOR_JT6_5MC, "CDiskrem_JT6_5MC"},
    {ID_DISCRIMINATOR_JT10_7MG31, "CDiskrim_JT10_7MG31"},
    {ID_MAGAZINE_ADVERT, "CRekRadioliga"},
    {ID_ADVERTISERS_INFO, "CInfoReklama"},
};

}  // namespace

std::string ReferenceDialogForCommand(int commandId) {
    for (const auto& r : kRoutes)
        if (r.command == commandId) return r.dialog;
    return {};
}

bool RunReferenceCommand(int commandId) {
    const std::string name = ReferenceDialogForCommand(commandId);
    if (name.empty()) return false;
    platform::GetHost().RunDialog(name);
    return true;
}

std::vector<int> ReferenceCommands() {
    std::vector<int> ids;
    for (const auto& r : kRoutes) ids.push_back(r.command);
    return ids;
}

}  // namespace ralvik
