#include "platform/valueseries.h"

#include <cmath>

namespace ralvik {
namespace {

// E24 as IEC 60063 fixes it: the historic values, not the rounded powers of ten 10^(k/24)
// (which would give 26, 29, 32, 35, 38, 42, 46, 83, 92).
constexpr std::array<int, 24> kE24 = {100, 110, 120, 130, 150, 160, 180, 200, 220, 240, 270, 300,
                                      330, 360, 390, 430, 470, 510, 560, 620, 680, 750, 820, 910};

// E24 members that are not E192 values stand on the row of a nearby E192 value. 330 and
// 390 lie midway between two E192 values; 820 stands with 825 rather than its nearest, 816.
struct Placement {
    int member;
    int row;
};
constexpr std::array<Placement, 13> kPlacements = {{
    {220, 221}, {270, 271}, {300, 301}, {330, 332}, {360, 361}, {390, 392}, {430, 432},
    {510, 511}, {560, 562}, {620, 619}, {680, 681}, {820, 825}, {910, 909},
}};

int RowValueOf(int member) {
    for (const auto& p : kPlacements)
        if (p.member == member) return p.row;
    return member;
}

}  // namespace

std::vector<int> SeriesE192() {
    std::vector<int> values;
    values.reserve(192);
    for (int k = 0; k < 192; ++k) {
        // IEC 60063: the three-figure rounding of 10^(k/192); the standard lists 920 where
        // the rounding gives 919 (k = 185).
        int v = static_cast<int>(std::lround(100.0 * std::pow(10.0, k / 192.0)));
        if (v == 919) v = 920;
        values.push_back(v);
    }
    return values;
}

std::vector<int> Series(int n) {
    std::vector<int> out;
    if (n == 192) return SeriesE192();
    if (n == 96 || n == 48) {
        const auto e192 = SeriesE192();
        for (std::size_t i = 0; i < e192.size(); i += static_cast<std::size_t>(192 / n)) out.push_back(e192[i]);
        return out;
    }
    if (n == 24 || n == 12 || n == 6 || n == 3) {
        for (std::size_t i = 0; i < kE24.size(); i += static_cast<std::size_t>(24 / n)) out.push_back(kE24[i]);
    }
    return out;
}

std::vector<ValueSeriesRow> ValueSeriesRows() {
    const auto e192 = SeriesE192();
    std::vector<ValueSeriesRow> rows(e192.size());
    static constexpr int kSizes[kValueSeriesColumns] = {3, 6, 12, 24, 48, 96, 192};
    for (int column = 0; column < kValueSeriesColumns; ++column) {
        for (int member : Series(kSizes[column])) {
            const int rowValue = column <= 3 ? RowValueOf(member) : member;
            for (std::size_t r = 0; r < e192.size(); ++r)
                if (e192[r] == rowValue) rows[r][static_cast<std::size_t>(column)] = std::to_string(member);
        }
    }
    return rows;
}

}  // namespace ralvik
