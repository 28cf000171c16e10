// Number formatting and parsing independent of the user's locale: always the C locale.
#pragma once
#include <string>
#include <string_view>

namespace platform {

// printf in the C locale, whatever LC_NUMERIC says ("%G" always prints a point).
std::string CFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The common case: printf("%G", value).
std::string FormatG(double value);

// atof in the C locale: the longest numeric prefix after leading blanks, 0 when there is none.
double ParseAtof(std::string_view text);
// atoi: the longest integer prefix, 0 when there is none (saturating at int range).
int ParseAtoi(std::string_view text);

}  // namespace platform
