// Coil calculators: a single-layer cylindrical coil (page 13) and a coil wound on a toroidal
// ferrite ring (page 14). Lengths are in millimetres, inductances in microhenries.
//
// The pages check nothing: an empty or non-numeric field reads as 0, and a division by zero or
// the root of a negative number prints as "%G" prints an infinity or a not-a-number.
#pragma once
#include <string>

#include "calc/pagebuttons.h"

namespace ralvik {

// Control ids of templates 408 and 409.
enum CoilControl {
    IDC_COIL_CORE = 1000,            // page 13: core check box
    IDC_COIL_MODE_INDUCTANCE = 1011, // both pages: mode 0
    IDC_COIL_MODE_TURNS = 1012,      // both pages: mode 1
    IDC_COIL_MODE_PERMEABILITY = 1013,  // page 14: mode 2
    IDC_COIL_RESULT = 1124,
    IDC_COIL_CALC = 1127,
    // Page 13.
    IDC_COIL_DIAMETER = 1160,
    IDC_COIL_LENGTH = 1162,
    IDC_COIL_PERMEABILITY = 1163,
    IDC_COIL_INPUT_LABEL = 1164,
    IDC_COIL_INPUT = 1125,
    IDC_COIL_RESULT_LABEL = 1165,
    IDC_COIL_WIRE_LABEL = 1166,
    IDC_COIL_WIRE = 1167,
    // Page 14.
    IDC_RING_OUTER = 1169,
    IDC_RING_INNER = 1170,
    IDC_RING_HEIGHT = 1168,
    IDC_RING_P = 1171,
    IDC_RING_Q = 1172,
    IDC_RING_P_LABEL = 1045,
    IDC_RING_Q_LABEL = 1046,
    IDC_RING_RESULT_LABEL = 1047,
};

// --- Page 13, single-layer coil ------------------------------------------------------------
// Wheeler's formula, L = D^2 n^2 / (18 D + 40 l) uH with D and l in inches, with its constants
// turned into millimetres as 457 and 1016 (457, not 457.2, as the page has always used); the
// permeability of a core multiplies it.

// Inductance (uH) of n turns on a former of diameter D (mm) over a winding length l (mm).
double SingleLayerInductance(double diameter, double length, double turns, double permeability);
// The same formula solved for the number of turns (not rounded to a whole turn).
double SingleLayerTurns(double diameter, double length, double inductance, double permeability);

enum class SingleLayerMode { Inductance = 0, TurnsAndWire = 1 };

// The texts of page 13's fields, as the calculate handler reads them.
struct SingleLayerFields {
    std::string diameter;      // edit 1160, mm
    std::string length;        // edit 1162, mm
    std::string permeability;  // edit 1163, read only while the core flag is on
    std::string input;         // edit 1125: number of turns (mode 0) or inductance, uH (mode 1)
};

// What a calculation writes: edit 1124 always, edit 1167 (wire diameter, mm) in mode 1 only.
struct SingleLayerOutcome {
    std::string result;
    bool hasWire = false;
    std::string wire;
};

SingleLayerOutcome CalcSingleLayerCoil(SingleLayerMode mode, bool core, const SingleLayerFields& fields);

// --- Page 14, coil on a ferrite ring --------------------------------------------------------
// L = mu N^2 h (d - b) / (2500 (d + b)) uH with d, b, h in mm: the toroid inductance
// 2e-4 mu N^2 h ln(d/b) uH with ln(d/b) replaced by 2 (d - b) / (d + b).

enum class RingMode { Inductance = 0, Turns = 1, Permeability = 2 };

struct RingFields {
    std::string outer;   // edit 1169: d, mm
    std::string inner;   // edit 1170: b, mm
    std::string height;  // edit 1168: h, mm
    std::string p;       // edit 1171: mu (mode 0), L in uH (modes 1 and 2)
    std::string q;       // edit 1172: N (modes 0 and 2), mu (mode 1)
};

double RingInductance(double outer, double inner, double height, double permeability, double turns);
double RingTurns(double outer, double inner, double height, double inductance, double permeability);
double RingPermeability(double outer, double inner, double height, double inductance, double turns);

// Text of edit 1124 after a calculation.
std::string CalcRingCoil(RingMode mode, const RingFields& fields);

// --- Templates and language keys --------------------------------------------------------------

inline constexpr const char* kSingleLayerSection = "DLG_CIL_ODN_KAT";
inline constexpr const char* kRingSection = "DLG_TOR_KAT_FER_KOL";

// Labels 1164, 1165, 1166 of page 13 per mode: language keys ("" for an empty label).
struct SingleLayerModeLabels {
    const char* input;
    const char* result;
    const char* wire;
};
SingleLayerModeLabels SingleLayerLabelsFor(SingleLayerMode mode);

// Labels 1045, 1046, 1047 of page 14 per mode: STATIC5_<mode>, STATIC6_<mode>, STATIC7_<mode>.
struct RingModeLabels {
    std::string p, q, result;
};
RingModeLabels RingLabelsFor(RingMode mode);

// Templates 408 and 409.
PageTemplate SingleLayerCoilTemplate();
PageTemplate RingCoilTemplate();

}  // namespace ralvik
