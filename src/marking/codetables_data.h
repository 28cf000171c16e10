// The literal tables behind CCodeTables (codetables_data.cpp is generated; see
// tools/codetables/gen.py). A cell holding nullptr is an empty cell: the lookup gives its
// no-match value there.
#pragma once

namespace ralvik::codedata {

// Cells for the indices first .. first + count - 1.
struct TextColumn {
    int first;
    int count;
    const char* const* cells;
};
struct NumberColumn {
    int first;
    int count;
    const double* cells;
};
// Whole-text keys, compared exactly.
struct KeyedTexts {
    int count;
    const char* const* keys;
    const char* const* values;
};
struct KeyedNumbers {
    int count;
    const char* const* keys;
    const double* values;
};

// By band colour index.
extern const NumberColumn kColourMultiplier, kCapPairMultiplier, kInductorMultiplier;
extern const TextColumn kBandColourName, kResistorToleranceText, kTcText, kInductorToleranceText;
extern const TextColumn kCeramicTcClass, kCapToleranceText, kCapPairToleranceText, kCapVoltageText;
extern const TextColumn kComboFirstColour, kComboSecondColour, kComboThirdColour, kComboToleranceText,
    kComboVoltageText;
extern const KeyedTexts kCapColourCombo;
extern const char* const kCapComboUnit;
extern const char* const kCapComboInvalid;
// Resistor code screen and chip codes.
extern const TextColumn kToleranceLetter, kToleranceText, kKeypadLetters;
extern const KeyedNumbers kDigitMultiplier, kChipDigitMultiplier, kInHouseLetterMultiplier,
    kCodeLetterMultiplier;
// Semiconductors.
extern const TextColumn kTranz4TypeName, kTranz4GroupLetter, kTranz4MonthName, kTranz4YearText;
extern const TextColumn kTranz2TypeName, kTranz2GroupLetter, kGroupLetter11, kGroupLetter15;
extern const TextColumn kCodeTypeName, kMonthName, kMonthCode, kYearText, kYearLetter;
extern const TextColumn kHorizontalTypeName, kHorizontalTypeNumber, kVerticalTypeName, kVerticalTypeNumber,
    kSeries81xTypeName, kSeries81xTypeNumber;
extern const TextColumn kNonStdColourTypeName, kNonStdCodeTypeName, kMixedTypeName;
extern const TextColumn kSod123TypeNames, kSod80TypeNames;
extern const TextColumn kDsvColourName, kDiodePrefix, kDiodeLetter;

}  // namespace ralvik::codedata
