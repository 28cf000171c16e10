// The body shapes and lacquer colours of the resistor pictures, shared by the full-size marking
// pictures and the small drawings of the variant strips and the dialog header.
//
// The shapes are laid out in the marking picture's own pixels. The screens draw the pictures
// at fixed anchors and paint the rings as rectangles (canvas pixels, right and bottom edge
// excluded, one pixel less with the null pen):
//   R_3      at (10, 370): rings x 22..24, 30..34, 45..53, y 372..402
//   R_5A     at (10, 370): rings x 31..34, 41..44, 51..54, 61..64, 71..79, y 372..410
//   R_OTHER, R_MRS, R_NFR, R_SFR, R_VR at (10, 370), R_OTHER also at (10, 420) for the code:
//            ring 1 x 103..111 and ring 6 x 220..228 on the end caps, y 374..414;
//            rings 2 to 5 x 135..143, 155..163, 175..183, 195..203 on the body, y 378..409
//   R_NS     at (200, 350): rings x 300..303 (cap, y 359..393) and 313..316, 326..329,
//            339..342 (body, y 361..392); marker rings x 292..298 and 406..409 on the caps,
//            375..382 and 397..400 on the body
// so every ring lies inside the outline, and where a ring spans the body's height it ends on
// the outline's top and bottom rows.
#pragma once
#include "art.h"

namespace rpics {

// Dog-bone body with tall end caps: the caps' inside is rows 4..44, the body's rows 8..39.
AxialProfile CappedProfile();
constexpr int kCappedLeadTop = 23;  // lead rows 23..25
constexpr int kCappedWidth = 314;
constexpr int kCappedHeight = 50;

// Small cylinder of the three-band picture: inside rows 2..32, x 4..53.
AxialProfile SmallProfile();
// Cylinder of the five-band picture: inside rows 2..40, x 12..79.
AxialProfile FiveBandProfile();
// Body with end caps of the CORNING GLASS WORK and Panasonic picture: caps' inside rows 8..45,
// body's rows 11..42.
AxialProfile NsProfile();
constexpr int kNsLeadTop = 25;
constexpr int kNsWidth = 304;
constexpr int kNsHeight = 50;

// Lacquers.
BodyStyle BeigeBody();       // R_3, R_OTHER (general purpose, Philips PRO1/2)
BodyStyle GostPrecisionBody();  // R_5A
BodyStyle MrsBody();         // R_MRS (metal film precision)
BodyStyle NfrBody();         // R_NFR (fusible)
BodyStyle SfrBody();         // R_SFR (general purpose)
BodyStyle VrBody();          // R_VR (high ohmic, high voltage)
BodyStyle NsBody();          // R_NS

// Ring places of the full-size pictures (picture pixels, left edge and width), for the small
// drawings that show sample rings in the same places.
struct RingPlace {
    double left;
    double width;
};
extern const RingPlace kCappedRings[6];
extern const RingPlace kFiveBandRings[5];
extern const RingPlace kNsRingsD[4];     // four-ring layout, the first on the left cap
extern const RingPlace kNsMarkerLeft;    // white marker ring on the left cap
extern const RingPlace kNsMarkerRight;   // marker ring on the right cap
extern const RingPlace kNsMarkerBlue;    // light blue marker on the body

}  // namespace rpics
