// Mark places of the domestic diode and zener screens: which chosen colour fills which shape
// on the marking picture (canvas pixels, right and bottom edge excluded).
#pragma once
#include <vector>

#include "platform/gdi.h"

namespace ralvik {

struct DsvMark {
    enum class Shape { Rectangle, Ellipse };
    int position = 0;  // mark position whose chosen colour fills the shape
    Shape shape = Shape::Rectangle;
    platform::CRect rect;
};

// The marks of a diode (variant 0..2 = one..three marks) and body variant; empty where the
// screen shows neither marking picture nor marks.
std::vector<DsvMark> DiodeMarkLayout(int variant, int bodyVariant);
// The same for zener diodes of domestic marking (one or two marks).
std::vector<DsvMark> ZenerMarkLayout(int variant, int bodyVariant);

}  // namespace ralvik
