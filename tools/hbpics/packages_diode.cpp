// Package drawings of the two-terminal diode packages (Korpus): the axial DO-35, DO-41, DO-15,
// DO-201AD, DO-34, the SMD SOD-80, SOD-123, SOD-323, SOD-523, SCD80, SMA, SMB, SMC, MELF and MiniMELF. The cathode is on
// the right, marked by the band; sizes after JEDEC (mm).
#include <algorithm>

#include "packages.h"

namespace hbpics {

namespace {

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

}  // namespace

std::vector<Output> DiodePackagePictures() {
    std::vector<Output> out;
    out.push_back(Out("DO-35", Axial("DO-35", 36, 4.0, 1.9, 0.5, true, "4", "1,9")));
    out.push_back(Out("DO-41", Axial("DO-41", 32, 5.2, 2.7, 0.86, false, "5,2", "2,7")));
    out.push_back(Out("DO-15", Axial("DO-15", 26, 7.6, 3.6, 0.86, false, "7,6", "3,6")));
    out.push_back(Out("DO-201AD", Axial("DO-201AD", 20, 9.5, 5.3, 1.3, false, "9,5", "5,3")));
    out.push_back(Out("SOD-80", Sod80()));
    out.push_back(Out("SOD-123", Sod123()));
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
    // DO-34 (JEDEC DO-204AG, Philips SOD68): glass body at most 3.04 mm long and 1.90 mm across,
    // leads 0.46 ... 0.55 mm.
    out.push_back(Out("DO-34", Axial("DO-34", 44, 3.04, 1.9, 0.5, true, "3,04", "1,9")));
    // SOD-523 (SC-79; Infineon SC79 outline): body 1.2 x 0.8 mm, 1.6 mm over the leads, leads 0.3 mm wide.
    out.push_back(Out("SOD-523", SmdDiode("SOD-523 (SC-79)", {100, 1.2, 0.8, 0.3, 1.6, "1,2", "0,8", "1,6",
                                                              QStringLiteral("вид сверху; полоса - сторона катода")})));
    // SCD80 (Infineon package outline): body 1.3 x 0.8 mm, 1.7 mm over the leads, leads 0.3 mm wide.
    out.push_back(Out("SCD-80", SmdDiode("SCD80", {100, 1.3, 0.8, 0.3, 1.7, "1,3", "0,8", "1,7",
                                                   QStringLiteral("вид сверху; полоса - сторона катода")})));
    return out;
}

}  // namespace hbpics
