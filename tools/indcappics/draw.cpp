#include "draw.h"

#include <QLinearGradient>
#include "marking/bandcolours.h"

namespace indcap {

QColor RezColour(int cell) {
    if (cell < 0 || cell >= 12) return QColor(Qt::white);
    const ralvik::BandRgb& c = ralvik::kBandColours[static_cast<std::size_t>(cell)];
    return QColor(c.r, c.g, c.b);
}

namespace {
QColor Scale(const QColor& c, double f) {
    auto ch = [f](int v) {
        const double x = f <= 1 ? v * f : v + (255 - v) * (f - 1);
        return qBound(0, static_cast<int>(x + 0.5), 255);
    };
    return QColor(ch(c.red()), ch(c.green()), ch(c.blue()));
}
}  // namespace

void ShadedBody(QPainter& p, const QPainterPath& path, const Lacquer& lacquer, bool horizontalAxis) {
    const QRectF b = path.boundingRect();
    QLinearGradient g = horizontalAxis ? QLinearGradient(b.left(), b.top(), b.left(), b.bottom())
                                       : QLinearGradient(b.left(), b.top(), b.right(), b.top());
    g.setColorAt(0.0, Scale(lacquer.base, 0.72));
    g.setColorAt(0.3, Scale(lacquer.base, 1.35));
    g.setColorAt(0.55, lacquer.base);
    g.setColorAt(1.0, Scale(lacquer.base, 0.62));
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(lacquer.outline, 1));
    p.setBrush(g);
    p.drawPath(path);
    p.restore();
}

void Lead(QPainter& p, double x0, double y0, double x1, double y1) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(120, 120, 124), 3.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(x0, y0), QPointF(x1, y1));
    p.setPen(QPen(QColor(214, 214, 218), 1.2, Qt::SolidLine, Qt::FlatCap));
    const bool horizontal = std::abs(y1 - y0) < std::abs(x1 - x0);
    const QPointF shift = horizontal ? QPointF(0, -0.6) : QPointF(-0.6, 0);
    p.drawLine(QPointF(x0, y0) + shift, QPointF(x1, y1) + shift);
    p.restore();
}

Mark GdiMark(Mark::Shape shape, int l, int t, int r, int b) { return {shape, QRect(l, t, r - l, b - t)}; }

void PaintMark(QPainter& p, const Mark& m, const QColor& colour) {
    if (m.gdi.width() <= 0) return;
    const int l = m.gdi.x(), t = m.gdi.y(), r = l + m.gdi.width(), b = t + m.gdi.height();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The null pen leaves the fill one pixel short of the right and bottom edges.
    const QRectF fill(l, t, r - l - 1, b - t - 1);
    switch (m.shape) {
    case Mark::Rect: p.fillRect(fill, colour); break;
    case Mark::Ellipse:
        p.setRenderHint(QPainter::Antialiasing, true);
        p.drawEllipse(fill);
        break;
    case Mark::Round:
    case Mark::RoundHalf:
        p.setRenderHint(QPainter::Antialiasing, true);
        p.drawRoundedRect(fill, 2.5, 2.5);
        if (m.shape == Mark::RoundHalf) p.fillRect(QRectF(l, t + 6, r - l - 1, b - t - 6), colour);
        break;
    case Mark::Stroke: {
        // The bent stroke of the coil pictures, from (l, t).
        int x = l, y = t;
        auto rect = [&](int x0, int y0, int x1, int y1) { p.fillRect(QRect(x0, y0, x1 - x0 - 1, y1 - y0 - 1), colour); };
        for (int i = 0; i < 6; ++i, x += 2, y += 2) rect(x, y - 1, x + 10, y + 2);
        rect(x, y - 1, x + 9, y + 14);
        x -= 1;
        y += 14;
        for (int i = 0; i < 8; ++i, x -= 1, y += 2) rect(x, y - 1, x + 10, y + 2);
        break;
    }
    }
    p.restore();
}

}  // namespace indcap
