// Drawing of axial component bodies (resistors with leads, end caps and colour rings) and of
// the surface-mount chip, shared by the marking pictures, the variant strips and the dialog
// header. Every coordinate is a pixel boundary of the picture: a silhouette whose top edge is
// at y = 3 has its outline on pixel row 3 and its inside from row 4 down.
#pragma once
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <vector>

namespace rpics {

// One point of the silhouette: at x the body reaches from top to bottom. Between two knots the
// edge follows a smooth step, so a cap with a knot of its own at each end stays flat.
struct Knot {
    double x;
    double top;
    double bottom;
};

// The outline of an axial body seen from the side: knots from the left end to the right end,
// both ends rounded with endRadius.
class AxialProfile {
public:
    AxialProfile(std::vector<Knot> knots, double endRadius);

    double Left() const { return m_knots.front().x; }
    double Right() const { return m_knots.back().x; }
    double Top(double x) const;
    double Bottom(double x) const;
    double HighestTop() const;
    double LowestBottom() const;
    // Where the leads leave the ends (the middle of the end knots).
    double LeadAxis() const;
    QPainterPath Path() const;
    // The same shape d pixels further in on every side.
    AxialProfile Inset(double d) const;

private:
    double RawTop(double x) const;
    double RawBottom(double x) const;
    double EndInset(double x) const;

    std::vector<Knot> m_knots;
    double m_radius;
};

struct BodyStyle {
    QColor base;     // the lacquer colour in full light
    QColor outline;  // the one-pixel contour
};

// A ring painted onto a body in the strips and the header (the marking pictures carry no rings:
// the screens paint them).
struct Ring {
    double left;
    double right;
    QColor colour;
};

// Body with its cylinder shading and a one-pixel outline inside the silhouette.
void DrawBody(QPainter& p, const AxialProfile& profile, const BodyStyle& style);
// Rings over a drawn body, clipped to it and shaded like the lacquer; the outline is redrawn on top.
void DrawRings(QPainter& p, const AxialProfile& profile, const std::vector<Ring>& rings);

// Straight tinned-copper lead on the pixel rows top .. top + 2, from x0 to x1.
void DrawStraightLead(QPainter& p, int x0, int x1, int top);
// Lead that leaves the body end at (xEnd, yAxis) horizontally, bends through a quarter circle
// of radius and runs down its vertical centre line xVertical to yBottom.
void DrawBentLead(QPainter& p, double xEnd, double yAxis, double xVertical, double radius, double yBottom);
// Lead of any width at any scale (for the small strip drawings): a horizontal wire of the given
// thickness centred on yAxis.
void DrawWire(QPainter& p, double x0, double x1, double yAxis, double thickness);

// Colour helpers.
QColor Shade(const QColor& c, double factor);        // factor < 1 darkens, > 1 toward white
QColor Mix(const QColor& a, const QColor& b, double t);  // t = 0 gives a

}  // namespace rpics
