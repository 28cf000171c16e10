// Drawing helpers of the inductor and capacitor pictures: lacquered bodies with a cylinder
// shading and a one-pixel contour, tinned leads, and the marks as the screens paint them.
#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <functional>
#include <vector>

#include "canvas.h"

namespace indcap {
using toolkit::Sans;
using toolkit::WhiteImage;

// Palette colours of the band screens (silver .. white), as the screens paint them.
QColor RezColour(int cell);
enum Colour { Silver, Gold, Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White };

struct Lacquer {
    QColor base;
    QColor outline;
};

// Fills path with base shaded as a cylinder whose axis runs along `horizontalAxis` (true: the
// light falls from above, as on an axial part lying down; false: from the left, as on an
// upright part), then draws the contour.
void ShadedBody(QPainter& p, const QPainterPath& path, const Lacquer& lacquer, bool horizontalAxis);
// A tinned lead from (x0, y0) to (x1, y1), 3 pixels thick.
void Lead(QPainter& p, double x0, double y0, double x1, double y1);

// One mark as a screen paints it: GDI rectangles with the right and bottom edge excluded and
// one pixel less on each of those sides, as with the null pen.
struct Mark {
    enum Shape { Rect, Ellipse, Round, Stroke, RoundHalf } shape = Rect;
    QRect gdi;  // (left, top, right, bottom) as the screen passes them, in a QRect's x/y/width/height
};
Mark GdiMark(Mark::Shape shape, int l, int t, int r, int b);
void PaintMark(QPainter& p, const Mark& m, const QColor& colour);

// A body picture: drawn in canvas coordinates; the marking picture is the part from anchor.
struct Body {
    QString file;                   // marking picture (empty: drawn by another generator)
    QPoint anchor;                  // where the screen draws it
    QSize size;                     // picture size
    QRectF bounds;                  // canvas box the drawing occupies (for the strip cells)
    std::function<void(QPainter&)> draw;
    std::vector<Mark> marks;        // by mark position; an empty gdi rect where there is none
};

}  // namespace indcap
