// The code tables of the SMD capacitor codes: rated voltages and values of the keypad rows.
#pragma once
#include <string>

namespace ralvik::capcode {

// SMD codes. Rows of the keypad columns; "" or a negative value where a row has no character.
// Two and three characters: voltage letter, value letter, multiplier digit (the letters
// themselves are the keypad symbols of CSmdCapScreen::KeyChar3 and KeyChar4).
const char* Smd3VoltageText(int row);   // "" for a row without a letter
double Smd3LetterValue(int row);        // significand of the value letter, -1 none
// Four characters: voltage letter, tens, units, multiplier digit.
const char* Smd4VoltageText(int row);
double Smd4TensValue(int row);          // 10..90, -1 for row 0 and outside
double Smd4UnitsValue(int row);         // 0..9, -1 outside
// The multiplier digits "5", "6", "7" of rows 0..2: 1e5, 1e6, 1e7 pF; -1 for any other row.
double SmdMultiplier(int row);

}  // namespace ralvik::capcode
