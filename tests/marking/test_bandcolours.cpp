#include <gtest/gtest.h>

#include "marking/bandcolours.h"

namespace ralvik {
namespace {

// The palette every band screen, picture and test reads: its colours as the screens show them.
TEST(BandColours, TheTwelveColoursInPaletteOrder) {
    struct Rgb {
        int r, g, b;
    };
    const Rgb expected[12] = {{238, 238, 238}, {149, 149, 0}, {0, 0, 0},     {128, 0, 0},
                              {255, 0, 0},     {255, 128, 64}, {255, 255, 0}, {0, 255, 0},
                              {0, 128, 255},   {200, 0, 200},  {192, 192, 192}, {255, 255, 255}};
    ASSERT_EQ(kBandColours.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(kBandColours[i].r, expected[i].r) << i;
        EXPECT_EQ(kBandColours[i].g, expected[i].g) << i;
        EXPECT_EQ(kBandColours[i].b, expected[i].b) << i;
    }
}

}  // namespace
}  // namespace ralvik
