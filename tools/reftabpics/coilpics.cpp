// The IF coil pictures: the can in three views and the winding schemes with the can's pin
// numbers (schemes 1 to 4 with the tuning capacitor C in the base, 5 to 7 without).
#include <cmath>
#include <vector>

#include "drawkit.h"
#include "pictures.h"

namespace reftabpics {
namespace {

using namespace calcpics;
using namespace calcpics::vga;

constexpr double kPinRadius = 2;

void Pin(QPainter& p, QPointF at, int number, bool labelLeft) {
    p.setBrush(White);
    p.drawEllipse(at, kPinRadius, kPinRadius);
    p.setBrush(Qt::NoBrush);
    Text(p, at.x() + (labelLeft ? -kPinRadius - 2 : kPinRadius + 2), at.y(), QString::number(number),
         (labelLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

// A winding drawn downwards from y0 to y1 at x, its turns bulging towards the core (right
// for a winding with its pins on the left).
void Winding(QPainter& p, double x, double y0, double y1, int bulge) {
    const int turns = std::max(2, static_cast<int>(std::round((y1 - y0) / 7)));
    const double d = (y1 - y0) / turns;
    for (int k = 0; k < turns; ++k) {
        const QRectF r(x - d / 2, y0 + k * d, d, d);
        p.drawArc(r, bulge > 0 ? -90 * 16 : 90 * 16, 180 * 16);
    }
}

struct Coil {
    double x;                // axis of the winding
    std::vector<int> pins;   // top, [tap,] bottom
    bool pinsLeft;           // pins on the left of the winding
};

struct Scheme {
    int width, height;
    std::vector<Coil> coils;
    int capacitorOn = -1;         // index of the coil tuned by C, -1: none
    bool capacitorToTap = false;  // C across the lower part (tap to bottom) instead of the whole
};

QImage Draw(const Scheme& s) {
    QImage image = WhiteCanvas(s.width, s.height);
    QPainter p(&image);
    Crisp(p);
    p.setFont(PixelFont(9));
    p.setPen(Black);
    const double y0 = 8, y1 = s.height - 8;
    // The ferrite core between neighbouring windings.
    for (std::size_t i = 0; i + 1 < s.coils.size(); ++i) {
        const double xm = std::round((s.coils[i].x + s.coils[i + 1].x) / 2);
        p.drawLine(QPointF(xm - 2, y0 + 2), QPointF(xm - 2, y1 - 2));
        p.drawLine(QPointF(xm + 2, y0 + 2), QPointF(xm + 2, y1 - 2));
    }
    for (std::size_t i = 0; i < s.coils.size(); ++i) {
        const Coil& c = s.coils[i];
        const bool tuned = static_cast<int>(i) == s.capacitorOn;
        const double side = c.pinsLeft ? -1 : 1;
        const double lead = tuned ? 22 : 8;
        Winding(p, c.x, y0 + 4, y1 - 4, c.pinsLeft ? 1 : -1);
        std::vector<double> ys = {y0 + 4, y1 - 4};
        if (c.pins.size() == 3) ys.insert(ys.begin() + 1, std::round((y0 + y1) / 2));
        for (std::size_t k = 0; k < c.pins.size(); ++k) {
            p.drawLine(QPointF(c.x, ys[k]), QPointF(c.x + side * (lead - kPinRadius), ys[k]));
            Pin(p, QPointF(c.x + side * lead, ys[k]), c.pins[k], c.pinsLeft);
        }
        if (tuned) {
            // C in the base, between the winding's ends (or its tap and lower end): its
            // wire crosses the tap's lead without joining it.
            const bool toTap = s.capacitorToTap && ys.size() == 3;
            const double top = toTap ? ys[1] : ys.front(), bottom = ys.back();
            const double plates = std::round(ys.size() == 3 && !toTap ? (ys[0] + ys[1]) / 2 : (top + bottom) / 2);
            const double xc = c.x + side * 11;
            p.drawEllipse(QPointF(xc, top), 1, 1);
            p.drawEllipse(QPointF(xc, bottom), 1, 1);
            p.drawLine(QPointF(xc, top), QPointF(xc, plates - 2));
            p.drawLine(QPointF(xc - 4, plates - 2), QPointF(xc + 4, plates - 2));
            p.drawLine(QPointF(xc - 4, plates + 2), QPointF(xc + 4, plates + 2));
            p.drawLine(QPointF(xc, plates + 2), QPointF(xc, bottom));
            Text(p, xc + side * 6, plates, QStringLiteral("C"), (c.pinsLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        }
    }
    p.end();
    return ToVga16(image);
}

}  // namespace

QImage WindingScheme(int scheme) {
    switch (scheme) {
    case 1:  // 332: tapped primary 1-2-3 tuned by C, secondary 4-6
        return Draw({118, 59, {{42, {1, 2, 3}, true}, {82, {4, 6}, false}}, 0});
    case 2:  // 333: C across the lower part 2-3 of the primary, secondary 4-6
        return Draw({81, 60, {{34, {1, 2, 3}, true}, {58, {4, 6}, false}}, 0, true});
    case 3:  // 331: tapped primary tuned by C, tapped secondary 4-5-6
        return Draw({121, 64, {{42, {1, 2, 3}, true}, {84, {4, 5, 6}, false}}, 0});
    case 4:  // 336: primary 1-3 tuned by C, secondary 4-6
        return Draw({70, 68, {{32, {1, 3}, true}, {52, {4, 6}, false}}, 0});
    case 5:  // 334: primary 1-3, centre-tapped secondary 4-5-6
        return Draw({103, 68, {{30, {1, 3}, true}, {72, {4, 5, 6}, false}}});
    case 6:  // 335: one tapped winding 1-2-3
        return Draw({66, 67, {{32, {1, 2, 3}, true}}});
    case 7:  // 330: tapped primary 1-2-3, secondary 4-6
        return Draw({103, 65, {{30, {1, 2, 3}, true}, {72, {4, 6}, false}}});
    default:
        return WhiteCanvas(1, 1);
    }
}

QImage CoilCan() {
    QImage image = WhiteCanvas(259, 87);
    QPainter p(&image);
    Crisp(p);
    p.setFont(PixelFont(10));
    p.setPen(Black);
    const double s = 4.0;  // pixels per millimetre
    const double top = 18, bottom = top + 14 * s;
    // Front view: the can with its two mounting tabs and three pins below.
    const double fx0 = 56, fx1 = fx0 + 10 * s;
    p.setBrush(Silver);
    p.drawRect(QRectF(fx0, top, fx1 - fx0, bottom - top));
    p.drawLine(QPointF(fx0, top + 6), QPointF(fx1, top + 6));
    p.setBrush(Grey);
    p.drawRect(QRectF(fx0 + 3, bottom, 3, 8));
    p.drawRect(QRectF(fx1 - 6, bottom, 3, 8));
    for (int k = 0; k < 3; ++k) p.drawLine(QPointF(fx0 + 12 + k * 8, bottom), QPointF(fx0 + 12 + k * 8, bottom + 10));
    p.setBrush(Qt::NoBrush);
    VerticalDimension(p, top, bottom, fx0, fx0 - 8, QStringLiteral("14 (11)"));
    HorizontalDimension(p, fx0, fx1, top, top - 4, QStringLiteral("10 (8)"));
    // Side view.
    const double sx0 = 132, sx1 = sx0 + 7 * s;
    p.setBrush(Silver);
    p.drawRect(QRectF(sx0, top, sx1 - sx0, bottom - top));
    p.drawLine(QPointF(sx0, top + 6), QPointF(sx1, top + 6));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(sx0 + 6, bottom), QPointF(sx0 + 6, bottom + 10));
    p.drawLine(QPointF(sx1 - 6, bottom), QPointF(sx1 - 6, bottom + 10));
    HorizontalDimension(p, sx0, sx1, top, top - 4, QStringLiteral("7 (5)"));
    // Bottom view: pins 1 to 3 along one side, 4 to 6 along the other, the tabs between.
    const double bx0 = 196, bx1 = bx0 + 10 * s, by0 = 30, by1 = by0 + 7 * s;
    p.drawRect(QRectF(bx0, by0, bx1 - bx0, by1 - by0));
    p.setBrush(Grey);
    p.drawRect(QRectF(bx0 + 1, (by0 + by1) / 2 - 2, 4, 4));
    p.drawRect(QRectF(bx1 - 5, (by0 + by1) / 2 - 2, 4, 4));
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 3; ++k) {
        const double x = bx0 + 12 + k * 8;
        p.drawEllipse(QPointF(x, by0 + 5), 1.8, 1.8);
        p.drawEllipse(QPointF(x, by1 - 5), 1.8, 1.8);
        Text(p, x, by0 - 1, QString::number(1 + k), Qt::AlignHCenter | Qt::AlignBottom);
        Text(p, x, by1 + 1, QString::number(6 - k), Qt::AlignHCenter | Qt::AlignTop);
    }
    p.end();
    return ToVga16(image);
}

}  // namespace reftabpics
