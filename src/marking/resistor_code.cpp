#include "marking/resistor_code.h"

#include "marking/codetables.h"
#include "marking/resistor_bands.h"
#include "platform/numfmt.h"

namespace ralvik {

int CodeKeypadColumn(int position) {
    switch (position) {
    case 0:
    case 1:
    case 2: return position;
    case 4: return 4;
    default: return -1;
    }
}

platform::CRect CodeKeypadColumnBox(int position) {
    const int column = CodeKeypadColumn(position);
    if (column < 0) return {};
    return {10 + 72 * column, 84, 82 + 72 * column, 407};
}

int NextCodePosition(int position) {
    switch (position) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 4;
    case 4: return 7;
    default: return position;
    }
}

std::optional<CodeValue> DecodeResistorCode(const CodeCharacters& code, const CCodeTables& tables) {
    // The letter's place is the decimal point: R47 = 0.47, 4R7 = 4.7, 47R = 47 (with R = 0.01,
    // the place factors 1, 10 and 100 give these).
    CodeValue v;
    if (code.letter[0] != "-" && code.digit[1] > -1 && code.digit[2] > -1) {
        v.multiplier = tables.CodeLetterMultiplier(code.letter[0]);
        v.ohms = (10 * code.digit[1] + code.digit[2]) * v.multiplier;
        return v;
    }
    if (code.letter[1] != "-" && code.digit[0] > -1 && code.digit[2] > -1) {
        v.multiplier = tables.CodeLetterMultiplier(code.letter[1]) * 10;
        v.ohms = (10 * code.digit[0] + code.digit[2]) * v.multiplier;
        return v;
    }
    if (code.letter[2] != "-" && code.digit[0] > -1 && code.digit[1] > -1) {
        v.multiplier = tables.CodeLetterMultiplier(code.letter[2]) * 100;
        v.ohms = (10 * code.digit[0] + code.digit[1]) * v.multiplier;
        return v;
    }
    return std::nullopt;
}

std::string CodeResistanceText(double ohms, const std::string& tolerance) {
    const ScaledResistance r = ScaleResistance(ohms);
    return platform::FormatG(r.number) + BandUnitText(r.unit) + tolerance;
}

}  // namespace ralvik
