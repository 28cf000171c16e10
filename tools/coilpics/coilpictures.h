// The pictures of the coil and divider pages, and where their key points lie.
#pragma once
#include <QImage>
#include <array>

namespace coilpics {

// 410: a ferrite ring, top view with the outer diameter d and the inner diameter b, and its
// section with the height h. 168 x 133 (the 112 x 82 unit picture static), 24 bit.
inline constexpr int kRingWidth = 168, kRingHeight = 133;
QImage RingPicture();
// Points of the ring picture: centre of the top view, outer and inner radius; the section's
// box.
inline constexpr int kRingCentreX = 40, kRingCentreY = 58, kRingOuter = 33, kRingInner = 18;
inline constexpr int kSectionLeft = 84, kSectionRight = 150, kSectionTop = 47, kSectionBottom = 69;

// 426: the КА561ИЕ15 symbol, 185 x 455, 24 bit. The left pins' rows stand level with the
// page's J, K, L and C statics.
inline constexpr int kChipWidth = 185, kChipHeight = 455;
QImage DividerChipPicture();
// The rows (y in the picture) of the left pins J1..J16, K1..K3, L, C, in that order.
std::array<int, 21> DividerPinRows();
inline constexpr int kBlockLeft = 40, kBlockRight = 150, kBlockTop = 3, kBlockBottom = 451;

}  // namespace coilpics
