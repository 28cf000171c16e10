// The reference-table commands of the main menu and the dialogs they open. The view's
// handlers call RunReferenceCommand (or open the dialog by name through the host); the Qt
// layer registers a runner under each name (RegisterReferenceDialogs).
#pragma once
#include <string>
#include <vector>

namespace ralvik {

// Menu command ids of "Справочные данные" and "ГДЕ КУПИТЬ ?".
enum ReferenceCommand {
    ID_VALUE_SERIES = 32911,
    ID_CHIP_RESISTOR_SIZES = 32916,
    ID_CHIP_CAPACITOR_SIZES = 32919,
    ID_GOST_10862 = 32948,
    ID_COLOUR_IF_COILS = 32963,
    ID_COLOUR_TKE = 32966,
    ID_SMD_INDUCTORS_0805 = 32969,
    ID_SMD_INDUCTORS_1210 = 32971,
    ID_SMD_INDUCTORS_1812 = 32972,
    ID_FILTER_LT10_7MS3 = 32977,
    ID_NOTCH_FILTERS_FP1R8 = 32978,
    ID_FILTER_XT6_5MB = 32979,
    ID_DISCRIMINATOR_JT6_5MC = 32981,
    ID_DISCRIMINATOR_JT10_7MG31 = 32982,
    ID_IF_FILTERS_FP1P8_62 = 33033,
    ID_BAND_FILTERS_FP1P6_1 = 33036,
    ID_ADVERTISERS_INFO = 33038,
    ID_MAGAZINE_ADVERT = 33041,
};

// The dialog name a command opens: the dialog's class name, with the mode after a colon
// for the two dialogs that take one ("CTRChepRC:R", "CTRChepRC:C", "CPpAlem:GOST").
// "" for a command that is not a reference command.
std::string ReferenceDialogForCommand(int commandId);

// Opens the command's dialog through platform::GetHost().RunDialog and ignores its result.
// Returns false for a command that is not a reference command.
bool RunReferenceCommand(int commandId);

// All commands handled here, in menu order.
std::vector<int> ReferenceCommands();

}  // namespace ralvik
