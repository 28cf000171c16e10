// Package drawings of the power packages with a mounting hole (Korpus): TO-126 (KT-27), TO-220
// (KT-28), TO-202, TO-220F, Pentawatt, TO-3P, TO-247, TO-264 and the fifteen-lead Multiwatt-15.
// Front views, leads numbered from the left as in the data sheets; sizes in mm.
#include <QPainterPath>

#include "packages.h"

namespace hbpics {

namespace {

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

}  // namespace

std::vector<Output> PowerPackagePictures() {
    std::vector<Output> out;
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
    out.push_back(Out("TO-202", Power("TO-202", {16, 10.4, 8.8, 5.8, 3.2, 2.6, 3, 2.54, 0.8, "2,54", "", "", ""})));
    out.push_back(Out("TO-220F", Power("TO-220F", {16, 10.0, 15.5, 0, 3.2, 3.2, 3, 2.54, 0.8, "2,54", "", "",
                                                   QStringLiteral("корпус изолирован")})));
    out.push_back(Out("TO-264", Power("TO-264", {8, 20.0, 26.0, 0, 3.3, 6.0, 3, 5.45, 1.2, "5,45", "20", "26", ""})));
    out.push_back(Out("Multiwatt-15", Multiwatt15()));
    return out;
}

}  // namespace hbpics
