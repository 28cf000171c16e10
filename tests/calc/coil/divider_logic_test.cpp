// The divider page's levels: the examples of the chip's programming table, the prescaler
// boundaries, and the ratios that the jam inputs cannot hold.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "calc/divider.h"

namespace ralvik {
namespace {

// J1..J16 as one string of sixteen levels, K1..K3 as three.
std::string Jam(const DividerLevels& l) {
    std::string s;
    for (const auto& j : l.jam) s += j;
    return s;
}
std::string Mode(const DividerLevels& l) { return l.mode[0] + l.mode[1] + l.mode[2]; }

TEST(Divider, PinCodesAreBcdBitZeroFirst) {
    const char* codes[] = {"0000", "1000", "0100", "1100", "0010", "1010", "0110", "1110", "0001", "1001"};
    for (int d = 0; d < 10; ++d) EXPECT_EQ(DigitToPinCode(d), codes[d]) << d;
    EXPECT_EQ(DigitToPinCode(10), "");
    EXPECT_EQ(DigitToPinCode(-1), "");
}

TEST(Divider, LevelsOfTheExamples) {
    const struct {
        const char* ratio;  // text of edit 1202
        const char* jam;    // J1..J16: J1-J4 | U | Te | H
        const char* mode;   // K1..K3
        const char* m;      // static 1203
    } cases[] = {
        {"0", "0000" "0000" "0000" "0000", "x10", "M = 10"},
        {"", "0000" "0000" "0000" "0000", "x10", "M = 10"},
        {"abc", "0000" "0000" "0000" "0000", "x10", "M = 10"},
        {"3", "1100" "0000" "0000" "0000", "x10", "M = 10"},
        {"1237", "1110" "1100" "0100" "1000", "x10", "M = 10"},
        {"7777", "0101" "1010" "1010" "1010", "101", "M = 5"},
        {"12345", "1011" "0110" "0001" "0000", "011", "M = 4"},
        {"14000", "0111" "0000" "0000" "0000", "111", "M = 2"},
        {"15999", "1111" "1001" "1001" "1001", "111", "M = 2"},
        {"9999", "0011" "1001" "1001" "1001", "101", "M = 5"},
        // No comma conversion on this page: 12,5 reads as 12.
        {"12,5", "0100" "1000" "0000" "0000", "x10", "M = 10"},
        // A fractional ratio is split the same way: P = 1, A = 2.
        {"12.5", "0100" "1000" "0000" "0000", "x10", "M = 10"},
        {"  1237abc", "1110" "1100" "0100" "1000", "x10", "M = 10"},
    };
    for (const auto& c : cases) {
        const DividerLevels l = ComputeDividerLevels(ReadDividerRatio(c.ratio));
        EXPECT_TRUE(l.expressible) << c.ratio;
        EXPECT_EQ(Jam(l), c.jam) << c.ratio;
        EXPECT_EQ(Mode(l), c.mode) << c.ratio;
        EXPECT_EQ(l.prescalerText, c.m) << c.ratio;
    }
    const DividerLevels l = ComputeDividerLevels(1237);
    EXPECT_EQ(l.P, 123);
    EXPECT_EQ(l.A, 7);
    EXPECT_EQ(l.H, 1);
    EXPECT_EQ(l.Te, 2);
    EXPECT_EQ(l.U, 3);
    const DividerLevels f = ComputeDividerLevels(12.5);
    EXPECT_EQ(f.P, 1);
    EXPECT_EQ(f.A, 2);
}

TEST(Divider, PrescalerBoundaries) {
    const struct { double ratio; int m; } cases[] = {
        {0, 10}, {4999, 10}, {5000, 5}, {11999, 5}, {12000, 4}, {13999, 4}, {14000, 2}, {21327, 2}, {100000, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(ChoosePrescaler(c.ratio), c.m) << c.ratio;
    // The table of the trials holds for every whole ratio, and the trial with 8 never stays.
    for (int n = 0; n <= 22000; ++n) {
        const int m = ChoosePrescaler(n);
        const int expected = n < 5000 ? 10 : n < 12000 ? 5 : n < 14000 ? 4 : 2;
        ASSERT_EQ(m, expected) << n;
    }
}

TEST(Divider, SplitGivesRemainderAndThousands) {
    for (int n = 0; n <= 21327; n += 7) {
        for (int m : {2, 4, 5, 8, 10}) {
            const DividerSplit s = SplitDivision(n, m);
            ASSERT_EQ(s.A, n % m) << n << " / " << m;
            ASSERT_EQ(s.T, (n / m) / 1000) << n << " / " << m;
        }
    }
}

TEST(Divider, EveryExpressibleRatioReadsBackFromItsLevels) {
    // Rebuild N = M * P + A from the levels shown, the way the chip reads its jam inputs.
    for (int n = 0; n <= 25000; ++n) {
        const DividerLevels l = ComputeDividerLevels(n);
        const bool fits = n <= 9999 || (n >= 12000 && n <= 15999);
        ASSERT_EQ(l.expressible, fits) << n;
        if (!fits) continue;
        const auto bit = [&](int j) { return l.jam[static_cast<std::size_t>(j - 1)] == "1" ? 1 : 0; };
        const auto digit = [&](int first) { return bit(first) + 2 * bit(first + 1) + 4 * bit(first + 2) + 8 * bit(first + 3); };
        const int aBits = l.M == 2 ? 1 : l.M == 4 ? 2 : l.M == 5 ? 3 : 4;
        int a = 0, t = 0;
        for (int k = 0; k < 4; ++k) (k < aBits ? a : t) |= bit(k + 1) << (k < aBits ? k : k - aBits);
        const int p = 1000 * t + 100 * digit(13) + 10 * digit(9) + digit(5);
        ASSERT_EQ(l.M * p + a, n) << n;
    }
}

TEST(Divider, RatiosWithoutLevelsShowDashes) {
    const double inf = std::numeric_limits<double>::infinity();
    for (const double ratio : {10000.0, 11999.0, 16000.0, 21327.0, 200000.0, -1.0, -1237.0, 1e300, inf, -inf,
                               std::numeric_limits<double>::quiet_NaN()}) {
        const DividerLevels l = ComputeDividerLevels(ratio);
        EXPECT_FALSE(l.expressible) << ratio;
        EXPECT_EQ(Jam(l), std::string(16, '-')) << ratio;
        EXPECT_EQ(Mode(l), "---") << ratio;
        EXPECT_EQ(l.prescalerText, "M = -") << ratio;
    }
    // A calculation after one without levels leaves nothing of the previous digits behind.
    EXPECT_EQ(Jam(ComputeDividerLevels(3)), "1100" "0000" "0000" "0000");
}

TEST(Divider, TemplateHoldsTheJamStaticsBesideThePins) {
    const PageTemplate t = DividerTemplate();
    EXPECT_EQ(t.dialog.id, 425);
    EXPECT_EQ(ClientSizePx(t.dialog).cx, 741);
    const int ys[] = {87, 97, 106, 117, 138, 149, 159, 170, 190, 199, 210, 220, 242, 253, 263, 273, 294, 303, 314};
    for (int k = 0; k < 19; ++k) {
        const ControlTemplate* c = t.dialog.Find(IDC_DVDF_J1 + k);
        ASSERT_NE(c, nullptr) << k;
        EXPECT_EQ(c->x, 47);
        EXPECT_EQ(c->y, ys[k]);
        EXPECT_EQ(c->text, k < 16 ? "J" : "K");
    }
    ASSERT_NE(t.FindButton(IDC_DVDF_MODE_GRID), nullptr);
    EXPECT_TRUE(t.FindButton(IDC_DVDF_MODE_GRID)->disabled);
    EXPECT_FALSE(t.FindButton(IDC_DVDF_MODE_SINGLE)->disabled);
}

}  // namespace
}  // namespace ralvik
