#include "calc/coil.h"

#include <cmath>

#include "ui/numberfield.h"
#include "calc/combination.h"

namespace ralvik {

// Every product and sum below is formed in the order written, left to right: the results are
// exact double arithmetic and a reordering would change the last printed digit.

double SingleLayerInductance(double diameter, double length, double turns, double permeability) {
    const double numerator = diameter * diameter * turns * turns * permeability;
    const double denominator = 457 * diameter + 1016 * length;
    return numerator / denominator;
}

double SingleLayerTurns(double diameter, double length, double inductance, double permeability) {
    const double argument = (457 * diameter + 1016 * length) * inductance / permeability;
    return std::sqrt(argument) * (1 / diameter);
}

SingleLayerOutcome CalcSingleLayerCoil(SingleLayerMode mode, bool core, const SingleLayerFields& fields) {
    const double diameter = ReadNumberField(fields.diameter);
    const double length = ReadNumberField(fields.length);
    // Without a core the winding sits in air.
    const double permeability = core ? ReadNumberField(fields.permeability) : 1.0;
    const double x = ReadNumberField(fields.input);
    SingleLayerOutcome out;
    if (mode == SingleLayerMode::Inductance) {
        out.result = FormatCalcResult(SingleLayerInductance(diameter, length, x, permeability));
        return out;
    }
    const double turns = SingleLayerTurns(diameter, length, x, permeability);
    out.result = FormatCalcResult(turns);
    // A close-wound single layer: the wire diameter is the winding pitch.
    out.hasWire = true;
    out.wire = FormatCalcResult(length / turns);
    return out;
}

double RingInductance(double outer, double inner, double height, double permeability, double turns) {
    return turns * turns * permeability * height * (outer - inner) / ((outer + inner) * 2500);
}

double RingTurns(double outer, double inner, double height, double inductance, double permeability) {
    return 50 * std::sqrt((outer + inner) * inductance / (permeability * height * (outer - inner)));
}

double RingPermeability(double outer, double inner, double height, double inductance, double turns) {
    return 2500 * inductance * (outer + inner) / (turns * turns * height * (outer - inner));
}

std::string CalcRingCoil(RingMode mode, const RingFields& fields) {
    // Read in the page's order: d, b, h, then the two mode inputs.
    const double d = ReadNumberField(fields.outer);
    const double b = ReadNumberField(fields.inner);
    const double h = ReadNumberField(fields.height);
    const double p = ReadNumberField(fields.p);
    const double q = ReadNumberField(fields.q);
    double rezult = 0;
    switch (mode) {
    case RingMode::Inductance: rezult = RingInductance(d, b, h, p, q); break;
    case RingMode::Turns: rezult = RingTurns(d, b, h, p, q); break;
    case RingMode::Permeability: rezult = RingPermeability(d, b, h, p, q); break;
    }
    return FormatCalcResult(rezult);
}

SingleLayerModeLabels SingleLayerLabelsFor(SingleLayerMode mode) {
    if (mode == SingleLayerMode::TurnsAndWire) return {"PEREMEN_2", "PEREMEN_REZULT_2", "PEREMEN_REZULT1_2"};
    return {"PEREMEN", "PEREMEN_REZULT", ""};
}

RingModeLabels RingLabelsFor(RingMode mode) {
    const std::string n = std::to_string(static_cast<int>(mode));
    return {"STATIC5_" + n, "STATIC6_" + n, "STATIC7_" + n};
}

PageTemplate SingleLayerCoilTemplate() {
    PageTemplate t;
    t.dialog.id = 408;
    t.dialog.width = 444;
    t.dialog.height = 241;
    t.dialog.hasCaption = false;
    using K = ControlKind;
    using B = ButtonControlKind;
    t.dialog.controls = {
        {1041, K::Static, "Внутренний диаметр катушки (диаметр каракаса), мм", 16, 87, 210, 8},
        {1160, K::Edit, "", 240, 85, 40, 14},
        {1042, K::Static, "Длина катушки, мм", 16, 109, 76, 8},
        {1162, K::Edit, "", 104, 105, 40, 14},
        {1044, K::Static, "Значение магнитной проницаемости", 21, 166, 132, 8},
        {1163, K::Edit, "", 157, 163, 40, 14},
        {1127, K::Button, "Расчет", 15, 212, 192, 14},
        {1164, K::Static, "Static", 16, 193, 131, 12},
        {1125, K::Edit, "", 157, 191, 40, 14},
        {1165, K::Static, "Static", 223, 194, 136, 8},
        {1124, K::ReadOnlyEdit, "", 379, 191, 40, 14},
        {1166, K::Static, "Static", 223, 217, 136, 8},
        {1167, K::ReadOnlyEdit, "", 379, 212, 40, 14},
    };
    t.buttons = {
        {1000, B::CheckBox, "Имеется", 21, 146, 52, 10, false},
        {1043, B::GroupBox, "Ферромагнитный сердечник", 15, 129, 195, 55, false},
        {1045, B::GroupBox, "Требуется определить", 221, 129, 200, 55, false},
        {1011, B::Radio, "Индуктивность", 233, 145, 80, 10, true},
        {1012, B::Radio, "Число витков и диаметр провода", 233, 166, 172, 10, false},
    };
    // Every edit, the push button and the check box, in template order.
    t.tabStops = {IDC_COIL_DIAMETER, IDC_COIL_LENGTH, IDC_COIL_CORE, IDC_COIL_PERMEABILITY,
                  IDC_COIL_CALC, IDC_COIL_INPUT, IDC_COIL_RESULT, IDC_COIL_WIRE};
    return t;
}

PageTemplate RingCoilTemplate() {
    PageTemplate t;
    t.dialog.id = 409;
    t.dialog.width = 444;
    t.dialog.height = 228;
    t.dialog.hasCaption = false;
    using K = ControlKind;
    using B = ButtonControlKind;
    t.dialog.controls = {
        {-1, K::Picture, "", 14, 80, 112, 82, 410},
        {1041, K::Static, "Наружный диамтр - d, мм", 142, 83, 102, 8},
        {1042, K::Static, "Внутренний диамтр - b, мм", 142, 102, 101, 8},
        {1043, K::Static, "Высота - h, мм", 142, 121, 104, 8},
        {1169, K::Edit, "", 257, 82, 40, 14},
        {1170, K::Edit, "", 257, 103, 40, 14},
        {1168, K::Edit, "", 257, 124, 40, 14},
        {1045, K::Static, "Static", 21, 180, 139, 8},
        {1171, K::Edit, "", 173, 177, 40, 14},
        {1046, K::Static, "Static", 21, 200, 139, 8},
        {1172, K::Edit, "", 173, 198, 40, 14},
        {1127, K::Button, "Расчет", 232, 170, 191, 14},
        {1047, K::Static, "Static", 233, 198, 138, 8},
        {1124, K::ReadOnlyEdit, "", 383, 194, 40, 14},
    };
    t.buttons = {
        {1044, B::GroupBox, "Требуется определить", 311, 79, 119, 75, false},
        {1011, B::Radio, "Индуктивность", 319, 98, 69, 10, true},
        {1012, B::Radio, "Число витков", 319, 116, 62, 10, false},
        {1013, B::Radio, "Магнитную проницаемость", 319, 134, 108, 10, false},
    };
    t.tabStops = {IDC_RING_OUTER, IDC_RING_INNER, IDC_RING_HEIGHT, IDC_RING_P, IDC_RING_Q,
                  IDC_COIL_CALC, IDC_COIL_RESULT};
    return t;
}

}  // namespace ralvik
