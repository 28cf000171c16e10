#include "marking/chip_resistor.h"

#include "marking/codetables.h"
#include "marking/resistor_bands.h"
#include "platform/numfmt.h"

namespace ralvik {
namespace {
constexpr int kBourns = 4;
constexpr int kPhilips = 1;
constexpr int kThree = 2, kInHouse = 3, kFour = 4;
}  // namespace

platform::CRect ChipKeypadColumnBox(int position) {
    if (position < 0 || position > 3) return {};
    return {10 + 72 * position, 84, 82 + 72 * position, 274};
}

bool IsChipResistorCodeForm(int standard, int variant) {
    if (standard == kBourns) return variant == kThree || variant == kInHouse || variant == kFour;
    if (standard == kPhilips) return variant == kThree || variant == kFour;
    return false;
}

int NextChipPosition(int standard, int variant, int position) {
    if (!IsChipResistorCodeForm(standard, variant)) return position;
    if (IsLastChipPosition(standard, variant, position)) return 7;
    if (standard == kPhilips && variant == kThree && position == 1) return 3;
    return position + 1;
}

bool IsLastChipPosition(int standard, int variant, int position) {
    if (!IsChipResistorCodeForm(standard, variant)) return false;
    if (standard == kBourns && variant != kFour) return position == 2;
    return position == 3;
}

bool IsInHouseLetterPosition(int standard, int variant, int position) {
    return standard == kBourns && variant == kInHouse && position == 2;
}

double ChipMultiplier(int standard, int variant, const ChipCode& code, const CCodeTables& tables) {
    if (standard == kBourns) {
        if (variant == kThree) return tables.DigitMultiplier(code.text[2]);
        if (variant == kFour) return tables.DigitMultiplier(code.text[3]);
        if (variant == kInHouse) return tables.InHouseLetterMultiplier(code.text[2]);
    } else if (standard == kPhilips) {
        if (variant == kFour && code.text[0] == "R") return tables.ChipDigitMultiplier("R");
        if (variant == kThree || variant == kFour) return tables.ChipDigitMultiplier(code.text[3]);
    }
    return -1;
}

std::optional<double> ChipValue(int standard, int variant, const ChipCode& code, double multiplier,
                                const CCodeTables& tables) {
    const auto& d = code.digit;
    if (standard == kBourns) {
        if (variant == kThree) return (10 * d[0] + d[1]) * multiplier;
        if (variant == kFour) return (100 * d[0] + 10 * d[1] + d[2]) * multiplier;
        if (variant == kInHouse) {
            const double mantissa = tables.E96CodeValue(code.text[0] + code.text[1]);
            if (mantissa <= 0) return std::nullopt;
            return mantissa * multiplier;
        }
    } else if (standard == kPhilips) {
        if (variant == kThree) return (10 * d[0] + d[1]) * multiplier;
        if (variant == kFour) {
            if (code.text[0] == "R") return (100 * d[1] + 10 * d[2] + d[3]) * multiplier;
            // The third character is always "0" here: d1 d2 0 m reads like the three-character
            // code d1 d2 m, so the fourth character's multiplier counts one decade less.
            return (100 * d[0] + 10 * d[1] + d[2]) * (multiplier / 10);
        }
    }
    return std::nullopt;
}

std::string ChipResistanceText(double ohms) {
    const ScaledResistance r = ScaleResistance(ohms);
    return platform::FormatG(r.number) + ChipUnitText(r.unit);
}

const char* ChipVariantTitleKey(int variant) {
    switch (variant) {
    case 0: return "MARKING_1_O";
    case kThree: return "MARKING_3_X";
    case kInHouse: return "MARKING_3_h_inwardly_branded";
    case kFour: return "MARKING_4_X";
    default: return "";
    }
}

}  // namespace ralvik
