// Chip components: the perspective sketch of the chip size table, the photographs and the
// dimension drawings of the SMD inductors (figures in millimetres, decimal points).
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>

#include "drawkit.h"
#include "pictures.h"

namespace reftabpics {
namespace {

using namespace calcpics;
using namespace calcpics::vga;

// A box in parallel projection: origin is the front-bottom-left corner, u runs along the
// length, v into the depth, and height goes straight up.
struct Box {
    QPointF origin, u, v;
    double length, depth, height;
    QPointF At(double l, double d, double h) const { return origin + u * l + v * d - QPointF(0, h); }
};

void Face(QPainter& p, const QPolygonF& face, const QBrush& brush, const QColor& edge) {
    p.setBrush(brush);
    p.setPen(QPen(edge, 1));
    p.drawPolygon(face);
}

// A slab of the box between l0 and l1 along its length: its front, top and (when it ends
// the box) right faces.
void Slab(QPainter& p, const Box& b, double l0, double l1, const QColor& front, const QColor& top, const QColor& end,
          const QColor& edge) {
    Face(p, QPolygonF({b.At(l0, 0, 0), b.At(l1, 0, 0), b.At(l1, 0, b.height), b.At(l0, 0, b.height)}), front, edge);
    Face(p, QPolygonF({b.At(l0, 0, b.height), b.At(l1, 0, b.height), b.At(l1, b.depth, b.height), b.At(l0, b.depth, b.height)}),
         top, edge);
    if (l1 >= b.length)
        Face(p, QPolygonF({b.At(l1, 0, 0), b.At(l1, b.depth, 0), b.At(l1, b.depth, b.height), b.At(l1, 0, b.height)}), end,
             edge);
}

QColor Shade(const QColor& c, int percent) { return percent >= 100 ? c.lighter(percent) : c.darker(10000 / percent); }

// A soft shadow under a box, for the photographs.
void Shadow(QPainter& p, const Box& b) {
    QPolygonF base({b.At(0, 0, 0), b.At(b.length, 0, 0), b.At(b.length, b.depth, 0), b.At(0, b.depth, 0)});
    for (int k = 6; k >= 1; --k) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 14));
        p.drawPolygon(base.translated(k * 0.8 + 1, k * 0.6 + 1));
    }
}

// Text printed on the top face of a box.
void PrintOnTop(QPainter& p, const Box& b, const QString& text, const QColor& ink, double l0, double l1) {
    QTransform t;
    const QRectF unit(0, 0, 100, 40);
    // The text's top edge runs along the back of the face.
    QPolygonF top({b.At(l0, b.depth * 0.8, b.height), b.At(l1, b.depth * 0.8, b.height), b.At(l1, b.depth * 0.2, b.height),
                   b.At(l0, b.depth * 0.2, b.height)});
    if (!QTransform::quadToQuad(QPolygonF(unit).mid(0, 4), top, t)) return;
    p.save();
    p.setTransform(t, true);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(34);
    f.setBold(true);
    p.setFont(f);
    p.setPen(ink);
    p.drawText(unit, Qt::AlignCenter, text);
    p.restore();
}

QImage PhotoBackground(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, w * 0.3, h);
    g.setColorAt(0, QColor(238, 238, 234));
    g.setColorAt(1, QColor(200, 202, 205));
    p.fillRect(image.rect(), g);
    return image;
}

// A wire-wound chip inductor on a ceramic body: gold end terminations, copper turns between.
void WireWoundChip(QPainter& p, const Box& b) {
    Shadow(p, b);
    const double t = b.length * 0.2;
    const QColor gold(196, 160, 72), ceramic(236, 232, 222), copper(176, 96, 44);
    Slab(p, b, 0, t, Shade(gold, 90), Shade(gold, 120), Shade(gold, 75), Shade(gold, 60));
    Slab(p, b, t, b.length - t, Shade(ceramic, 92), ceramic, ceramic, QColor(150, 146, 138));
    // The turns of the winding across the top and down the front face.
    p.setPen(QPen(copper, 1.4));
    const int turns = 9;
    for (int k = 0; k < turns; ++k) {
        const double l = t + (b.length - 2 * t) * (k + 0.5) / turns;
        p.drawLine(b.At(l, 0, b.height * 0.15), b.At(l + 0.6, 0, b.height));
        p.drawLine(b.At(l + 0.6, 0, b.height), b.At(l + 1.2, b.depth, b.height));
    }
    Slab(p, b, b.length - t, b.length, Shade(gold, 90), Shade(gold, 125), Shade(gold, 75), Shade(gold, 60));
}

// A moulded chip inductor: a black body, tinned terminals on the ends, the value printed.
void MouldedChip(QPainter& p, const Box& b, const QString& marking) {
    Shadow(p, b);
    const double t = b.length * 0.06;
    const QColor tin(205, 208, 212), body(46, 46, 50);
    Slab(p, b, 0, t, Shade(tin, 85), Shade(tin, 110), tin, QColor(120, 122, 126));
    Slab(p, b, t, b.length - t, Shade(body, 80), Shade(body, 150), Shade(body, 115), QColor(20, 20, 22));
    Slab(p, b, b.length - t, b.length, Shade(tin, 85), Shade(tin, 115), Shade(tin, 95), QColor(120, 122, 126));
    PrintOnTop(p, b, marking, QColor(225, 225, 220), t * 3, b.length - t * 3);
}

// Labels of the chip sketch.
void Mark(QPainter& p, QPointF at, const QString& letter) {
    p.setPen(Blue);
    p.setFont(PixelFont(10, true));
    Text(p, at.x(), at.y(), letter, Qt::AlignHCenter | Qt::AlignVCenter);
}

void Arrowed(QPainter& p, QPointF a, QPointF b) {
    p.setPen(QPen(Blue, 1));
    p.drawLine(a, b);
    ArrowHead(p, a, a - b, 3.5, 1.6);
    ArrowHead(p, b, b - a, 3.5, 1.6);
}

}  // namespace

QImage ChipPerspective() {
    QImage image = WhiteCanvas(87, 64);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const Box b{QPointF(12, 44), QPointF(0.86, 0.30), QPointF(0.66, -0.46), 44, 22, 11};
    const double t = 9;
    const QColor silver(188, 190, 196), film(36, 36, 40), ceramic(238, 236, 228);
    Slab(p, b, 0, t, Shade(silver, 85), silver, silver, QColor(90, 90, 96));
    // Ceramic front face under the resistive film on top.
    Slab(p, b, t, b.length - t, ceramic, film, film, QColor(90, 90, 96));
    Slab(p, b, b.length - t, b.length, Shade(silver, 85), Shade(silver, 110), Shade(silver, 95), QColor(90, 90, 96));
    p.setRenderHint(QPainter::Antialiasing, false);
    // L along the front edge, W along the right bottom edge, H up the left edge, T over the
    // near termination.
    Arrowed(p, b.At(0, 0, 0) + QPointF(0, 5), b.At(b.length, 0, 0) + QPointF(0, 5));
    Mark(p, (b.At(0, 0, 0) + b.At(b.length, 0, 0)) / 2 + QPointF(-3, 11), QStringLiteral("L"));
    Arrowed(p, b.At(b.length, 0, 0) + QPointF(4, 2), b.At(b.length, b.depth, 0) + QPointF(4, 2));
    Mark(p, (b.At(b.length, 0, 0) + b.At(b.length, b.depth, 0)) / 2 + QPointF(12, 4), QStringLiteral("W"));
    Arrowed(p, b.At(0, 0, 0) + QPointF(-5, 0), b.At(0, 0, b.height) + QPointF(-5, 0));
    Mark(p, b.At(0, 0, b.height / 2) + QPointF(-10, 0), QStringLiteral("H"));
    Arrowed(p, b.At(0, b.depth, b.height) + QPointF(0, -4), b.At(t, b.depth, b.height) + QPointF(0, -4));
    Mark(p, b.At(t / 2, b.depth, b.height) + QPointF(0, -11), QStringLiteral("T"));
    p.end();
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
}

QImage InductorPhoto0805() {
    QImage image = PhotoBackground(180, 82);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    WireWoundChip(p, Box{QPointF(14, 52), QPointF(0.95, 0.22), QPointF(0.55, -0.55), 62, 38, 22});
    WireWoundChip(p, Box{QPointF(98, 66), QPointF(0.93, 0.10), QPointF(0.50, -0.58), 62, 38, 22});
    return image;
}

QImage InductorPhoto1210() {
    QImage image = PhotoBackground(197, 100);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    MouldedChip(p, Box{QPointF(12, 68), QPointF(0.95, 0.20), QPointF(0.58, -0.55), 66, 52, 28}, QStringLiteral("100"));
    MouldedChip(p, Box{QPointF(106, 84), QPointF(0.92, 0.08), QPointF(0.52, -0.58), 66, 52, 28}, QStringLiteral("4R7"));
    return image;
}

QImage InductorPhoto1812() {
    QImage image = PhotoBackground(183, 85);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    MouldedChip(p, Box{QPointF(10, 60), QPointF(0.95, 0.18), QPointF(0.58, -0.52), 70, 48, 24}, QStringLiteral("101"));
    MouldedChip(p, Box{QPointF(100, 74), QPointF(0.92, 0.08), QPointF(0.52, -0.55), 62, 46, 24}, QStringLiteral("220"));
    return image;
}

QImage Inductor0805Drawing() {
    QImage image = WhiteCanvas(290, 251);
    QPainter p(&image);
    Crisp(p);
    p.setFont(PixelFont(11));
    const double s = 70;  // pixels per millimetre
    const double x0 = 60, x1 = x0 + 2.00 * s, term = 0.40 * s;
    // Top view: terminals at both ends, the winding on the ceramic core between them.
    const double yt = 34, yb = yt + 1.25 * s;
    p.setPen(Black);
    p.setBrush(White);
    p.drawRect(QRectF(x0 + term, yt + 8, x1 - x0 - 2 * term, yb - yt - 16));
    p.setPen(QPen(Maroon, 2));
    for (int k = 0; k < 10; ++k) {
        const double x = x0 + term + 6 + k * (x1 - x0 - 2 * term - 12) / 9.0;
        p.drawLine(QPointF(x - 3, yt + 9), QPointF(x + 3, yb - 9));
    }
    p.setPen(Black);
    p.setBrush(Silver);
    p.drawRect(QRectF(x0, yt, term, yb - yt));
    p.drawRect(QRectF(x1 - term, yt, term, yb - yt));
    p.setBrush(Qt::NoBrush);
    p.setPen(Black);
    HorizontalDimension(p, x0, x1, yt, yt - 16, QStringLiteral("2.00+0.2"));
    VerticalDimension(p, yt, yb, x1, x1 + 20, QStringLiteral("1.25+0.2"));
    // The terminal is narrower than its label: the label stands beside the dimension line, clear
    // of the extension lines.
    HorizontalDimension(p, x0, x0 + term, yb, yb + 26, QString());
    Text(p, x0 + term + 5, yb + 26, QStringLiteral("0.40+0.2"), Qt::AlignLeft | Qt::AlignVCenter);

    // Side view: the ceramic base, the winding above it, the terminals at the ends.
    const double sb = 240, st = sb - 1.20 * s, base = 0.5 * s;
    p.setPen(Black);
    p.setBrush(White);
    p.drawRect(QRectF(x0 + term, sb - base, x1 - x0 - 2 * term, base));
    p.setBrush(QColor(Olive));
    p.drawRect(QRectF(x0 + term, st + 6, x1 - x0 - 2 * term, sb - base - st - 6));
    p.setPen(QPen(Maroon, 1));
    for (double x = x0 + term + 4; x < x1 - term - 2; x += 6) p.drawLine(QPointF(x, st + 7), QPointF(x, sb - base - 1));
    p.setPen(Black);
    p.setBrush(Silver);
    p.drawRect(QRectF(x0, st, term, sb - st));
    p.drawRect(QRectF(x1 - term, st, term, sb - st));
    p.setBrush(Qt::NoBrush);
    VerticalDimension(p, st, sb, x1, x1 + 20, QStringLiteral("1.20+0.2"));
    VerticalDimension(p, sb - base, sb, x0 + term, x0 - 18, QStringLiteral("0.5"));
    p.end();
    return ToVga16(image);
}

namespace {

// The figures of a moulded inductor's drawing, millimetres and their labels.
struct Moulded {
    int width, height;  // picture, pixels
    double scale;       // pixels per millimetre
    double left;        // x of the side view's body
    double length, bodyHeight, bodyWidth;
    QString lengthLabel, heightLabel, widthLabel;
    double padThickness, padLength, padWidth, tabHeight, tabWidth;
    QString padThicknessLabel, padLengthLabel, padWidthLabel, tabHeightLabel, tabWidthLabel;
};

// A horizontal dimension whose label is wider than the measure: the label stands beside the
// dimension line, to the right or the left, instead of across its extension lines.
void FittedDimension(QPainter& p, double x1, double x2, double yObject, double yLine, const QString& label, bool right) {
    const double w = p.fontMetrics().horizontalAdvance(label);
    if (w + 4 <= x2 - x1) {
        HorizontalDimension(p, x1, x2, yObject, yLine, label);
        return;
    }
    p.drawLine(QPointF(x1, yObject), QPointF(x1, yLine + 3));
    p.drawLine(QPointF(x2, yObject), QPointF(x2, yLine + 3));
    p.drawLine(QPointF(x1 - 10, yLine), QPointF(x2 + 10, yLine));
    ArrowHead(p, QPointF(x1, yLine), QPointF(1, 0), 5, 2);
    ArrowHead(p, QPointF(x2, yLine), QPointF(-1, 0), 5, 2);
    if (right) Text(p, x2 + 13, yLine, label, Qt::AlignLeft | Qt::AlignVCenter);
    else Text(p, x1 - 13, yLine, label, Qt::AlignRight | Qt::AlignVCenter);
}

// Side view (upper left), bottom view (below it) and end view (right): the terminal runs up
// the end face as a tab and folds under the body as a pad.
QImage MouldedDrawing(const Moulded& m) {
    QImage image = WhiteCanvas(m.width, m.height);
    QPainter p(&image);
    Crisp(p);
    p.setFont(PixelFont(11));
    const double s = m.scale;
    const double x0 = m.left, x1 = x0 + m.length * s;
    const double th = std::max(4.0, std::round(m.padThickness * s)), pad = m.padLength * s;
    // Side view.
    const double yt = 26, yb = yt + m.bodyHeight * s;
    p.setPen(Black);
    p.setBrush(Grey);
    p.drawRect(QRectF(x0, yt, x1 - x0, yb - yt));
    p.setBrush(Silver);
    for (int end = 0; end < 2; ++end) {
        const double xe = end == 0 ? x0 - th : x1;
        p.drawRect(QRectF(xe, yb - m.tabHeight * s, th, m.tabHeight * s + th));
        const double xp = end == 0 ? x0 - th : x1 - pad;
        p.drawRect(QRectF(xp, yb, pad + th, th));
    }
    p.setBrush(Qt::NoBrush);
    HorizontalDimension(p, x0, x1, yt, yt - 14, m.lengthLabel);
    VerticalDimension(p, yt, yb, x1 + th, x1 + th + 14, m.heightLabel);
    VerticalDimension(p, yb - m.tabHeight * s, yb, x0 - th, x0 - th - 12, m.tabHeightLabel);
    FittedDimension(p, x0 - th, x0 + pad, yb + th, yb + th + 18, m.padLengthLabel, true);
    // The pad's thickness, too thin for arrows between: a leader from the right pad.
    p.drawLine(QPointF(x1 - pad / 2, yb + th), QPointF(x1 - pad / 2 + 10, yb + th + 12));
    p.drawLine(QPointF(x1 - pad / 2 + 10, yb + th + 12), QPointF(x1 - pad / 2 + 14, yb + th + 12));
    Text(p, x1 - pad / 2 + 16, yb + th + 12, m.padThicknessLabel, Qt::AlignLeft | Qt::AlignVCenter);

    // Bottom view.
    const double bt = yb + th + 29, bb = bt + m.bodyWidth * s, bc = (bt + bb) / 2;
    p.setBrush(Grey);
    p.drawRect(QRectF(x0, bt, x1 - x0, bb - bt));
    p.setBrush(Silver);
    p.drawRect(QRectF(x0 - th, bc - m.padWidth * s / 2, pad + th, m.padWidth * s));
    p.drawRect(QRectF(x1 - pad, bc - m.padWidth * s / 2, pad + th, m.padWidth * s));
    p.setBrush(Qt::NoBrush);
    VerticalDimension(p, bc - m.padWidth * s / 2, bc + m.padWidth * s / 2, x0 - th, x0 - th - 12, m.padWidthLabel);

    // End view.
    const double ex0 = x1 + 104, ex1 = ex0 + m.bodyWidth * s, ec = (ex0 + ex1) / 2;
    p.setBrush(Grey);
    p.drawRect(QRectF(ex0, yt, ex1 - ex0, yb - yt));
    p.setBrush(Silver);
    p.drawRect(QRectF(ec - m.tabWidth * s / 2, yb - m.tabHeight * s, m.tabWidth * s, m.tabHeight * s));
    p.drawRect(QRectF(ec - m.padWidth * s / 2, yb, m.padWidth * s, th));
    p.setBrush(Qt::NoBrush);
    HorizontalDimension(p, ex0, ex1, yt, yt - 14, m.widthLabel);
    FittedDimension(p, ec - m.tabWidth * s / 2, ec + m.tabWidth * s / 2, yb + th, yb + th + 34, m.tabWidthLabel, false);
    p.end();
    return ToVga16(image);
}

}  // namespace

QImage Inductor1210Drawing() {
    return MouldedDrawing({392, 252, 36, 60, 3.20, 2.21, 2.49, QStringLiteral("3.20 ± 0.203"), QStringLiteral("2.21 ± 0.203"),
                           QStringLiteral("2.49 ± 0.203"), 0.152, 0.711, 1.85, 0.762, 1.02, QStringLiteral("0.152"),
                           QStringLiteral("0.711 ± 0.102"), QStringLiteral("1.85"), QStringLiteral("0.762"),
                           QStringLiteral("1.02")});
}

QImage Inductor1812Drawing() {
    return MouldedDrawing({393, 217, 24, 84, 4.50, 3.20, 3.20, QStringLiteral("4.50 ± .203"), QStringLiteral("3.20 ± .203"),
                           QStringLiteral("3.20 ± 0.203"), 0.152, 0.762, 3.15, 0.940, 1.27, QStringLiteral("0.152"),
                           QStringLiteral("0.762 ± 0.102"), QStringLiteral("3.15"), QStringLiteral(".940 ± 0.203"),
                           QStringLiteral("1.27 +0.102 / -0.203")});
}

}  // namespace reftabpics
