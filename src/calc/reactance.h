// Reactance calculators (pages 5 to 8: Xc and XL of a given component at a given frequency)
// and the component from a reactance (pages 10 and 11: L or C, with the neighbouring E24
// values on page 11). Inputs are edit texts as typed; no input is checked, and a text
// without a number reads as 0, so zero divisors give the IEEE infinities or NaN.
//
// Every formula uses pi = 3.141592 (six decimals, not the full constant), and the products
// are formed from the left, as the results are printed to six significant digits and the
// last digit can depend on it.
#pragma once
#include <array>
#include <span>
#include <string>
#include <vector>

#include "calc/combination.h"
#include "ui/dlgtemplate.h"

namespace ralvik {

inline constexpr double kCalcPi = 3.141592;

// One item of a unit list: the text shown and the factor that turns a number entered in
// this unit into the base unit (hertz, farad, henry, ohm).
struct UnitItem {
    const char* text;
    double factor;
};

// Lists of the pages, items in the order they are added. The texts are fixed (the language
// file does not change them) and are also the keys by which a calculation finds the factor.
extern const std::array<UnitItem, 3> kFrequencyUnits;    // list 1109: Hz, kHz, MHz
extern const std::array<UnitItem, 4> kCapacitanceUnits;  // list 1113 of page 5: F, uF, nF, pF
extern const std::array<UnitItem, 3> kInductanceUnits;   // list 1131 of page 7: H, uH, nH
extern const std::array<UnitItem, 2> kReactanceUnits;    // list 1149 of pages 10, 11: ohm, kilohm

// The factor of the selected item's text: exact, case-sensitive comparison; a text in no
// item (also the empty text of a list without a selection) gives 1.
double UnitFactor(std::span<const UnitItem> list, const std::string& selectedText);

// A power-of-ten radio button of pages 6 and 8: its control id and the factor it stores.
struct PowerRadio {
    int id;
    double factor;
};
using PowerRow = std::array<PowerRadio, 13>;
extern const PowerRow kFrequencyPowerRow;    // 10^0 .. 10^12, pages 6 and 8
extern const PowerRow kCapacitancePowerRow;  // 10^0 .. 10^-12, page 6
extern const PowerRow kInductancePowerRow;   // 10^0 .. 10^-12, page 8

enum class ReactanceKind {
    Capacitive,  // Xc = 1 / (2 pi f C)
    Inductive,   // XL = 2 pi f L
};

// X in ohms from the component (farads or henries) and the frequency (hertz).
double ReactanceOf(ReactanceKind kind, double component, double frequency);

// Text of static 1124 after a reactance calculation: " Ом".
extern const char* const kOhmLabel;

// Pages 6 and 8: the edit texts times the factors the radio rows stored last.
CalcOutcome CalcReactance(ReactanceKind kind, const std::string& componentText, double componentFactor,
                          const std::string& frequencyText, double frequencyFactor);
// Pages 5 and 7: the factors from the texts of the selected list items; every calculation
// starts again from factor 1.
CalcOutcome CalcReactanceWithUnits(ReactanceKind kind, const std::string& componentText,
                                   const std::string& componentUnit, const std::string& frequencyText,
                                   const std::string& frequencyUnit);

enum class ComponentKind {
    Inductance,   // page 10: L = X / (2 pi f)
    Capacitance,  // page 11: C = 1 / (2 pi X f)
};

// L in henries or C in farads from X in ohms and f in hertz.
double ComponentFromReactance(ComponentKind kind, double reactance, double frequency);

// The value as shown and the unit text of static 1124. The first unit step whose scaled value
// v*k reads as a positive 32-bit integer when truncated (1 <= v*k < 2^31) is taken; when none
// is, the value is shown times 10^12 with no unit (negative, zero, tiny, huge or not finite).
struct DisplayValue {
    double shown;
    std::string unit;
};
DisplayValue ChooseDisplayUnit(ComponentKind kind, double value);

// The value table of page 11: the E24 series of IEC 60063 in the decades from 1 to 10^5, 120
// ascending values from 1.0 to 91000, each the double nearest its decimal value.
std::vector<double> E24ValueTable();

// The E24 neighbours of v (a shown value, in the unit chosen for it) as edits 1152 and 1151
// print them: below the first value both are the first value; an exact table value stands
// for both; between two values the lower and the upper; above the last or not a number, both
// "n/a".
struct SeriesNeighbours {
    std::string min, max;
    friend bool operator==(const SeriesNeighbours&, const SeriesNeighbours&) = default;
};
SeriesNeighbours FindSeriesNeighbours(const std::vector<double>& table, double v);

// Name of the only value series of page 11 (list 1113).
extern const char* const kE24SeriesName;

// What a calculation of page 10 or 11 leaves in the page. Min and Max are set only when the
// series text is "E24"; otherwise the page keeps what the two edits showed.
struct ComponentOutcome {
    std::string result;  // edit 1150
    std::string unit;    // static 1124
    bool neighboursShown = false;
    SeriesNeighbours neighbours;  // edits 1152 (min) and 1151 (max)
};
ComponentOutcome CalcComponent(ComponentKind kind, const std::string& reactanceText, const std::string& reactanceUnit,
                               const std::string& frequencyText, const std::string& frequencyUnit,
                               const std::string& seriesText = "", const std::vector<double>* table = nullptr);

// Control ids of the six pages.
enum ReactanceControl {
    IDC_FREQUENCY_UNIT = 1109,
    IDC_CAPACITANCE_UNIT = 1113,  // page 5; on page 11 the same id is the value-series list
    IDC_SERIES_LIST = 1113,
    IDC_INDUCTANCE_UNIT = 1131,
    IDC_REACTANCE_UNIT = 1149,
    IDC_FREQUENCY_VALUE = 1128,
    IDC_CAPACITANCE_VALUE = 1129,
    IDC_INDUCTANCE_VALUE = 1130,
    IDC_REACTANCE_VALUE = 1148,
    IDC_VALUE_LABEL2 = 1042,  // frequency label or group box
    IDC_SERIES_LABEL = 1043,
    IDC_CAPACITANCE_GROUP = 1132,
    IDC_INDUCTANCE_GROUP = 1146,
    IDC_SERIES_MIN = 1152,
    IDC_SERIES_MAX = 1151,
};

// Templates 394 (page 5), 396 (6), 395 (7), 397 (8), 400 (10) and 401 (11), by page number;
// an empty template for any other number.
DialogTemplate ReactanceTemplate(int number);

}  // namespace ralvik
