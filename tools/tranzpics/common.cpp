// Fonts, leads, code symbols and the small sample bodies shared by the pictures.
#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "pictures.h"

namespace tranzpics {

QString Q(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size())); }

void Lead(QPainter& p, double x, double y0, double y1, double w) {
    QLinearGradient g(x - w / 2, 0, x + w / 2, 0);
    g.setColorAt(0, QColor(150, 150, 150));
    g.setColorAt(0.4, QColor(235, 235, 235));
    g.setColorAt(1, QColor(120, 120, 120));
    p.fillRect(QRectF(x - w / 2, y0, w, y1 - y0), g);
}

void CodeSymbol(QPainter& p, int index, const QRectF& box, const QColor& ink) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const double s = std::min(box.width(), box.height());
    const QPointF c = box.center();
    const double r = s * 0.38;
    const double pen = std::max(1.5, s * 0.1);
    const QPen outline(ink, pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    auto polygon = [&](int corners, double turn) {
        QPolygonF poly;
        for (int i = 0; i < corners; ++i) {
            const double a = turn + 2 * M_PI * i / corners;
            poly << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        }
        return poly;
    };
    auto shape = [&](const QPolygonF& poly, bool filled) {
        p.setPen(outline);
        p.setBrush(filled ? QBrush(ink) : Qt::NoBrush);
        p.drawPolygon(poly);
    };
    auto circle = [&](double radius, bool filled) {
        p.setPen(outline);
        p.setBrush(filled ? QBrush(ink) : Qt::NoBrush);
        p.drawEllipse(c, radius, radius);
    };
    const QRectF square(c.x() - r * 0.8, c.y() - r * 0.8, r * 1.6, r * 1.6);
    switch (index) {
    case 0: circle(r, false); break;
    case 1: circle(r, true); break;
    case 2: shape(polygon(3, -M_PI / 2), false); break;
    case 3: shape(polygon(3, -M_PI / 2), true); break;
    case 4: p.setPen(outline); p.setBrush(Qt::NoBrush); p.drawRect(square); break;
    case 5: p.setPen(outline); p.setBrush(ink); p.drawRect(square); break;
    case 6: shape(polygon(4, -M_PI / 2), false); break;
    case 7: shape(polygon(4, -M_PI / 2), true); break;
    case 8:
        p.setPen(QPen(ink, pen * 1.4, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
        p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
        break;
    case 9:
        p.setPen(QPen(ink, pen * 1.4, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(c.x() - r * 0.8, c.y() - r * 0.8), QPointF(c.x() + r * 0.8, c.y() + r * 0.8));
        p.drawLine(QPointF(c.x() - r * 0.8, c.y() + r * 0.8), QPointF(c.x() + r * 0.8, c.y() - r * 0.8));
        break;
    case 10: shape(polygon(3, M_PI / 2), false); break;
    case 11: shape(polygon(3, M_PI / 2), true); break;
    case 12:
        circle(r, false);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(c, r * 0.3, r * 0.3);
        break;
    case 13: {
        circle(r, false);
        QPainterPath half;
        half.moveTo(c);
        half.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 90, 180);
        half.closeSubpath();
        p.fillPath(half, ink);
        break;
    }
    case 14: {
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            const double a = -M_PI / 2 + M_PI * i / 5;
            const double rr = i % 2 ? r * 0.45 : r * 1.05;
            star << QPointF(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPolygon(star);
        break;
    }
    case 15: shape(polygon(6, 0), false); break;
    case 16: p.fillRect(QRectF(c.x() - r, c.y() - r * 0.35, 2 * r, r * 0.7), ink); break;
    case 17:
        p.fillRect(QRectF(c.x() - r * 0.8, c.y() - r, r * 0.55, 2 * r), ink);
        p.fillRect(QRectF(c.x() + r * 0.25, c.y() - r, r * 0.55, 2 * r), ink);
        break;
    default: break;
    }
    p.restore();
}

namespace {

QColor Lighter(const QColor& c, int percent) { return c.lighter(percent); }

// The body's outline path and the face rectangle on which marks are placed, for a body centred
// on cx whose top is at y0.
struct Body {
    QPainterPath outline;
    QRectF face;
    QRectF top;  // the flat top of a TO-92 (empty for the others)
    std::vector<double> leads;
    double leadTop = 0;
};

Body Shape(Package pkg, double cx, double y0) {
    Body b;
    if (pkg == Package::To92) {
        const double w = 33, h = 44;
        b.top = QRectF(cx - w / 2, y0, w, 12);
        b.face = QRectF(cx - w / 2, y0 + 6, w, h - 6);
        b.outline.addRect(b.face);
        b.outline.addEllipse(b.top);
        b.outline = b.outline.simplified();
        b.leads = {cx - 10, cx, cx + 10};
        b.leadTop = y0 + h;
    } else if (pkg == Package::Kt13) {
        const double w = 35, h = 20;
        b.face = QRectF(cx - w / 2, y0 + 8, w, h);
        QPolygonF poly;
        poly << QPointF(cx - w / 2 + 5, y0 + 8) << QPointF(cx + w / 2, y0 + 8) << QPointF(cx + w / 2, y0 + 8 + h)
             << QPointF(cx - w / 2, y0 + 8 + h) << QPointF(cx - w / 2, y0 + 13);
        b.outline.addPolygon(poly);
        b.outline.closeSubpath();
        b.leads = {cx - 11, cx, cx + 11};
        b.leadTop = y0 + 8 + h;
    } else {
        const double w = 35, h = 50;
        b.face = QRectF(cx - w / 2, y0, w, h);
        b.outline.addRoundedRect(b.face, 2, 2);
        b.leads = {cx - 11, cx, cx + 11};
        b.leadTop = y0 + h;
    }
    return b;
}

}  // namespace

void DrawSample(QPainter& p, const Sample& s, int w, int h) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const double cx = w / 2.0;
    const double y0 = 14;
    const Body b = Shape(s.package, cx, y0);
    for (double x : b.leads) Lead(p, x, b.leadTop - 1, h - 12, 3);
    QLinearGradient g(b.face.left(), 0, b.face.right(), 0);
    g.setColorAt(0, s.body.darker(130));
    g.setColorAt(0.35, Lighter(s.body, 125));
    g.setColorAt(1, s.body.darker(150));
    p.setPen(QPen(s.body.darker(220), 1));
    p.setBrush(g);
    p.drawPath(b.outline);
    if (!b.top.isEmpty()) {
        p.setBrush(Lighter(s.body, 135));
        p.drawEllipse(b.top);
    }
    if (s.package == Package::To126) {
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(cx, b.face.top() + 11), 5, 5);
    }
    const QRectF face = b.face;
    for (const Mark& m : s.marks) {
        p.setPen(QPen(m.colour.darker(160), 0.8));
        p.setBrush(m.colour);
        switch (m.kind) {
        case Mark::FaceDot: p.drawEllipse(QPointF(cx, face.top() + face.height() * 0.55), 5.5, 5.5); break;
        case Mark::CornerDot: p.drawEllipse(QPointF(face.left() + 7, face.top() + 7), 3.5, 3.5); break;
        case Mark::TopDot:
            if (!b.top.isEmpty())
                p.drawEllipse(QPointF(cx, b.top.center().y()), 6, 3);
            else
                p.drawEllipse(QPointF(cx, face.top() + 4), 4, 2.5);
            break;
        case Mark::SideStripe:
            p.setPen(Qt::NoPen);
            p.drawRect(QRectF(face.right() - 8, face.top() + 2, 5, face.height() - 4));
            break;
        case Mark::TopStripe:
            p.setPen(Qt::NoPen);
            p.drawRect(QRectF(face.left() + 2, face.top() + 3, face.width() - 4, 4));
            break;
        case Mark::Text: {
            p.setPen(m.colour);
            p.setFont(Sans(m.text.size() > 2 ? 10 : 12, true));
            // Under the mounting hole on a TO-126, across the middle of the face elsewhere.
            const QRectF textBox = s.package == Package::To126
                                       ? QRectF(face.left(), face.top() + 19, face.width(), 26)
                                       : QRectF(face.left(), face.top() + face.height() * 0.25, face.width(),
                                                face.height() * 0.55);
            p.drawText(textBox, Qt::AlignCenter, m.text);
            break;
        }
        }
    }
    p.restore();
}

}  // namespace tranzpics
