// Marking pictures: the resistor bodies on which the band screens paint the chosen colours, and
// the chip on which the chip screen writes its code.
#include <QLinearGradient>
#include <QPainter>

#include "pictures.h"
#include "shapes.h"

namespace rpics {

const RingPlace kCappedRings[6] = {{93, 9}, {125, 9}, {145, 9}, {165, 9}, {185, 9}, {210, 9}};
const RingPlace kFiveBandRings[5] = {{21, 4}, {31, 4}, {41, 4}, {51, 4}, {61, 9}};
const RingPlace kNsRingsD[4] = {{100, 4}, {113, 4}, {126, 4}, {139, 4}};
const RingPlace kNsMarkerLeft = {92, 7};
const RingPlace kNsMarkerRight = {206, 4};
const RingPlace kNsMarkerBlue = {175, 8};

AxialProfile CappedProfile() {
    // Left cap 86..108, neck to the body at 115, body to 200, neck to the right cap at 207,
    // cap to 227. The caps are flat over 92..108 and 207..221 (rings 1 and 6 lie there).
    return AxialProfile({{86, 3, 46}, {108, 3, 46}, {115, 7, 41}, {200, 7, 41}, {207, 3, 46}, {227, 3, 46}}, 6);
}

AxialProfile SmallProfile() { return AxialProfile({{4, 1, 34}, {53, 1, 34}}, 5); }

AxialProfile FiveBandProfile() { return AxialProfile({{12, 1, 42}, {79, 1, 42}}, 6); }

AxialProfile NsProfile() {
    // Caps flat over 91..106 and 206..213; the body between the necks at 111 and 200.
    return AxialProfile({{86, 7, 47}, {106, 7, 47}, {111, 10, 44}, {200, 10, 44}, {206, 7, 47}, {218, 7, 47}}, 5);
}

BodyStyle BeigeBody() { return {QColor(228, 200, 152), QColor(96, 72, 44)}; }
BodyStyle GostPrecisionBody() { return {QColor(146, 196, 182), QColor(38, 82, 72)}; }
BodyStyle MrsBody() { return {QColor(120, 166, 224), QColor(32, 58, 108)}; }
BodyStyle NfrBody() { return {QColor(206, 206, 200), QColor(82, 82, 78)}; }
BodyStyle SfrBody() { return {QColor(204, 212, 156), QColor(76, 84, 44)}; }
BodyStyle VrBody() { return {QColor(156, 208, 222), QColor(36, 84, 98)}; }
BodyStyle NsBody() { return {QColor(220, 188, 138), QColor(92, 66, 36)}; }

namespace {

QImage CappedResistor(const BodyStyle& style) {
    QImage img = WhiteImage(kCappedWidth, kCappedHeight);
    QPainter p(&img);
    const AxialProfile body = CappedProfile();
    DrawStraightLead(p, 0, 90, kCappedLeadTop);
    DrawStraightLead(p, 223, kCappedWidth, kCappedLeadTop);
    DrawBody(p, body, style);
    return img;
}

QImage SmallResistor() {
    QImage img = WhiteImage(58, 80);
    QPainter p(&img);
    const AxialProfile body = SmallProfile();
    const double axis = body.LeadAxis();
    // Leads bent down for mounting, as the part sits on a board.
    DrawBentLead(p, 8, axis, 1.5, 3, 80);
    DrawBentLead(p, 49, axis, 55.5, 3, 80);
    DrawBody(p, body, BeigeBody());
    return img;
}

QImage FiveBandResistor() {
    QImage img = WhiteImage(92, 84);
    QPainter p(&img);
    const AxialProfile body = FiveBandProfile();
    const double axis = body.LeadAxis();
    DrawBentLead(p, 16, axis, 5.5, 4, 84);
    DrawBentLead(p, 75, axis, 85.5, 4, 84);
    DrawBody(p, body, GostPrecisionBody());
    return img;
}

QImage NsResistor() {
    QImage img = WhiteImage(kNsWidth, kNsHeight);
    QPainter p(&img);
    DrawStraightLead(p, 0, 90, kNsLeadTop);
    DrawStraightLead(p, 214, kNsWidth, kNsLeadTop);
    DrawBody(p, NsProfile(), NsBody());
    return img;
}

// Chip resistor seen from above: tinned terminals at both ends and the black resistive layer
// between them. The screens write the code in white at x 17..~85, y 13..37 (a 24-pixel Arial),
// so the whole code area is black.
QImage ChipResistor() {
    QImage img = WhiteImage(100, 50);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Terminals: metal wrapped round the ends, a little taller than the coated top.
    QLinearGradient tin(0, 4, 0, 46);
    tin.setColorAt(0.0, QColor(150, 150, 150));
    tin.setColorAt(0.18, QColor(238, 238, 238));
    tin.setColorAt(0.45, QColor(206, 206, 206));
    tin.setColorAt(1.0, QColor(128, 128, 128));
    for (double x : {0.5, 77.5}) {
        QPainterPath t;
        t.addRoundedRect(QRectF(x, 4.5, 22, 41), 3, 3);
        p.fillPath(t, tin);
        p.setPen(QPen(QColor(96, 96, 96), 1));
        p.drawPath(t);
    }
    // Ceramic substrate edge between the terminals, then the coating.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(11, 6, 78, 39), QColor(236, 232, 220));
    p.fillRect(QRect(12, 7, 76, 37), QColor(22, 22, 22));
    p.fillRect(QRect(12, 7, 76, 1), QColor(70, 70, 70));
    p.fillRect(QRect(12, 43, 76, 1), QColor(10, 10, 10));
    return img;
}

}  // namespace

std::vector<Output> MarkingPictures() {
    const QRgb white = qRgb(255, 255, 255);
    auto keepOf = [white](const BodyStyle& s) { return QList<QRgb>{white, s.outline.rgb()}; };
    std::vector<Output> out;
    out.push_back({"Graf", "R_3.gif", SmallResistor(), keepOf(BeigeBody())});
    out.push_back({"Graf", "R_5A.gif", FiveBandResistor(), keepOf(GostPrecisionBody())});
    out.push_back({"Graf", "R_OTHER.gif", CappedResistor(BeigeBody()), keepOf(BeigeBody())});
    out.push_back({"Graf", "R_MRS.gif", CappedResistor(MrsBody()), keepOf(MrsBody())});
    out.push_back({"Graf", "R_NFR.gif", CappedResistor(NfrBody()), keepOf(NfrBody())});
    out.push_back({"Graf", "R_SFR.gif", CappedResistor(SfrBody()), keepOf(SfrBody())});
    out.push_back({"Graf", "R_VR.gif", CappedResistor(VrBody()), keepOf(VrBody())});
    out.push_back({"Graf", "R_NS.gif", NsResistor(), keepOf(NsBody())});
    out.push_back({"Graf", "CHIP_R.gif", ChipResistor(), {white, qRgb(22, 22, 22)}});
    return out;
}

}  // namespace rpics
