// Package drawings of the microcircuit packages with rows of leads (Korpus): DIP-4 ... DIP-40,
// SO-8, SO-14, SO-16, SO-20 and SIP-9. Top views with the key and pin 1 marked; pitch and row
// spacing after JEDEC MS-001 and MS-012/MS-013 (mm).
#include <QRegularExpression>
#include <algorithm>

#include "packages.h"

namespace hbpics {

namespace {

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

}  // namespace

std::vector<Output> DipPackagePictures() {
    std::vector<Output> out;
    out.push_back(Out("SO-8", So8()));
    for (int pins : {4, 6, 8, 14, 16, 18, 20, 24, 28}) out.push_back(Out(QStringLiteral("DIP-%1").arg(pins), Dip(pins)));
    for (int pins : {22, 40}) out.push_back(Out(QStringLiteral("DIP-%1").arg(pins), Dip(pins)));
    for (int pins : {14, 16, 20}) out.push_back(Out(QStringLiteral("SO-%1").arg(pins), SoN(pins)));
    out.push_back(Out("SIP-9", Sip(9)));
    return out;
}

}  // namespace hbpics
