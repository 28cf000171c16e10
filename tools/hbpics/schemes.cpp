// Pin-out pictures (Pin), optocoupler circuits (Func) and the fixed pictures of the microcircuit
// pages (Graf). Lead names follow the data sheets of the types that the pin-out records name.
#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>

#include "draw.h"
#include "pictures.h"

namespace hbpics {
namespace {

Output Pin(const QString& name, const QImage& img) { return {QStringLiteral("Pin"), name + ".gif", img, {kWhite}}; }
Output Func(const QString& name, const QImage& img) { return {QStringLiteral("Func"), name + ".gif", img, {kWhite}}; }

void Line(Pen& p, double x1, double y1, double x2, double y2, double w = 2) {
    p.setPen(QPen(kInk, w, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

// A diode symbol pointing from (x, y1) down to (x, y2) (anode above); zener adds the bent bar.
void DiodeDown(Pen& p, double x, double y1, double y2, bool zener = false, bool varicap = false) {
    const double m = (y1 + y2) / 2;
    Line(p, x, y1, x, m - 12);
    Line(p, x, m + 12, x, y2);
    QPainterPath t;
    t.moveTo(x - 13, m - 12);
    t.lineTo(x + 13, m - 12);
    t.lineTo(x, m + 10);
    t.closeSubpath();
    p.Shape(t, kInk, kInk, 1);
    Line(p, x - 14, m + 10, x + 14, m + 10);
    if (zener) {
        Line(p, x - 14, m + 10, x - 18, m + 4);
        Line(p, x + 14, m + 10, x + 18, m + 16);
    }
    if (varicap) Line(p, x - 14, m + 16, x + 14, m + 16);
}

// An NPN transistor: base from the left at (x - 40, y), collector up, emitter down (arrow out).
void Npn(Pen& p, double x, double y, bool pnp = false) {
    Line(p, x - 40, y, x, y);
    Line(p, x, y - 18, x, y + 18, 3);
    Line(p, x, y - 8, x + 24, y - 28);
    Line(p, x + 24, y - 28, x + 24, y - 46);
    Line(p, x, y + 8, x + 24, y + 28);
    Line(p, x + 24, y + 28, x + 24, y + 46);
    const double ax = pnp ? x + 6 : x + 22, ay = pnp ? y + 13 : y + 26, dir = pnp ? -1 : 1;
    QPainterPath a;
    a.moveTo(ax, ay);
    a.lineTo(ax - dir * 11, ay - dir * 2);
    a.lineTo(ax - dir * 4, ay - dir * 10);
    a.closeSubpath();
    p.Shape(a, kInk, kInk, 1);
}

// The caption's centre: under cx, moved right as far as a long caption needs to keep 10 px
// clear of the picture's left edge.
double CaptionCentre(double cx, const QString& s) {
    return std::max(cx, QFontMetricsF(Sans(13)).horizontalAdvance(s) / 2 + 10);
}

// A transistor pin-out: front view of the body with the lead names, and the symbol.
enum class Body { Kt13, Kt27, To92, To220 };

QImage TransistorPinout(Body body, const QString& title, const QStringList& leads, const QString& note,
                        bool thyristor = false) {
    QImage img = White(560, 380);
    Pen p(img);
    double bw = 150, bh = 110, x0 = 50, y0 = 60, pitch = 45;
    QColor fill = kEpoxy;
    if (body == Body::Kt13) fill = QColor(214, 176, 40);
    if (body == Body::To220) {
        QPainterPath tab;
        tab.addRoundedRect(QRectF(x0, y0 - 70, bw, 78), 4, 4);
        p.Shape(tab, kMetal, kMetalEdge);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x0 + bw / 2, y0 - 36), 18, 18);
        y0 += 8;
    }
    if (body == Body::To92) {
        bw = 110;
        x0 = 70;
        pitch = 30;
    }
    p.Fill(QRectF(x0, y0, bw, bh), fill, kEpoxyEdge, body == Body::To92 ? 10 : 3);
    if (body == Body::Kt27) {
        p.setBrush(Qt::white);
        p.setPen(QPen(kEpoxyEdge, 1.5));
        p.drawEllipse(QPointF(x0 + bw / 2, y0 + 32), 15, 15);
    }
    for (int i = 0; i < leads.size(); ++i) {
        const double x = x0 + bw / 2 + (i - 1) * pitch;
        p.Lead(x, y0 + bh, x, y0 + bh + 110, 9);
        p.Text(x, y0 + bh + 128, leads[i], 18, kNumber, true);
        p.Text(x, y0 + bh + 150, QString::number(i + 1), 12, QColor(90, 90, 90));
    }
    p.Caption(CaptionCentre(x0 + bw / 2, note), 350, note);
    // the symbol on the right, the leads named as on the body
    const double sx = 410, sy = 170;
    if (thyristor) {
        DiodeDown(p, sx, sy - 70, sy + 70);
        Line(p, sx + 10, sy + 10, sx + 50, sy + 40);
        p.Text(sx, sy - 86, leads[1], 16, kNumber, true);
        p.Text(sx, sy + 88, leads[0], 16, kNumber, true);
        p.Text(sx + 62, sy + 46, leads[2], 16, kNumber, true);
    } else {
        // a pair of complementary types ("BC547 (n-p-n), BC557 (p-n-p)") shows the first, n-p-n symbol
        Npn(p, sx, sy, title.contains(QStringLiteral("p-n-p")) && !title.contains(QStringLiteral("n-p-n")));
        const int b = leads.indexOf(QStringLiteral("Б")) >= 0 ? leads.indexOf(QStringLiteral("Б")) : leads.indexOf("B");
        const int c = leads.indexOf(QStringLiteral("К")) >= 0 ? leads.indexOf(QStringLiteral("К")) : leads.indexOf("C");
        const int e = leads.indexOf(QStringLiteral("Э")) >= 0 ? leads.indexOf(QStringLiteral("Э")) : leads.indexOf("E");
        p.Text(sx - 54, sy, leads.value(b), 16, kNumber, true);
        p.Text(sx + 24, sy - 60, leads.value(c), 16, kNumber, true);
        p.Text(sx + 24, sy + 60, leads.value(e), 16, kNumber, true);
    }
    p.Text(sx, 40, title, 14, kInk, true);
    return img;
}

// A two-lead pin-out: the body horizontally, anode on the left, and the symbol below.
QImage DiodePinout(const QString& title, QColor body, QColor band, double len, double dia, const QString& note,
                   bool zener, bool varicap) {
    QImage img = White(560, 330);
    Pen p(img);
    const double cx = 280, cy = 90;
    p.Lead(30, cy, cx - len / 2 + 2, cy, 5);
    p.Lead(cx + len / 2 - 2, cy, 530, cy, 5);
    p.Fill(QRectF(cx - len / 2, cy - dia / 2, len, dia), body, QColor(90, 70, 50), dia / 3);
    p.Fill(QRectF(cx + len / 2 - len * 0.22, cy - dia / 2, len * 0.1, dia), band, band, 0, 1);
    p.Text(50, cy - 26, QStringLiteral("А"), 18, kNumber, true);
    p.Text(510, cy - 26, QStringLiteral("К"), 18, kNumber, true);
    // the symbol laid horizontally: anode left, cathode right
    p.save();
    p.translate(cx, 200);
    p.rotate(-90);
    DiodeDown(p, 0, 50, -50, zener, varicap);
    p.restore();
    Line(p, 150, 200, cx - 50, 200);
    Line(p, cx + 50, 200, 410, 200);
    p.Text(140, 176, QStringLiteral("А"), 16, kNumber, true);
    p.Text(420, 176, QStringLiteral("К"), 16, kNumber, true);
    p.Text(cx, 260, title, 15, kInk, true);
    p.Caption(cx, 290, note);
    return img;
}

QImage LedPinout() {
    QImage img = White(560, 380);
    Pen p(img);
    const double cx = 140, top = 40, d = 100, h = 172;
    QPainterPath b;
    b.moveTo(cx - d / 2, top + h);
    b.lineTo(cx - d / 2, top + d / 2);
    b.arcTo(QRectF(cx - d / 2, top, d, d), 180, -180);
    b.lineTo(cx + d / 2, top + h);
    b.closeSubpath();
    p.Shape(b, QColor(235, 90, 90), QColor(140, 40, 40));
    p.Lead(cx - 30, top + h, cx - 30, top + h + 130, 8);
    p.Lead(cx + 30, top + h, cx + 30, top + h + 95, 8);
    p.Text(cx - 30, top + h + 148, QStringLiteral("А (+)"), 15, kNumber, true);
    p.Text(cx + 30, top + h + 112, QStringLiteral("К"), 15, kNumber, true);
    p.TextLeft(260, 80, QStringLiteral("Светодиод 5 мм"), 15, kInk, true);
    p.TextLeft(260, 110, QStringLiteral("длинный вывод - анод"), 13);
    p.TextLeft(260, 132, QStringLiteral("срез на фланце - сторона катода"), 13);
    p.TextLeft(260, 154, QStringLiteral("внутри: катод - большая пластина"), 13);
    p.save();
    p.translate(400, 260);
    p.rotate(-90);
    DiodeDown(p, 0, 50, -50);
    p.restore();
    Line(p, 300, 260, 350, 260);
    Line(p, 450, 260, 500, 260);
    for (int i = 0; i < 2; ++i) {
        Line(p, 390 + i * 16, 232, 410 + i * 16, 212, 1.5);
    }
    p.Text(300, 240, QStringLiteral("А"), 15, kNumber, true);
    p.Text(500, 240, QStringLiteral("К"), 15, kNumber, true);
    return img;
}

// Seven-segment indicator, common anode, 10 pins (0.56" single digit): top row 10..6, bottom 1..5.
QImage SevenSegment() {
    QImage img = White(600, 420);
    Pen p(img);
    const double x0 = 60, y0 = 50, w = 190, h = 260;
    p.Fill(QRectF(x0, y0, w, h), QColor(40, 40, 44), kEpoxyEdge, 4);
    const double sx = x0 + 45, sy = y0 + 30, sw = 90, sh = 95, t = 14;
    const QColor on(230, 50, 40);
    auto seg = [&](double x, double y, bool horiz, const QString& name) {
        QRectF r = horiz ? QRectF(x, y - t / 2, sw, t) : QRectF(x - t / 2, y, t, sh);
        p.Fill(r, on, QColor(120, 20, 20), 4, 1);
        p.Text(r.center().x(), r.center().y(), name, 12, Qt::white, true);
    };
    seg(sx, sy, true, "a");
    seg(sx + sw, sy, false, "b");
    seg(sx + sw, sy + sh, false, "c");
    seg(sx, sy + 2 * sh, true, "d");
    seg(sx, sy + sh, false, "e");
    seg(sx, sy, false, "f");
    seg(sx, sy + sh, true, "g");
    p.setBrush(on);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(sx + sw + 22, sy + 2 * sh), 8, 8);
    p.Text(sx + sw + 22, sy + 2 * sh + 18, "h", 11, Qt::white, true);
    const QStringList bottom{"e", "d", QStringLiteral("ОА"), "c", "h (DP)"};
    const QStringList topRow{"g", "f", QStringLiteral("ОА"), "a", "b"};
    for (int i = 0; i < 5; ++i) {
        const double x = x0 + 25 + i * 35;
        p.Lead(x, y0 + h, x, y0 + h + 30, 5);
        p.Number(x, y0 + h + 44, QString::number(i + 1));
        p.Lead(x, y0 - 24, x, y0, 5);
        p.Number(x, y0 - 36, QString::number(10 - i));
    }
    p.TextLeft(300, 60, QStringLiteral("Выводы (вид спереди):"), 14, kInk, true);
    for (int i = 0; i < 5; ++i) {
        p.TextLeft(300, 90 + i * 24, QStringLiteral("%1 - %2").arg(i + 1).arg(bottom[i]), 14);
        p.TextLeft(430, 90 + i * 24, QStringLiteral("%1 - %2").arg(10 - i).arg(topRow[i]), 14);
    }
    p.TextLeft(300, 230, QStringLiteral("ОА - общий анод (выводы 3 и 8)"), 13);
    p.TextLeft(300, 254, QStringLiteral("сегмент светится при низком уровне"), 13);
    p.TextLeft(300, 278, QStringLiteral("на его выводе (через резистор)"), 13);
    return img;
}

// --- optocoupler circuits: the package outline with pin numbers and the circuit inside ----------------
struct OptoSide {
    int pin;
    QString name;
};

QImage Opto(const QString& title, int pins, const std::function<void(Pen&, double, double, double, double)>& inside,
            const std::vector<OptoSide>& left, const std::vector<OptoSide>& right) {
    QImage img = White(640, 360);
    Pen p(img);
    const double x0 = 150, y0 = 40, w = 260, h = 60.0 * (pins / 2) + 40;
    p.setPen(QPen(QColor(110, 110, 110), 1.5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(x0, y0, w, h));
    auto rowY = [&](int row) { return y0 + 50 + row * 60.0; };
    for (const auto& s : left) {
        const int row = s.pin - 1;
        Line(p, x0 - 40, rowY(row), x0 + 40, rowY(row));
        p.Number(x0 - 54, rowY(row), QString::number(s.pin));
        p.TextLeft(12, rowY(row), s.name, 13);
    }
    for (const auto& s : right) {
        const int row = pins - s.pin;
        Line(p, x0 + w - 40, rowY(row), x0 + w + 40, rowY(row));
        p.Number(x0 + w + 54, rowY(row), QString::number(s.pin));
        p.TextLeft(x0 + w + 70, rowY(row), s.name, 13);
    }
    inside(p, x0, y0, w, h);
    p.Text(x0 + w / 2, y0 + h + 30, title, 15, kInk, true);
    return img;
}

void LedAt(Pen& p, double x, double ya, double yk) {
    Line(p, x - 60, ya, x, ya);
    Line(p, x, ya, x, ya + 8);
    DiodeDown(p, x, ya + 8, yk - 8);
    Line(p, x, yk - 8, x, yk);
    Line(p, x - 60, yk, x, yk);
    const double m = (ya + yk) / 2;
    for (int i = 0; i < 2; ++i) {
        const double y = m - 10 + i * 16;
        Line(p, x + 22, y, x + 46, y, 1.5);
        QPainterPath a;
        a.moveTo(x + 50, y);
        a.lineTo(x + 42, y - 4);
        a.lineTo(x + 42, y + 4);
        a.closeSubpath();
        p.Shape(a, kInk, kInk, 1);
    }
}

std::vector<Output> Circuits() {
    std::vector<Output> out;
    // PC817: 1 anode, 2 cathode, 3 emitter, 4 collector.
    out.push_back(Func("optp_tr_1", Opto(QStringLiteral("транзисторная оптопара, 4 вывода"), 4,
                                         [](Pen& p, double x0, double y0, double w, double) {
                                             LedAt(p, x0 + 100, y0 + 50, y0 + 110);
                                             Npn(p, x0 + 190, y0 + 80);
                                             Line(p, x0 + 214, y0 + 34, x0 + 214, y0 + 50);
                                             Line(p, x0 + 214, y0 + 50, x0 + w - 40, y0 + 50);
                                             Line(p, x0 + 214, y0 + 126, x0 + 214, y0 + 110);
                                             Line(p, x0 + 214, y0 + 110, x0 + w - 40, y0 + 110);
                                         },
                                         {{1, QStringLiteral("анод")}, {2, QStringLiteral("катод")}},
                                         {{4, QStringLiteral("коллектор")}, {3, QStringLiteral("эмиттер")}})));
    // 4N25 / 4N35 / CNY17: 1 anode, 2 cathode, 3 n.c., 4 emitter, 5 collector, 6 base.
    out.push_back(Func("optp_tr_b", Opto(QStringLiteral("транзисторная оптопара с выводом базы, 6 выводов"), 6,
                                         [](Pen& p, double x0, double y0, double w, double) {
                                             LedAt(p, x0 + 100, y0 + 50, y0 + 110);
                                             Npn(p, x0 + 190, y0 + 110);
                                             Line(p, x0 + 150, y0 + 110, x0 + 150, y0 + 50);
                                             Line(p, x0 + 150, y0 + 50, x0 + w - 40, y0 + 50);
                                             Line(p, x0 + 214, y0 + 64, x0 + 214, y0 + 110);
                                             Line(p, x0 + 214, y0 + 110, x0 + w - 40, y0 + 110);
                                             Line(p, x0 + 214, y0 + 156, x0 + 214, y0 + 170);
                                             Line(p, x0 + 214, y0 + 170, x0 + w - 40, y0 + 170);
                                         },
                                         {{1, QStringLiteral("анод")}, {2, QStringLiteral("катод")}, {3, QStringLiteral("н/п")}},
                                         {{6, QStringLiteral("база")}, {5, QStringLiteral("коллектор")},
                                          {4, QStringLiteral("эмиттер")}})));
    // АОД101: light-emitting diode and photodiode; 1 anode, 2 cathode of the emitter; 3, 4 the photodiode.
    out.push_back(Func("optp_di", Opto(QStringLiteral("диодная оптопара"), 4,
                                       [](Pen& p, double x0, double y0, double w, double) {
                                           LedAt(p, x0 + 100, y0 + 50, y0 + 110);
                                           const double x = x0 + 200;
                                           Line(p, x, y0 + 50, x0 + w - 40, y0 + 50);
                                           Line(p, x, y0 + 110, x0 + w - 40, y0 + 110);
                                           DiodeDown(p, x, y0 + 110, y0 + 50);
                                       },
                                       {{1, QStringLiteral("анод")}, {2, QStringLiteral("катод")}},
                                       {{4, QStringLiteral("катод ФД")}, {3, QStringLiteral("анод ФД")}})));
    // MOC3021 / MOC3041: 1 anode, 2 cathode, 3 n.c., 4 main terminal, 5 substrate (do not connect),
    // 6 main terminal; the 304x adds the zero-crossing detector.
    for (bool zc : {false, true}) {
        out.push_back(Func(zc ? "optp_ti_zc" : "optp_ti",
                           Opto(zc ? QStringLiteral("симисторная оптопара с детектором нуля")
                                   : QStringLiteral("симисторная оптопара"),
                                6,
                                [zc](Pen& p, double x0, double y0, double w, double) {
                                    LedAt(p, x0 + 100, y0 + 50, y0 + 110);
                                    const double x = x0 + 200;
                                    Line(p, x, y0 + 50, x0 + w - 40, y0 + 50);
                                    Line(p, x, y0 + 170, x0 + w - 40, y0 + 170);
                                    // triac: two opposed diodes between the bars
                                    Line(p, x, y0 + 50, x, y0 + 86);
                                    Line(p, x, y0 + 134, x, y0 + 170);
                                    Line(p, x - 20, y0 + 86, x + 20, y0 + 86);
                                    Line(p, x - 20, y0 + 134, x + 20, y0 + 134);
                                    QPainterPath a, b;
                                    a.moveTo(x - 20, y0 + 86);
                                    a.lineTo(x, y0 + 86);
                                    a.lineTo(x - 10, y0 + 134);
                                    a.closeSubpath();
                                    b.moveTo(x, y0 + 134);
                                    b.lineTo(x + 20, y0 + 134);
                                    b.lineTo(x + 10, y0 + 86);
                                    b.closeSubpath();
                                    p.Shape(a, kInk, kInk, 1);
                                    p.Shape(b, kInk, kInk, 1);
                                    if (zc) {
                                        p.Fill(QRectF(x - 44, y0 + 96, 28, 28), Qt::white, kInk, 0, 1.5);
                                        p.Text(x - 30, y0 + 110, QStringLiteral("ДН"), 10, kInk, true);
                                    }
                                },
                                {{1, QStringLiteral("анод")}, {2, QStringLiteral("катод")}, {3, QStringLiteral("н/п")}},
                                {{6, QStringLiteral("силовой вывод")}, {5, QStringLiteral("не подключать")},
                                 {4, QStringLiteral("силовой вывод")}})));
    }
    return out;
}

// --- the fixed pictures of the microcircuit pages --------------------------------------------------
const QColor kRule(0, 0, 0);
const QColor kHead(200, 220, 240);

// Tabl_Ms.gif, drawn at (10,300): the head row 300..318, nine pin rows of 19 px from 318 (the rows'
// texts stand at 320 + 19 k); columns at canvas x 10 | 68 | 173 | 840.
QImage PinTable() {
    QImage img = White(831, 19 + 9 * 19 + 1);
    Pen p(img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(0, 0, 831, 19), kHead);
    p.setPen(kRule);
    p.drawRect(QRect(0, 0, 830, img.height() - 1));
    for (int k = 0; k <= 9; ++k) p.drawLine(0, 18 + k * 19, 830, 18 + k * 19);
    p.drawLine(58, 0, 58, img.height() - 1);
    p.drawLine(163, 0, 163, img.height() - 1);
    p.setFont(Sans(13, true));
    p.drawText(QRect(0, 0, 58, 19), Qt::AlignCenter, QStringLiteral("Вывод"));
    p.drawText(QRect(58, 0, 105, 19), Qt::AlignCenter, QStringLiteral("Сигнал"));
    p.drawText(QRect(163, 0, 667, 19), Qt::AlignCenter, QStringLiteral("Назначение"));
    return img;
}

// Time.gif, drawn at (10,310): jumper marks at picture x 11, 45, 84 and delays at 125, 200, 270 in
// the rows 60, 80, 98, 118 (texts 16 px high).
QImage DelayTable() {
    QImage img = White(341, 140);
    Pen p(img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(0, 0, 341, 57), kHead);
    p.setPen(kRule);
    p.drawRect(QRect(0, 0, 340, 139));
    const int rows[] = {57, 78, 97, 116};
    for (int y : rows) p.drawLine(0, y, 340, y);
    p.drawLine(0, 30, 340, 30);
    for (int x : {38, 77, 116, 191, 262}) p.drawLine(x, 30, x, 139);
    p.drawLine(116, 0, 116, 139);
    p.setFont(Sans(13, true));
    p.drawText(QRect(0, 0, 116, 30), Qt::AlignCenter, QStringLiteral("Перемычки"));
    p.drawText(QRect(116, 0, 225, 30), Qt::AlignCenter, QStringLiteral("Время задержки, нс"));
    const QStringList heads{"S2", "S3", "S4", QStringLiteral("вход 1"), QStringLiteral("вход 2"), QStringLiteral("вход 3")};
    const int xs[] = {0, 38, 77, 116, 191, 262, 341};
    for (int i = 0; i < 6; ++i) p.drawText(QRect(xs[i], 30, xs[i + 1] - xs[i], 27), Qt::AlignCenter, heads[i]);
    return img;
}

// Title_Parametrs.gif: the table's 2-pixel top rule (the value column starts at the top of it, the
// captions one row picture lower, so the title carries no text row of its own). Table_Parametrs.gif:
// one row of 20 px (rows overlap by one pixel: a step of h + 3 = 19), caption cell 0..590 and the
// value cell 590..790 (values at canvas x 610 with the table at x 10).
QImage ParamTitle() {
    QImage img = White(791, 2);
    img.fill(qRgb(0, 0, 0));
    return img;
}

QImage ParamRow() {
    QImage img = White(791, 20);
    Pen p(img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(1, 1, 589, 18), QColor(238, 242, 248));
    p.setPen(kRule);
    p.drawRect(QRect(0, 0, 790, 19));
    p.drawLine(590, 0, 590, 19);
    return img;
}

}  // namespace

std::vector<Output> PinoutPictures() {
    std::vector<Output> out;
    out.push_back(Pin("pin_kt13", TransistorPinout(Body::Kt13, QStringLiteral("КТ315 (n-p-n), КТ361 (p-n-p)"),
                                                   {QStringLiteral("Э"), QStringLiteral("К"), QStringLiteral("Б")},
                                                   QStringLiteral("KT-13, вид со стороны маркировки"))));
    out.push_back(Pin("pin_kt27", TransistorPinout(Body::Kt27, QStringLiteral("КТ815, КТ817 (n-p-n)"),
                                                   {QStringLiteral("Э"), QStringLiteral("К"), QStringLiteral("Б")},
                                                   QStringLiteral("KT-27, вид со стороны маркировки; КТ814, КТ816 - p-n-p"))));
    out.push_back(Pin("pin_to92_cbe", TransistorPinout(Body::To92, QStringLiteral("BC547 (n-p-n), BC557 (p-n-p)"),
                                                       {"C", "B", "E"}, QStringLiteral("TO-92, вид на плоскую сторону"))));
    out.push_back(Pin("pin_to220_bce", TransistorPinout(Body::To220, QStringLiteral("TIP31C, TIP41C (n-p-n)"),
                                                        {"B", "C", "E"},
                                                        QStringLiteral("TO-220, вид спереди; теплоотвод - коллектор"))));
    out.push_back(Pin("pin_to220_kag", TransistorPinout(Body::To220, QStringLiteral("BT151 (тиристор)"),
                                                        {"K", "A", "G"},
                                                        QStringLiteral("TO-220, вид спереди; теплоотвод - анод"), true)));
    {
        // TO-18 seen from the leads: emitter next to the tab, then base and collector (on the case).
        QImage img = White(560, 380);
        Pen p(img);
        const double cx = 160, cy = 180, r = 100;
        p.setBrush(kMetal);
        p.setPen(QPen(kMetalEdge, 2));
        p.drawEllipse(QPointF(cx, cy), r, r);
        p.save();
        p.translate(cx + (r + 10) * std::cos(M_PI * 1.25), cy - (r + 10) * std::sin(M_PI * 1.25));
        p.rotate(45);
        p.Fill(QRectF(-14, -12, 28, 24), kMetal, kMetalEdge);
        p.restore();
        const QStringList names{"E", "B", "C"};
        for (int i = 0; i < 3; ++i) {
            const double a = (180 - i * 90.0) * M_PI / 180;
            const double x = cx + 50 * std::cos(a), y = cy - 50 * std::sin(a);
            p.setBrush(kLead);
            p.setPen(QPen(kMetalEdge, 1));
            p.drawEllipse(QPointF(x, y), 9, 9);
            p.Text(x + 24 * std::cos(a), y - 24 * std::sin(a), names[i], 18, kNumber, true);
        }
        const QString note = QStringLiteral("TO-18, вид снизу; ключ у эмиттера, коллектор на корпусе");
        p.Caption(CaptionCentre(cx, note), 330, note);
        Npn(p, 410, 170);
        p.Text(356, 170, "B", 16, kNumber, true);
        p.Text(434, 110, "C", 16, kNumber, true);
        p.Text(434, 230, "E", 16, kNumber, true);
        p.Text(410, 40, QStringLiteral("2N2222A (n-p-n), 2N2907A (p-n-p)"), 14, kInk, true);
        out.push_back(Pin("pin_to18", img));
    }
    out.push_back(Pin("pin_do41", DiodePinout("1N4007 (DO-41)", kEpoxy, QColor(215, 215, 215), 170, 70,
                                              QStringLiteral("серебристая полоса - катод"), false, false)));
    out.push_back(Pin("pin_do35", DiodePinout("1N4148 (DO-35)", QColor(214, 160, 120), QColor(30, 30, 30), 130, 50,
                                              QStringLiteral("чёрная полоса - катод"), false, false)));
    out.push_back(Pin("pin_do35_zener",
                      DiodePinout("BZX55 (DO-35)", QColor(214, 160, 120), QColor(30, 30, 30), 130, 50,
                                  QStringLiteral("полоса - катод; в схеме катод к плюсу"), true, false)));
    out.push_back(Pin("pin_ks107", DiodePinout(QStringLiteral("КС107А (стабистор)"), QColor(214, 160, 120),
                                               QColor(30, 30, 30), 130, 50,
                                               QStringLiteral("работает в прямом включении: анод к плюсу"), false,
                                               false)));
    out.push_back(Pin("pin_kv109", DiodePinout(QStringLiteral("КВ109 (варикап)"), QColor(236, 236, 228),
                                               QColor(40, 120, 220), 120, 60,
                                               QStringLiteral("метка - катод; обратное напряжение: катод к плюсу"),
                                               false, true)));
    out.push_back(Pin("pin_led5", LedPinout()));
    out.push_back(Pin("pin_7seg_ca", SevenSegment()));
    return out;
}

std::vector<Output> CircuitPictures() { return Circuits(); }

std::vector<Output> MicrocircuitTables() {
    const QList<QRgb> keep{kWhite, qRgb(0, 0, 0), kHead.rgb(), qRgb(238, 242, 248)};
    return {{"Graf", "Tabl_Ms.gif", PinTable(), keep},
            {"Graf", "Time.gif", DelayTable(), keep},
            {"Graf", "Title_Parametrs.gif", ParamTitle(), keep},
            {"Graf", "Table_Parametrs.gif", ParamRow(), keep}};
}

}  // namespace hbpics
