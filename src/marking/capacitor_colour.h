// Capacitor colour marking: which decoding scheme a body variant uses, the mark roles of each
// scheme, where the marks of every body picture lie, and the capacitance text shared by the
// colour, code and SMD screens.
#pragma once
#include <string>
#include <vector>

#include "platform/gdi.h"

namespace ralvik {

// How the marks of a body are read.
enum class CapScheme {
    None,         // a grid cell that decodes nothing
    Band,         // digits, multiplier, then by variant tolerance and ceramic TC class
    E12Pair,      // one mark for a two-digit E12 value, multiplier, tolerance, rated voltage
    Combination,  // three colours looked up whole, tolerance, rated voltage
};
CapScheme CapSchemeFor(int variant, int bodyVariant);

// What the mark at a position means in a scheme (positions a scheme skips are None).
enum class CapRole { None, Digit1, Digit2, Digit3, Multiplier, Tolerance, TcClass, E12Value, Voltage, Colour1, Colour2, Colour3 };
CapRole CapRoleAt(CapScheme scheme, int variant, int position);

// The colour-table picture of a scheme ("" for none).
const char* CapTableName(CapScheme scheme);

// The grey column behind the role being entered (empty rect where nothing is shaded).
platform::CRect CapActiveColumn(CapScheme scheme, int position);

// One mark of a body picture: its shape and rectangle (canvas pixels); the two-part top stripe
// of the flat ceramic body is a rounded rectangle with a plain rectangle over its lower half.
struct CapMark {
    enum Shape { Rect, Ellipse, Round } shape = Rect;
    platform::CRect rect;
    bool squareLowerHalf = false;  // the stripe's lower half is square: rect (l, t+6)-(r, b+1)
};
struct CapBodyLayout {
    platform::CPoint picture;         // where the marking picture is drawn
    std::vector<CapMark> marks;       // by mark position 0..6 (an empty rect: no mark there)
};
// The layout of a variant and body variant; marks is empty for a body without one.
CapBodyLayout CapLayoutFor(int variant, int bodyVariant);

// A capacitance in picofarads as "<%G number><unit>": below 1000 pF in pF, then nF, µF and,
// from 1e9 pF up, farads. Every unit begins with a blank.
std::string CapacitanceText(double picofarads);

}  // namespace ralvik
