#include "marking/codetables.h"

#include <cmath>

#include "marking/codetables_data.h"

namespace ralvik {
namespace {

using namespace codedata;

// A cell of an indexed column, or nullptr outside the table and for empty cells.
const char* Cell(const TextColumn& col, int index) {
    const int i = index - col.first;
    if (i < 0 || i >= col.count) return nullptr;
    return col.cells[i];
}

std::string TextOr(const TextColumn& col, int index, const char* noMatch) {
    const char* c = Cell(col, index);
    return c ? c : noMatch;
}

double NumberOr(const NumberColumn& col, int index, double noMatch) {
    const int i = index - col.first;
    if (i < 0 || i >= col.count) return noMatch;
    return col.cells[i];
}

double KeyedOr(const KeyedNumbers& table, const std::string& key, double noMatch) {
    for (int i = 0; i < table.count; ++i)
        if (key == table.keys[i]) return table.values[i];
    return noMatch;
}

// Digit of a band: black (index 2) is "0" .. white (11) "9"; refusedBlack turns black into "".
std::string BandDigit(int index, bool refusedBlack) {
    if (index < 2 || index > 11) return {};
    if (index == 2 && refusedBlack) return {};
    return std::string(1, static_cast<char>('0' + index - 2));
}

}  // namespace

double CCodeTables::ColourMultiplier(int index) const { return NumberOr(kColourMultiplier, index, 0); }
double CCodeTables::CapPairMultiplier(int index) const { return NumberOr(kCapPairMultiplier, index, 0); }
double CCodeTables::InductorMultiplier(int index) const { return NumberOr(kInductorMultiplier, index, -1); }
std::string CCodeTables::BandColourName(int index) const { return TextOr(kBandColourName, index, ""); }
std::string CCodeTables::ResistorToleranceText(int index) const { return TextOr(kResistorToleranceText, index, "-"); }
std::string CCodeTables::TcText(int index) const { return TextOr(kTcText, index, "-"); }
std::string CCodeTables::InductorToleranceText(int index) const { return TextOr(kInductorToleranceText, index, "-"); }
std::string CCodeTables::CeramicTcClass(int index) const { return TextOr(kCeramicTcClass, index, "-"); }
std::string CCodeTables::CapToleranceText(int index) const { return TextOr(kCapToleranceText, index, "-"); }
std::string CCodeTables::CapPairToleranceText(int index) const { return TextOr(kCapPairToleranceText, index, "-"); }
std::string CCodeTables::CapVoltageText(int index) const { return TextOr(kCapVoltageText, index, "-"); }
std::string CCodeTables::ComboFirstColour(int index) const { return TextOr(kComboFirstColour, index, "-"); }
std::string CCodeTables::ComboSecondColour(int index) const { return TextOr(kComboSecondColour, index, "-"); }
std::string CCodeTables::ComboThirdColour(int index) const { return TextOr(kComboThirdColour, index, "-"); }
std::string CCodeTables::ComboToleranceText(int index) const { return TextOr(kComboToleranceText, index, "-"); }
std::string CCodeTables::ComboVoltageText(int index) const { return TextOr(kComboVoltageText, index, "-"); }

std::string CCodeTables::CapColourComboValue(const std::string& combination) const {
    for (int i = 0; i < kCapColourCombo.count; ++i)
        if (combination == kCapColourCombo.keys[i]) return std::string(kCapColourCombo.values[i]) + kCapComboUnit;
    return kCapComboInvalid;
}

std::string CCodeTables::ToleranceLetter(int cell) const { return TextOr(kToleranceLetter, cell, "-"); }
std::string CCodeTables::ToleranceText(int cell) const { return TextOr(kToleranceText, cell, "-"); }

std::string CCodeTables::KeypadSymbol(int cell, int lettersOff) const {
    if (cell >= 0 && cell <= 9) return std::string(1, static_cast<char>('0' + cell));
    if (lettersOff != 0) return "-";
    return TextOr(kKeypadLetters, cell - 10, "-");
}

double CCodeTables::CodeLetterMultiplier(const std::string& s) const { return KeyedOr(kCodeLetterMultiplier, s, -1); }
double CCodeTables::DigitMultiplier(const std::string& s) const { return KeyedOr(kDigitMultiplier, s, -1); }
double CCodeTables::ChipDigitMultiplier(const std::string& s) const { return KeyedOr(kChipDigitMultiplier, s, -1); }
double CCodeTables::InHouseLetterMultiplier(const std::string& s) const {
    return KeyedOr(kInHouseLetterMultiplier, s, -1);
}

// E96 mantissas of IEC 60063: 100 x 10^((n - 1) / 96) rounded to the nearest integer; for
// E96 this formula reproduces every published value (unlike E24 and the coarser series).
double CCodeTables::E96CodeValue(const std::string& code) const {
    if (code.size() != 2 || code[0] < '0' || code[0] > '9' || code[1] < '0' || code[1] > '9') return -1;
    const int n = (code[0] - '0') * 10 + (code[1] - '0');
    if (n < 1 || n > 96) return -1;
    return std::round(100.0 * std::pow(10.0, (n - 1) / 96.0));
}

std::string CCodeTables::CapCodeDigit(int cell) const {
    if (cell < 0 || cell > 9) return "-";
    return std::string(1, static_cast<char>('0' + cell));
}

double CCodeTables::CapCodeMultiplier(int cell) const {
    if (cell == 9) return 0.1;
    if (cell < 0 || cell > 8) return 0;
    double m = 1;
    for (int i = 0; i < cell; ++i) m *= 10;
    return m;
}

std::string CCodeTables::Tranz4TypeName(int c) const { return TextOr(kTranz4TypeName, c, "-"); }
std::string CCodeTables::Tranz4GroupLetter(int c) const { return TextOr(kTranz4GroupLetter, c, "-"); }
std::string CCodeTables::Tranz4MonthName(int c) const { return TextOr(kTranz4MonthName, c, "-"); }
std::string CCodeTables::Tranz4YearText(int c) const { return TextOr(kTranz4YearText, c, "-"); }
std::string CCodeTables::Tranz2TypeName(int c) const { return TextOr(kTranz2TypeName, c, "-"); }
std::string CCodeTables::GroupLetter11(int c) const { return TextOr(kGroupLetter11, c, "-"); }
std::string CCodeTables::GroupLetter15(int c) const { return TextOr(kGroupLetter15, c, "-"); }
std::string CCodeTables::CodeTypeName(int c) const { return TextOr(kCodeTypeName, c, "-"); }
std::string CCodeTables::MonthName(int c) const { return TextOr(kMonthName, c, "-"); }
std::string CCodeTables::MonthCode(int c) const { return TextOr(kMonthCode, c, "-"); }
std::string CCodeTables::YearText(int c) const { return TextOr(kYearText, c, "-"); }
std::string CCodeTables::YearLetter(int c) const { return TextOr(kYearLetter, c, "-"); }
std::string CCodeTables::HorizontalTypeName(int c) const { return TextOr(kHorizontalTypeName, c, "-"); }
std::string CCodeTables::HorizontalTypeNumber(int c) const { return TextOr(kHorizontalTypeNumber, c, "-"); }
std::string CCodeTables::VerticalTypeName(int c) const { return TextOr(kVerticalTypeName, c, "-"); }
std::string CCodeTables::VerticalTypeNumber(int c) const { return TextOr(kVerticalTypeNumber, c, "-"); }
std::string CCodeTables::Series81xTypeName(int c) const { return TextOr(kSeries81xTypeName, c, "-"); }
std::string CCodeTables::Series81xTypeNumber(int c) const { return TextOr(kSeries81xTypeNumber, c, "-"); }

std::string CCodeTables::NonStdColourTypeName(int c) const { return TextOr(kNonStdColourTypeName, c, kValueNotFound); }
std::string CCodeTables::NonStdCodeTypeName(int c) const { return TextOr(kNonStdCodeTypeName, c, kValueNotFound); }
std::string CCodeTables::MixedTypeName(int c) const { return TextOr(kMixedTypeName, c, kValueNotFound); }
std::string CCodeTables::Sod123TypeNames(int c) const { return TextOr(kSod123TypeNames, c, kValueNotFound); }
std::string CCodeTables::Sod80TypeNames(int i) const { return TextOr(kSod80TypeNames, i, kValueNotFound); }

std::string CCodeTables::DsvColourName(int i) const { return TextOr(kDsvColourName, i, ""); }
std::string CCodeTables::DiodePrefix(int i) const { return TextOr(kDiodePrefix, i, ""); }
std::string CCodeTables::DiodeLetter(int i) const { return TextOr(kDiodeLetter, i, ""); }
std::string CCodeTables::DiodeDigit(int index, int mode) const { return BandDigit(index, mode == 3); }
std::string CCodeTables::ZenerDigit(int index, int mode) const { return BandDigit(index, mode == 1); }

}  // namespace ralvik
