// Resistor colour bands: the role of every band, the result line, and the geometry of the
// band screens (ring layouts, shading of the band being entered, legends).
//
// Covers the four colour standards of resistors (GOST/62 IEC, Philips, CORNING GLASS WORK,
// Panasonic) with three to six bands (marking variants 2, 4, 5, 6). The code-marking screen and
// the chip-resistor screen share the unit steps below.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/gdi.h"

namespace ralvik {

// --- units of the result lines -------------------------------------------------------------

enum ResistanceUnit : int { kUnitOhm = 0, kUnitKiloOhm = 1, kUnitMegaOhm = 2, kUnitGigaOhm = 3 };

struct ScaledResistance {
    double number = 0;  // the value in its unit
    int unit = kUnitOhm;
};

// The unit steps of every resistor result: below 1000 ohms, below 1e6 (divided by 1000), below
// 1e9 (divided by 1e6), else divided by 1e9. Each step divides the value the step before left,
// so the number is exactly what a chain of divisions gives.
ScaledResistance ScaleResistance(double ohms);

// " Ом,", " КОм,", " МОм,", " ГОм," (colour bands and code marking: the tolerance follows).
const char* BandUnitText(int unit);
// " Ом", " КОм", " МОм", " ГОм" (chip resistors: nothing follows).
const char* ChipUnitText(int unit);

// --- bands ----------------------------------------------------------------------------------

enum class BandRole { None, Digit1, Digit2, Digit3, Multiplier, Tolerance, Tcr };

// 3, 4, 5 or 6 for the band variants 2, 4, 5, 6; 0 for any other variant.
int BandCount(int variant);
// The role of the band at mark position 0..5 of a band variant; None outside.
BandRole BandRoleAt(int variant, int position);
// True for the role of the last band: its commit formats the result and completes the entry.
bool IsLastBand(int variant, int position);

// The result text of a complete band marking. digits are the significant digits (two for three
// and four bands, three for five and six), multiplier the multiplier band's factor.
// Three bands end in " (+/-20%)"; four and five bands in the tolerance text; six bands in the
// tolerance text, "," and the TCR text.
std::string BandResistanceText(int variant, const std::array<double, 3>& digits, double multiplier,
                               const std::string& tolerance, const std::string& tcr);

// --- the band screens -----------------------------------------------------------------------

// Where the marking picture of a band screen stands: (10, 370) for GOST/62 IEC and Philips,
// (200, 350) for CORNING GLASS WORK and Panasonic.
platform::CPoint BandMarkingPictureOrigin(int standard);

// The ring rectangles of a screen, ring n (0-based) showing the colour of mark position n; as many
// rings as the variant has bands. Empty for a combination without a picture.
std::vector<platform::CRect> RingLayout(int standard, int variant, int bodyVariant);

// The value column shaded grey while its band is being entered (empty rectangle for None).
platform::CRect ActiveBandShading(BandRole role);

// The open box of the band palette (x 118..190, y 109..337: a point on the border is outside).
inline constexpr platform::CRect kBandPaletteBox{118, 109, 190, 337};

// The type line of the Philips screens (the grey strip below the caption), "" where none.
std::string PhilipsTypeLine(int variant, int bodyVariant);

// One legend of a band screen: a ring painted in a colour that names a type, a black leader line,
// and text lines. Coordinates are canvas pixels; a text's y is base + lineIndex * lineHeight.
struct LegendRing {
    platform::CRect rect;
    int colour = 0;  // rgb_rez index
};
struct LegendText {
    int x = 0;
    int y = 0;
    int lineIndex = 0;  // multiples of the canvas line height added to y
    const char* text = nullptr;           // a fixed text, or
    const char* languageKey = nullptr;    // a MESSAGES_PROGRAM key of the view's texts
};
struct Legend {
    std::vector<LegendRing> rings;
    std::vector<std::vector<platform::CPoint>> leaders;
    std::vector<LegendText> texts;
};
// The legend of a screen (no rings and no texts where the screen has none).
Legend BandLegend(int standard, int variant, int bodyVariant);

// The title key of a band variant (MARKING_3_X, MARKING_4_X, MARKING_5_I, MARKING_6_I), "" else.
const char* BandVariantTitleKey(int variant);

}  // namespace ralvik
