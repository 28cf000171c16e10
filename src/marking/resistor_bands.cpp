#include "marking/resistor_bands.h"

#include "marking/resistor_texts.h"
#include "platform/numfmt.h"

namespace ralvik {

using platform::CPoint;
using platform::CRect;

ScaledResistance ScaleResistance(double ohms) {
    ScaledResistance r{ohms, kUnitOhm};
    if (r.number >= 1000 && r.number < 1e6) {
        r.number /= 1000;
        r.unit = kUnitKiloOhm;
    }
    // The later tests see the value the earlier ones left: a value of 1e6 ohms and more is
    // still in ohms here, because the kilo-ohm step only takes values below 1e6.
    if (r.number >= 1e6 && r.number < 1e9) {
        r.number /= 1e6;
        r.unit = kUnitMegaOhm;
    }
    if (r.number >= 1e9) {
        r.number /= 1e9;
        r.unit = kUnitGigaOhm;
    }
    return r;
}

const char* BandUnitText(int unit) {
    switch (unit) {
    case kUnitKiloOhm: return " КОм,";
    case kUnitMegaOhm: return " МОм,";
    case kUnitGigaOhm: return " ГОм,";
    default: return " Ом,";
    }
}

const char* ChipUnitText(int unit) {
    switch (unit) {
    case kUnitKiloOhm: return " КОм";
    case kUnitMegaOhm: return " МОм";
    case kUnitGigaOhm: return " ГОм";
    default: return " Ом";
    }
}

int BandCount(int variant) {
    switch (variant) {
    case 2: return 3;
    case 4: return 4;
    case 5: return 5;
    case 6: return 6;
    default: return 0;
    }
}

BandRole BandRoleAt(int variant, int position) {
    const int bands = BandCount(variant);
    if (position < 0 || position >= bands) return BandRole::None;
    // Three and four bands: two digits; five and six bands: three digits.
    static constexpr BandRole kTwoDigits[] = {BandRole::Digit1, BandRole::Digit2, BandRole::Multiplier,
                                              BandRole::Tolerance};
    static constexpr BandRole kThreeDigits[] = {BandRole::Digit1,     BandRole::Digit2,    BandRole::Digit3,
                                                BandRole::Multiplier, BandRole::Tolerance, BandRole::Tcr};
    return bands <= 4 ? kTwoDigits[position] : kThreeDigits[position];
}

bool IsLastBand(int variant, int position) {
    const int bands = BandCount(variant);
    return bands > 0 && position == bands - 1;
}

std::string BandResistanceText(int variant, const std::array<double, 3>& digits, double multiplier,
                               const std::string& tolerance, const std::string& tcr) {
    const int bands = BandCount(variant);
    const double significand =
        bands >= 5 ? 100 * digits[0] + 10 * digits[1] + digits[2] : 10 * digits[0] + digits[1];
    const ScaledResistance r = ScaleResistance(significand * multiplier);
    std::string text = platform::FormatG(r.number) + BandUnitText(r.unit);
    switch (bands) {
    case 3: text += " (+/-20%)"; break;
    case 4:
    case 5: text += tolerance; break;
    case 6: text += tolerance + "," + tcr; break;
    default: break;
    }
    return text;
}

CPoint BandMarkingPictureOrigin(int standard) {
    return standard == 2 || standard == 3 ? CPoint{200, 350} : CPoint{10, 370};
}

namespace {

// Layout A: GOST/62 IEC three bands (the short body R_3).
const std::vector<CRect> kLayoutA = {{22, 372, 26, 404}, {30, 372, 36, 404}, {45, 372, 55, 404}};
// Layout B: GOST/62 IEC five bands on the small body (body variant 0, R_5A).
const std::vector<CRect> kLayoutB = {
    {31, 372, 36, 412}, {41, 372, 46, 412}, {51, 372, 56, 412}, {61, 372, 66, 412}, {71, 372, 81, 412}};
// Layout C: the large body (R_OTHER, R_MRS, R_NFR, R_SFR, R_VR): its first and last rings are
// taller because they sit on the caps.
const std::vector<CRect> kLayoutC = {{103, 374, 113, 416}, {135, 378, 145, 411}, {155, 378, 165, 411},
                                     {175, 378, 185, 411}, {195, 378, 205, 411}, {220, 374, 230, 416}};
// Layout D: CORNING GLASS WORK four bands and Panasonic (R_NS).
const std::vector<CRect> kLayoutD = {{300, 359, 305, 395}, {313, 361, 318, 394}, {326, 361, 331, 394},
                                     {339, 361, 344, 394}};
// Layout E: CORNING GLASS WORK three bands (R_NS, whose first place holds the white type ring).
const std::vector<CRect> kLayoutE = {{313, 361, 318, 394}, {326, 361, 331, 394}, {339, 361, 344, 394}};

std::vector<CRect> FirstRings(const std::vector<CRect>& layout, int count) {
    if (count > static_cast<int>(layout.size())) count = static_cast<int>(layout.size());
    return {layout.begin(), layout.begin() + count};
}

}  // namespace

std::vector<CRect> RingLayout(int standard, int variant, int bodyVariant) {
    const int bands = BandCount(variant);
    if (bands == 0) return {};
    switch (standard) {
    case 0:
        if (bands == 3) return FirstRings(kLayoutA, 3);
        if (bands == 5 && bodyVariant == 0) return FirstRings(kLayoutB, 5);
        return FirstRings(kLayoutC, bands);
    case 1: return bands >= 4 ? FirstRings(kLayoutC, bands) : std::vector<CRect>{};
    case 2:
        if (bands == 3) return FirstRings(kLayoutE, 3);
        if (bands == 4) return FirstRings(kLayoutD, 4);
        return {};
    case 3: return bands <= 4 ? FirstRings(kLayoutD, bands) : std::vector<CRect>{};
    default: return {};
    }
}

CRect ActiveBandShading(BandRole role) {
    switch (role) {
    case BandRole::Digit1: return {190, 75, 262, 337};
    case BandRole::Digit2: return {262, 75, 334, 337};
    case BandRole::Digit3: return {334, 75, 406, 337};
    case BandRole::Multiplier: return {406, 75, 478, 337};
    case BandRole::Tolerance: return {478, 50, 550, 337};
    case BandRole::Tcr: return {550, 50, 622, 337};
    default: return {};
    }
}

std::string PhilipsTypeLine(int variant, int bodyVariant) {
    using namespace resistor_texts;
    if (variant == 5) return kTypeLineMrs16;
    if (variant == 6) return kTypeLineMrs25;
    if (variant == 4 && bodyVariant >= 0 && bodyVariant < 4) return kTypeLinesFourBands[bodyVariant];
    return {};
}

Legend BandLegend(int standard, int variant, int bodyVariant) {
    using namespace resistor_texts;
    Legend legend;
    auto lines = [&legend](int x, int y, const char* const* texts, int count) {
        for (int i = 0; i < count; ++i) legend.texts.push_back({x, y, i, texts[i], nullptr});
    };
    // Panasonic: the ring beyond the value rings names the type; its leader runs to the right.
    const std::vector<CPoint> panasonicLeader = {{408, 400}, {408, 453}, {605, 453}};
    if (standard == 3 && variant == 2) {
        legend.rings.push_back({{406, 360, 411, 395}, 2});
        legend.leaders.push_back(panasonicLeader);
        lines(410, 400, kLegendPanasonic3, 3);
    } else if (standard == 3 && variant == 4 && bodyVariant == 0) {
        legend.rings.push_back({{406, 360, 411, 395}, 6});
        legend.leaders.push_back(panasonicLeader);
        for (int i = 0; i < 3; ++i) {
            static constexpr const char* kKeys[] = {"MP_PANASONIC_R_VID_0_1", "MP_PANASONIC_R_VID_0_2",
                                                    "MP_PANASONIC_R_VID_0_3"};
            legend.texts.push_back({410, 400, i, nullptr, kKeys[i]});
        }
    } else if (standard == 3 && variant == 4 && bodyVariant == 1) {
        legend.rings.push_back({{406, 360, 411, 395}, 11});
        legend.leaders.push_back(panasonicLeader);
        lines(410, 400, kLegendPanasonic4White, 3);
    } else if (standard == 2 && variant == 2 && bodyVariant == 0) {
        legend.rings.push_back({{292, 358, 300, 397}, 11});
        legend.leaders.push_back({{297, 400}, {297, 453}, {100, 453}});
        lines(50, 400, kLegendCorning3Body0, 3);
    } else if (standard == 2 && variant == 2 && bodyVariant == 1) {
        legend.rings.push_back({{295, 358, 300, 397}, 11});
        legend.rings.push_back({{375, 362, 384, 393}, 8});
        legend.leaders.push_back({{297, 400}, {297, 453}, {100, 453}});
        legend.leaders.push_back({{380, 400}, {380, 453}, {506, 453}});
        legend.texts.push_back({100, 420, 0, kLegendCorning3Body1Label, nullptr});
        lines(400, 400, kLegendCorning3Body1, 3);
    } else if (standard == 2 && variant == 4) {
        legend.rings.push_back({{397, 361, 402, 394}, 11});
        legend.leaders.push_back({{399, 397}, {399, 450}, {525, 450}});
        lines(410, 410, kLegendCorning4, 2);
    }
    return legend;
}

const char* BandVariantTitleKey(int variant) {
    switch (variant) {
    case 2: return "MARKING_3_X";
    case 4: return "MARKING_4_X";
    case 5: return "MARKING_5_I";
    case 6: return "MARKING_6_I";
    default: return "";
    }
}

}  // namespace ralvik
