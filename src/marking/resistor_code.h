// Resistor code marking (GOST/62 and IEC 115-2): three characters, digits and one letter that
// stands for the decimal point and the unit (4K7, R47, 47K), followed by a tolerance letter.
// The keypad picture has five columns of 72 x 19 cells from y 84: characters 1, 2 and 3 in
// columns 0 to 2, column 3 unused (painted blank), the tolerance letters in column 4.
#pragma once
#include <optional>
#include <string>

#include "platform/gdi.h"

namespace ralvik {

class CCodeTables;

// The keypad column of a mark position (0, 1, 2 -> columns 0, 1, 2; 4 -> column 4), -1 for a
// position the code marking does not use.
int CodeKeypadColumn(int position);
// The open box of the column of a position: x from 10 + 72 * column to 82 + 72 * column, y from
// 84 to 407. A click strictly inside re-hits the cell under the pointer.
platform::CRect CodeKeypadColumnBox(int position);
// The position after a committed character: 0 -> 1 -> 2 -> 4 -> 7.
int NextCodePosition(int position);

// The three characters of a code as the entry holds them: a digit value 0..9 (-1 for none or a
// letter) and a letter ("-" for none) for each.
struct CodeCharacters {
    double digit[3] = {-1, -1, -1};
    std::string letter[3] = {"-", "-", "-"};
};

struct CodeValue {
    double ohms = 0;
    double multiplier = 0;  // the letter's multiplier with the factor of its place (1, 10, 100)
};

// The value of a code with exactly one letter among its three characters; nullopt when the code
// has no letter (then it names no value: an all-digit code is refused at its third character).
std::optional<CodeValue> DecodeResistorCode(const CodeCharacters& code, const CCodeTables& tables);

// The result text: the number ("%G"), the unit (" Ом," ... " ГОм,") and the tolerance text.
std::string CodeResistanceText(double ohms, const std::string& tolerance);

}  // namespace ralvik
