#include "platform/numfmt.h"

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <climits>
#include <vector>

namespace platform {
namespace {

locale_t CLocale() {
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return loc;
}

// Switches this thread to the C locale for the duration of a call.
struct ScopedCLocale {
    locale_t previous;
    ScopedCLocale() : previous(uselocale(CLocale())) {}
    ~ScopedCLocale() { uselocale(previous); }
};

}  // namespace

std::string CFormat(const char* format, ...) {
    ScopedCLocale c;
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    char small[256];
    const int n = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    std::string out;
    if (n < 0) {
        out.clear();
    } else if (static_cast<std::size_t>(n) < sizeof small) {
        out.assign(small, static_cast<std::size_t>(n));
    } else {
        std::vector<char> big(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(big.data(), big.size(), format, copy);
        out.assign(big.data(), static_cast<std::size_t>(n));
    }
    va_end(copy);
    return out;
}

std::string FormatG(double value) { return CFormat("%G", value); }

double ParseAtof(std::string_view text) {
    const std::string s(text);
    return strtod_l(s.c_str(), nullptr, CLocale());
}

int ParseAtoi(std::string_view text) {
    const std::string s(text);
    const long v = strtol_l(s.c_str(), nullptr, 10, CLocale());
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

}  // namespace platform
