#include "art.h"

#include <QLinearGradient>
#include <algorithm>
#include <cmath>

namespace rpics {

namespace {

double SmoothStep(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// Light and shadow of a lacquered cylinder lit from above: a dark rim at the top, a highlight a
// fifth of the way down, the lacquer's own colour in the middle and a shadow toward the bottom.
QLinearGradient CylinderLight(double top, double bottom) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0.00, QColor(0, 0, 0, 40));
    g.setColorAt(0.20, QColor(255, 255, 255, 110));
    g.setColorAt(0.30, QColor(255, 255, 255, 80));
    g.setColorAt(0.55, QColor(255, 255, 255, 0));
    g.setColorAt(0.85, QColor(0, 0, 0, 45));
    g.setColorAt(1.00, QColor(0, 0, 0, 85));
    return g;
}

}  // namespace

QColor Shade(const QColor& c, double factor) {
    if (factor <= 1.0)
        return QColor(int(std::lround(c.red() * factor)), int(std::lround(c.green() * factor)),
                      int(std::lround(c.blue() * factor)));
    return Mix(c, Qt::white, std::min(1.0, factor - 1.0));
}

QColor Mix(const QColor& a, const QColor& b, double t) {
    auto lerp = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()));
}

AxialProfile::AxialProfile(std::vector<Knot> knots, double endRadius)
    : m_knots(std::move(knots)), m_radius(endRadius) {}

AxialProfile AxialProfile::Inset(double d) const {
    std::vector<Knot> inner = m_knots;
    for (auto& k : inner) {
        k.top += d;
        k.bottom -= d;
    }
    inner.front().x += d;
    inner.back().x -= d;
    return AxialProfile(inner, std::max(0.5, m_radius - d));
}

double AxialProfile::RawTop(double x) const {
    if (x <= m_knots.front().x) return m_knots.front().top;
    for (std::size_t i = 0; i + 1 < m_knots.size(); ++i) {
        const Knot& a = m_knots[i];
        const Knot& b = m_knots[i + 1];
        if (x <= b.x) return a.top + (b.top - a.top) * SmoothStep((x - a.x) / (b.x - a.x));
    }
    return m_knots.back().top;
}

double AxialProfile::RawBottom(double x) const {
    if (x <= m_knots.front().x) return m_knots.front().bottom;
    for (std::size_t i = 0; i + 1 < m_knots.size(); ++i) {
        const Knot& a = m_knots[i];
        const Knot& b = m_knots[i + 1];
        if (x <= b.x) return a.bottom + (b.bottom - a.bottom) * SmoothStep((x - a.x) / (b.x - a.x));
    }
    return m_knots.back().bottom;
}

double AxialProfile::EndInset(double x) const {
    const double r = m_radius;
    double dx = 0;
    if (x < Left() + r)
        dx = Left() + r - x;
    else if (x > Right() - r)
        dx = x - (Right() - r);
    else
        return 0;
    return r - std::sqrt(std::max(0.0, r * r - dx * dx));
}

double AxialProfile::Top(double x) const { return RawTop(x) + EndInset(x); }
double AxialProfile::Bottom(double x) const { return RawBottom(x) - EndInset(x); }

double AxialProfile::HighestTop() const {
    double t = m_knots.front().top;
    for (const auto& k : m_knots) t = std::min(t, k.top);
    return t;
}

double AxialProfile::LowestBottom() const {
    double b = m_knots.front().bottom;
    for (const auto& k : m_knots) b = std::max(b, k.bottom);
    return b;
}

double AxialProfile::LeadAxis() const { return (m_knots.front().top + m_knots.front().bottom) / 2.0; }

QPainterPath AxialProfile::Path() const {
    std::vector<double> xs;
    for (double x = Left(); x < Right(); x += 0.25) xs.push_back(x);
    xs.push_back(Right());
    QPainterPath path;
    path.moveTo(xs.front(), Top(xs.front()));
    for (double x : xs) path.lineTo(x, Top(x));
    for (auto it = xs.rbegin(); it != xs.rend(); ++it) path.lineTo(*it, Bottom(*it));
    path.closeSubpath();
    return path;
}

void DrawBody(QPainter& p, const AxialProfile& profile, const BodyStyle& style) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    // The outline colour fills the whole silhouette and the lacquer fills it one pixel in, so the
    // contour is exactly one pixel wide on every straight edge, and the rings that the screens
    // paint inside it end on it.
    p.fillPath(profile.Path(), style.outline);
    const QPainterPath inner = profile.Inset(1.0).Path();
    p.fillPath(inner, style.base);
    p.fillPath(inner, CylinderLight(profile.HighestTop(), profile.LowestBottom()));
    p.restore();
}

void DrawRings(QPainter& p, const AxialProfile& profile, const std::vector<Ring>& rings) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // Rings stop one pixel inside the silhouette, on the contour.
    const QPainterPath inner = profile.Inset(1.0).Path();
    for (const Ring& r : rings) {
        QPainterPath band;
        band.addRect(QRectF(r.left, profile.HighestTop() - 1, r.right - r.left,
                            profile.LowestBottom() - profile.HighestTop() + 2));
        band = band.intersected(inner);
        p.fillPath(band, r.colour);
        p.fillPath(band, CylinderLight(profile.HighestTop(), profile.LowestBottom()));
    }
    p.restore();
}

void DrawStraightLead(QPainter& p, int x0, int x1, int top) {
    if (x1 <= x0) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(x0, top, x1 - x0, 1), QColor(168, 168, 168));
    p.fillRect(QRect(x0, top + 1, x1 - x0, 1), QColor(228, 228, 228));
    p.fillRect(QRect(x0, top + 2, x1 - x0, 1), QColor(122, 122, 122));
    p.restore();
}

void DrawBentLead(QPainter& p, double xEnd, double yAxis, double xVertical, double radius, double yBottom) {
    QPainterPath path;
    path.moveTo(xEnd, yAxis);
    if (xVertical < xEnd) {
        path.lineTo(xVertical + radius, yAxis);
        path.arcTo(QRectF(xVertical, yAxis, 2 * radius, 2 * radius), 90, 90);
    } else {
        path.lineTo(xVertical - radius, yAxis);
        path.arcTo(QRectF(xVertical - 2 * radius, yAxis, 2 * radius, 2 * radius), 90, -90);
    }
    path.lineTo(xVertical, yBottom);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(132, 132, 132), 3.0, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(QColor(226, 226, 226), 1.0, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(path.translated(-0.4, -0.4));
    p.restore();
}

void DrawWire(QPainter& p, double x0, double x1, double yAxis, double thickness) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient g(0, yAxis - thickness / 2, 0, yAxis + thickness / 2);
    g.setColorAt(0.0, QColor(160, 160, 160));
    g.setColorAt(0.4, QColor(232, 232, 232));
    g.setColorAt(1.0, QColor(110, 110, 110));
    p.fillRect(QRectF(x0, yAxis - thickness / 2, x1 - x0, thickness), g);
    p.restore();
}

}  // namespace rpics
