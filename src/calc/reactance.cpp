#include "calc/reactance.h"

#include <cmath>

#include "ui/numberfield.h"
#include "platform/valueseries.h"

namespace ralvik {

const std::array<UnitItem, 3> kFrequencyUnits = {{
    {"Герц", 1}, {"Килогерц", 1e3}, {"Мегагерц", 1e6},
}};
// No millifarad and no millihenry: nobody picks a capacitor or a coil in those.
const std::array<UnitItem, 4> kCapacitanceUnits = {{
    {"Фарад", 1}, {"МикроФарад", 1e-6}, {"НаноФарад", 1e-9}, {"ПикоФарад", 1e-12},
}};
const std::array<UnitItem, 3> kInductanceUnits = {{
    {"Генри", 1}, {"МикроГенри", 1e-6}, {"НаноГенри", 1e-9},
}};
const std::array<UnitItem, 2> kReactanceUnits = {{
    {"Ом", 1}, {"кОм", 1e3},
}};

// The ids of a row are not consecutive. Each factor is its own decimal constant: ten times the
// previous factor, computed, would not always be the double nearest 10^-k.
const PowerRow kFrequencyPowerRow = {{
    {1011, 1}, {1012, 1e1}, {1013, 1e2}, {1014, 1e3}, {1083, 1e4}, {1084, 1e5}, {1085, 1e6},
    {1086, 1e7}, {1087, 1e8}, {1088, 1e9}, {1101, 1e10}, {1092, 1e11}, {1093, 1e12},
}};
const PowerRow kCapacitancePowerRow = {{
    {1015, 1}, {1016, 1e-1}, {1017, 1e-2}, {1018, 1e-3}, {1089, 1e-4}, {1090, 1e-5}, {1091, 1e-6},
    {1094, 1e-7}, {1095, 1e-8}, {1096, 1e-9}, {1102, 1e-10}, {1097, 1e-11}, {1098, 1e-12},
}};
const PowerRow kInductancePowerRow = {{
    {1133, 1}, {1134, 1e-1}, {1135, 1e-2}, {1136, 1e-3}, {1137, 1e-4}, {1138, 1e-5}, {1139, 1e-6},
    {1140, 1e-7}, {1141, 1e-8}, {1142, 1e-9}, {1143, 1e-10}, {1144, 1e-11}, {1145, 1e-12},
}};

const char* const kOhmLabel = " Ом";
const char* const kE24SeriesName = "E24";

namespace {

struct UnitStep {
    double factor;
    const char* unit;
};
constexpr std::array<UnitStep, 4> kInductanceSteps = {{
    {1e3, " миллигенри (мГн)"},
    {1e6, " микрогенри (мкГн)"},
    {1e9, " наногенри (нГн)"},
    {1e12, " пикогенри (пГн)"},
}};
constexpr std::array<UnitStep, 3> kCapacitanceSteps = {{
    {1e6, " микрофарад (мкФ)"},
    {1e9, " нанофарад (нФ)"},
    {1e12, " пикофарад (пФ)"},
}};

// Whether v, truncated toward zero to a 32-bit signed integer, is positive. Written as a range
// test, since converting a value out of the integer's range is undefined in C++.
bool TruncatesToPositiveInt32(double v) { return v >= 1.0 && v < 2147483648.0; }

}  // namespace

double UnitFactor(std::span<const UnitItem> list, const std::string& selectedText) {
    for (const UnitItem& item : list)
        if (selectedText == item.text) return item.factor;
    return 1;
}

double ReactanceOf(ReactanceKind kind, double component, double frequency) {
    const double twoPi = 2 * kCalcPi;
    if (kind == ReactanceKind::Inductive) return twoPi * frequency * component;
    return 1 / (twoPi * frequency * component);
}

CalcOutcome CalcReactance(ReactanceKind kind, const std::string& componentText, double componentFactor,
                          const std::string& frequencyText, double frequencyFactor) {
    const double component = ReadNumberField(componentText) * componentFactor;
    const double frequency = ReadNumberField(frequencyText) * frequencyFactor;
    return {FormatCalcResult(ReactanceOf(kind, component, frequency)), kOhmLabel};
}

CalcOutcome CalcReactanceWithUnits(ReactanceKind kind, const std::string& componentText,
                                   const std::string& componentUnit, const std::string& frequencyText,
                                   const std::string& frequencyUnit) {
    const double frequencyFactor = UnitFactor(kFrequencyUnits, frequencyUnit);
    const double componentFactor = kind == ReactanceKind::Capacitive ? UnitFactor(kCapacitanceUnits, componentUnit)
                                                                     : UnitFactor(kInductanceUnits, componentUnit);
    return CalcReactance(kind, componentText, componentFactor, frequencyText, frequencyFactor);
}

double ComponentFromReactance(ComponentKind kind, double reactance, double frequency) {
    // From X = 2 pi f L and X = 1 / (2 pi f C).
    const double twoPi = 2.0 * kCalcPi;
    if (kind == ComponentKind::Inductance) return reactance / (twoPi * frequency);
    return 1 / (twoPi * reactance * frequency);
}

DisplayValue ChooseDisplayUnit(ComponentKind kind, double value) {
    const std::span<const UnitStep> steps = kind == ComponentKind::Inductance
                                                ? std::span<const UnitStep>(kInductanceSteps)
                                                : std::span<const UnitStep>(kCapacitanceSteps);
    for (const UnitStep& step : steps) {
        const double scaled = value * step.factor;
        if (TruncatesToPositiveInt32(scaled)) return {scaled, step.unit};
    }
    return {value * 1e12, ""};
}

std::vector<double> E24ValueTable() {
    // Series(24) gives the members as three figures (100 .. 910): the decade d value is
    // member * 10^d / 100, one correctly rounded division, so 1.1 is the double nearest 1.1.
    const std::vector<int> members = Series(24);
    std::vector<double> table;
    table.reserve(members.size() * 5);
    long long decade = 1;
    for (int d = 0; d < 5; ++d, decade *= 10)
        for (int member : members) table.push_back(static_cast<double>(member * decade) / 100.0);
    return table;
}

SeriesNeighbours FindSeriesNeighbours(const std::vector<double>& table, double v) {
    const std::string na = "n/a";
    if (table.empty()) return {na, na};
    if (v < table.front()) {
        const std::string first = FormatCalcResult(table.front());
        return {first, first};
    }
    for (std::size_t k = 0; k < table.size(); ++k) {
        if (v == table[k]) {
            const std::string same = FormatCalcResult(table[k]);
            return {same, same};
        }
        if (k + 1 < table.size() && table[k] < v && v < table[k + 1])
            return {FormatCalcResult(table[k]), FormatCalcResult(table[k + 1])};
    }
    return {na, na};
}

ComponentOutcome CalcComponent(ComponentKind kind, const std::string& reactanceText, const std::string& reactanceUnit,
                               const std::string& frequencyText, const std::string& frequencyUnit,
                               const std::string& seriesText, const std::vector<double>* table) {
    const double frequencyFactor = UnitFactor(kFrequencyUnits, frequencyUnit);
    const double reactanceFactor = UnitFactor(kReactanceUnits, reactanceUnit);
    const double reactance = ReadNumberField(reactanceText) * reactanceFactor;
    const double frequency = ReadNumberField(frequencyText) * frequencyFactor;
    const DisplayValue shown = ChooseDisplayUnit(kind, ComponentFromReactance(kind, reactance, frequency));
    ComponentOutcome out;
    out.result = FormatCalcResult(shown.shown);
    out.unit = shown.unit;
    if (kind == ComponentKind::Capacitance && table && seriesText == kE24SeriesName) {
        // The neighbours of the number shown, in its own unit: 4.5 nF and 4.5 uF both lie
        // between 4.3 and 4.7.
        out.neighboursShown = true;
        out.neighbours = FindSeriesNeighbours(*table, shown.shown);
    }
    return out;
}

namespace {

constexpr const char* kCalcCaption = "Расчет";
using K = ControlKind;

DialogTemplate ListPageTemplate(bool capacitive) {
    DialogTemplate t;
    t.id = capacitive ? 394 : 395;
    t.width = 444;
    t.height = 180;
    t.hasCaption = false;
    if (capacitive) {
        t.controls = {
            {-1, K::Static, "Емкость", 18, 93, 70, 8},
            {IDC_VALUE_LABEL2, K::Static, "Частота", 18, 121, 70, 8},
            {IDC_CAPACITANCE_VALUE, K::Edit, "", 121, 89, 100, 14},
            {IDC_FREQUENCY_VALUE, K::Edit, "", 121, 115, 100, 14},
            {IDC_CAPACITANCE_UNIT, K::ComboBox, "", 247, 90, 100, 70},
            {IDC_FREQUENCY_UNIT, K::ComboBox, "", 247, 116, 100, 49},
            {IDC_CALC_FAMILY, K::Button, kCalcCaption, 16, 146, 75, 14},
            {IDC_RESULT_LABEL, K::Static, "Static", 225, 148, 105, 8},
            {-1, K::Static, "XC =", 101, 148, 17, 8},
            {IDC_RESULT_VALUE, K::ReadOnlyEdit, "", 121, 145, 100, 14},
        };
    } else {
        t.controls = {
            {-1, K::Static, "Индуктивность", 20, 94, 70, 8},
            {IDC_VALUE_LABEL2, K::Static, "Частота", 20, 122, 70, 8},
            {IDC_INDUCTANCE_VALUE, K::Edit, "", 121, 89, 100, 14},
            {IDC_FREQUENCY_VALUE, K::Edit, "", 121, 115, 100, 14},
            {IDC_INDUCTANCE_UNIT, K::ComboBox, "", 247, 90, 100, 70},
            {IDC_FREQUENCY_UNIT, K::ComboBox, "", 247, 116, 100, 49},
            {IDC_CALC_FAMILY, K::Button, kCalcCaption, 17, 146, 75, 14},
            {IDC_RESULT_LABEL, K::Static, "Static", 226, 148, 112, 8},
            {-1, K::Static, "XL =", 100, 148, 16, 8},
            {IDC_RESULT_VALUE, K::ReadOnlyEdit, "", 121, 146, 100, 14},
        };
    }
    return t;
}

// One power-of-ten row: 13 radios "1", "10", .. "10" at y, then the 12 exponents above them.
void AddPowerRow(std::vector<ControlTemplate>& controls, const PowerRow& row, int radioY, int firstX,
                 int exponentY, const std::array<int, 12>& exponentX, bool negative) {
    for (std::size_t k = 0; k < row.size(); ++k) {
        ControlTemplate radio{row[k].id, K::RadioButton, k == 0 ? "1" : "10", 0, radioY, 0, 10};
        radio.x = k == 0 ? firstX : firstX + 26 + 30 * (static_cast<int>(k) - 1);
        radio.w = k == 0 ? 20 : 24;
        radio.group = k == 0;
        controls.push_back(radio);
    }
    for (std::size_t k = 0; k < exponentX.size(); ++k) {
        const int power = static_cast<int>(k) + 1;
        const int w = power < 10 ? 8 : (negative ? 12 : 9);
        std::string text = std::to_string(power);
        if (negative) text.insert(text.begin(), '-');
        controls.push_back({-1, K::Static, text, exponentX[k], exponentY, w, 8});
    }
}

DialogTemplate PowerPageTemplate(bool capacitive) {
    DialogTemplate t;
    t.id = capacitive ? 396 : 397;
    t.width = 444;
    t.height = 257;
    t.hasCaption = false;
    auto& c = t.controls;
    c.push_back({capacitive ? IDC_CAPACITANCE_GROUP : IDC_INDUCTANCE_GROUP, K::GroupBox,
                 capacitive ? "Емкость" : "Индуктивность", 17, 78, 410, 68});
    c.push_back({capacitive ? IDC_CAPACITANCE_VALUE : IDC_INDUCTANCE_VALUE, K::Edit, "", 28, 94, 60, 14});
    AddPowerRow(c, capacitive ? kCapacitancePowerRow : kInductancePowerRow, 127, 28, 114,
                {71, 100, 130, 160, 191, 221, 251, 281, 312, 341, 371, 401}, true);
    c.push_back({IDC_VALUE_LABEL2, K::GroupBox, "Частота", 17, 150, 410, 68});
    c.push_back({IDC_FREQUENCY_VALUE, K::Edit, "", 28, 166, 60, 14});
    AddPowerRow(c, kFrequencyPowerRow, 199, 27, 186, {70, 99, 129, 159, 190, 220, 250, 280, 311, 340, 370, 400},
                false);
    c.push_back({IDC_CALC_SECOND_ELEMENT, K::Button, kCalcCaption, 19, 228, 50, 14});
    c.push_back({-1, K::Static, capacitive ? "XC =" : "XL =", 74, 230, capacitive ? 17 : 16, 8});
    c.push_back({IDC_RESULT_VALUE, K::ReadOnlyEdit, "", 100, capacitive ? 227 : 228, 71, 14});
    if (capacitive)
        c.push_back({IDC_RESULT_LABEL, K::Static, "Static", 187, 231, 51, 8});
    else
        c.push_back({IDC_RESULT_LABEL, K::Static, "Static", 187, 232, 48, 8});
    return t;
}

DialogTemplate ComponentPageTemplate(bool capacitance) {
    DialogTemplate t;
    t.id = capacitance ? 401 : 400;
    t.width = 444;
    t.height = capacitance ? 190 : 180;
    t.hasCaption = false;
    const int labelX = capacitance ? 17 : 18;
    t.controls = {
        {-1, K::Static, "Реактивное сопротивление", labelX, 92, 105, 8},
        {IDC_VALUE_LABEL2, K::Static, "Частота", labelX, 121, 70, 8},
        {IDC_REACTANCE_VALUE, K::Edit, "", 131, 90, 100, 14},
        {IDC_FREQUENCY_VALUE, K::Edit, "", 131, 116, 100, 14},
        {IDC_REACTANCE_UNIT, K::ComboBox, "", 247, 90, 100, 70},
        {IDC_FREQUENCY_UNIT, K::ComboBox, "", 247, 116, 100, 49},
        {IDC_CALC_FAMILY, K::Button, kCalcCaption, labelX, 143, 75, 14},
    };
    if (!capacitance) {
        t.controls.push_back({IDC_RESULT_LABEL, K::Static, "Static", 235, 146, 113, 8});
        t.controls.push_back({IDC_RESULT_VALUE, K::ReadOnlyEdit, "", 131, 143, 100, 14});
        t.controls.push_back({-1, K::Static, "L = ", 111, 146, 14, 8});
        return t;
    }
    const std::vector<ControlTemplate> rest = {
        {IDC_RESULT_LABEL, K::Static, "Static", 237, 146, 96, 8},
        {IDC_RESULT_VALUE, K::ReadOnlyEdit, "", 131, 143, 100, 14},
        {-1, K::Static, "C = ", 111, 146, 15, 8},
        {IDC_SERIES_LABEL, K::Static, "Выбранное значение из ряда", 111, 164, 100, 8},
        {IDC_SERIES_LIST, K::ComboBox, "", 231, 162, 48, 30},
        {-1, K::Static, "Min", 286, 164, 12, 8},
        {IDC_SERIES_MIN, K::ReadOnlyEdit, "", 303, 160, 40, 14},
        {-1, K::Static, "Max", 348, 163, 14, 8},
        {IDC_SERIES_MAX, K::ReadOnlyEdit, "", 367, 160, 40, 14},
    };
    t.controls.insert(t.controls.end(), rest.begin(), rest.end());
    return t;
}

}  // namespace

DialogTemplate ReactanceTemplate(int number) {
    switch (number) {
    case 5: return ListPageTemplate(true);
    case 6: return PowerPageTemplate(true);
    case 7: return ListPageTemplate(false);
    case 8: return PowerPageTemplate(false);
    case 10: return ComponentPageTemplate(false);
    case 11: return ComponentPageTemplate(true);
    default: return {};
    }
}

}  // namespace ralvik
