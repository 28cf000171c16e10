// The programmable counter-divider page (page 15): the levels of the jam inputs J1..J16 and of
// the mode inputs K1..K3 of a КА561ИЕ15 (CD4059) that set a division ratio N, and the
// prescaler M those levels select.
//
// The ratio is split as N = M * P + A with the prescaler M (2, 4, 5 or 10), the remainder A and
// P = 1000 T + 100 H + 10 Te + U; the digits and the remainder go onto the jam inputs as BCD.
// Limits: the levels can hold a thousands digit T only in the bits the prescaler leaves free
// (3 bits for M = 2, 2 for M = 4, 1 for M = 5, none for M = 10), and every other digit and the
// remainder must be 0..9. A ratio whose split does not fit (10000..11999, 16000 and above,
// negative ratios, infinities) has no levels: DividerLevels::expressible is false.
#pragma once
#include <array>
#include <string>

#include "calc/pagebuttons.h"

namespace ralvik {

enum DividerControl {
    IDC_DVDF_MODE_SINGLE = 1011,
    IDC_DVDF_MODE_GRID = 1012,
    IDC_DVDF_CALC = 1127,
    IDC_DVDF_RATIO_LABEL = 1198,
    IDC_DVDF_LAST_LABEL = 1199,
    IDC_DVDF_STEP_LABEL = 1200,
    IDC_DVDF_RATIO = 1202,
    IDC_DVDF_LAST = 1201,
    IDC_DVDF_STEP = 1173,
    IDC_DVDF_PRESCALER = 1203,
    IDC_DVDF_COMMENT_1 = 1204,  // 1204..1207: COMMENT_1..COMMENT_4
    IDC_DVDF_GROUP = 1208,
    IDC_DVDF_J1 = 1179,  // 1179..1194: J1..J16
    IDC_DVDF_K1 = 1195,  // 1195..1197: K1..K3
    IDC_DVDF_PIN_L = 1133,
    IDC_DVDF_PIN_C = 1015,
};

inline constexpr const char* kDividerSection = "DLG_PROG_DVDF";

// BCD pin code of a digit 0..9: four characters "0"/"1", bit 0 first; "" for any other value.
std::string DigitToPinCode(int digit);

// One split of N for a prescaler M, in the page's double arithmetic.
struct DividerSplit {
    double q = 0;  // N / M
    double P = 0;  // q truncated toward zero
    double A = 0;  // remainder, truncated toward zero
    double T = 0;  // thousands digit of P
};
DividerSplit SplitDivision(double ratio, int prescaler);

// The prescaler that the successive trials 2, 4, 5, 8, 10 choose (never 8 in the end).
int ChoosePrescaler(double ratio);

struct DividerLevels {
    double ratio = 0;
    int M = 10;
    bool expressible = false;
    int P = 0, A = 0, T = 0, H = 0, Te = 0, U = 0;  // valid when expressible
    std::array<std::string, 16> jam;   // J1..J16: "0" or "1"
    std::array<std::string, 3> mode;   // K1..K3: "0", "1" or "x"
    std::string prescalerText;         // static 1203: "M = <M>" ("%i")
};

// The ratio field as the page reads it: atof directly, so a decimal comma ends the number.
double ReadDividerRatio(const std::string& text);
DividerLevels ComputeDividerLevels(double ratio);

// What the statics show for a ratio without levels: every J and K static.
inline constexpr const char* kNoLevel = "-";
// Message when the levels cannot express the ratio: key NOT_EXPRESSIBLE of DLG_PROG_DVDF, or a
// built-in Russian text when the language file has none.
inline constexpr const char* kDividerOutOfRangeKey = "NOT_EXPRESSIBLE";
std::string ReadDividerOutOfRangeText(const std::string& langPath);

// Template 425.
PageTemplate DividerTemplate();

}  // namespace ralvik
