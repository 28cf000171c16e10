// CCodeTables: the fixed vocabulary of marking codes. Every decoder turns a picked palette
// cell, keypad cell or entered symbol into a number or a text by asking this object.
//
// Limits: every lookup is a pure function of its arguments. An argument outside a table never
// fails; it yields that table's no-match value ("-", "", "ЗНАЧЕНИЕ НЕ НАЙДЕНО", -1 or 0, as each
// group below says). Symbol texts are compared whole and case-sensitively, so the Latin "G" and
// the Cyrillic "Г" are different keys. Texts are UTF-8 in memory.
#pragma once
#include <string>

namespace ralvik {

// The no-match text of the type-name lookups of sample grids and SOD chip diodes.
inline constexpr const char* kValueNotFound = "ЗНАЧЕНИЕ НЕ НАЙДЕНО";

class CCodeTables {
public:
    CCodeTables() = default;

    // --- resistors, capacitors and inductors, by band colour index (0 silver .. 11 white) ---
    double ColourMultiplier(int index) const;     // 10^(index-2); no match 0
    double CapPairMultiplier(int index) const;    // E12-pair scheme; -1 silver/gold; no match 0
    double InductorMultiplier(int index) const;   // no match -1
    std::string BandColourName(int index) const;  // no match ""
    std::string ResistorToleranceText(int index) const;  // the rest: no match "-"
    std::string TcText(int index) const;
    std::string InductorToleranceText(int index) const;
    std::string CeramicTcClass(int index) const;
    std::string CapToleranceText(int index) const;
    std::string CapPairToleranceText(int index) const;
    std::string CapVoltageText(int index) const;
    std::string ComboFirstColour(int index) const;
    std::string ComboSecondColour(int index) const;
    std::string ComboThirdColour(int index) const;
    std::string ComboToleranceText(int index) const;
    std::string ComboVoltageText(int index) const;
    // "first+second+third" colour names -> value followed by " мкФ, ", or the
    // invalid-combination text (no unit) when the combination is not in the table.
    std::string CapColourComboValue(const std::string& combination) const;

    // --- resistor code screen ---
    std::string ToleranceLetter(int cell) const;  // tolerance column 0..14; no match "-"
    std::string ToleranceText(int cell) const;
    // Keypad cell 0..16: "0".."9", "R", "E", "K", "M", "G", "Г", "T"; lettersOff != 0 turns
    // cells 10 and above into "-".
    std::string KeypadSymbol(int cell, int lettersOff) const;
    double CodeLetterMultiplier(const std::string& symbol) const;  // no match -1

    // --- chip resistors ---
    double DigitMultiplier(const std::string& symbol) const;         // no match -1
    double ChipDigitMultiplier(const std::string& symbol) const;     // no match -1
    double InHouseLetterMultiplier(const std::string& symbol) const; // no match -1
    double E96CodeValue(const std::string& code) const;              // "01".."96"; no match -1

    // --- capacitor code keypad ---
    std::string CapCodeDigit(int cell) const;   // no match "-"
    double CapCodeMultiplier(int cell) const;   // no match 0

    // --- transistors (no match "-") ---
    std::string Tranz4TypeName(int cell) const;
    std::string Tranz4GroupLetter(int cell) const;
    std::string Tranz4MonthName(int cell) const;
    std::string Tranz4YearText(int cell) const;
    std::string Tranz2TypeName(int cell) const;
    std::string GroupLetter11(int cell) const;
    std::string GroupLetter15(int cell) const;
    std::string CodeTypeName(int cell) const;
    std::string MonthName(int cell) const;
    std::string MonthCode(int cell) const;
    std::string YearText(int cell) const;
    std::string YearLetter(int cell) const;
    std::string HorizontalTypeName(int cell) const;
    std::string HorizontalTypeNumber(int cell) const;
    std::string VerticalTypeName(int cell) const;
    std::string VerticalTypeNumber(int cell) const;
    std::string Series81xTypeName(int cell) const;
    std::string Series81xTypeNumber(int cell) const;

    // --- sample grids and SOD chip diodes (no match kValueNotFound) ---
    std::string NonStdColourTypeName(int cell) const;
    std::string NonStdCodeTypeName(int cell) const;
    std::string MixedTypeName(int cell) const;
    std::string Sod123TypeNames(int cell) const;
    std::string Sod80TypeNames(int index) const;  // rgb_sod index

    // --- diodes, zener diodes, varicaps (no match "") ---
    std::string DsvColourName(int index) const;  // rgb_dsv index 0..8: keys of the .cod tables
    std::string DiodePrefix(int index) const;    // PRO ELECTRON, band colour index
    std::string DiodeLetter(int index) const;
    // The digit of a band (index - 2); mode 3 refuses black for diodes, mode 1 for zeners.
    std::string DiodeDigit(int index, int mode) const;
    std::string ZenerDigit(int index, int mode) const;
};

}  // namespace ralvik
