// Chip resistor codes: BOURNS (three digits, four digits, and the in-house code of two digits
// numbering an E96 value followed by a multiplier letter) and Philips (three characters, four
// characters with "R" in front for values below one ohm, and the single "0" of a zero-ohm part).
//
// The keypad picture has four columns of ten 72 x 19 cells from y 84 (digits 0 to 9; in the
// in-house code column 2 holds the letters S, R, A .. F in cells 0 to 7).
#pragma once
#include <array>
#include <optional>
#include <string>

#include "platform/gdi.h"

namespace ralvik {

class CCodeTables;

// The open box of the keypad column of mark position 0..3: x from 10 + 72 p to 82 + 72 p,
// y from 84 to 274.
platform::CRect ChipKeypadColumnBox(int position);

// True for the chip-resistor codes that take characters (every form but the one-mark Philips
// screen).
bool IsChipResistorCodeForm(int standard, int variant);
// The mark position after position in a code form; 7 (complete) after the last. The Philips
// three-character code skips column 2.
int NextChipPosition(int standard, int variant, int position);
bool IsLastChipPosition(int standard, int variant, int position);
// True where the character at the position is the in-house code's multiplier letter.
bool IsInHouseLetterPosition(int standard, int variant, int position);

// The characters of an entry: digit values (-1 for none) and texts ("-" for none).
struct ChipCode {
    std::array<double, 4> digit{-1, -1, -1, -1};
    std::array<std::string, 4> text{"-", "-", "-", "-"};
};

// The multiplier the last character gives (as the click stores it), and the value. The
// in-house code answers nullopt when its two digits number no E96 value (97 to 99).
double ChipMultiplier(int standard, int variant, const ChipCode& code, const CCodeTables& tables);
std::optional<double> ChipValue(int standard, int variant, const ChipCode& code, double multiplier,
                                const CCodeTables& tables);

// The result text: the number ("%G") and the unit (" Ом" .. " ГОм"), nothing after.
std::string ChipResistanceText(double ohms);

// The title key of a chip-resistor variant (MARKING_1_O, MARKING_3_X,
// MARKING_3_h_inwardly_branded, MARKING_4_X), "" for any other variant.
const char* ChipVariantTitleKey(int variant);

}  // namespace ralvik
