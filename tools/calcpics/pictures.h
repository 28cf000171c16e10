// The bitmaps this generator draws, by resource id.
#pragma once
#include <QImage>

namespace calcpics {

// 175 / 367: two resistors / capacitors in parallel, 128 x 95, 1 bit.
QImage ParallelCircuit(bool capacitors);
// 176 / 368: two resistors / capacitors in series, 135 x 48, 1 bit.
QImage SeriesCircuit(bool capacitors);
// 338: the calculators' header picture, a pocket calculator, 90 x 85, 24 bit.
QImage PocketCalculator();
// 353, 355, 356, 357, 358: the data-sheet pictures, 16 colours.
QImage FilterLT107MS3();
QImage FilterXT65MB();
QImage DiscriminatorJT65MCOutline();
QImage DiscriminatorJT65MCCurves();
QImage DiscriminatorJT107MG31();

}  // namespace calcpics
