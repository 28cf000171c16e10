// Small drawing kit for the bitmaps: crisp (non-antialiased) pens, fonts and text, arrows,
// dimension lines, and the conversion to 1-bit and 16-colour images.
#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

namespace calcpics {

// The 16 colours of the standard VGA palette.
namespace vga {
inline const QColor Black(0, 0, 0), Navy(0, 0, 128), Green(0, 128, 0), Teal(0, 128, 128),
    Maroon(128, 0, 0), Purple(128, 0, 128), Olive(128, 128, 0), Silver(192, 192, 192),
    Grey(128, 128, 128), Blue(0, 0, 255), Lime(0, 255, 0), Aqua(0, 255, 255), Red(255, 0, 0),
    Fuchsia(255, 0, 255), Yellow(255, 255, 0), White(255, 255, 255);
}

// A white RGB32 canvas of the given size.
QImage WhiteCanvas(int width, int height);
// Starts a painter with antialiasing off.
void Crisp(QPainter& p);

// Liberation Sans (Arial's metrics) at a pixel size, no antialiasing.
QFont PixelFont(int pixelSize, bool bold = false);

// Text anchored by its box: align is Qt::Align* (e.g. AlignHCenter | AlignBottom) relative to (x, y).
void Text(QPainter& p, double x, double y, const QString& text, int align = Qt::AlignLeft | Qt::AlignTop);

// A filled arrow head at tip pointing in direction (dx, dy).
void ArrowHead(QPainter& p, QPointF tip, QPointF dir, double length = 6, double halfWidth = 2.5);

// A dimension between a and b (a horizontal or vertical measure), drawn offset from the
// object with extension lines, arrows at both ends and the label centred beside it.
// offset > 0 moves the dimension line up (horizontal) or left (vertical) of the points.
void HorizontalDimension(QPainter& p, double x1, double x2, double yObject, double yLine, const QString& label);
void VerticalDimension(QPainter& p, double y1, double y2, double xObject, double xLine, const QString& label);

// Monochrome conversion: anything darker than mid-grey becomes black.
QImage ToMono(const QImage& image);
// 16-colour conversion to the VGA palette (8-bit indexed with a 16-entry table).
QImage ToVga16(const QImage& image);

}  // namespace calcpics
