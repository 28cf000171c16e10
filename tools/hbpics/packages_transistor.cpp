// Package drawings of the transistor packages (Korpus): TO-92 and KT-26, TO-92MOD, KT-13, the
// metal cans TO-18, TO-39, TO-5, TO-72 and the domestic KT-1, KT-2 drawn on their outlines, the
// diamond-flange cans TO-3 (KT-9) and TO-66, the SMD packages SOT-23 (KT-46), SOT-89, SOT-223,
// DPAK, D2PAK, SOT-143, SOT-323, SOT-363, MPAK, and KT-57. Sizes after JEDEC and GOST 18472 (mm),
// drawn to scale within each picture; leads numbered as in the data sheets.
#include <QPainterPath>
#include <cmath>

#include "packages.h"

namespace hbpics {

// --- metal cans: TO-18, TO-39 (side view and bottom view with the tab) ---------------------------
QImage Can(const QString& title, double k, double d, double h, double pcd, int pins, bool lens, bool window,
           bool sizes) {
    QImage img = White(560, 400);
    Pen p(img);
    const double x0 = 60, y0 = 70, w = d * k, hh = h * k;
    p.Fill(QRectF(x0 - 0.25 * k, y0 + hh - 0.6 * k, w + 0.5 * k, 0.6 * k), kMetal, kMetalEdge, 2);
    p.Fill(QRectF(x0, y0, w, hh - 0.6 * k), kMetal, kMetalEdge, 4);
    if (lens) {
        p.setBrush(kClear);
        p.setPen(QPen(kMetalEdge, 1.5));
        p.drawChord(QRectF(x0 + w * 0.2, y0 - w * 0.25, w * 0.6, w * 0.5), 0, 180 * 16);
    }
    p.Text(x0 + w / 2, y0 + hh / 2, title, 13, kInk, true);
    const double pitch = pcd * k / std::sqrt(2.0);
    for (int i = 0; i < pins; ++i) {
        const double x = x0 + w / 2 + (i - (pins - 1) / 2.0) * pitch;
        p.Lead(x, y0 + hh, x, y0 + hh + 80, 0.45 * k);
    }
    if (sizes) {
        p.DimH(x0, x0 + w, y0 - 30, QString::number(d, 'f', 1).replace('.', ','));
        p.DimV(x0 + w + 18, y0, y0 + hh, QString::number(h, 'f', 1).replace('.', ','));
    }
    p.Caption(x0 + w / 2, 370, QStringLiteral("вид сбоку"));
    // bottom view: pins on a circle of pcd, the tab at 45 degrees from pin 1
    const double cx = 400, cy = 180, r = d * k / 2 + 0.25 * k;
    p.setBrush(kMetal);
    p.setPen(QPen(kMetalEdge, 1.5));
    p.drawEllipse(QPointF(cx, cy), r, r);
    p.drawEllipse(QPointF(cx, cy), r - 0.25 * k, r - 0.25 * k);
    if (window) {
        p.setBrush(kClear);
        p.drawEllipse(QPointF(cx, cy), r * 0.35, r * 0.35);
    }
    // tab at the lower left (225 degrees)
    const double ta = 225 * M_PI / 180;
    QPainterPath tab;
    const double tx = cx + (r + 0.4 * k) * std::cos(ta), ty = cy - (r + 0.4 * k) * std::sin(ta);
    tab.addRect(QRectF(-0.5 * k, -0.45 * k, 1.0 * k, 0.9 * k));
    QTransform t;
    t.translate(tx, ty);
    t.rotate(45);
    p.Shape(t.map(tab), kMetal, kMetalEdge);
    const double pr = pcd * k / 2;
    for (int i = 0; i < pins; ++i) {
        // pin 1 next to the tab, then clockwise seen from below
        const double a = (225 - 45 - i * 90.0 * (pins == 2 ? 2 : 1)) * M_PI / 180;
        const double x = cx + pr * std::cos(a), y = cy - pr * std::sin(a);
        p.setBrush(kLead);
        p.setPen(QPen(kMetalEdge, 1));
        p.drawEllipse(QPointF(x, y), 0.3 * k, 0.3 * k);
        p.Number(x + (x - cx) * 0.5, y + (y - cy) * 0.5, QString::number(i + 1));
    }
    p.Caption(cx, 370, QStringLiteral("вид снизу (со стороны выводов)"));
    return img;
}

// The diamond flange of the TO-3 and TO-66 cans seen from the pin side, centred at (cx, cy): the
// flange of length L and width W with end radius rr (the side curves bend in over `bend` px and
// meet the middle `reach` px from the centre), its two mounting holes `holeX` off the centre with

namespace {

// --- TO-92 / KT-26: front view and the D-shaped bottom view -------------------------------------
QImage To92(const QString& title, bool domestic) {
    QImage img = White(560, 380);
    Pen p(img);
    const double k = 22;  // px per mm
    const double bw = 4.8 * k, bh = 4.8 * k, x0 = 70, y0 = 60;
    p.Fill(QRectF(x0, y0, bw, bh), kEpoxy, kEpoxyEdge, 6);
    p.Text(x0 + bw / 2, y0 + bh / 2, title, 13, QColor(235, 235, 235), true);
    const double pitch = 1.27 * k;
    for (int i = 0; i < 3; ++i) {
        const double x = x0 + bw / 2 + (i - 1) * pitch;
        p.Lead(x, y0 + bh, x, y0 + bh + 120, 9);
        p.Number(x, y0 + bh + 136, QString::number(i + 1));
    }
    p.DimH(x0, x0 + bw, y0 - 18, QStringLiteral("4,8"));
    p.DimV(x0 + bw + 14, y0, y0 + bh, QStringLiteral("4,8"));
    if (!domestic) p.DimH(x0 + bw / 2 - pitch, x0 + bw / 2, y0 + bh + 166, QStringLiteral("1,27"));
    p.Caption(x0 + bw / 2, 350, QStringLiteral("вид на плоскую сторону"));
    // bottom view: the flat face down, so the leads read 3 2 1 from the left (the mirror of the
    // view on the flat face)
    const double cx = 420, cy = 170, r = 2.45 * k;
    QPainterPath d;
    d.moveTo(cx - r * std::sin(1.2), cy + r * std::cos(1.2) - 18);
    d.arcTo(QRectF(cx - r, cy - r - 18, 2 * r, 2 * r), -90 - 68.75, -(360 - 137.5));
    d.closeSubpath();
    p.Shape(d, kEpoxy, kEpoxyEdge);
    for (int i = 0; i < 3; ++i) {
        const double x = cx + (i - 1) * pitch * 1.0;
        p.Fill(QRectF(x - 5, cy - 5, 10, 10), kLead, kMetalEdge, 5, 1);
        p.Number(x, cy + r + 12, QString::number(3 - i));
    }
    p.Caption(cx, 350, QStringLiteral("вид снизу"));
    return img;
}

// --- TO-92MOD (Toshiba's long TO-92, 2-5J1A): front view and the D-shaped bottom view, leads
// numbered as on TO-92; drawn without sizes ------------------------------------------------------
QImage To92Mod() {
    QImage img = White(560, 420);
    Pen p(img);
    const double k = 18, bw = 5.1 * k, bh = 8.0 * k, x0 = 80, y0 = 50;
    p.Fill(QRectF(x0, y0, bw, bh), kEpoxy, kEpoxyEdge, 6);
    p.Text(x0 + bw / 2, y0 + bh / 2, QStringLiteral("TO-92MOD"), 12, QColor(235, 235, 235), true);
    const double pitch = 1.27 * k * 1.4;
    for (int i = 0; i < 3; ++i) {
        const double x = x0 + bw / 2 + (i - 1) * pitch;
        p.Lead(x, y0 + bh, x, y0 + bh + 120, 9);
        p.Number(x, y0 + bh + 136, QString::number(i + 1));
    }
    p.Caption(x0 + bw / 2, 390, QStringLiteral("вид на плоскую сторону"));
    const double cx = 400, cy = 170, r = 2.9 * k * 1.4;
    QPainterPath d;
    d.moveTo(cx - r * std::sin(1.2), cy + r * std::cos(1.2) - 18);
    d.arcTo(QRectF(cx - r, cy - r - 18, 2 * r, 2 * r), -90 - 68.75, -(360 - 137.5));
    d.closeSubpath();
    p.Shape(d, kEpoxy, kEpoxyEdge);
    for (int i = 0; i < 3; ++i) {
        const double x = cx + (i - 1) * pitch;
        p.Fill(QRectF(x - 5, cy - 0.3 * r - 5, 10, 10), kLead, kMetalEdge, 5, 1);
        p.Number(x, cy + 0.36 * r, QString::number(3 - i));  // mirrored, as on TO-92
    }
    p.Caption(cx, 390, QStringLiteral("вид снизу"));
    return img;
}

// --- KT-13: flat plastic body with a bevel on the marked side -----------------------------------
QImage Kt13() {
    QImage img = White(560, 380);
    Pen p(img);
    const double k = 20;
    const double bw = 7.2 * k, bh = 6.0 * k, x0 = 60, y0 = 50;
    QPainterPath b;
    b.moveTo(x0 + 18, y0);
    b.lineTo(x0 + bw - 18, y0);
    b.lineTo(x0 + bw, y0 + 18);
    b.lineTo(x0 + bw, y0 + bh);
    b.lineTo(x0, y0 + bh);
    b.lineTo(x0, y0 + 18);
    b.closeSubpath();
    p.Shape(b, QColor(214, 176, 40), QColor(120, 95, 10));
    p.Text(x0 + bw / 2, y0 + bh / 2 - 10, QStringLiteral("КТ315Б"), 16, kInk, true);
    p.Text(x0 + bw / 2, y0 + bh / 2 + 14, QStringLiteral("маркировка"), 12, QColor(80, 60, 0));
    const double pitch = 2.5 * k;
    for (int i = 0; i < 3; ++i) {
        const double x = x0 + bw / 2 + (i - 1) * pitch;
        p.Lead(x, y0 + bh, x, y0 + bh + 110, 10);
        p.Number(x, y0 + bh + 126, QString::number(i + 1));
    }
    p.DimH(x0, x0 + bw, y0 - 16, QStringLiteral("7,2"));
    p.DimV(x0 + bw + 14, y0, y0 + bh, QStringLiteral("6"));
    p.DimH(x0 + bw / 2 - pitch, x0 + bw / 2, y0 + bh + 156, QStringLiteral("2,5"));
    p.Caption(x0 + bw / 2, 350, QStringLiteral("вид со стороны маркировки"));
    // side view: 2.7 mm thick, the bevel on the marked face
    const double sx = 400, sw = 2.7 * k;
    QPainterPath s;
    s.moveTo(sx, y0 + 18);
    s.lineTo(sx + 12, y0);
    s.lineTo(sx + sw, y0);
    s.lineTo(sx + sw, y0 + bh);
    s.lineTo(sx, y0 + bh);
    s.closeSubpath();
    p.Shape(s, QColor(214, 176, 40), QColor(120, 95, 10));
    p.Lead(sx + sw / 2, y0 + bh, sx + sw / 2, y0 + bh + 110, 4);
    p.DimH(sx, sx + sw, y0 - 16, QStringLiteral("2,7"));
    p.Caption(sx + sw / 2, 350, QStringLiteral("вид сбоку"));
    return img;
}

// radius holeR, and the raised cap of radius capR. All in pixels.
struct Flange {
    double L, W, rr, bend, reach, holeX, holeR, capR;
};
void DrawDiamondFlange(Pen& p, double cx, double cy, const Flange& g) {
    const double L = g.L, W = g.W, rr = g.rr;
    QPainterPath f;
    f.moveTo(cx - L + rr, cy - rr * 0.9);
    f.cubicTo(cx - L + rr, cy - W + g.bend, cx - g.reach, cy - W, cx, cy - W);
    f.cubicTo(cx + g.reach, cy - W, cx + L - rr, cy - W + g.bend, cx + L - rr, cy - rr * 0.9);
    f.arcTo(QRectF(cx + L - 2 * rr, cy - rr, 2 * rr, 2 * rr), 90, -180);
    f.cubicTo(cx + L - rr, cy + W - g.bend, cx + g.reach, cy + W, cx, cy + W);
    f.cubicTo(cx - g.reach, cy + W, cx - L + rr, cy + W - g.bend, cx - L + rr, cy + rr * 0.9);
    f.arcTo(QRectF(cx - L, cy - rr, 2 * rr, 2 * rr), 270, -180);
    f.closeSubpath();
    p.Shape(f, kMetal, kMetalEdge, 2);
    for (double sx : {-1.0, 1.0}) {
        p.setBrush(Qt::white);
        p.setPen(QPen(kMetalEdge, 1.5));
        p.drawEllipse(QPointF(cx + sx * g.holeX, cy), g.holeR, g.holeR);
    }
    p.setBrush(QColor(210, 212, 218));
    p.drawEllipse(QPointF(cx, cy), g.capR, g.capR);
}

// --- TO-3 / KT-9: diamond flange, two pins, the case is the third terminal ------------------------
QImage To3(const QString& title) {
    QImage img = White(600, 440);
    Pen p(img);
    const double k = 9, cx = 290, cy = 200;
    // JEDEC TO-204: 39.4 mm long, 26.2 mm wide, holes 30.15 mm apart
    const double L = 39.4 * k / 2, W = 26.2 * k / 2, hx = 30.15 * k / 2;
    DrawDiamondFlange(p, cx, cy, {L, W, 4.2 * k, 20, 60, hx, 2.1 * k, 11 * k});
    // the two pins, 10.9 mm apart, below the centre line (seen from the pin side)
    const double px = 10.92 * k / 2, py = 2.6 * k;
    const QPointF pin1(cx - px, cy + py), pin2(cx + px, cy + py);
    for (const QPointF& q : {pin1, pin2}) {
        p.setBrush(kLead);
        p.setPen(QPen(kMetalEdge, 1));
        p.drawEllipse(q, 0.8 * k, 0.8 * k);
    }
    p.Number(pin1.x(), pin1.y() + 22, QStringLiteral("1"));
    p.Number(pin2.x(), pin2.y() + 22, QStringLiteral("2"));
    p.Text(cx, cy - 40, title, 16, kInk, true);
    p.Text(cx, cy - 18, QStringLiteral("корпус - 3-й вывод"), 12, QColor(70, 70, 70));
    p.DimH(cx - hx, cx + hx, cy + W + 30, QStringLiteral("30,15"));
    p.DimH(cx - L, cx + L, cy - W - 22, QStringLiteral("39,4"));
    p.DimV(cx + L + 16, cy - W, cy + W, QStringLiteral("26,2"));
    p.Caption(cx, 420, QStringLiteral("вид со стороны выводов"));
    return img;
}

// --- SMD transistor packages: top views with pads ------------------------------------------------
QImage Sot23(const QString& title) {
    QImage img = White(520, 380);
    Pen p(img);
    const double k = 60, x0 = 170, y0 = 120, bw = 2.9 * k, bh = 1.3 * k;
    const double lw = 0.4 * k, ll = 0.55 * k;
    const double xs[3] = {x0 + bw / 2 - 0.95 * k, x0 + bw / 2 + 0.95 * k, x0 + bw / 2};
    for (int i = 0; i < 2; ++i) p.Fill(QRectF(xs[i] - lw / 2, y0 + bh, lw, ll), kLead, kMetalEdge, 1);
    p.Fill(QRectF(xs[2] - lw / 2, y0 - ll, lw, ll), kLead, kMetalEdge, 1);
    p.Fill(QRectF(x0, y0, bw, bh), kEpoxy, kEpoxyEdge, 3);
    p.Text(x0 + bw / 2, y0 + bh / 2, title, 15, QColor(235, 235, 235), true);
    p.Number(xs[0], y0 + bh + ll + 16, QStringLiteral("1"));
    p.Number(xs[1], y0 + bh + ll + 16, QStringLiteral("2"));
    p.Number(xs[2], y0 - ll - 16, QStringLiteral("3"));
    p.DimH(xs[0], xs[2], y0 + bh + ll + 44, QStringLiteral("0,95"));
    p.DimH(xs[0], xs[1], y0 + bh + ll + 76, QStringLiteral("1,9"));
    p.DimV(x0 + bw + 20, y0, y0 + bh, QStringLiteral("1,3"));
    p.DimH(x0, x0 + bw, y0 - ll - 40, QStringLiteral("2,9"));
    p.Caption(x0 + bw / 2, 360, QStringLiteral("вид сверху"));
    return img;
}

// MPAK (Hitachi MPAK(1), EIAJ SC-59A; Hitachi data sheet ADE-208-087B): body 2.8 x 1.5 mm, leads
// 0.4 mm wide reaching 0.65 mm beyond it (2.8 mm over the leads), 0.95 mm pitch; leads 1 and 2
// below, 3 above, top view.
QImage Mpak() {
    QImage img = White(520, 380);
    Pen p(img);
    const double k = 60, x0 = 170, y0 = 130, bw = 2.8 * k, bh = 1.5 * k;
    const double lw = 0.4 * k, ll = 0.65 * k;
    const double xs[3] = {x0 + bw / 2 - 0.95 * k, x0 + bw / 2 + 0.95 * k, x0 + bw / 2};
    for (int i = 0; i < 2; ++i) p.Fill(QRectF(xs[i] - lw / 2, y0 + bh, lw, ll), kLead, kMetalEdge, 1);
    p.Fill(QRectF(xs[2] - lw / 2, y0 - ll, lw, ll), kLead, kMetalEdge, 1);
    p.Fill(QRectF(x0, y0, bw, bh), kEpoxy, kEpoxyEdge, 3);
    p.Text(x0 + bw / 2, y0 + bh / 2, QStringLiteral("MPAK"), 15, QColor(235, 235, 235), true);
    p.Number(xs[0], y0 + bh + ll + 16, QStringLiteral("1"));
    p.Number(xs[1], y0 + bh + ll + 16, QStringLiteral("2"));
    p.Number(xs[2], y0 - ll - 16, QStringLiteral("3"));
    p.DimH(xs[0], xs[2], y0 + bh + ll + 44, QStringLiteral("0,95"));
    p.DimH(xs[0], xs[1], y0 + bh + ll + 76, QStringLiteral("1,9"));
    p.DimV(x0 + bw + 20, y0, y0 + bh, QStringLiteral("1,5"));
    p.Extension(x0 + bw / 2 + lw / 2, y0 - ll, x0 + bw + 70, y0 - ll);
    p.Extension(xs[1] + lw / 2, y0 + bh + ll, x0 + bw + 70, y0 + bh + ll);
    p.DimV(x0 + bw + 70, y0 - ll, y0 + bh + ll, QStringLiteral("2,8"));
    p.DimH(x0, x0 + bw, y0 - ll - 40, QStringLiteral("2,8"));
    p.Caption(x0 + bw / 2, 360, QStringLiteral("вид сверху (SC-59A)"));
    return img;
}

// SOT-89, SOT-223, DPAK, D2PAK: leads below, a wide tab above that is also the middle terminal.
struct TabSmdSpec {
    double k, bodyW, bodyH, tabW, tabH, leadW, leadL, pitch;
    int leads;            // below the body
    bool middleLead;      // the middle lead exists (DPAK and D2PAK cut it short)
    int tabNumber;        // number of the tab
    QString widthText, pitchText;
};

QImage TabSmd(const QString& title, const TabSmdSpec& s) {
    QImage img = White(560, 460);
    Pen p(img);
    const double k = s.k, bw = s.bodyW * k, bh = s.bodyH * k;
    const double x0 = 280 - bw / 2, y0 = 90 + s.tabH * k * 0.5;
    const double tw = s.tabW * k, th = s.tabH * k;
    p.Fill(QRectF(280 - tw / 2, y0 - th, tw, th + 6), kLead, kMetalEdge, 2);
    const double first = 280 - (s.leads - 1) * s.pitch * k / 2;
    for (int i = 0; i < s.leads; ++i) {
        const double x = first + i * s.pitch * k;
        const bool shortLead = !s.middleLead && i == s.leads / 2;
        const double len = shortLead ? 0.15 * s.leadL * k : s.leadL * k;
        p.Fill(QRectF(x - s.leadW * k / 2, y0 + bh - 4, s.leadW * k, len + 4), kLead, kMetalEdge, 1);
        if (!shortLead) p.Number(x, y0 + bh + len + 16, QString::number(i + 1));
    }
    p.Fill(QRectF(x0, y0, bw, bh), kEpoxy, kEpoxyEdge, 3);
    p.Text(280, y0 + bh / 2, title, 15, QColor(235, 235, 235), true);
    p.Number(280, y0 - th - 16, QString::number(s.tabNumber));
    p.DimH(x0, x0 + bw, y0 + bh + s.leadL * k + 44, s.widthText);
    if (s.leads > 1) p.DimH(first, first + s.pitch * k, y0 + bh + s.leadL * k + 76, s.pitchText);
    p.Caption(280, 440, QStringLiteral("вид сверху; теплоотвод соединён с выводом ") + QString::number(s.tabNumber));
    return img;
}

// --- SOT-323 and SOT-143: small SMD transistor packages, top view ----------------------------------
QImage Sot323() {
    QImage img = White(520, 380);
    Pen p(img);
    const double k = 80, x0 = 260 - 1.0 * k, y0 = 130, bw = 2.0 * k, bh = 1.25 * k;
    const double lw = 0.3 * k, ll = 0.42 * k;
    const double xs[3] = {260 - 0.65 * k, 260 + 0.65 * k, 260};
    for (int i = 0; i < 2; ++i) p.Fill(QRectF(xs[i] - lw / 2, y0 + bh, lw, ll), kLead, kMetalEdge, 1);
    p.Fill(QRectF(xs[2] - lw / 2, y0 - ll, lw, ll), kLead, kMetalEdge, 1);
    p.Fill(QRectF(x0, y0, bw, bh), kEpoxy, kEpoxyEdge, 3);
    p.Text(260, y0 + bh / 2, QStringLiteral("SOT-323"), 14, QColor(235, 235, 235), true);
    p.Number(xs[0], y0 + bh + ll + 16, QStringLiteral("1"));
    p.Number(xs[1], y0 + bh + ll + 16, QStringLiteral("2"));
    p.Number(xs[2], y0 - ll - 16, QStringLiteral("3"));
    p.DimH(xs[0], xs[2], y0 + bh + ll + 44, QStringLiteral("0,65"));
    p.DimH(xs[0], xs[1], y0 + bh + ll + 76, QStringLiteral("1,3"));
    p.DimV(x0 + bw + 20, y0, y0 + bh, QStringLiteral("1,25"));
    p.DimH(x0, x0 + bw, y0 - ll - 40, QStringLiteral("2"));
    p.Caption(260, 360, QStringLiteral("вид сверху (SC-70)"));
    return img;
}

// SOT-363 (SC-88): six leads, 0.65 mm pitch; 1 to 3 below from the left, 4 to 6 above from the right.
QImage Sot363() {
    QImage img = White(520, 380);
    Pen p(img);
    const double k = 80, x0 = 260 - 1.0 * k, y0 = 130, bw = 2.0 * k, bh = 1.25 * k;
    const double lw = 0.25 * k, ll = 0.42 * k, pitch = 0.65 * k;
    for (int i = 0; i < 3; ++i) {
        const double x = 260 + (i - 1) * pitch;
        p.Fill(QRectF(x - lw / 2, y0 + bh, lw, ll), kLead, kMetalEdge, 1);
        p.Fill(QRectF(x - lw / 2, y0 - ll, lw, ll), kLead, kMetalEdge, 1);
        p.Number(x, y0 + bh + ll + 16, QString::number(i + 1));
        p.Number(x, y0 - ll - 16, QString::number(6 - i));
    }
    p.Fill(QRectF(x0, y0, bw, bh), kEpoxy, kEpoxyEdge, 3);
    p.Text(260, y0 + bh / 2, QStringLiteral("SOT-363"), 14, QColor(235, 235, 235), true);
    p.DimH(260 - pitch, 260, y0 + bh + ll + 44, QStringLiteral("0,65"));
    p.DimV(x0 + bw + 20, y0, y0 + bh, QStringLiteral("1,25"));
    p.DimH(x0, x0 + bw, y0 - ll - 40, QStringLiteral("2"));
    p.Caption(260, 360, QStringLiteral("вид сверху (SC-88)"));
    return img;
}

QImage Sot143() {
    QImage img = White(520, 380);
    Pen p(img);
    const double k = 60, x0 = 260 - 1.45 * k, y0 = 130, bw = 2.9 * k, bh = 1.3 * k, ll = 0.55 * k;
    struct Pad { double x, w; bool below; };
    // pin 1 is the wide one; numbering runs counter-clockwise seen from above
    const Pad pads[4] = {{260 - 0.96 * k + 0.2 * k, 0.8 * k, true}, {260 + 0.96 * k, 0.4 * k, true},
                         {260 + 0.96 * k, 0.4 * k, false}, {260 - 0.96 * k, 0.4 * k, false}};
    for (int i = 0; i < 4; ++i) {
        const Pad& d = pads[i];
        p.Fill(QRectF(d.x - d.w / 2, d.below ? y0 + bh : y0 - ll, d.w, ll), kLead, kMetalEdge, 1);
        p.Number(d.x, d.below ? y0 + bh + ll + 16 : y0 - ll - 16, QString::number(i + 1));
    }
    p.Fill(QRectF(x0, y0, bw, bh), kEpoxy, kEpoxyEdge, 3);
    p.Text(260, y0 + bh / 2, QStringLiteral("SOT-143"), 15, QColor(235, 235, 235), true);
    p.DimH(x0, x0 + bw, y0 - ll - 40, QStringLiteral("2,9"));
    p.DimV(x0 + bw + 20, y0, y0 + bh, QStringLiteral("1,3"));
    p.Caption(260, 360, QStringLiteral("вид сверху; вывод 1 - широкий"));
    return img;
}

// --- TO-66: the small diamond flange, two pins, the case is the collector -------------------------
QImage To66() {
    QImage img = White(600, 400);
    Pen p(img);
    const double k = 12, cx = 290, cy = 180;
    // JEDEC TO-213: 31.4 mm long, 18.0 mm wide, holes 24.4 mm apart
    const double L = 31.4 * k / 2, W = 18.0 * k / 2, hx = 24.4 * k / 2;
    DrawDiamondFlange(p, cx, cy, {L, W, 3.6 * k, 14, 50, hx, 1.8 * k, 7.5 * k});
    const QPointF pin1(cx - 2.5 * k, cy + 2.0 * k), pin2(cx + 2.5 * k, cy + 2.0 * k);
    for (const QPointF& q : {pin1, pin2}) {
        p.setBrush(kLead);
        p.setPen(QPen(kMetalEdge, 1));
        p.drawEllipse(q, 0.6 * k, 0.6 * k);
    }
    p.Number(pin1.x(), pin1.y() + 20, QStringLiteral("1"));
    p.Number(pin2.x(), pin2.y() + 20, QStringLiteral("2"));
    p.Text(cx, cy - 40, QStringLiteral("TO-66"), 16, kInk, true);
    p.Text(cx, cy - 18, QStringLiteral("корпус - 3-й вывод"), 12, QColor(70, 70, 70));
    p.DimH(cx - hx, cx + hx, cy + W + 30, QStringLiteral("24,4"));
    p.Caption(cx, 380, QStringLiteral("вид со стороны выводов"));
    return img;
}

// --- KT-57: plastic three-lead body, drawn without sizes (the outline follows the part's data
// sheet; only the lead order is given here) -------------------------------------------------------
QImage Kt57() {
    QImage img = White(520, 360);
    Pen p(img);
    const double x0 = 180, y0 = 60, bw = 160, bh = 130;
    p.Fill(QRectF(x0, y0, bw, bh), kEpoxy, kEpoxyEdge, 6);
    p.Text(x0 + bw / 2, y0 + bh / 2, QStringLiteral("КТ-57"), 16, QColor(235, 235, 235), true);
    for (int i = 0; i < 3; ++i) {
        const double x = x0 + bw / 2 + (i - 1) * 50;
        p.Lead(x, y0 + bh, x, y0 + bh + 100, 9);
        p.Number(x, y0 + bh + 116, QString::number(i + 1));
    }
    p.Caption(260, 330, QStringLiteral("вид со стороны маркировки"));
    p.Caption(260, 348, QStringLiteral("назначение выводов - по справочному листу прибора"));
    return img;
}

}  // namespace

std::vector<Output> TransistorPackagePictures() {
    std::vector<Output> out;
    out.push_back(Out("TO-92", To92("TO-92", false)));
    out.push_back(Out("KT-26", To92(QStringLiteral("КТ-26"), true)));
    out.push_back(Out("KT-13", Kt13()));
    out.push_back(Out("TO-18", Can("TO-18", 36, 4.8, 5.2, 2.54, 3, false, false)));
    out.push_back(Out("TO-39", Can("TO-39", 22, 8.5, 6.3, 5.08, 3, false, false)));
    out.push_back(Out("TO-3", To3("TO-3")));
    out.push_back(Out("KT-9", To3(QStringLiteral("КТ-9"))));
    out.push_back(Out("SOT-23", Sot23("SOT-23")));
    out.push_back(Out("KT-46", Sot23(QStringLiteral("КТ-46"))));
    out.push_back(Out("SOT-89", TabSmd("SOT-89", {40, 4.5, 2.5, 1.7, 1.1, 0.45, 1.0, 1.5, 3, true, 2, "4,5", "1,5"})));
    out.push_back(Out("SOT-223", TabSmd("SOT-223", {30, 6.5, 3.5, 3.0, 1.6, 0.7, 1.6, 2.3, 3, true, 4, "6,5", "2,3"})));
    out.push_back(Out("DPAK", TabSmd("DPAK", {26, 6.6, 6.1, 5.3, 1.5, 0.8, 2.7, 2.28, 3, false, 2, "6,6", "2,28"})));
    out.push_back(Out("D2PAK", TabSmd("D2PAK", {17, 10.2, 9.2, 8.0, 2.0, 0.8, 4.5, 2.54, 3, false, 2, "10,2", "2,54"})));
    // Domestic cans drawn to the outline of their nearest JEDEC can, without sizes.
    out.push_back(Out("KT-1", Can(QStringLiteral("КТ-1"), 36, 4.8, 5.2, 2.54, 3, false, false, false)));
    out.push_back(Out("KT-2", Can(QStringLiteral("КТ-2"), 22, 8.5, 6.3, 5.08, 3, false, false, false)));
    out.push_back(Out("KT-57", Kt57()));
    out.push_back(Out("TO-92MOD", To92Mod()));
    out.push_back(Out("TO-5", Can("TO-5", 22, 8.5, 6.3, 5.08, 3, false, false)));
    out.push_back(Out("TO-72", Can("TO-72", 36, 4.8, 5.2, 2.54, 4, false, false)));
    out.push_back(Out("TO-66", To66()));
    out.push_back(Out("SOT-143", Sot143()));
    out.push_back(Out("SOT-323", Sot323()));
    out.push_back(Out("SOT-363", Sot363()));
    out.push_back(Out("MPAK", Mpak()));
    return out;
}

}  // namespace hbpics
