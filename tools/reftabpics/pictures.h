// The bitmaps this generator draws, by resource id. Sizes are those the dialog templates
// are laid out for; drawings give dimensions in millimetres.
#pragma once
#include <QImage>

namespace reftabpics {

// 321: a chip component in perspective with L, W, H and T marked, 87 x 64.
QImage ChipPerspective();
// 344 / 347 / 350: two 0805, 1210 and 1812 chip inductors as a photograph would show
// them, 24 bit (180 x 82, 197 x 100, 183 x 85).
QImage InductorPhoto0805();
QImage InductorPhoto1210();
QImage InductorPhoto1812();
// 341: top and side view of the 0805 wire-wound inductor, 290 x 251, 16 colours.
QImage Inductor0805Drawing();
// 345 / 351: side, bottom and end view of the moulded 1210 and 1812 inductors, 16 colours
// (392 x 252, 393 x 217).
QImage Inductor1210Drawing();
QImage Inductor1812Drawing();

// 329: the IF coil can in three views, 259 x 87; 330 to 336: the winding schemes 7, 3, 1,
// 2, 5, 6 and 4 (the numbers the dialog prints under them), 16 colours.
QImage CoilCan();
QImage WindingScheme(int scheme);

// 361: outline of the notch filter; 420, 419, 418: its attenuation curves for 5,5 MHz,
// 6,5 MHz and both; 422, 424: outlines of the band-pass filters. 16 colours.
QImage NotchFilterOutline();
QImage NotchCurve(int row);
QImage SoundIfFilterOutline();
QImage FmFilterOutline();

}  // namespace reftabpics
