// The twelve band colours of resistors, capacitors and inductors (the palette rgb_rez), in
// palette order: silver, gold, black, brown, red, orange, yellow, green, light blue, violet,
// grey, white; the digit of a colour is its index minus 2. The one list of them: the view's
// brushes, the picture generators, the code tables of the pictures and the tests read it here.
#pragma once
#include <array>
#include <cstdint>

namespace ralvik {

struct BandRgb {
    std::uint8_t r, g, b;
};

inline constexpr std::array<BandRgb, 12> kBandColours{{
    {238, 238, 238},  // silver
    {149, 149, 0},    // gold
    {0, 0, 0},        // black
    {128, 0, 0},      // brown
    {255, 0, 0},      // red
    {255, 128, 64},   // orange
    {255, 255, 0},    // yellow
    {0, 255, 0},      // green
    {0, 128, 255},    // light blue
    {200, 0, 200},    // violet
    {192, 192, 192},  // grey
    {255, 255, 255},  // white
}};

}  // namespace ralvik
