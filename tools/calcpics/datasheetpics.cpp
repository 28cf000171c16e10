// Pictures of the data sheets of imported ceramic filters and discriminators: the outline
// drawing with its dimensions in millimetres and the response curves, in 16 colours.
//
// The curves are model responses that meet each part's data-sheet figures:
//  - LT10.7MS3 band-pass: 2nd-order Butterworth magnitude, 3 dB points at 10.7 -/+ 0.09 MHz
//    (a 180 kHz pass band);
//  - XT6.5MB notch: second-order notch with Q chosen for a 120 kHz width at 20 dB and a
//    40 dB floor at 6.5 MHz;
//  - JT6.5MC quadrature discriminator: audio output level about 250 mV at 6.5 MHz with a
//    -3 dB width of +/-60 kHz, distortion rising from 0.6 % at the centre.
#include <QPainterPath>
#include <cmath>
#include <functional>
#include <vector>

#include "drawkit.h"
#include "pictures.h"

namespace calcpics {
namespace {

using namespace vga;

struct Outline {
    double width, height, thickness;  // body, mm
    int leads = 3;
    double pitch = 2.5;               // mm
    double leadWidth = 0.6, leadLength = 5.0, leadThickness = 0.25;  // mm
    QString widthLabel, heightLabel, thicknessLabel;
    QString spacingLabel;             // across the outer leads instead of the two pitches
    QString marking;
    QColor bodyColour = Yellow;
};

// A narrow measure with arrows pointing in from outside and the label on the left.
void NarrowDimensionLeft(QPainter& p, double x1, double x2, double y, const QString& label) {
    p.drawLine(QPointF(x1 - 14, y), QPointF(x2 + 8, y));
    ArrowHead(p, QPointF(x1, y), QPointF(1, 0), 5, 2);
    ArrowHead(p, QPointF(x2, y), QPointF(-1, 0), 5, 2);
    Text(p, x1 - 16, y, label, Qt::AlignRight | Qt::AlignVCenter);
}

void DrawOutline(QPainter& p, const QRectF& area, const Outline& o) {
    const double s = std::min((area.height() - 62) / (o.height + o.leadLength),
                              (area.width() - 140) / (o.width + o.thickness));
    const double x0 = std::round(area.left() + 44), y0 = std::round(area.top() + 30);
    const double bw = std::round(o.width * s), bh = std::round(o.height * s);
    const double bodyBottom = y0 + bh, leadEnd = bodyBottom + std::round(o.leadLength * s);
    const double lw = std::max(3.0, std::round(o.leadWidth * s));
    p.setFont(PixelFont(11));

    // Front view.
    p.setPen(QPen(Black, 1));
    p.setBrush(o.bodyColour);
    p.drawRoundedRect(QRectF(x0, y0, bw, bh), s * 0.8, s * 0.8);
    std::vector<double> centres;
    for (int i = 0; i < o.leads; ++i) {
        const double c = std::round(x0 + bw / 2 + (i - (o.leads - 1) / 2.0) * o.pitch * s);
        centres.push_back(c);
        p.setBrush(Silver);
        p.drawRect(QRectF(c - lw / 2, bodyBottom, lw, leadEnd - bodyBottom));
    }
    p.setBrush(Qt::NoBrush);
    if (!o.marking.isEmpty()) {
        p.setPen(Navy);
        p.setFont(PixelFont(std::max(9, static_cast<int>(bw / 6)), true));
        Text(p, x0 + bw / 2, y0 + bh * 0.42, o.marking, Qt::AlignHCenter | Qt::AlignVCenter);
        p.setFont(PixelFont(11));
    }

    // Side view.
    const double xs = std::round(x0 + bw + 62), tw = std::round(o.thickness * s);
    const double lt = std::max(2.0, std::round(o.leadThickness * s));
    p.setPen(QPen(Black, 1));
    p.setBrush(o.bodyColour);
    p.drawRoundedRect(QRectF(xs, y0, tw, bh), s * 0.5, s * 0.5);
    p.setBrush(Silver);
    const double sideLead = std::round(xs + tw / 2 - lt / 2);
    p.drawRect(QRectF(sideLead, bodyBottom, lt, leadEnd - bodyBottom));
    p.setBrush(Qt::NoBrush);

    // Dimensions.
    p.setPen(QPen(Navy, 1));
    HorizontalDimension(p, x0, x0 + bw, y0, y0 - 14, o.widthLabel);
    VerticalDimension(p, y0, bodyBottom, x0, x0 - 16, o.heightLabel);
    HorizontalDimension(p, xs, xs + tw, y0, y0 - 14, o.thicknessLabel);
    VerticalDimension(p, bodyBottom, leadEnd, sideLead + lt, xs + tw + 16, QStringLiteral("5,0\u00b11,0"));
    const double pitchLine = leadEnd + 16;
    if (o.spacingLabel.isEmpty()) {
        for (std::size_t i = 0; i + 1 < centres.size(); ++i)
            HorizontalDimension(p, centres[i], centres[i + 1], leadEnd, pitchLine, QStringLiteral("2,5"));
    } else {
        HorizontalDimension(p, centres.front(), centres.back(), leadEnd, pitchLine, o.spacingLabel);
    }
    NarrowDimensionLeft(p, centres.front() - lw / 2, centres.front() + lw / 2, bodyBottom + (leadEnd - bodyBottom) * 0.4,
                        QStringLiteral("0,6"));
    NarrowDimensionLeft(p, sideLead, sideLead + lt, bodyBottom + (leadEnd - bodyBottom) * 0.6, QStringLiteral("0,25"));
}

struct Axis {
    double min, max;
    bool log = false;
    std::vector<double> ticks;
    std::function<QString(double)> label;
    double Map(double v, double from, double to) const {
        const double t = log ? (std::log10(v) - std::log10(min)) / (std::log10(max) - std::log10(min))
                             : (v - min) / (max - min);
        return from + t * (to - from);
    }
};

struct Curve {
    std::function<double(double)> f;
    QColor colour;
    bool rightAxis = false;
    QString tag;      // written beside the curve
    double tagX = 0;  // where
    bool tagBelow = false;
};

QString Fixed(double v, int decimals) { return QString::number(v, 'f', decimals).replace('.', ','); }
QString Plain(double v) { return QString::number(v, 'g', 6).replace('.', ','); }

// A plot with frame, grid, tick labels and curves. yDown: values grow downwards (attenuation).
void DrawGraph(QPainter& p, const QRectF& plot, const Axis& x, const Axis& y, bool yDown, const QString& xTitle,
               const QString& yTitle, const std::vector<Curve>& curves, const Axis* yRight = nullptr,
               const QString& yRightTitle = {}) {
    p.setFont(PixelFont(11));
    auto py = [&](const Axis& a, double v) {
        return yDown ? a.Map(v, plot.top(), plot.bottom()) : a.Map(v, plot.bottom(), plot.top());
    };
    // Grid.
    p.setPen(QPen(Silver, 1, Qt::DotLine));
    for (double t : x.ticks) {
        const double gx = std::round(x.Map(t, plot.left(), plot.right()));
        p.drawLine(QPointF(gx, plot.top()), QPointF(gx, plot.bottom()));
    }
    for (double t : y.ticks) {
        const double gy = std::round(py(y, t));
        p.drawLine(QPointF(plot.left(), gy), QPointF(plot.right(), gy));
    }
    // Frame and ticks.
    p.setPen(QPen(Black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);
    for (double t : x.ticks) {
        const double gx = std::round(x.Map(t, plot.left(), plot.right()));
        p.drawLine(QPointF(gx, plot.bottom()), QPointF(gx, plot.bottom() + 4));
        Text(p, gx, plot.bottom() + 5, x.label(t), Qt::AlignHCenter | Qt::AlignTop);
    }
    for (double t : y.ticks) {
        const double gy = std::round(py(y, t));
        p.drawLine(QPointF(plot.left() - 4, gy), QPointF(plot.left(), gy));
        Text(p, plot.left() - 6, gy, y.label(t), Qt::AlignRight | Qt::AlignVCenter);
    }
    if (yRight) {
        p.setPen(QPen(Red, 1));
        for (double t : yRight->ticks) {
            const double gy = std::round(py(*yRight, t));
            p.drawLine(QPointF(plot.right(), gy), QPointF(plot.right() + 4, gy));
            Text(p, plot.right() + 6, gy, yRight->label(t), Qt::AlignLeft | Qt::AlignVCenter);
        }
        if (!yRightTitle.isEmpty()) Text(p, plot.right(), plot.top() - 3, yRightTitle, Qt::AlignRight | Qt::AlignBottom);
    }
    p.setPen(Black);
    if (!xTitle.isEmpty()) Text(p, plot.right(), plot.bottom() + 19, xTitle, Qt::AlignRight | Qt::AlignTop);
    if (!yTitle.isEmpty()) Text(p, plot.left(), plot.top() - 3, yTitle, Qt::AlignLeft | Qt::AlignBottom);

    // Curves, clipped to the plot.
    p.save();
    p.setClipRect(plot.adjusted(1, 1, 0, 0));
    for (const Curve& c : curves) {
        const Axis& a = c.rightAxis && yRight ? *yRight : y;
        QPainterPath path;
        const int steps = static_cast<int>(plot.width()) * 2;
        for (int i = 0; i <= steps; ++i) {
            const double fx = x.min + (x.max - x.min) * i / steps;
            double v = c.f(fx);
            v = std::clamp(v, a.log ? a.min * 0.5 : a.min - (a.max - a.min), a.max + (a.max - a.min));
            const QPointF pt(x.Map(fx, plot.left(), plot.right()), py(a, v));
            if (i == 0) path.moveTo(pt);
            else path.lineTo(pt);
        }
        p.setPen(QPen(c.colour, 2));
        p.drawPath(path);
        if (!c.tag.isEmpty()) {
            p.setPen(c.colour);
            const double tx = x.Map(c.tagX, plot.left(), plot.right());
            const double ty = py(a, c.f(c.tagX));
            if (c.tagBelow) Text(p, tx + 3, ty + 3, c.tag, Qt::AlignLeft | Qt::AlignTop);
            else Text(p, tx + 3, ty - 2, c.tag, Qt::AlignLeft | Qt::AlignBottom);
        }
    }
    p.restore();
}

QImage Finish(QImage& image) { return ToVga16(image); }

}  // namespace

QImage FilterLT107MS3() {
    QImage image = WhiteCanvas(644, 235);
    {
        QPainter p(&image);
        Crisp(p);
        DrawOutline(p, QRectF(0, 0, 300, 235),
                    {7.0, 12.0, 4.0, 3, 2.5, 0.6, 5.0, 0.25, "7,0", "12,0", "4,0", {}, "10.7", Yellow});
        const Axis x{10.5, 10.9, false, {10.5, 10.6, 10.7, 10.8, 10.9}, [](double v) { return Fixed(v, 1); }};
        const Axis y{0, 3, false, {0, 1, 2, 3}, [](double v) { return Fixed(v, 0); }};
        const auto band = [](double f) {
            const double r = (f - 10.7) / 0.09;
            return 10 * std::log10(1 + r * r * r * r);
        };
        DrawGraph(p, QRectF(360, 26, 262, 170), x, y, true, QStringLiteral("f, \u041c\u0413\u0446"),
                  QStringLiteral("\u0417\u0430\u0442\u0443\u0445\u0430\u043d\u0438\u0435, \u0434\u0411"),
                  {{band, Blue, false, {}, 0, false}});
    }
    return Finish(image);
}

QImage FilterXT65MB() {
    QImage image = WhiteCanvas(662, 263);
    {
        QPainter p(&image);
        Crisp(p);
        DrawOutline(p, QRectF(0, 0, 300, 263),
                    {8.0, 13.0, 5.0, 3, 2.5, 0.6, 5.0, 0.25, "8,0", "13,0", "5,0", {}, "6.5MB", Aqua});
        const Axis x{6.0, 7.0, false, {6.0, 6.25, 6.5, 6.75, 7.0}, [](double v) { return Fixed(v, 2); }};
        const Axis y{0, 60, false, {0, 10, 20, 30, 40, 50, 60}, [](double v) { return Fixed(v, 0); }};
        const auto notch = [](double f) {
            const double f0 = 6.5, q = 5.4, floor = 0.01;  // floor: 40 dB
            const double d = f * f - f0 * f0, w = f * f0 / q;
            const double h = std::sqrt((d * d + floor * floor * w * w) / (d * d + w * w));
            return -20 * std::log10(h);
        };
        DrawGraph(p, QRectF(370, 26, 270, 196), x, y, true, QStringLiteral("f, \u041c\u0413\u0446"),
                  QStringLiteral("\u0417\u0430\u0442\u0443\u0445\u0430\u043d\u0438\u0435, \u0434\u0411"),
                  {{notch, Blue, false, {}, 0, false}});
    }
    return Finish(image);
}

QImage DiscriminatorJT65MCOutline() {
    QImage image = WhiteCanvas(315, 260);
    {
        QPainter p(&image);
        Crisp(p);
        DrawOutline(p, QRectF(0, 0, 315, 260),
                    {9.0, 15.0, 5.0, 3, 2.5, 0.6, 5.0, 0.25, "9,0", "15,0", "5,0", {}, "6.5MC", Silver});
    }
    return Finish(image);
}

QImage DiscriminatorJT65MCCurves() {
    QImage image = WhiteCanvas(273, 199);
    {
        QPainter p(&image);
        Crisp(p);
        const Axis x{6.4, 6.6, false, {6.4, 6.45, 6.5, 6.55, 6.6}, [](double v) { return Fixed(v, 2); }};
        const Axis level{1, 300, true, {1, 3, 10, 30, 100, 300}, Plain};
        const Axis distortion{0.1, 10, true, {0.1, 0.3, 1, 3, 10}, Plain};
        const auto out = [](double f) {
            const double r = (f - 6.5) / 0.06;
            return 250 / std::sqrt(1 + r * r * r * r);
        };
        const auto thd = [](double f) {
            const double r = (f - 6.5) / 0.035;
            return 0.6 * (1 + r * r);
        };
        DrawGraph(p, QRectF(36, 14, 204, 150), x, level, false, QStringLiteral("f, \u041c\u0413\u0446"), {},
                  {{out, Blue, false, QStringLiteral("U\u0432\u044b\u0445"), 6.5, true},
                   {thd, Red, true, QStringLiteral("K\u0433"), 6.445, false}},
                  &distortion);
    }
    return Finish(image);
}

QImage DiscriminatorJT107MG31() {
    QImage image = WhiteCanvas(314, 235);
    {
        QPainter p(&image);
        Crisp(p);
        DrawOutline(p, QRectF(0, 0, 314, 235),
                    {9.0, 12.0, 4.0, 3, 2.5, 0.6, 5.0, 0.25, "9,0", "12,0", "4,0", QStringLiteral("5,0\u00b10,3"),
                     "10.7MG", Silver});
    }
    return Finish(image);
}

}  // namespace calcpics
