// Capacitance texts and the code tables of the capacitor code and SMD capacitor screens.
#pragma once
#include <string>

namespace ralvik::capcode {

// A capacitance in picofarads as the result lines print it: "%G" of the value in the largest
// unit it reaches, " пФ" below 1000 pF, " нФ" below 1e6 pF, " мкФ" below 1e9 pF and " Ф" from
// 1e9 pF (then divided by 1e12, so 9.9e9 pF reads "0.0099 Ф").
std::string CapacitanceText(double picofarads);

// Three-digit code (two significant digits and a multiplier digit, in pF): the result text,
// the capacitance followed by ", " (the code carries no tolerance).
std::string ThreeDigitCodeText(double firstDigit, double secondDigit, double multiplier);

// SMD codes. Rows of the keypad columns; "" or a negative value where a row has no character.
// Two and three characters: voltage letter, value letter, multiplier digit (the letters
// themselves are the keypad symbols of CRalvikView::SmdCapKeyChar3 and SmdCapKeyChar4).
const char* Smd3VoltageText(int row);   // "" for a row without a letter
double Smd3LetterValue(int row);        // significand of the value letter, -1 none
// Four characters: voltage letter, tens, units, multiplier digit.
const char* Smd4VoltageText(int row);
double Smd4TensValue(int row);          // 10..90, -1 for row 0 and outside
double Smd4UnitsValue(int row);         // 0..9, -1 outside
// The multiplier digits "5", "6", "7" of rows 0..2: 1e5, 1e6, 1e7 pF; -1 for any other row.
double SmdMultiplier(int row);

}  // namespace ralvik::capcode
