// Picture 410: a ferrite ring drawn as a technical sketch. Left, the top view with the outer
// diameter d under it and the inner diameter b across the hole; right, the section through
// the ring's axis (both walls hatched) with the height h beside it. One scale for both views.
#include <QPainterPath>

#include "coilpictures.h"
#include "drawkit.h"

namespace coilpics {
namespace {

const QColor kFerrite(112, 112, 120);    // the ring's dark grey
const QColor kInside(160, 160, 168);     // the inner face seen through the section
const QColor kDimension(0, 0, 128);      // dimension lines and letters
const QColor kCentreLine(128, 128, 128);

// Section hatching at 45 degrees inside a rectangle.
void Hatch(QPainter& p, const QRect& r) {
    p.save();
    p.setClipRect(r.adjusted(1, 1, 0, 0));
    p.setPen(QPen(Qt::black, 1));
    for (int k = -r.height(); k < r.width(); k += 4)
        p.drawLine(r.left() + k, r.bottom() + 1, r.left() + k + r.height() + 1, r.top());
    p.restore();
}

void CentreLine(QPainter& p, QPoint a, QPoint b) {
    QPen pen(kCentreLine, 1, Qt::CustomDashLine);
    pen.setDashPattern({6, 2, 1, 2});
    p.setPen(pen);
    p.drawLine(a, b);
}

}  // namespace

QImage RingPicture() {
    QImage image = calcpics::WhiteCanvas(kRingWidth, kRingHeight);
    QPainter p(&image);
    calcpics::Crisp(p);
    const QPoint c(kRingCentreX, kRingCentreY);

    // Top view: the annulus, outlined.
    QPainterPath ring;
    ring.addEllipse(QPointF(c), kRingOuter, kRingOuter);
    ring.addEllipse(QPointF(c), kRingInner, kRingInner);
    ring.setFillRule(Qt::OddEvenFill);
    p.fillPath(ring, kFerrite);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, kRingOuter, kRingOuter);
    p.drawEllipse(c, kRingInner, kRingInner);
    CentreLine(p, QPoint(c.x(), c.y() - kRingOuter - 5), QPoint(c.x(), c.y() + kRingOuter + 5));

    // Section: the two walls hatched, the inner face of the far half between them.
    const int wall = kRingOuter - kRingInner;
    const QRect left(kSectionLeft, kSectionTop, wall, kSectionBottom - kSectionTop);
    const QRect right(kSectionRight - wall, kSectionTop, wall, kSectionBottom - kSectionTop);
    const QRect inside(left.right() + 1, kSectionTop, right.left() - left.right() - 1, kSectionBottom - kSectionTop);
    p.fillRect(left, Qt::white);
    p.fillRect(right, Qt::white);
    p.fillRect(inside, kInside);
    Hatch(p, left);
    Hatch(p, right);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(left);
    p.drawRect(right);
    p.drawLine(inside.topLeft(), inside.topRight());
    p.drawLine(inside.bottomLeft(), inside.bottomRight());
    const int axis = (kSectionLeft + kSectionRight) / 2;
    CentreLine(p, QPoint(axis, kSectionTop - 8), QPoint(axis, kSectionBottom + 8));

    // Dimensions.
    p.setPen(QPen(kDimension, 1));
    p.setFont(calcpics::PixelFont(13, true));
    calcpics::HorizontalDimension(p, c.x() - kRingOuter, c.x() + kRingOuter, c.y(), 112, QStringLiteral("d"));
    calcpics::HorizontalDimension(p, c.x() - kRingInner, c.x() + kRingInner, c.y(), c.y(), QStringLiteral("b"));
    calcpics::VerticalDimension(p, kSectionTop, kSectionBottom, kSectionRight + 1, kSectionRight + 7, QStringLiteral("h"));
    return image;
}

}  // namespace coilpics
