#include "marking/capacitor_colour.h"

#include "platform/numfmt.h"

namespace ralvik {

using platform::CRect;

namespace {
// MarkingVariant values of the colour screens.
constexpr int kThree = 2, kFour = 4, kFive = 5, kSix = 6;
}  // namespace

CapScheme CapSchemeFor(int variant, int b) {
    switch (variant) {
    case kThree:
    case kSix: return b == 0 ? CapScheme::Band : CapScheme::None;
    case kFour:
        if (b >= 0 && b <= 3) return CapScheme::Band;
        if (b >= 4 && b <= 6) return CapScheme::E12Pair;
        return CapScheme::None;
    case kFive:
        if (b == 0) return CapScheme::Band;
        if (b == 1 || b == 2) return CapScheme::Combination;
        return CapScheme::None;
    default: return CapScheme::None;
    }
}

CapRole CapRoleAt(CapScheme scheme, int variant, int p) {
    switch (scheme) {
    case CapScheme::Band:
        switch (p) {
        case 0: return CapRole::Digit1;
        case 1: return CapRole::Digit2;
        case 2: return variant == kSix ? CapRole::Digit3 : CapRole::None;
        case 3: return CapRole::Multiplier;
        case 4: return variant == kThree ? CapRole::None : CapRole::Tolerance;
        case 5: return variant == kFive || variant == kSix ? CapRole::TcClass : CapRole::None;
        default: return CapRole::None;
        }
    case CapScheme::E12Pair:
        switch (p) {
        case 0: return CapRole::E12Value;
        case 3: return CapRole::Multiplier;
        case 4: return CapRole::Tolerance;
        case 6: return CapRole::Voltage;
        default: return CapRole::None;
        }
    case CapScheme::Combination:
        switch (p) {
        case 0: return CapRole::Colour1;
        case 1: return CapRole::Colour2;
        case 2: return CapRole::Colour3;
        case 4: return CapRole::Tolerance;
        case 6: return CapRole::Voltage;
        default: return CapRole::None;
        }
    case CapScheme::None: break;
    }
    return CapRole::None;
}

const char* CapTableName(CapScheme scheme) {
    switch (scheme) {
    case CapScheme::Band: return "Tabl_CG2.bmp";
    case CapScheme::E12Pair: return "Tabl_CG3.bmp";
    case CapScheme::Combination: return "Tabl_CG4.bmp";
    case CapScheme::None: break;
    }
    return "";
}

CRect CapActiveColumn(CapScheme scheme, int p) {
    // Value columns start under the table's group heading (y 75); tolerance, TC class and
    // voltage have no group heading and reach up to y 50.
    auto column = [](int index, int top) { return CRect(190 + 72 * index, top, 262 + 72 * index, 337); };
    switch (scheme) {
    case CapScheme::Band:
        switch (p) {
        case 0: case 1: case 2: case 3: return column(p, 75);
        case 4: case 5: return column(p, 50);
        default: return {};
        }
    case CapScheme::E12Pair:
        switch (p) {
        case 0: return column(0, 75);
        case 3: return column(1, 75);
        case 4: return column(2, 50);
        case 6: return column(3, 50);
        default: return {};
        }
    case CapScheme::Combination:
        switch (p) {
        case 0: case 1: case 2: return column(p, 75);
        case 4: return column(3, 50);
        case 6: return column(4, 50);
        default: return {};
        }
    case CapScheme::None: break;
    }
    return {};
}

CapBodyLayout CapLayoutFor(int variant, int b) {
    using S = CapMark::Shape;
    const CapMark none{};
    auto m = [](S s, int l, int t, int r, int bottom) { return CapMark{s, CRect(l, t, r, bottom), false}; };
    switch (variant) {
    case kThree:
        if (b == 0)
            return {{100, 340},
                    {m(S::Ellipse, 112, 369, 161, 377), m(S::Ellipse, 112, 379, 161, 388), none,
                     m(S::Ellipse, 112, 390, 161, 398)}};
        break;
    case kFour:
        switch (b) {
        case 0:
            return {{10, 370},
                    {m(S::Rect, 103, 374, 113, 416), m(S::Rect, 135, 378, 145, 411), none,
                     m(S::Rect, 155, 378, 165, 411), m(S::Rect, 175, 378, 185, 411)}};
        case 1:
            return {{100, 340},
                    {m(S::Ellipse, 112, 369, 161, 377), m(S::Ellipse, 112, 379, 161, 388), none,
                     m(S::Ellipse, 112, 390, 161, 398), m(S::Ellipse, 112, 400, 161, 408)}};
        case 2:
            return {{100, 340},
                    {m(S::Ellipse, 126, 381, 146, 400), m(S::Ellipse, 166, 381, 186, 400), none,
                     m(S::Ellipse, 126, 420, 146, 439), m(S::Ellipse, 166, 420, 186, 439)}};
        case 3:
            return {{100, 340},
                    {m(S::Ellipse, 110, 410, 128, 429), m(S::Ellipse, 110, 388, 128, 407), none,
                     m(S::Ellipse, 110, 366, 128, 385), m(S::Ellipse, 168, 370, 186, 389)}};
        case 4:
            return {{100, 340},
                    {m(S::Ellipse, 124, 364, 143, 383), none, none, m(S::Ellipse, 153, 356, 171, 375),
                     m(S::Ellipse, 174, 375, 193, 395), none, m(S::Ellipse, 173, 403, 191, 423)}};
        case 5:
            return {{100, 340},
                    {m(S::Round, 126, 368, 198, 381), none, none, m(S::Round, 121, 386, 205, 398),
                     m(S::Round, 121, 403, 205, 415), none, m(S::Round, 125, 420, 201, 433)}};
        case 6:
            return {{100, 340},
                    {m(S::Rect, 111, 365, 163, 374), none, none, m(S::Rect, 111, 385, 163, 394),
                     m(S::Rect, 111, 404, 163, 413), none, m(S::Rect, 111, 423, 163, 432)}};
        default: break;
        }
        break;
    case kFive:
        switch (b) {
        case 0:
            return {{10, 370},
                    {m(S::Rect, 103, 374, 111, 414), m(S::Rect, 135, 378, 143, 409), none,
                     m(S::Rect, 165, 378, 173, 409), m(S::Rect, 195, 378, 203, 409), m(S::Rect, 220, 374, 228, 414)}};
        case 1:
            return {{30, 340},
                    {m(S::Round, 53, 369, 128, 379), m(S::Round, 48, 383, 133, 393), m(S::Round, 48, 396, 133, 405),
                     none, m(S::Round, 48, 408, 133, 417), none, m(S::Round, 53, 421, 128, 431)}};
        case 2:
            return {{30, 340},
                    {CapMark{S::Round, CRect(32, 342, 166, 355), true}, m(S::Rect, 32, 355, 166, 372),
                     m(S::Rect, 32, 371, 166, 387), none, m(S::Rect, 32, 386, 166, 402), none,
                     m(S::Rect, 32, 401, 166, 417)}};
        default: break;
        }
        break;
    case kSix:
        if (b == 0)
            return {{10, 370},
                    {m(S::Rect, 103, 374, 111, 414), m(S::Rect, 135, 378, 143, 409), m(S::Rect, 155, 378, 163, 409),
                     m(S::Rect, 175, 378, 183, 409), m(S::Rect, 195, 378, 203, 409), m(S::Rect, 220, 374, 228, 414)}};
        break;
    default: break;
    }
    return {};
}

std::string CapacitanceText(double pf) {
    double shown = pf;
    const char* unit = " пФ";
    if (pf >= 1e9) {
        shown = pf / 1e12;
        unit = " Ф";
    } else if (pf >= 1e6) {
        shown = pf / 1e6;
        unit = " мкФ";
    } else if (pf >= 1000) {
        shown = pf / 1000;
        unit = " нФ";
    }
    return platform::FormatG(shown) + unit;
}

}  // namespace ralvik
