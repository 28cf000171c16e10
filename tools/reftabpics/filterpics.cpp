// The domestic piezoceramic filters: outline drawings with dimensions in millimetres
// (decimal commas, as the domestic data sheets write them) and the attenuation curves of
// the notch filters.
//
// The curves are second-order notch responses: A(f) = 10 lg(1 + (f f0 / Q)^2 / ((f0^2 - f^2)^2 + e)),
// with Q = 6 and e chosen so that A(f0) is the filter's guaranteed attenuation (35 dB for
// the single notches, 30 dB for each notch of the double filter); the double filter adds
// the attenuations of its two notches in dB.
#include <cmath>
#include <vector>

#include "drawkit.h"
#include "pictures.h"

namespace reftabpics {
namespace {

using namespace calcpics;
using namespace calcpics::vga;

struct Outline {
    double width, height, thickness;  // body, mm
    double pitch = 2.5, leadLength = 5.0;
    QString widthLabel, heightLabel, thicknessLabel, pitchLabel, leadLabel;
    QString marking;          // printed on the body's face
    bool colourPoint = false; // a coloured point at the upper left of the face
    QColor body = Yellow;
};

struct Placed {
    QRectF face;              // the front view's body, pixels
    QPointF marking, point;   // where the marking and the point stand
};

// The front view at (x0, y0) with its dimensions, the side view at sideX (0: just right of
// the front view).
Placed DrawOutline(QPainter& p, double x0, double y0, double scale, const Outline& o, double sideX = 0) {
    const double s = scale;
    const double bw = std::round(o.width * s), bh = std::round(o.height * s);
    const double bottom = y0 + bh, leadEnd = bottom + std::round(o.leadLength * s);
    const double lw = std::max(3.0, std::round(0.6 * s));
    p.setFont(PixelFont(11));
    p.setPen(Black);
    p.setBrush(o.body);
    p.drawRoundedRect(QRectF(x0, y0, bw, bh), s * 0.6, s * 0.6);
    std::vector<double> centres;
    p.setBrush(Silver);
    for (int i = -1; i <= 1; ++i) {
        const double c = std::round(x0 + bw / 2 + i * o.pitch * s);
        centres.push_back(c);
        p.drawRect(QRectF(c - lw / 2, bottom, lw, leadEnd - bottom));
    }
    Placed placed{QRectF(x0, y0, bw, bh), {}, {}};
    if (o.colourPoint) {
        placed.point = QPointF(x0 + s * 1.4, y0 + s * 1.4);
        p.setBrush(Red);
        p.drawEllipse(placed.point, s * 0.55, s * 0.55);
    }
    p.setBrush(Qt::NoBrush);
    if (!o.marking.isEmpty()) {
        placed.marking = QPointF(x0 + bw / 2, y0 + bh * 0.45);
        p.setPen(Navy);
        p.setFont(PixelFont(std::max(10, static_cast<int>(bw / 5)), true));
        Text(p, placed.marking.x(), placed.marking.y(), o.marking, Qt::AlignHCenter | Qt::AlignVCenter);
        p.setPen(Black);
        p.setFont(PixelFont(11));
    }
    HorizontalDimension(p, x0, x0 + bw, y0, y0 - 8, o.widthLabel);
    VerticalDimension(p, y0, bottom, x0, x0 - 10, o.heightLabel);
    HorizontalDimension(p, centres[0], centres[1], leadEnd, leadEnd + 16, o.pitchLabel);
    VerticalDimension(p, bottom, leadEnd, centres[0] - lw / 2, x0 - 10, o.leadLabel);
    // Side view.
    const double xs = sideX > 0 ? sideX : x0 + bw + 40, tw = std::max(6.0, std::round(o.thickness * s));
    p.setBrush(o.body);
    p.drawRoundedRect(QRectF(xs, y0, tw, bh), s * 0.4, s * 0.4);
    p.setBrush(Silver);
    p.drawRect(QRectF(xs + tw / 2 - 1, bottom, 2, leadEnd - bottom));
    p.setBrush(Qt::NoBrush);
    HorizontalDimension(p, xs, xs + tw, y0, y0 - 8, o.thicknessLabel);
    return placed;
}

// A label with a leader line to a point of the drawing.
void Leader(QPainter& p, QPointF label, QPointF target, const QString& text, bool right) {
    p.setPen(Black);
    p.setFont(PixelFont(11));
    Text(p, label.x(), label.y(), text, (right ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    const QPointF start(label.x() + (right ? -3 : 3), label.y());
    p.drawLine(start, target);
    ArrowHead(p, target, target - start, 6, 2.5);
}

double NotchDb(double f, double f0, double depthDb) {
    const double q = 6;
    const double k = f * f0 / q;
    const double e = (f0 * f0 / q) * (f0 * f0 / q) / (std::pow(10.0, depthDb / 10) - 1);
    const double d = f0 * f0 - f * f;
    return 10 * std::log10(1 + k * k / (d * d + e));
}

QImage Curve(int width, int height, double fmin, double fmax, const std::vector<double>& notches, double depthDb) {
    QImage image = WhiteCanvas(width, height);
    QPainter p(&image);
    Crisp(p);
    p.setFont(PixelFont(10));
    const double left = 34, right = width - 10, top = 16, bottom = height - 30;
    const double maxDb = 40;
    auto X = [&](double f) { return left + (f - fmin) / (fmax - fmin) * (right - left); };
    auto Y = [&](double db) { return top + db / maxDb * (bottom - top); };
    // Grid and scales: attenuation grows downwards from 0 dB at the top.
    p.setPen(QPen(Silver, 1));
    for (int db = 0; db <= 40; db += 10) p.drawLine(QPointF(left, Y(db)), QPointF(right, Y(db)));
    for (double f = fmin; f <= fmax + 1e-9; f += 0.5) p.drawLine(QPointF(X(f), top), QPointF(X(f), bottom));
    p.setPen(Black);
    p.drawLine(QPointF(left, top), QPointF(left, bottom));
    p.drawLine(QPointF(left, bottom), QPointF(right, bottom));
    for (int db = 0; db <= 40; db += 10) Text(p, left - 3, Y(db), QString::number(db), Qt::AlignRight | Qt::AlignVCenter);
    for (double f = fmin; f <= fmax + 1e-9; f += 0.5)
        Text(p, X(f), bottom + 2, QString::number(f, 'f', 1).replace('.', ','), Qt::AlignHCenter | Qt::AlignTop);
    Text(p, left - 30, 1, QStringLiteral("A, дБ"));
    Text(p, right, bottom + 15, QStringLiteral("f, МГц"), Qt::AlignRight | Qt::AlignTop);
    // The response.
    QPolygonF line;
    for (double x = left; x <= right; x += 0.5) {
        const double f = fmin + (x - left) / (right - left) * (fmax - fmin);
        double a = 0;
        for (double f0 : notches) a += NotchDb(f, f0, depthDb);
        line << QPointF(x, Y(std::min(a, maxDb)));
    }
    p.setPen(QPen(Blue, 2));
    p.drawPolyline(line);
    p.setPen(Red);
    // Each notch frequency beside its notch, on the left where the notch ends the scale.
    for (double f0 : notches) {
        const bool atRight = X(f0) > right - 20;
        Text(p, X(f0) + (atRight ? -4 : 4), Y(maxDb) - 4, QString::number(f0, 'f', 1).replace('.', ','),
             (atRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignBottom);
    }
    p.end();
    return ToVga16(image);
}

}  // namespace

QImage NotchFilterOutline() {
    QImage image = WhiteCanvas(206, 146);
    QPainter p(&image);
    Crisp(p);
    Outline o{8.5, 11, 3, 2.5, 3.5, QStringLiteral("8,5"), QStringLiteral("11"), QStringLiteral("3"), QStringLiteral("2,5"),
              QStringLiteral("3,5"), QString(), true};
    DrawOutline(p, 60, 20, 7, o);
    p.end();
    return ToVga16(image);
}

QImage NotchCurve(int row) {
    switch (row) {
    case 0: return Curve(236, 202, 4.5, 6.0, {5.5}, 35);
    case 1: return Curve(231, 191, 5.5, 7.0, {6.5}, 35);
    default: return Curve(275, 202, 4.5, 6.5, {5.5, 6.5}, 30);
    }
}

QImage SoundIfFilterOutline() {
    QImage image = WhiteCanvas(346, 189);
    QPainter p(&image);
    Crisp(p);
    Outline o{9, 8, 3.5, 2.5, 5, QStringLiteral("9"), QStringLiteral("8"), QStringLiteral("3,5"), QStringLiteral("2,5"),
              QStringLiteral("5"), QStringLiteral("6.5"), false, Aqua};
    const Placed placed = DrawOutline(p, 60, 24, 11, o, 296);
    Leader(p, QPointF(180, 40), placed.marking + QPointF(22, -4), QStringLiteral("Маркировка fном"), true);
    p.end();
    return ToVga16(image);
}

QImage FmFilterOutline() {
    QImage image = WhiteCanvas(307, 204);
    QPainter p(&image);
    Crisp(p);
    Outline o{7, 14.5, 4, 2.5, 5, QStringLiteral("7"), QStringLiteral("14,5"), QStringLiteral("4"), QStringLiteral("2,5"),
              QStringLiteral("5"), QStringLiteral("1"), true};
    const Placed placed = DrawOutline(p, 50, 22, 7.5, o, 268);
    Leader(p, QPointF(150, 34), placed.point + QPointF(5, 0), QStringLiteral("Цветная точка"), true);
    Leader(p, QPointF(150, 74), placed.marking + QPointF(8, 0), QStringLiteral("Маркировка"), true);
    p.setFont(PixelFont(11));
    Text(p, 150, 88, QStringLiteral("типономинала"), Qt::AlignLeft | Qt::AlignVCenter);
    p.end();
    return ToVga16(image);
}

}  // namespace reftabpics
