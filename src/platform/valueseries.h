// The preferred-number series E3 to E192 of IEC 60063 over one decade, laid out as the
// value-series table shows them: one row per E192 value, each lower series in the row of
// the E192 value it belongs to.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace ralvik {

// Values as three significant figures, 100..988.
std::vector<int> SeriesE192();
// E3, E6, E12, E24 (every 8th, 4th, 2nd and each member of E24), E48 and E96 (every 4th
// and 2nd E192 value). n is the series size: 3, 6, 12, 24, 48, 96 or 192; anything else
// gives an empty list.
std::vector<int> Series(int n);

inline constexpr int kValueSeriesColumns = 7;  // E3, E6, E12, E24, E48, E96, E192
inline constexpr int kValueSeriesRows = 192;
using ValueSeriesRow = std::array<std::string, kValueSeriesColumns>;

// The 192 rows, cells "" or three digits ("100", "470", "988").
std::vector<ValueSeriesRow> ValueSeriesRows();

}  // namespace ralvik
