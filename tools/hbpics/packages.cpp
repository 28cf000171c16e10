// Package drawings of the Korpus folder: one picture per package record and per picture name
// that the transistor, diode, regulator, optocoupler, photo-element, fuse-holder and switch
// records give. Sizes follow the packages' outline standards (JEDEC TO-/DO-/SOT-/MS-001,
// GOST 18472 for KT-), drawn to scale within each picture; leads are numbered as in the
// data sheets.
#include <QPainterPath>
#include <QRegularExpression>
#include <cmath>
#include <functional>

#include "draw.h"
#include "pictures.h"

namespace hbpics {
namespace {

const QColor kGlass(214, 160, 120);    // DO-35 glass with the die inside
const QColor kBand(30, 30, 30);
const QColor kSilverBand(215, 215, 215);
const QColor kClear(226, 236, 246);    // clear epoxy of LEDs and photodiodes
const QColor kRed(220, 40, 40);
const QColor kCopper(205, 140, 80);

Output Out(const QString& name, const QImage& img) { return {QStringLiteral("Korpus"), name + ".gif", img, {kWhite}}; }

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
    // bottom view: the flat face down
    const double cx = 420, cy = 170, r = 2.45 * k;
    QPainterPath d;
    d.moveTo(cx - r * std::sin(1.2), cy + r * std::cos(1.2) - 18);
    d.arcTo(QRectF(cx - r, cy - r - 18, 2 * r, 2 * r), -90 - 68.75, -(360 - 137.5));
    d.closeSubpath();
    p.Shape(d, kEpoxy, kEpoxyEdge);
    for (int i = 0; i < 3; ++i) {
        const double x = cx + (i - 1) * pitch * 1.0;
        p.Fill(QRectF(x - 5, cy - 5, 10, 10), kLead, kMetalEdge, 5, 1);
        p.Number(x, cy + r + 12, QString::number(i + 1));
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
        p.Number(x, cy + 0.36 * r, QString::number(i + 1));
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

// --- power packages with a mounting hole: TO-126/KT-27, TO-220/KT-28, TO-3P, TO-247, Pentawatt --
struct PowerSpec {
    double k;            // px per mm
    double bodyW, bodyH;  // plastic body, mm
    double tabH;          // metal tab above the body (0: the hole is in the body), mm
    double hole;          // hole diameter, mm
    double holeY;         // hole centre from the top, mm
    int leads;
    double pitch;         // mm
    double leadW;         // mm
    QString pitchText, widthText, heightText;
    QString tabNote;      // text beside the tab ("" none)
};

QImage Power(const QString& title, const PowerSpec& s) {
    QImage img = White(600, 480);
    Pen p(img);
    const double k = s.k;
    const double bw = s.bodyW * k, bh = s.bodyH * k, th = s.tabH * k;
    const double x0 = 80, y0 = 50;
    if (th > 0) {
        QPainterPath tab;
        tab.addRoundedRect(QRectF(x0, y0, bw, th + 8), 4, 4);
        p.Shape(tab, kMetal, kMetalEdge);
        const double r = s.hole * k / 2;
        p.setBrush(Qt::white);
        p.setPen(QPen(kMetalEdge, 1.5));
        p.drawEllipse(QPointF(x0 + bw / 2, y0 + s.holeY * k), r, r);
    }
    p.Fill(QRectF(x0, y0 + th, bw, bh), kEpoxy, kEpoxyEdge, 3);
    if (th == 0) {
        const double r = s.hole * k / 2;
        p.setBrush(Qt::white);
        p.setPen(QPen(kEpoxyEdge, 1.5));
        p.drawEllipse(QPointF(x0 + bw / 2, y0 + s.holeY * k), r, r);
    }
    p.Text(x0 + bw / 2, y0 + th + bh * 0.62, title, 15, QColor(235, 235, 235), true);
    const double first = x0 + bw / 2 - (s.leads - 1) * s.pitch * k / 2;
    for (int i = 0; i < s.leads; ++i) {
        const double x = first + i * s.pitch * k;
        p.Lead(x, y0 + th + bh, x, y0 + th + bh + 100, s.leadW * k);
        p.Number(x, y0 + th + bh + 116, QString::number(i + 1));
    }
    const double bottom = y0 + th + bh;
    if (!s.widthText.isEmpty()) p.DimH(x0, x0 + bw, y0 - 16, s.widthText);
    if (!s.heightText.isEmpty()) p.DimV(x0 + bw + 16, y0, bottom, s.heightText);
    if (!s.pitchText.isEmpty()) p.DimH(first, first + s.pitch * k, bottom + 146, s.pitchText);
    if (!s.tabNote.isEmpty()) p.TextLeft(x0 + bw + 60, y0 + th / 2, s.tabNote, 12, QColor(70, 70, 70));
    p.Caption(300, 462, QStringLiteral("вид спереди, выводы пронумерованы слева направо"));
    return img;
}

// --- metal cans: TO-18, TO-39 (side view and bottom view with the tab) ---------------------------
QImage Can(const QString& title, double k, double d, double h, double pcd, int pins, bool lens, bool window,
           bool sizes = true) {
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

// SO-8: 1.27 mm pitch, pin 1 at the dot, numbers counter-clockwise.
QImage So8() {
    QImage img = White(520, 400);
    Pen p(img);
    const double k = 40, bw = 4.9 * k, bh = 3.9 * k, x0 = 260 - bw / 2, y0 = 200 - bh / 2;
    const double pitch = 1.27 * k, lw = 0.42 * k, ll = 1.05 * k;
    const double first = 260 - 1.5 * pitch;
    for (int i = 0; i < 4; ++i) {
        const double x = first + i * pitch;
        p.Fill(QRectF(x - lw / 2, y0 + bh - 2, lw, ll), kLead, kMetalEdge, 1);
        p.Fill(QRectF(x - lw / 2, y0 - ll + 2, lw, ll), kLead, kMetalEdge, 1);
        p.Number(x, y0 + bh + ll + 14, QString::number(i + 1));
        p.Number(x, y0 - ll - 14, QString::number(8 - i));
    }
    p.Fill(QRectF(x0, y0, bw, bh), kEpoxy, kEpoxyEdge, 3);
    p.setBrush(QColor(120, 120, 124));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(x0 + 0.8 * k, y0 + bh - 0.8 * k), 0.3 * k, 0.3 * k);
    p.Text(260, 200, QStringLiteral("SO-8"), 16, QColor(235, 235, 235), true);
    p.DimH(first, first + pitch, y0 + bh + ll + 44, QStringLiteral("1,27"));
    p.DimH(x0, x0 + bw, y0 - ll - 44, QStringLiteral("4,9"));
    p.DimV(x0 + bw + 18, y0, y0 + bh, QStringLiteral("3,9"));
    p.Caption(260, 385, QStringLiteral("вид сверху; ключ - точка у вывода 1"));
    return img;
}

// --- DIP: top view, key notch on the left, pin 1 at the lower left -------------------------------
QImage Dip(int pins) {
    const int per = pins / 2;
    const bool wide = pins >= 24;
    const bool mid = pins == 22;  // 10.16 mm between the rows
    const double k = pins <= 8 ? 26 : (pins <= 16 ? 20 : (pins <= 28 ? 14 : 11));
    const double pitch = 2.54 * k, lw = 1.0 * k;
    const double bw = (per * 2.54 + 0.6) * k, bh = (wide ? 13.7 : (mid ? 8.9 : 6.35)) * k;
    const int w = static_cast<int>(bw + 200);
    QImage img = White(std::max(w, 420), static_cast<int>(bh + 230));
    Pen p(img);
    const double x0 = (img.width() - bw) / 2, y0 = 95;
    const double first = x0 + 0.3 * k + pitch / 2;
    for (int i = 0; i < per; ++i) {
        const double x = first + i * pitch;
        p.Fill(QRectF(x - lw / 2, y0 + bh - 2, lw, 1.2 * k), kLead, kMetalEdge, 1);
        p.Fill(QRectF(x - lw / 2, y0 - 1.2 * k + 2, lw, 1.2 * k), kLead, kMetalEdge, 1);
        p.Number(x, y0 + bh + 1.2 * k + 13, QString::number(i + 1));
        p.Number(x, y0 - 1.2 * k - 13, QString::number(pins - i));
    }
    p.Fill(QRectF(x0, y0, bw, bh), kEpoxy, kEpoxyEdge, 3);
    p.setBrush(Qt::white);
    p.setPen(QPen(kEpoxyEdge, 1.5));
    p.drawChord(QRectF(x0 - 0.8 * k, y0 + bh / 2 - 0.8 * k, 1.6 * k, 1.6 * k), 90 * 16, -180 * 16);
    p.setBrush(QColor(120, 120, 124));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(first, y0 + bh - 0.9 * k), 0.35 * k, 0.35 * k);
    p.Text(x0 + bw / 2, y0 + bh / 2, QStringLiteral("DIP-%1").arg(pins), 16, QColor(235, 235, 235), true);
    const double below = y0 + bh + 1.2 * k + 40;
    p.DimH(first, first + pitch, below, QStringLiteral("2,54"));
    p.DimV(x0 + bw + 28, y0 - 1.2 * k, y0 + bh + 1.2 * k, wide ? QStringLiteral("15,24") : (mid ? QStringLiteral("10,16") : QStringLiteral("7,62")));
    p.Caption(img.width() / 2.0, img.height() - 18,
              QStringLiteral("вид сверху; ключ - выемка у выводов 1 и %1").arg(pins));
    return img;
}

// --- axial diodes: DO-35 (glass), DO-41, DO-15, DO-201AD (plastic); cathode band on the right ------
QImage Axial(const QString& title, double k, double len, double dia, double leadDia, bool glass, QString lenText,
             QString diaText) {
    QImage img = White(620, 300);
    Pen p(img);
    const double bl = len * k, bd = dia * k, cx = 310, cy = 130;
    p.Lead(20, cy, cx - bl / 2 + 2, cy, leadDia * k);
    p.Lead(cx + bl / 2 - 2, cy, 600, cy, leadDia * k);
    const QRectF body(cx - bl / 2, cy - bd / 2, bl, bd);
    if (glass) {
        p.Fill(body, kGlass, QColor(150, 100, 60), bd / 2.5);
        p.setPen(QPen(QColor(120, 120, 124), 2));
        p.drawLine(QPointF(cx - bl / 2 + 4, cy), QPointF(cx + bl / 2 - 4, cy));
        p.Fill(QRectF(cx - 10, cy - bd / 4, 20, bd / 2), QColor(90, 90, 96), QColor(50, 50, 50), 1);
    } else {
        p.Fill(body, kEpoxy, kEpoxyEdge, bd / 5);
    }
    const double bandW = std::max(0.12 * bl, 10.0);
    p.Fill(QRectF(cx + bl / 2 - bandW - bl * 0.06, cy - bd / 2, bandW, bd), glass ? kBand : kSilverBand,
           glass ? kBand : QColor(150, 150, 150), 0, 1);
    p.Text(40, cy - 24, QStringLiteral("анод"), 13);
    p.Text(580, cy - 24, QStringLiteral("катод"), 13);
    p.DimH(cx - bl / 2, cx + bl / 2, cy - bd / 2 - 22, lenText);
    p.DimV(cx + bl / 2 + 50, cy - bd / 2, cy + bd / 2, diaText);
    p.Extension(cx + bl / 2, cy - bd / 2, cx + bl / 2 + 50, cy - bd / 2);
    p.Extension(cx + bl / 2, cy + bd / 2, cx + bl / 2 + 50, cy + bd / 2);
    p.Text(cx, cy + bd / 2 + 36, title, 16, kInk, true);
    p.Caption(cx, 270, QStringLiteral("полоса на корпусе - сторона катода"));
    return img;
}

// MELF (SOD-80) and SOD-123: SMD diodes, cathode on the right.
QImage Sod80() {
    QImage img = White(520, 280);
    Pen p(img);
    const double k = 60, l = 3.5 * k, d = 1.6 * k, cx = 260, cy = 120;
    p.Fill(QRectF(cx - l / 2, cy - d / 2, 0.4 * k, d), kMetal, kMetalEdge, 3);
    p.Fill(QRectF(cx + l / 2 - 0.4 * k, cy - d / 2, 0.4 * k, d), kMetal, kMetalEdge, 3);
    p.Fill(QRectF(cx - l / 2 + 0.4 * k, cy - d / 2 + 3, l - 0.8 * k, d - 6), kGlass, QColor(150, 100, 60), 4);
    p.Fill(QRectF(cx + l / 2 - 0.95 * k, cy - d / 2 + 3, 0.3 * k, d - 6), kBand, kBand, 0, 1);
    p.DimH(cx - l / 2, cx + l / 2, cy - d / 2 - 22, QStringLiteral("3,5"));
    p.DimV(cx + l / 2 + 24, cy - d / 2, cy + d / 2, QStringLiteral("1,6"));
    p.Text(cx - l / 2, cy + d / 2 + 24, QStringLiteral("анод"), 13);
    p.Text(cx + l / 2, cy + d / 2 + 24, QStringLiteral("катод"), 13);
    p.Text(cx, cy + d / 2 + 50, QStringLiteral("SOD-80 (MiniMELF)"), 16, kInk, true);
    p.Caption(cx, 260, QStringLiteral("полоса на корпусе - сторона катода"));
    return img;
}

QImage Sod123() {
    QImage img = White(520, 300);
    Pen p(img);
    const double k = 50, bl = 2.7 * k, bw = 1.6 * k, cx = 260, cy = 130, ll = 0.55 * k;
    p.Fill(QRectF(cx - bl / 2 - ll, cy - 0.3 * k, ll + 4, 0.6 * k), kLead, kMetalEdge, 1);
    p.Fill(QRectF(cx + bl / 2 - 4, cy - 0.3 * k, ll + 4, 0.6 * k), kLead, kMetalEdge, 1);
    p.Fill(QRectF(cx - bl / 2, cy - bw / 2, bl, bw), kEpoxy, kEpoxyEdge, 3);
    p.Fill(QRectF(cx + bl / 2 - 0.6 * k, cy - bw / 2 + 3, 0.3 * k, bw - 6), kSilverBand, kSilverBand, 0, 1);
    p.DimH(cx - bl / 2, cx + bl / 2, cy - bw / 2 - 22, QStringLiteral("2,7"));
    p.DimH(cx - bl / 2 - ll, cx + bl / 2 + ll, cy + bw / 2 + 30, QStringLiteral("3,7"));
    p.DimV(cx + bl / 2 + ll + 24, cy - bw / 2, cy + bw / 2, QStringLiteral("1,6"));
    p.Text(cx - bl / 2 - 30, cy - 44, QStringLiteral("анод"), 13);
    p.Text(cx + bl / 2 + 30, cy - 44, QStringLiteral("катод"), 13);
    p.Text(cx, cy + bw / 2 + 64, QStringLiteral("SOD-123"), 16, kInk, true);
    p.Caption(cx, 280, QStringLiteral("вид сверху; полоса - сторона катода"));
    return img;
}

// --- LEDs and LED-like photo elements: side view with the flange, bottom view with the flat -------
// longName and shortName name the long and the short lead; the flat of the flange is on the short
// lead's side (LEDs and photodiodes: cathode; phototransistors: collector).
QImage Led(const QString& title, double k, double dia, double height, QColor body, QString note, QString longName,
           QString shortName) {
    QImage img = White(560, 420);
    Pen p(img);
    const double d = dia * k, h = height * k, cx = 160, top = 50;
    QPainterPath b;
    b.moveTo(cx - d / 2, top + h);
    b.lineTo(cx - d / 2, top + d / 2);
    b.arcTo(QRectF(cx - d / 2, top, d, d), 180, -180);
    b.lineTo(cx + d / 2, top + h);
    b.closeSubpath();
    p.Shape(b, body, QColor(120, 120, 130));
    p.Fill(QRectF(cx - d / 2 - 0.4 * k, top + h - 1.0 * k, d + 0.8 * k, 1.0 * k), body, QColor(120, 120, 130), 2);
    // the die on the cathode's anvil (the larger frame inside the body)
    p.Fill(QRectF(cx + 0.3 * k, top + h - 3.2 * k, 1.1 * k, 2.2 * k), QColor(160, 160, 170), QColor(90, 90, 96), 1);
    p.Fill(QRectF(cx - 1.2 * k, top + h - 3.0 * k, 0.6 * k, 2.0 * k), QColor(160, 160, 170), QColor(90, 90, 96), 1);
    const double pitch = 2.54 * k / 2;
    p.Lead(cx - pitch, top + h, cx - pitch, top + h + 110, 0.5 * k);
    p.Lead(cx + pitch, top + h, cx + pitch, top + h + 80, 0.5 * k);
    p.Text(cx - pitch - 20, top + h + 124, longName, 12);
    p.Text(cx + pitch + 20, top + h + 94, shortName, 12);
    p.DimH(cx - d / 2, cx + d / 2, top - 14, QString::number(dia, 'f', 1).replace('.', ','));
    p.DimV(cx + d / 2 + 20, top, top + h, QString::number(height, 'f', 1).replace('.', ','));
    // bottom view
    const double bx = 430, by = 160, r = (dia + 0.8) * k / 2;
    QPainterPath flat;
    flat.addEllipse(QPointF(bx, by), r, r);
    QPainterPath cut;
    cut.addRect(QRectF(bx + r * 0.88, by - r - 2, r, 2 * r + 4));
    p.Shape(flat.subtracted(cut), body, QColor(120, 120, 130));
    p.setBrush(kLead);
    p.setPen(QPen(kMetalEdge, 1));
    p.drawEllipse(QPointF(bx - pitch, by), 0.35 * k, 0.35 * k);
    p.drawEllipse(QPointF(bx + pitch, by), 0.35 * k, 0.35 * k);
    p.Text(bx, by + r + 20, QStringLiteral("срез - ") + shortName, 12);
    p.Caption(bx, by + r + 44, QStringLiteral("вид снизу"));
    p.Text(bx, 320, title, 16, kInk, true);
    if (!note.isEmpty()) p.Text(bx, 346, note, 12, QColor(70, 70, 70));
    return img;
}

// BPW34-like flat photodiode: 5.4 x 4.3 mm clear body, 7.5 mm2 chip, two leads 5.08 mm apart.
QImage FlatPhotodiode(const QString& title, QColor body, QString note) {
    QImage img = White(520, 400);
    Pen p(img);
    const double k = 34, bw = 5.4 * k, bh = 4.3 * k, cx = 260, y0 = 60;
    p.Lead(cx - 2.54 * k, y0 + bh - 4, cx - 2.54 * k, y0 + bh + 80, 0.6 * k);
    p.Lead(cx + 2.54 * k, y0 + bh - 4, cx + 2.54 * k, y0 + bh + 80, 0.6 * k);
    p.Fill(QRectF(cx - bw / 2, y0, bw, bh), body, QColor(110, 110, 120), 4);
    p.Fill(QRectF(cx - 1.37 * k, y0 + bh / 2 - 1.37 * k, 2.74 * k, 2.74 * k), QColor(70, 80, 120), QColor(40, 40, 60), 1);
    p.Text(cx - 2.54 * k, y0 + bh + 96, QStringLiteral("анод"), 12);
    p.Text(cx + 2.54 * k, y0 + bh + 96, QStringLiteral("катод"), 12);
    p.Fill(QRectF(cx + 2.54 * k - 0.3 * k, y0 + bh + 10, 0.6 * k, 8), kRed, kRed, 0, 1);  // cathode tag
    p.DimH(cx - bw / 2, cx + bw / 2, y0 - 16, QStringLiteral("5,4"));
    p.DimV(cx + bw / 2 + 18, y0, y0 + bh, QStringLiteral("4,3"));
    p.DimH(cx - 2.54 * k, cx + 2.54 * k, y0 + bh + 124, QStringLiteral("5,08"));
    p.Text(cx, 360, title, 16, kInk, true);
    p.Text(cx, 384, note, 12, QColor(70, 70, 70));
    return img;
}

// --- crystals: HC-49/U and HC-49/US ---------------------------------------------------------------
QImage Hc49(const QString& title, double height, QString heightText) {
    QImage img = White(500, 440);
    Pen p(img);
    const double k = 18, w = 11.05 * k, h = height * k, cx = 250, y0 = 50;
    p.Fill(QRectF(cx - w / 2, y0, w, h), kMetal, kMetalEdge, 8);
    p.Fill(QRectF(cx - w / 2 - 0.2 * k, y0 + h - 0.6 * k, w + 0.4 * k, 0.6 * k), kMetal, kMetalEdge, 2);
    p.Text(cx, y0 + h / 2, title, 15, kInk, true);
    for (int i = 0; i < 2; ++i) {
        const double x = cx + (i ? 1 : -1) * 4.88 * k / 2;
        p.Lead(x, y0 + h, x, y0 + h + 70, 0.43 * k);
        p.Number(x, y0 + h + 86, QString::number(i + 1));
    }
    p.DimH(cx - w / 2, cx + w / 2, y0 - 16, QStringLiteral("11,05"));
    p.DimV(cx + w / 2 + 18, y0, y0 + h, heightText);
    p.DimH(cx - 4.88 * k / 2, cx + 4.88 * k / 2, y0 + h + 112, QStringLiteral("4,88"));
    p.Caption(cx, 420, QStringLiteral("кварцевый резонатор, вид сбоку"));
    return img;
}

// --- fuse holders --------------------------------------------------------------------------------
QImage FusePanel(const QString& title, bool domestic) {
    QImage img = White(600, 320);
    Pen p(img);
    const double k = 8, cy = 140;
    const double x0 = 60;
    // cap (screw-in, slot for a screwdriver), flange, threaded body with nut, solder tags
    p.Fill(QRectF(x0, cy - 6.5 * k, 9 * k, 13 * k), kEpoxy, kEpoxyEdge, 6);
    p.setPen(QPen(QColor(200, 200, 200), 3));
    p.drawLine(QPointF(x0 + 2, cy), QPointF(x0 + 16, cy));
    p.Fill(QRectF(x0 + 9 * k, cy - 9 * k, 2.5 * k, 18 * k), kEpoxy, kEpoxyEdge, 2);
    p.Fill(QRectF(x0 + 11.5 * k, cy - 6 * k, 24 * k, 12 * k), QColor(80, 80, 84), kEpoxyEdge, 2);
    p.setPen(QPen(QColor(40, 40, 44), 1));
    for (double x = x0 + 12.5 * k; x < x0 + 26 * k; x += 8) p.drawLine(QPointF(x, cy - 6 * k), QPointF(x + 4, cy + 6 * k));
    p.Fill(QRectF(x0 + 16 * k, cy - 10 * k, 3.5 * k, 20 * k), kMetal, kMetalEdge, 2);
    p.Fill(QRectF(x0 + 35.5 * k, cy - 1.2 * k, 8 * k, 2.4 * k), kCopper, QColor(140, 90, 40), 2);
    p.Fill(QRectF(x0 + 30 * k, cy + 6 * k, 2.4 * k, 9 * k), kCopper, QColor(140, 90, 40), 2);
    p.Text(x0 + 4.5 * k, cy + 9 * k + 14, QStringLiteral("крышка"), 12);
    p.Text(x0 + 17.75 * k, cy - 10 * k - 12, QStringLiteral("гайка"), 12);
    p.Text(x0 + 40 * k, cy - 3 * k, QStringLiteral("вывод"), 12);
    p.DimV(x0 + 55 * k, cy - 6 * k, cy + 6 * k, QStringLiteral("M12"));
    p.Text(300, 270, title, 16, kInk, true);
    p.Text(300, 294,
           domestic ? QStringLiteral("держатель для панели, предохранитель 5 x 20 мм")
                    : QStringLiteral("держатель для панели, предохранитель 5 x 20 мм, крышка под отвёртку"),
           12, QColor(70, 70, 70));
    return img;
}

QImage FusePcbClips() {
    QImage img = White(600, 320);
    Pen p(img);
    const double k = 10, cy = 120, cx = 300;
    p.Fill(QRectF(cx - 10 * k, cy - 2.5 * k, 20 * k, 5 * k), QColor(235, 240, 246), QColor(140, 140, 150), 6);
    p.Fill(QRectF(cx - 10 * k, cy - 2.5 * k, 2.5 * k, 5 * k), kMetal, kMetalEdge, 2);
    p.Fill(QRectF(cx + 7.5 * k, cy - 2.5 * k, 2.5 * k, 5 * k), kMetal, kMetalEdge, 2);
    p.setPen(QPen(QColor(120, 120, 124), 1.5));
    p.drawLine(QPointF(cx - 7.5 * k, cy), QPointF(cx + 7.5 * k, cy));
    for (double sx : {-1.0, 1.0}) {
        const double x = cx + sx * 8.75 * k;
        QPainterPath clip;
        clip.moveTo(x - 4 * k, cy + 4 * k);
        clip.lineTo(x - 4 * k, cy - 3.2 * k);
        clip.quadTo(x - 3.6 * k, cy - 4.2 * k, x - 2.6 * k, cy - 3.4 * k);
        clip.lineTo(x - 2.6 * k, cy + 2.8 * k);
        clip.lineTo(x + 2.6 * k, cy + 2.8 * k);
        clip.lineTo(x + 2.6 * k, cy - 3.4 * k);
        clip.quadTo(x + 3.6 * k, cy - 4.2 * k, x + 4 * k, cy - 3.2 * k);
        clip.lineTo(x + 4 * k, cy + 4 * k);
        clip.closeSubpath();
        p.Shape(clip, kCopper, QColor(140, 90, 40));
        p.Lead(x - 1.5 * k, cy + 4 * k, x - 1.5 * k, cy + 8 * k, 0.8 * k);
        p.Lead(x + 1.5 * k, cy + 4 * k, x + 1.5 * k, cy + 8 * k, 0.8 * k);
    }
    p.DimH(cx - 10 * k, cx + 10 * k, cy - 6 * k, QStringLiteral("20"));
    p.DimH(cx - 8.75 * k, cx + 8.75 * k, cy + 11 * k, QStringLiteral("22,6"));
    p.Text(cx, 270, QStringLiteral("FH-5x20-PCB"), 16, kInk, true);
    p.Text(cx, 294, QStringLiteral("пара зажимов для платы, предохранитель 5 x 20 мм"), 12, QColor(70, 70, 70));
    return img;
}

QImage FuseInline(const QString& title, bool ato) {
    QImage img = White(620, 300);
    Pen p(img);
    const double cy = 120, cx = 310;
    p.setPen(QPen(QColor(180, 20, 20), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, cy), QPointF(cx - 110, cy));
    p.drawLine(QPointF(cx + 110, cy), QPointF(600, cy));
    if (!ato) {
        p.Fill(QRectF(cx - 120, cy - 20, 120, 40), kEpoxy, kEpoxyEdge, 14);
        p.Fill(QRectF(cx + 2, cy - 20, 118, 40), kEpoxy, kEpoxyEdge, 14);
        p.setPen(QPen(QColor(110, 110, 116), 1));
        for (int i = 0; i < 5; ++i) p.drawLine(QPointF(cx - 30 + i * 12, cy - 20), QPointF(cx - 30 + i * 12, cy + 20));
        p.Text(cx, cy + 48, QStringLiteral("байонетное соединение половин"), 12, QColor(70, 70, 70));
    } else {
        p.Fill(QRectF(cx - 110, cy - 34, 220, 68), kEpoxy, kEpoxyEdge, 8);
        p.Fill(QRectF(cx - 60, cy - 42, 120, 10), QColor(90, 90, 96), kEpoxyEdge, 3);
        p.Fill(QRectF(cx - 45, cy - 62, 90, 24), QColor(240, 200, 40), QColor(150, 120, 20), 3);
        p.Text(cx, cy - 50, QStringLiteral("10"), 12, kInk, true);
        p.Text(cx, cy + 56, QStringLiteral("крышка с гнездом для плоской вставки"), 12, QColor(70, 70, 70));
    }
    p.Text(cx, 250, title, 16, kInk, true);
    p.Text(cx, 276, ato ? QStringLiteral("держатель на проводе для вставок ATO (19 x 5 мм)")
                        : QStringLiteral("держатель на проводе, предохранитель 5 x 20 мм"),
           12, QColor(70, 70, 70));
    return img;
}

QImage FuseAtoPcb() {
    QImage img = White(560, 340);
    Pen p(img);
    const double k = 10, cx = 280, y0 = 70;
    p.Fill(QRectF(cx - 12 * k, y0, 24 * k, 14 * k), kEpoxy, kEpoxyEdge, 4);
    p.Fill(QRectF(cx - 9.5 * k, y0 + 2 * k, 4 * k, 10 * k), QColor(30, 30, 30), kEpoxyEdge, 1);
    p.Fill(QRectF(cx + 5.5 * k, y0 + 2 * k, 4 * k, 10 * k), QColor(30, 30, 30), kEpoxyEdge, 1);
    for (double sx : {-1.0, 1.0}) p.Lead(cx + sx * 7.5 * k, y0 + 14 * k, cx + sx * 7.5 * k, y0 + 19 * k, 1.0 * k);
    p.DimH(cx - 7.5 * k, cx + 7.5 * k, y0 + 22 * k, QStringLiteral("15"));
    p.Text(cx, 300, QStringLiteral("FH-ATO-PCB"), 16, kInk, true);
    p.Text(cx, 324, QStringLiteral("гнездо для плоской вставки ATO, монтаж на плату"), 12, QColor(70, 70, 70));
    return img;
}

// --- switches ------------------------------------------------------------------------------------
QImage DipSwitch(int n) {
    const double k = 18, pitch = 2.54 * k;
    const double bw = (n * 2.54 + 0.9) * k, bh = 9.8 * k;
    QImage img = White(std::max(460, static_cast<int>(bw + 220)), 420);
    Pen p(img);
    const double x0 = (img.width() - bw) / 2, y0 = 80;
    const double first = x0 + 0.45 * k + pitch / 2;
    for (int i = 0; i < n; ++i) {
        const double x = first + i * pitch;
        p.Fill(QRectF(x - 0.5 * k, y0 + bh - 2, 1.0 * k, 1.1 * k), kLead, kMetalEdge, 1);
        p.Fill(QRectF(x - 0.5 * k, y0 - 1.1 * k + 2, 1.0 * k, 1.1 * k), kLead, kMetalEdge, 1);
    }
    p.Fill(QRectF(x0, y0, bw, bh), QColor(200, 30, 40), QColor(120, 10, 20), 3);
    p.Text(x0 + 1.4 * k, y0 + 1.1 * k, QStringLiteral("ON"), 13, Qt::white, true);
    for (int i = 0; i < n; ++i) {
        const double x = first + i * pitch;
        p.Fill(QRectF(x - 0.75 * k, y0 + 2.2 * k, 1.5 * k, 5.4 * k), QColor(90, 10, 15), QColor(60, 0, 5), 1);
        p.Fill(QRectF(x - 0.6 * k, y0 + 4.9 * k, 1.2 * k, 2.5 * k), Qt::white, QColor(160, 160, 160), 1);
        p.Text(x, y0 + bh - 0.9 * k, QString::number(i + 1), 13, Qt::white, true);
        p.Number(x, y0 + bh + 1.1 * k + 14, QString::number(i + 1));
        p.Number(x, y0 - 1.1 * k - 14, QString::number(2 * n - i));
    }
    p.DimH(first, first + pitch, y0 + bh + 1.1 * k + 44, QStringLiteral("2,54"));
    p.DimV(x0 + bw + 20, y0 - 1.1 * k, y0 + bh + 1.1 * k, QStringLiteral("7,62"));
    p.Caption(img.width() / 2.0, 340, QStringLiteral("вид сверху: движки в положении OFF (к цифрам)"));
    p.Caption(img.width() / 2.0, 362, QStringLiteral("контакт k замыкает выводы k и %1 - k").arg(2 * n + 1));
    return img;
}

QImage Rocker(const QString& title, bool large, bool light) {
    QImage img = White(600, 400);
    Pen p(img);
    const double k = large ? 7 : 9;
    const double w = (large ? 31 : 21) * k, h = (large ? 25 : 15) * k;
    const double cx = 160, y0 = 60;
    p.Fill(QRectF(cx - w / 2, y0, w, h), QColor(40, 40, 44), kEpoxyEdge, 4);
    const QColor key = light ? QColor(220, 40, 40) : QColor(60, 60, 64);
    p.Fill(QRectF(cx - w / 2 + 1.5 * k, y0 + 1.5 * k, w - 3 * k, h - 3 * k), key, kEpoxyEdge, 3);
    p.Text(cx, y0 + h * 0.3, QStringLiteral("I"), 20, Qt::white, true);
    p.Text(cx, y0 + h * 0.72, QStringLiteral("O"), 18, Qt::white, true);
    p.DimH(cx - w / 2, cx + w / 2, y0 - 16, large ? QStringLiteral("31") : QStringLiteral("21"));
    p.DimV(cx + w / 2 + 16, y0, y0 + h, large ? QStringLiteral("25") : QStringLiteral("15"));
    p.Caption(cx, y0 + h + 26, QStringLiteral("вид спереди"));
    // back: the solder tags
    const double bx = 430, by = 60, bw = (large ? 27 : 19) * k, bh = (large ? 22 : 13) * k;
    p.Fill(QRectF(bx - bw / 2, by, bw, bh), QColor(40, 40, 44), kEpoxyEdge, 3);
    const int tags = light ? 4 : 2;
    for (int i = 0; i < tags; ++i) {
        const double x = bx + (i % 2 ? 1 : -1) * bw * 0.22;
        const double y = by + bh * (tags == 2 ? 0.5 : (i < 2 ? 0.32 : 0.7));
        p.Fill(QRectF(x - 0.4 * k - 4, y - 2.4 * k, 0.8 * k + 8, 4.8 * k), kCopper, QColor(140, 90, 40), 1);
        p.Text(x + (i % 2 ? 22 : -22), y, QString::number(i + 1), 14, Qt::white, true);
    }
    p.Caption(bx, by + bh + 26, QStringLiteral("вид сзади (выводы)"));
    p.Text(300, 330, title, 16, kInk, true);
    p.Text(300, 356, light ? QStringLiteral("клавишный с подсветкой: 1-2 контакт, 3-4 лампа")
                           : QStringLiteral("клавишный, одна группа на замыкание: выводы 1-2"),
           12, QColor(70, 70, 70));
    return img;
}

// --- SO-14, SO-16 (3.9 mm body) and SO-20 (7.5 mm body): top view, 1.27 mm pitch ------------------
QImage SoN(int pins) {
    const int per = pins / 2;
    const bool wide = pins >= 20;
    const double k = wide ? 34 : 40;
    const double bl = (pins == 14 ? 8.65 : (pins == 16 ? 9.9 : 12.8)) * k, bb = (wide ? 7.5 : 3.9) * k;
    const double pitch = 1.27 * k, lw = 0.42 * k, ll = (wide ? 1.4 : 1.05) * k;
    QImage img = White(static_cast<int>(bl + 200), static_cast<int>(bb + 2 * ll + 160));
    Pen p(img);
    const double cx = img.width() / 2.0, x0 = cx - bl / 2, y0 = 80 + ll;
    const double first = cx - (per - 1) * pitch / 2;
    for (int i = 0; i < per; ++i) {
        const double x = first + i * pitch;
        p.Fill(QRectF(x - lw / 2, y0 + bb - 2, lw, ll), kLead, kMetalEdge, 1);
        p.Fill(QRectF(x - lw / 2, y0 - ll + 2, lw, ll), kLead, kMetalEdge, 1);
        p.Number(x, y0 + bb + ll + 14, QString::number(i + 1));
        p.Number(x, y0 - ll - 14, QString::number(pins - i));
    }
    p.Fill(QRectF(x0, y0, bl, bb), kEpoxy, kEpoxyEdge, 3);
    p.setBrush(QColor(120, 120, 124));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(x0 + 0.8 * k, y0 + bb - 0.8 * k), 0.3 * k, 0.3 * k);
    p.Text(cx, y0 + bb / 2, QStringLiteral("SO-%1").arg(pins), 16, QColor(235, 235, 235), true);
    p.DimH(first, first + pitch, y0 + bb + ll + 44, QStringLiteral("1,27"));
    p.DimH(x0, x0 + bl, y0 - ll - 40, QString::number(bl / k, 'f', 2).replace('.', ',').remove(QRegularExpression("0$")));
    p.DimV(x0 + bl + 18, y0, y0 + bb, wide ? QStringLiteral("7,5") : QStringLiteral("3,9"));
    p.Caption(cx, img.height() - 16, QStringLiteral("вид сверху; ключ - точка у вывода 1"));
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

// --- two-terminal SMD diodes with bent leads: SOD-323, SMA, SMB, SMC; cathode band on the right -----
struct SmdDiodeSpec {
    double k;               // px per mm
    double bodyL, bodyW;    // moulded body, mm
    double leadW, totalL;   // lead width and length over the leads, mm
    QString lText, wText, totalText, note;
};

QImage SmdDiode(const QString& title, const SmdDiodeSpec& s) {
    QImage img = White(560, 320);
    Pen p(img);
    const double k = s.k, bl = s.bodyL * k, bw = s.bodyW * k, cx = 280, cy = 140;
    const double ll = (s.totalL - s.bodyL) / 2 * k, lw = s.leadW * k;
    p.Fill(QRectF(cx - bl / 2 - ll, cy - lw / 2, ll + 4, lw), kLead, kMetalEdge, 1);
    p.Fill(QRectF(cx + bl / 2 - 4, cy - lw / 2, ll + 4, lw), kLead, kMetalEdge, 1);
    p.Fill(QRectF(cx - bl / 2, cy - bw / 2, bl, bw), kEpoxy, kEpoxyEdge, 3);
    p.Fill(QRectF(cx + bl / 2 - 0.22 * bl, cy - bw / 2 + 3, 0.1 * bl, bw - 6), kSilverBand, kSilverBand, 0, 1);
    p.DimH(cx - bl / 2, cx + bl / 2, cy - bw / 2 - 22, s.lText);
    p.DimH(cx - bl / 2 - ll, cx + bl / 2 + ll, cy + bw / 2 + 30, s.totalText);
    p.DimV(cx + bl / 2 + ll + 24, cy - bw / 2, cy + bw / 2, s.wText);
    p.Text(cx - bl / 2 - ll - 6, cy - bw / 2 - 12, QStringLiteral("анод"), 13);
    p.Text(cx + bl / 2 + ll + 6, cy - bw / 2 - 12, QStringLiteral("катод"), 13);
    p.Text(cx, cy + bw / 2 + 66, title, 16, kInk, true);
    p.Caption(cx, 300, s.note);
    return img;
}

// --- MELF and MiniMELF: glass cylinder with metal end caps, cathode band on the right -------------
QImage Melf(const QString& title, double k, double len, double dia, QString lenText, QString diaText, QString note) {
    QImage img = White(560, 280);
    Pen p(img);
    const double l = len * k, d = dia * k, cx = 280, cy = 120, cap = 0.45 * k;
    p.Fill(QRectF(cx - l / 2, cy - d / 2, cap, d), kMetal, kMetalEdge, 3);
    p.Fill(QRectF(cx + l / 2 - cap, cy - d / 2, cap, d), kMetal, kMetalEdge, 3);
    p.Fill(QRectF(cx - l / 2 + cap, cy - d / 2 + 3, l - 2 * cap, d - 6), kGlass, QColor(150, 100, 60), 4);
    p.Fill(QRectF(cx + l / 2 - cap - 0.2 * l, cy - d / 2 + 3, 0.08 * l, d - 6), kBand, kBand, 0, 1);
    p.DimH(cx - l / 2, cx + l / 2, cy - d / 2 - 22, lenText);
    p.DimV(cx + l / 2 + 24, cy - d / 2, cy + d / 2, diaText);
    p.Text(cx - l / 2, cy + d / 2 + 24, QStringLiteral("анод"), 13);
    p.Text(cx + l / 2, cy + d / 2 + 24, QStringLiteral("катод"), 13);
    p.Text(cx, cy + d / 2 + 52, title, 16, kInk, true);
    p.Caption(cx, 262, note);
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

// --- SIP-9: one row of nine leads, 2.54 mm pitch, the key at lead 1 -------------------------------
QImage Sip(int pins) {
    const double k = 24, pitch = 2.54 * k, bw = (pins * 2.54 + 0.5) * k, bh = 6.0 * k;
    QImage img = White(static_cast<int>(bw + 160), 410);
    Pen p(img);
    const double x0 = (img.width() - bw) / 2, y0 = 70;
    const double first = x0 + 0.25 * k + pitch / 2;
    for (int i = 0; i < pins; ++i) {
        const double x = first + i * pitch;
        p.Lead(x, y0 + bh, x, y0 + bh + 110, 0.6 * k);
        p.Number(x, y0 + bh + 126, QString::number(i + 1));
    }
    p.Fill(QRectF(x0, y0, bw, bh), kEpoxy, kEpoxyEdge, 3);
    p.setBrush(QColor(120, 120, 124));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(first, y0 + bh - 0.9 * k), 0.35 * k, 0.35 * k);
    p.Text(x0 + bw / 2, y0 + bh / 2, QStringLiteral("SIP-%1").arg(pins), 16, QColor(235, 235, 235), true);
    p.DimH(first, first + pitch, y0 + bh + 156, QStringLiteral("2,54"));
    p.Caption(img.width() / 2.0, 394, QStringLiteral("вид со стороны маркировки; ключ - точка у вывода 1"));
    return img;
}

// --- Multiwatt-15: tab with the hole above, fifteen leads 1.27 mm apart in two staggered rows ------
QImage Multiwatt15() {
    QImage img = White(600, 500);
    Pen p(img);
    const double k = 16, bw = 19.6 * k, bh = 10.0 * k, th = 7.6 * k, x0 = 300 - bw / 2, y0 = 40;
    QPainterPath tab;
    tab.addRoundedRect(QRectF(x0, y0, bw, th + 8), 4, 4);
    p.Shape(tab, kMetal, kMetalEdge);
    p.setBrush(Qt::white);
    p.setPen(QPen(kMetalEdge, 1.5));
    p.drawEllipse(QPointF(300, y0 + 3.6 * k), 1.9 * k, 1.9 * k);
    p.Fill(QRectF(x0, y0 + th, bw, bh), kEpoxy, kEpoxyEdge, 3);
    p.Text(300, y0 + th + bh * 0.55, QStringLiteral("Multiwatt-15"), 15, QColor(235, 235, 235), true);
    const double pitch = 1.27 * k, first = 300 - 7 * pitch, bottom = y0 + th + bh;
    for (int i = 0; i < 15; ++i) {
        const double x = first + i * pitch;
        const bool front = i % 2 == 0;  // odd-numbered leads are bent to the front row
        const double len = front ? 100 : 64;
        p.Lead(x, bottom, x, bottom + len, 0.5 * k);
        p.Number(x, bottom + len + 14, QString::number(i + 1));
    }
    p.DimH(first, first + 2 * pitch, bottom + 140, QStringLiteral("2,54"));
    p.DimH(x0, x0 + bw, y0 - 12 + 0, QStringLiteral("19,6"));
    p.TextLeft(x0 + bw + 12, y0 + th / 2 - 8, QStringLiteral("теплоотвод"), 12, QColor(70, 70, 70));
    p.TextLeft(x0 + bw + 12, y0 + th / 2 + 8, QStringLiteral("- вывод 8"), 12, QColor(70, 70, 70));
    p.Caption(300, 484, QStringLiteral("вид спереди; нечётные выводы - передний ряд, чётные - задний"));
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

std::vector<Output> PackagePictures() {
    std::vector<Output> out;
    out.push_back(Out("TO-92", To92("TO-92", false)));
    out.push_back(Out("KT-26", To92(QStringLiteral("КТ-26"), true)));
    out.push_back(Out("KT-13", Kt13()));
    // TO-126 (KT-27): 7.8 x 11 mm body, hole 3.2 mm in the body; leads 2.28 mm apart.
    const PowerSpec to126{18, 7.8, 11.0, 0, 3.2, 3.9, 3, 2.28, 0.8, "2,28", "7,8", "11", ""};
    out.push_back(Out("TO-126", Power("TO-126", to126)));
    out.push_back(Out("KT-27", Power(QStringLiteral("КТ-27"), to126)));
    // TO-220 (KT-28): 10 x 9 mm body under a 6.5 mm tab with the 3.8 mm hole.
    const PowerSpec to220{16, 10.0, 9.0, 6.5, 3.8, 2.8, 3, 2.54, 0.8, "2,54", "10", "15,5",
                          QStringLiteral("теплоотвод соединён с выводом 2")};
    out.push_back(Out("TO-220", Power("TO-220", to220)));
    out.push_back(Out("KT-28", Power(QStringLiteral("КТ-28"), to220)));
    const PowerSpec penta{16, 10.0, 9.0, 6.5, 3.8, 2.8, 5, 1.7, 0.8, "1,7", "10", "15,5",
                          QStringLiteral("теплоотвод соединён с выводом 3")};
    out.push_back(Out("Pentawatt", Power("Pentawatt", penta)));
    const PowerSpec to3p{11, 15.6, 20.0, 0, 3.2, 5.0, 3, 5.45, 1.0, "5,45", "15,6", "20", ""};
    out.push_back(Out("TO-3P", Power("TO-3P", to3p)));
    const PowerSpec to247{10, 15.9, 20.9, 0, 3.6, 5.6, 3, 5.45, 1.2, "5,45", "15,9", "20,9", ""};
    out.push_back(Out("TO-247", Power("TO-247", to247)));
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
    out.push_back(Out("SO-8", So8()));
    for (int pins : {4, 6, 8, 14, 16, 18, 20, 24, 28}) out.push_back(Out(QStringLiteral("DIP-%1").arg(pins), Dip(pins)));
    out.push_back(Out("DO-35", Axial("DO-35", 36, 4.0, 1.9, 0.5, true, "4", "1,9")));
    out.push_back(Out("DO-41", Axial("DO-41", 32, 5.2, 2.7, 0.86, false, "5,2", "2,7")));
    out.push_back(Out("DO-15", Axial("DO-15", 26, 7.6, 3.6, 0.86, false, "7,6", "3,6")));
    out.push_back(Out("DO-201AD", Axial("DO-201AD", 20, 9.5, 5.3, 1.3, false, "9,5", "5,3")));
    out.push_back(Out("SOD-80", Sod80()));
    out.push_back(Out("SOD-123", Sod123()));
    out.push_back(Out("LED-3", Led(QStringLiteral("светодиод 3 мм"), 34, 3.0, 5.3, QColor(235, 90, 90), "", QStringLiteral("анод (+)"), QStringLiteral("катод"))));
    out.push_back(Out("LED-5", Led(QStringLiteral("светодиод 5 мм"), 24, 5.0, 8.6, QColor(235, 90, 90), "", QStringLiteral("анод (+)"), QStringLiteral("катод"))));
    out.push_back(Out("BPW34", FlatPhotodiode("BPW34", kClear, QStringLiteral("фотодиод, прозрачный корпус"))));
    out.push_back(Out("BPW41N", FlatPhotodiode("BPW41N", QColor(70, 70, 76),
                                                QStringLiteral("фотодиод, корпус с фильтром дневного света"))));
    out.push_back(Out("BPW85", Led("BPW85", 34, 3.0, 4.5, kClear, QStringLiteral("фототранзистор 3 мм"), QStringLiteral("эмиттер"),
                                    QStringLiteral("коллектор (+)"))));
    out.push_back(Out("SFH203", Led("SFH203", 24, 5.0, 8.6, kClear, QStringLiteral("фотодиод 5 мм; в схеме катод к плюсу"),
                                     QStringLiteral("анод"), QStringLiteral("катод"))));
    out.push_back(Out("SFH309", Led("SFH309", 34, 3.0, 4.5, kClear, QStringLiteral("фототранзистор 3 мм"), QStringLiteral("эмиттер"),
                                     QStringLiteral("коллектор (+)"))));
    out.push_back(Out("L-14G1", Can("L-14G1", 36, 4.8, 5.2, 2.54, 3, true, false)));
    out.push_back(Out(QStringLiteral("ФД-256"), Can(QStringLiteral("ФД-256"), 26, 6.0, 4.5, 2.54, 2, false, true)));
    out.push_back(Out("HC-49_U", Hc49("HC-49/U", 13.46, "13,46")));
    out.push_back(Out("HC-49_US", Hc49("HC-49/US", 3.5, "3,5")));
    out.push_back(Out(QStringLiteral("ДВП4-1"), FusePanel(QStringLiteral("ДВП4-1"), true)));
    out.push_back(Out(QStringLiteral("ДВП4-2"), FusePanel(QStringLiteral("ДВП4-2"), true)));
    out.push_back(Out("FH-5x20-PANEL", FusePanel("FH-5x20-PANEL", false)));
    out.push_back(Out("FH-5x20-PCB", FusePcbClips()));
    out.push_back(Out("FH-5x20-INLINE", FuseInline("FH-5x20-INLINE", false)));
    out.push_back(Out("FH-ATO-INLINE", FuseInline("FH-ATO-INLINE", true)));
    out.push_back(Out("FH-ATO-PCB", FuseAtoPcb()));
    for (int n : {2, 4, 8}) out.push_back(Out(QStringLiteral("dip_sw_%1").arg(n), DipSwitch(n)));
    out.push_back(Out("kcd1_101", Rocker("KCD1-101", false, false)));
    out.push_back(Out("kcd3_101n", Rocker("KCD3-101N", true, true)));
    // Domestic cans drawn to the outline of their nearest JEDEC can, without sizes.
    out.push_back(Out("KT-1", Can(QStringLiteral("КТ-1"), 36, 4.8, 5.2, 2.54, 3, false, false, false)));
    out.push_back(Out("KT-2", Can(QStringLiteral("КТ-2"), 22, 8.5, 6.3, 5.08, 3, false, false, false)));
    out.push_back(Out("KT-57", Kt57()));
    out.push_back(Out("TO-92MOD", To92Mod()));
    out.push_back(Out("TO-5", Can("TO-5", 22, 8.5, 6.3, 5.08, 3, false, false)));
    out.push_back(Out("TO-72", Can("TO-72", 36, 4.8, 5.2, 2.54, 4, false, false)));
    out.push_back(Out("TO-66", To66()));
    out.push_back(Out("TO-202", Power("TO-202", {16, 10.4, 8.8, 5.8, 3.2, 2.6, 3, 2.54, 0.8, "2,54", "", "", ""})));
    out.push_back(Out("TO-220F", Power("TO-220F", {16, 10.0, 15.5, 0, 3.2, 3.2, 3, 2.54, 0.8, "2,54", "", "",
                                                   QStringLiteral("корпус изолирован")})));
    out.push_back(Out("TO-264", Power("TO-264", {8, 20.0, 26.0, 0, 3.3, 6.0, 3, 5.45, 1.2, "5,45", "20", "26", ""})));
    out.push_back(Out("SOT-143", Sot143()));
    out.push_back(Out("SOT-323", Sot323()));
    out.push_back(Out("SOT-363", Sot363()));
    out.push_back(Out("SOD-323", SmdDiode("SOD-323", {70, 1.7, 1.25, 0.3, 2.5, "1,7", "1,25", "2,5",
                                                      QStringLiteral("вид сверху; полоса - сторона катода")})));
    out.push_back(Out("SMA", SmdDiode("SMA (DO-214AC)", {40, 4.3, 2.6, 1.4, 5.2, "4,3", "2,6", "5,2",
                                                         QStringLiteral("вид сверху; полоса - сторона катода")})));
    out.push_back(Out("SMB", SmdDiode("SMB (DO-214AA)", {38, 4.3, 3.6, 2.0, 5.4, "4,3", "3,6", "5,4",
                                                         QStringLiteral("вид сверху; полоса - сторона катода")})));
    out.push_back(Out("SMC", SmdDiode("SMC (DO-214AB)", {26, 6.9, 5.9, 3.0, 7.9, "6,9", "5,9", "7,9",
                                                         QStringLiteral("вид сверху; полоса - сторона катода")})));
    out.push_back(Out("MELF", Melf("MELF (DO-213AB)", 50, 5.0, 2.5, "5", "2,5",
                                   QStringLiteral("полоса на корпусе - сторона катода"))));
    out.push_back(Out("MiniMELF", Melf("MiniMELF (DO-213AA)", 60, 3.5, 1.6, "3,5", "1,6",
                                       QStringLiteral("полоса на корпусе - сторона катода"))));
    for (int pins : {22, 40}) out.push_back(Out(QStringLiteral("DIP-%1").arg(pins), Dip(pins)));
    for (int pins : {14, 16, 20}) out.push_back(Out(QStringLiteral("SO-%1").arg(pins), SoN(pins)));
    out.push_back(Out("SIP-9", Sip(9)));
    out.push_back(Out("Multiwatt-15", Multiwatt15()));
    return out;
}

}  // namespace hbpics
