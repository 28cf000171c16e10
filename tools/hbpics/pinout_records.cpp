// Pin-out pictures (Pin) of the field-effect transistors, thyristors and triacs and of the
// emitter-base-collector TO-92 transistors that the pin-out records name: the body seen from the
// front with the lead names and numbers, and the device's symbol with the same names. Lead orders
// follow the makers' data sheets (ON Semiconductor 2N3904/2N3906, BS170, 2N7000, MCR100;
// Infineon/IR IRF540N, IRFZ44N; NXP BT136, BT138).
#include <QPainterPath>

#include "draw.h"
#include "pictures.h"

namespace hbpics {
namespace {

void Stroke(Pen& p, double x1, double y1, double x2, double y2, double w = 2) {
    p.setPen(QPen(kInk, w, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void Arrowhead(Pen& p, QPointF tip, QPointF from) {
    const QPointF d = tip - from;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len, n(-u.y(), u.x());
    QPainterPath a;
    a.moveTo(tip);
    a.lineTo(tip - u * 11 + n * 5);
    a.lineTo(tip - u * 11 - n * 5);
    a.closeSubpath();
    p.Shape(a, kInk, kInk, 1);
}

enum class Symbol { Npn, Pnp, Nmos, Thyristor, Triac };

// The symbol centred at (x, y); names maps the symbol's terminals to the lead names.
void DrawSymbol(Pen& p, double x, double y, Symbol s, const QStringList& names) {
    auto label = [&](double lx, double ly, const QString& t) { p.Text(lx, ly, t, 16, kNumber, true); };
    switch (s) {
    case Symbol::Npn:
    case Symbol::Pnp: {  // names: base, collector, emitter
        Stroke(p, x - 40, y, x, y);
        Stroke(p, x, y - 18, x, y + 18, 3);
        Stroke(p, x, y - 8, x + 24, y - 28);
        Stroke(p, x + 24, y - 28, x + 24, y - 46);
        Stroke(p, x, y + 8, x + 24, y + 28);
        Stroke(p, x + 24, y + 28, x + 24, y + 46);
        if (s == Symbol::Npn) Arrowhead(p, {x + 22, y + 26}, {x, y + 8});
        else Arrowhead(p, {x + 3, y + 10}, {x + 24, y + 28});
        label(x - 54, y, names[0]);
        label(x + 24, y - 60, names[1]);
        label(x + 24, y + 60, names[2]);
        break;
    }
    case Symbol::Nmos: {  // names: gate, drain, source
        Stroke(p, x - 40, y + 14, x - 8, y + 14);
        Stroke(p, x - 8, y - 20, x - 8, y + 20);
        for (double yy : {-16.0, 0.0, 16.0}) Stroke(p, x, yy + y - 6, x, yy + y + 6, 3);
        Stroke(p, x, y - 16, x + 24, y - 16);
        Stroke(p, x + 24, y - 16, x + 24, y - 46);
        Stroke(p, x, y + 16, x + 24, y + 16);
        Stroke(p, x + 24, y + 16, x + 24, y + 46);
        Stroke(p, x + 24, y, x + 24, y + 16);
        Stroke(p, x + 8, y, x + 24, y);
        Arrowhead(p, {x + 2, y}, {x + 20, y});
        label(x - 54, y + 14, names[0]);
        label(x + 24, y - 60, names[1]);
        label(x + 24, y + 60, names[2]);
        break;
    }
    case Symbol::Thyristor: {  // names: anode, cathode, gate
        Stroke(p, x, y - 60, x, y - 12);
        Stroke(p, x, y + 12, x, y + 60);
        QPainterPath t;
        t.moveTo(x - 14, y - 12);
        t.lineTo(x + 14, y - 12);
        t.lineTo(x, y + 12);
        t.closeSubpath();
        p.Shape(t, kInk, kInk, 1);
        Stroke(p, x - 16, y + 12, x + 16, y + 12);
        Stroke(p, x + 8, y + 12, x + 40, y + 40);
        label(x, y - 76, names[0]);
        label(x, y + 76, names[1]);
        label(x + 54, y + 46, names[2]);
        break;
    }
    case Symbol::Triac: {  // names: T2 (top), T1 (bottom), gate
        Stroke(p, x, y - 60, x, y - 14);
        Stroke(p, x, y + 14, x, y + 60);
        Stroke(p, x - 26, y - 14, x + 26, y - 14);
        Stroke(p, x - 26, y + 14, x + 26, y + 14);
        QPainterPath down, up;
        down.moveTo(x - 24, y - 14);
        down.lineTo(x, y - 14);
        down.lineTo(x - 12, y + 14);
        down.closeSubpath();
        up.moveTo(x, y + 14);
        up.lineTo(x + 24, y + 14);
        up.lineTo(x + 12, y - 14);
        up.closeSubpath();
        p.Shape(down, kInk, kInk, 1);
        p.Shape(up, kInk, kInk, 1);
        Stroke(p, x - 18, y + 14, x - 44, y + 40);
        label(x, y - 76, names[0]);
        label(x, y + 76, names[1]);
        label(x - 58, y + 46, names[2]);
        break;
    }
    }
}

enum class Case { To92, To220 };

QImage Pinout(Case body, const QString& title, const QStringList& leads, const QString& note, Symbol symbol,
              const QStringList& symbolNames) {
    QImage img = White(560, 380);
    Pen p(img);
    double bw = 150, bh = 110, x0 = 50, y0 = 60, pitch = 45;
    if (body == Case::To220) {
        QPainterPath tab;
        tab.addRoundedRect(QRectF(x0, y0 - 50, bw, 58), 4, 4);
        p.Shape(tab, kMetal, kMetalEdge);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x0 + bw / 2, y0 - 22), 14, 14);
        y0 += 8;
    } else {
        bw = 110;
        x0 = 70;
        pitch = 30;
    }
    p.Fill(QRectF(x0, y0, bw, bh), kEpoxy, kEpoxyEdge, body == Case::To92 ? 10 : 3);
    for (int i = 0; i < leads.size(); ++i) {
        const double x = x0 + bw / 2 + (i - 1) * pitch;
        p.Lead(x, y0 + bh, x, y0 + bh + 110, 9);
        p.Text(x, y0 + bh + 128, leads[i], body == Case::To92 && leads[i].size() > 1 ? 13 : 18, kNumber, true);
        p.Text(x, y0 + bh + 150, QString::number(i + 1), 12, QColor(90, 90, 90));
    }
    p.Caption(x0 + bw / 2, 350, note);
    DrawSymbol(p, 410, 190, symbol, symbolNames);
    p.Text(410, 40, title, 14, kInk, true);
    return img;
}

Output PinPicture(const QString& name, const QImage& img) { return {QStringLiteral("Pin"), name + ".gif", img, {kWhite}}; }

}  // namespace

std::vector<Output> PinoutRecordPictures() {
    const QString flat = QStringLiteral("TO-92, вид на плоскую сторону");
    return {
        PinPicture("pin_to92_ebc", Pinout(Case::To92, QStringLiteral("2N3904 (n-p-n), 2N3906 (p-n-p)"),
                                          {"E", "B", "C"}, flat, Symbol::Npn, {"B", "C", "E"})),
        PinPicture("pin_to92_dgs", Pinout(Case::To92, QStringLiteral("BS170 (n-канальный МОП)"), {"D", "G", "S"}, flat,
                                          Symbol::Nmos, {"G", "D", "S"})),
        PinPicture("pin_to92_sgd", Pinout(Case::To92, QStringLiteral("2N7000 (n-канальный МОП)"), {"S", "G", "D"}, flat,
                                          Symbol::Nmos, {"G", "D", "S"})),
        PinPicture("pin_to220_gds", Pinout(Case::To220, QStringLiteral("IRF540N, IRFZ44N (n-канальные МОП)"),
                                           {"G", "D", "S"}, QStringLiteral("TO-220, вид спереди; фланец - сток"), Symbol::Nmos,
                                           {"G", "D", "S"})),
        PinPicture("pin_to220_triac", Pinout(Case::To220, QStringLiteral("BT136, BT138 (симисторы)"), {"T1", "T2", "G"},
                                             QStringLiteral("TO-220, вид спереди; фланец - T2"), Symbol::Triac, {"T2", "T1", "G"})),
        PinPicture("pin_to92_kga", Pinout(Case::To92, QStringLiteral("MCR100 (тиристор)"), {"K", "G", "A"}, flat,
                                          Symbol::Thyristor, {"A", "K", "G"})),
    };
}

}  // namespace hbpics
