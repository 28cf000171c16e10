// Package drawings of the domestic germanium cans: the welded metal can with flexible leads of the
// МП39 ... МП42 family (MP-42) and the metal-glass can with flexible leads of the ГТ308 type
// (GT-308). The handbooks show these outlines under the type, without a package name; the names
// here are the records of Korpus.txt. MP-42 carries the sizes of the МП42 data sheet (can
// diameter at most 12 mm, height at most 5.6 mm, leads at least 40 mm long, 0.5 mm thick);
// GT-308 is drawn without sizes, with its three leads only.
#include "draw.h"
#include "pictures.h"

namespace hbpics {
namespace {

Output Out(const QString& name, const QImage& img) { return {QStringLiteral("Korpus"), name + ".gif", img, {kWhite}}; }

struct CanSpec {
    QString title;     // printed on the can
    double k;          // px per mm
    double d, h;       // can diameter and height, mm
    double rim;        // height of the welded rim at the bottom, mm
    double pitch;      // distance between the leads where they leave the can, mm
    bool sizes;        // dimension lines with the data sheet's limits
    QString note1, note2;
};

// Side view: the can standing on its rim, three flexible leads numbered from the left.
QImage FlexibleLeadCan(const CanSpec& s) {
    QImage img = White(560, 420);
    Pen p(img);
    const double w = s.d * s.k, hh = s.h * s.k, rim = s.rim * s.k;
    const double x0 = 280 - w / 2, y0 = 70, bottom = y0 + hh;
    // the cap above the rim, slightly narrower than the rim
    const double inset = 0.4 * s.k;
    p.Fill(QRectF(x0 + inset, y0, w - 2 * inset, hh - rim), kMetal, kMetalEdge, 5);
    p.Fill(QRectF(x0, bottom - rim, w, rim), kMetal, kMetalEdge, 2);
    p.Text(280, y0 + (hh - rim) / 2, s.title, 14, kInk, true);
    const double leadLen = 120;
    for (int i = 0; i < 3; ++i) {
        const double x = 280 + (i - 1) * s.pitch * s.k;
        p.Lead(x, bottom, x, bottom + leadLen, 0.5 * s.k);
        p.Number(x, bottom + leadLen + 14, QString::number(i + 1));
    }
    if (s.sizes) {
        p.DimH(x0, x0 + w, y0 - 26, QStringLiteral("12 max"));
        p.DimV(x0 + w + 20, y0, bottom, QStringLiteral("5,6 max"));
        p.DimV(x0 - 40, bottom, bottom + leadLen, QStringLiteral("40 min"));
    }
    p.Caption(280, 378, s.note1);
    p.Caption(280, 398, s.note2);
    return img;
}

}  // namespace

std::vector<Output> GermaniumCanPictures() {
    std::vector<Output> out;
    out.push_back(Out("MP-42", FlexibleLeadCan({QStringLiteral("МП42"), 22, 12.0, 5.6, 1.0, 3.0, true,
                                                QStringLiteral("вид сбоку; металлический корпус с гибкими выводами"),
                                                QStringLiteral("назначение выводов - по справочному листу прибора")})));
    out.push_back(Out("GT-308", FlexibleLeadCan({QStringLiteral("ГТ308"), 22, 8.0, 6.0, 0.8, 2.5, false,
                                                 QStringLiteral("вид сбоку; металлостеклянный корпус с гибкими выводами"),
                                                 QStringLiteral("размеры и назначение выводов - по справочному листу прибора")})));
    return out;
}

}  // namespace hbpics
