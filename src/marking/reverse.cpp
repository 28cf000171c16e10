#include "marking/reverse.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "ui/numberfield.h"
#include "platform/notices.h"
#include "platform/numfmt.h"
#include "platform/text.h"

namespace ralvik {
namespace {

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

// The tolerance and TCR lists and their band colours (rgb_rez indexes).
struct TextColour {
    const char* text;
    int colour;
};
constexpr TextColour kTolerances[] = {
    {"+/- 10 %", 0}, {"+/- 5 %", 1},    {"+/- 1 %", 3},   {"+/- 2 %", 4},
    {"+/- 0,5 %", 7}, {"+/- 0,25 %", 8}, {"+/- 0,1 %", 9}, {"+/- 0,05 %", 10},
};
constexpr TextColour kTcrs[] = {
    {"100 ppm/С*", 3}, {"50 ppm/С*", 4}, {"15 ppm/С*", 5}, {"25 ppm/С*", 6},
    {"10 ppm/С*", 8},  {"5 ppm/С*", 9},  {"1 ppm/С*", 11},
};

int Lookup(const TextColour* table, std::size_t count, const std::string& text) {
    // The lists write decimals with a comma; a typed point means the same.
    std::string wanted = Trim(text);
    for (std::size_t i = 0; i < count; ++i) {
        std::string item = table[i].text;
        if (CommaToPoint(item) == CommaToPoint(wanted)) return table[i].colour;
    }
    return -1;
}

}  // namespace

int ReverseBandCount(int variant) {
    switch (variant) {
    case 2: return 3;
    case 4: return 4;
    case 5: return 5;
    case 6: return 6;
    default: return 0;
    }
}

bool ReadReverseValue(const std::string& text, double& value) {
    const std::string s = CommaToPoint(Trim(text));
    if (s.empty()) return false;
    const char* begin = s.data();
    const char* end = s.data() + s.size();
    if (*begin == '+') ++begin;  // from_chars takes no plus sign
    double v = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, v, std::chars_format::general);
    if (ec != std::errc() || ptr != end || !std::isfinite(v)) return false;
    value = v;
    return true;
}

int ReverseToleranceColour(const std::string& text) {
    return Lookup(kTolerances, std::size(kTolerances), text);
}

int ReverseTcrColour(const std::string& text) { return Lookup(kTcrs, std::size(kTcrs), text); }

ReverseResult ConvertToBands(const ReverseRequest& request) {
    ReverseResult result;
    const int bands = request.bandCount;
    if (bands < 3 || bands > 6) {
        result.error = platform::NoticeText("REVERSE_BANDS");
        return result;
    }
    const int significant = bands >= 5 ? 3 : 2;

    int unitExponent = -1;
    const std::string unit = Trim(request.unit);
    for (std::size_t i = 0; i < std::size(kReverseUnits); ++i)
        if (unit == kReverseUnits[i]) unitExponent = kReverseUnitExponents[i];
    if (unitExponent < 0) {
        result.error = platform::FormatNotice("REVERSE_UNIT", platform::QuoteForMessage(unit));
        return result;
    }

    double v = 0;
    if (!ReadReverseValue(request.value, v)) {
        result.error = platform::FormatNotice("REVERSE_NOT_NUMBER", platform::QuoteForMessage(Trim(request.value)));
        return result;
    }
    // The digits are those of "%f" (six decimals); the range is judged on the same rounded value,
    // so 9.9999999 counts as 10 and 999.9999999 as 1000.
    const std::string s = platform::CFormat("%f", v);
    v = platform::ParseAtof(s);
    if (!(v > 0) || v >= 1000) {
        result.error = platform::NoticeText("REVERSE_RANGE");
        return result;
    }

    // Integer digits and the digits after the point, without the leading zeros of a value
    // below 1: their count and place give the multiplier band.
    const auto point = s.find('.');
    const std::string integerPart = s.substr(0, point);
    const std::string fraction = point == std::string::npos ? std::string() : s.substr(point + 1);
    std::string digits;
    int integerDigits = 0;  // decimal places before the point of the first significant digit
    if (integerPart != "0") {
        digits = integerPart + fraction;
        integerDigits = static_cast<int>(integerPart.size());
    } else {
        const auto firstNonZero = fraction.find_first_not_of('0');
        digits = fraction.substr(firstNonZero);
        integerDigits = -static_cast<int>(firstNonZero);
    }
    digits.resize(significant, '0');  // the digits beyond the band count are dropped

    // value = digits x 10^(exponent of the multiplier band); its colour is exponent + 2
    // (silver 0.01 .. white 1e9).
    const int multiplierExponent = unitExponent + integerDigits - significant;
    const int multiplierColour = multiplierExponent + 2;
    if (multiplierColour < 0 || multiplierColour > 11) {
        result.error = platform::FormatNotice("REVERSE_MULTIPLIER", std::to_string(bands));
        return result;
    }

    for (int i = 0; i < significant; ++i) result.colours[i] = digits[i] - '0' + 2;
    result.colours[significant] = multiplierColour;

    if (bands >= 4) {
        const int tolerance = ReverseToleranceColour(request.tolerance);
        if (tolerance < 0) {
            result.error = platform::FormatNotice("REVERSE_TOLERANCE", platform::QuoteForMessage(Trim(request.tolerance)));
            return result;
        }
        result.colours[significant + 1] = tolerance;
    }
    if (bands == 6) {
        const int tcr = ReverseTcrColour(request.tcr);
        if (tcr < 0) {
            result.error = platform::FormatNotice("REVERSE_TCR", platform::QuoteForMessage(Trim(request.tcr)));
            return result;
        }
        result.colours[5] = tcr;
    }
    result.ok = true;
    return result;
}

ReverseRequest& ObPreobRExchange() {
    static ReverseRequest exchange;
    return exchange;
}

}  // namespace ralvik
