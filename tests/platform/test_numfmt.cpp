#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "platform/numfmt.h"

using namespace platform;

TEST(NumFmt, PercentGAsTheCLocalePrintsIt) {
    struct Case { double v; const char* text; };
    const Case cases[] = {{4.7, "4.7"}, {1000, "1000"}, {1e6, "1E+06"}, {0.000012, "1.2E-05"},
                          {123456789, "1.23457E+08"}, {-0.5, "-0.5"}, {0, "0"}};
    for (const auto& c : cases) EXPECT_EQ(FormatG(c.v), c.text);
    EXPECT_EQ(FormatG(INFINITY), "INF");
    EXPECT_EQ(CFormat("%i kOhm %.2f", 5, 2.5), "5 kOhm 2.50");
}

TEST(NumFmt, AtofTakesTheNumericPrefix) {
    struct Case { const char* text; double v; };
    const Case cases[] = {{"4.7", 4.7}, {"  12abc", 12}, {"abc", 0}, {"", 0}, {"1e3", 1000},
                          {"-2.5.1", -2.5}, {"4,7", 4}};
    for (const auto& c : cases) EXPECT_EQ(ParseAtof(c.text), c.v) << c.text;
    EXPECT_EQ(ParseAtoi("42x"), 42);
    EXPECT_EQ(ParseAtoi("99999999999"), 2147483647);
}

TEST(NumFmt, IndependentOfTheUsersLocale) {
    // Under a locale whose decimal separator is a comma the results stay the same.
    if (!std::setlocale(LC_NUMERIC, "ru_RU.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no comma locale installed";
    EXPECT_EQ(FormatG(4.7), "4.7");
    EXPECT_EQ(ParseAtof("4.7"), 4.7);
    std::setlocale(LC_NUMERIC, "C");
}
