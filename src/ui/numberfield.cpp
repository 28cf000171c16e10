#include "ui/numberfield.h"

#include "platform/numfmt.h"
#include "platform/text.h"

namespace ralvik {

std::string CommaToPoint(std::string text) {
    for (char& c : text)
        if (c == ',') c = '.';
    return text;
}

double ReadNumberField(const std::string& text) { return platform::ParseAtof(CommaToPoint(text)); }

std::optional<double> ParseNumberField(const std::string& text, bool commaIsPoint) {
    const std::string t = platform::Trim(commaIsPoint ? CommaToPoint(text) : text);
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t from = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        return i - from;
    };
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t mantissa = digits();
    if (i < t.size() && t[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (digits() == 0) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    return platform::ParseAtof(t);
}

}  // namespace ralvik
