// Command ids of the view's message map: menu 128, the per-kind toolbars and the reference
// and calculator commands that the view opens.
#pragma once

namespace ralvik::cmd {

// Kind commands.
inline constexpr unsigned kResistors = 142;
inline constexpr unsigned kCapacitors = 277;
inline constexpr unsigned kTransistors = 181;
inline constexpr unsigned kDiodes = 190;
inline constexpr unsigned kZeners = 191;
inline constexpr unsigned kVaricaps = 207;
inline constexpr unsigned kInductors = 244;
inline constexpr unsigned kChipComponents = 254;
inline constexpr unsigned kNewCalculation = 139;

// Variant commands.
inline constexpr unsigned kMarks1 = 196;
inline constexpr unsigned kMarks2 = 185;
inline constexpr unsigned kMarks3 = 145;
inline constexpr unsigned kMarks3InHouse = 32845;
inline constexpr unsigned kMarks4 = 146;
inline constexpr unsigned kMarks5 = 147;
inline constexpr unsigned kMarks6 = 179;
inline constexpr unsigned kCodeMarking = 188;
inline constexpr unsigned kNonStdColour = 197;
inline constexpr unsigned kNonStdCode = 198;
inline constexpr unsigned kHorizontal = 32806;
inline constexpr unsigned kVertical = 32807;
inline constexpr unsigned kMixed = 32808;
inline constexpr unsigned kSeries81x = 32809;
inline constexpr unsigned kSeries3x = 32926;

// Standard, chip-kind and capacitor-mode commands.
inline constexpr unsigned kStdGost = 225;
inline constexpr unsigned kStdPhilips = 226;
inline constexpr unsigned kStdCorning = 245;
inline constexpr unsigned kStdPanasonic = 246;
inline constexpr unsigned kStdGostCode = 249;
inline constexpr unsigned kStdBourns = 32843;
inline constexpr unsigned kSmdCapacitors = 32932;
inline constexpr unsigned kStdDomestic = 32951;
inline constexpr unsigned kStdProElectron = 32953;
inline constexpr unsigned kSod123 = 32957;
inline constexpr unsigned kSod80 = 32983;
inline constexpr unsigned kStdJis = 32985;
inline constexpr unsigned kChipResistors = 258;
inline constexpr unsigned kChipCapacitors = 32929;
inline constexpr unsigned kChipDiodes = 32958;
inline constexpr unsigned kCapColourMarking = 32938;
inline constexpr unsigned kCapCodeMarking = 32939;

// Other commands of the view's map.
inline constexpr unsigned kLanguageMenu = 32913;
inline constexpr unsigned kReverseConversion = 32992;
inline constexpr unsigned kCancelColour = 33000;

// Calculators.
inline constexpr unsigned kCalculator = 172;
inline constexpr unsigned kFavouriteCalculator = 33012;
inline constexpr unsigned kFavouriteSetup = 33026;
inline constexpr unsigned kMaterialResistivity = 33024;

// Reference dialogs.
inline constexpr unsigned kValueSeries = 32911;
inline constexpr unsigned kChipResistorSizes = 32916;
inline constexpr unsigned kChipCapacitorSizes = 32919;
inline constexpr unsigned kGost10862 = 32948;
inline constexpr unsigned kColorKontur = 32963;
inline constexpr unsigned kColorCodTKE = 32966;
inline constexpr unsigned kTiporazmer0805 = 32969;
inline constexpr unsigned kTiporazmer1210 = 32971;
inline constexpr unsigned kTiporazmer1812 = 32972;
inline constexpr unsigned kFilRegRu = 32978;
inline constexpr unsigned kFilterLT10_7MS3 = 32977;
inline constexpr unsigned kFilterXT6_5MB = 32979;
inline constexpr unsigned kDiskremJT6_5MC = 32981;
inline constexpr unsigned kDiskrimJT10_7MG31 = 32982;
inline constexpr unsigned kFp1p6 = 33036;
inline constexpr unsigned kFp1p86_2 = 33033;
inline constexpr unsigned kAdvertisersInfo = 33038;
inline constexpr unsigned kMagazineAdvert = 33041;

}  // namespace ralvik::cmd
