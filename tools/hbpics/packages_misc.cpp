// Package drawings of the remaining Korpus records: LEDs and the photo elements (LED-like bodies,
// flat photodiodes, the lens can of L-14G1 and the window can of ФД-256), the HC-49 crystals, the
// fuse holders and the switches.
#include <QPainterPath>
#include <algorithm>

#include "packages.h"

namespace hbpics {

namespace {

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

}  // namespace

std::vector<Output> MiscPackagePictures() {
    std::vector<Output> out;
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
    return out;
}

}  // namespace hbpics
