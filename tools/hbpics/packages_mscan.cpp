// Package drawings of the round metal cans of microcircuits (Korpus): the 8-lead TO-99 and the
// domestic 301.8-2 drawn on its outline. Sizes after JEDEC TO-99 (mm): flange 8.51...9.40,
// height 4.19...4.70, leads on a circle of 5.08 diameter, 45 degrees apart, the key tab beside
// lead 8. Seen from the lead side the leads count clockwise from the tab.
#include <QPainterPath>
#include <cmath>

#include "draw.h"
#include "pictures.h"

namespace hbpics {
namespace {

QImage RoundCan(const QString& title, bool sizes) {
    QImage img = White(600, 420);
    Pen p(img);
    const double k = 22;  // px per mm
    // side view: the can, its flange and four of the leads in front
    const double x0 = 50, y0 = 90, w = 8.5 * k, hh = 4.5 * k, flange = 9.4 * k;
    p.Fill(QRectF(x0 - (flange - w) / 2, y0 + hh - 0.5 * k, flange, 0.5 * k), kMetal, kMetalEdge, 2);
    p.Fill(QRectF(x0, y0, w, hh - 0.5 * k), kMetal, kMetalEdge, 4);
    p.Text(x0 + w / 2, y0 + hh / 2 - 4, title, 14, kInk, true);
    for (int i = 0; i < 4; ++i) {
        const double x = x0 + w / 2 + (i - 1.5) * 5.08 / 2.6 * k;
        p.Lead(x, y0 + hh, x, y0 + hh + 130, 0.45 * k);
    }
    if (sizes) {
        p.DimH(x0 - (flange - w) / 2, x0 - (flange - w) / 2 + flange, y0 - 30, QStringLiteral("8,5...9,4"));
        p.DimV(x0 + flange + 6, y0, y0 + hh, QStringLiteral("4,2...4,7"));
    }
    p.Caption(x0 + w / 2, 380, QStringLiteral("вид сбоку"));
    // lead-side view: the flange, the leads on their circle, the tab at lead 8
    const double cx = 430, cy = 190, r = flange / 2, pr = 5.08 * k / 2;
    p.setBrush(kMetal);
    p.setPen(QPen(kMetalEdge, 1.5));
    p.drawEllipse(QPointF(cx, cy), r, r);
    p.drawEllipse(QPointF(cx, cy), w / 2, w / 2);
    const double tabAngle = 90 * M_PI / 180;
    QPainterPath tab;
    tab.addRect(QRectF(-0.4 * k, -0.5 * k, 0.8 * k, 1.0 * k));
    QTransform t;
    t.translate(cx + (r + 0.4 * k) * std::cos(tabAngle), cy - (r + 0.4 * k) * std::sin(tabAngle));
    p.Shape(t.map(tab), kMetal, kMetalEdge);
    for (int n = 1; n <= 8; ++n) {
        // lead 8 under the tab, then clockwise as seen from the leads
        const double a = (90 - 45.0 * (n % 8)) * M_PI / 180;
        const double x = cx + pr * std::cos(a), y = cy - pr * std::sin(a);
        p.setBrush(kLead);
        p.setPen(QPen(kMetalEdge, 1));
        p.drawEllipse(QPointF(x, y), 0.3 * k, 0.3 * k);
        p.Number(cx + (pr - 0.85 * k) * std::cos(a), cy - (pr - 0.85 * k) * std::sin(a), QString::number(n));
    }
    if (sizes) p.Text(cx, cy + r + 22, QStringLiteral("выводы на окружности ∅ 5,08"), 12, kDim);
    p.Caption(cx, 360, QStringLiteral("вид снизу (со стороны выводов)"));
    p.Caption(cx, 380, QStringLiteral("ключ - выступ у вывода 8"));
    return img;
}

}  // namespace

std::vector<Output> MicrocircuitCanPictures() {
    std::vector<Output> out;
    out.push_back({QStringLiteral("Korpus"), QStringLiteral("TO-99.gif"), RoundCan(QStringLiteral("TO-99"), true), {kWhite}});
    // The domestic can on the TO-99 outline, without sizes.
    out.push_back({QStringLiteral("Korpus"), QStringLiteral("301.8-2.gif"), RoundCan(QStringLiteral("301.8-2"), false), {kWhite}});
    return out;
}

}  // namespace hbpics
