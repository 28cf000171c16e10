// Body-variant strips of the variant grid at canvas (640, 65): one cell of 130 x 72 pixels per
// body variant, stacked from the top; the screens count the cells as height / 72. Each cell
// shows the body of that variant, with sample rings where its marker rings lie, in the colours
// of its marking picture.
#include <QPainter>

#include "pictures.h"
#include "shapes.h"

namespace rpics {

namespace {

constexpr int kCellW = 130;
constexpr int kCellH = 72;
const QColor kSeparator(200, 200, 200);

// Palette colours of the sample rings.
const QColor kBlack(0, 0, 0), kBrown(128, 0, 0), kRed(255, 0, 0), kOrange(255, 128, 64), kYellow(255, 255, 0),
    kLightBlue(0, 128, 255), kViolet(200, 0, 200), kGold(149, 149, 0), kWhite(255, 255, 255);

struct Sample {
    AxialProfile profile;
    BodyStyle style;
    std::vector<Ring> rings;
    double scale;
    double leadLength;   // each side, picture pixels of the full-size drawing
    QString caption;
};

std::vector<Ring> RingsAt(const RingPlace* places, std::initializer_list<QColor> colours) {
    std::vector<Ring> rings;
    int i = 0;
    for (const QColor& c : colours) {
        rings.push_back({places[i].left, places[i].left + places[i].width, c});
        ++i;
    }
    return rings;
}

Ring RingAt(const RingPlace& place, const QColor& c) { return {place.left, place.left + place.width, c}; }

void DrawCell(QPainter& p, int index, const Sample& s) {
    const QRectF cell(0, kCellH * index, kCellW, kCellH);
    const double captionSpace = s.caption.isEmpty() ? 0 : 16;
    const double left = s.profile.Left() - s.leadLength;
    const double right = s.profile.Right() + s.leadLength;
    const double axis = (s.profile.HighestTop() + s.profile.LowestBottom()) / 2.0;
    p.save();
    p.translate(cell.center().x() - s.scale * (left + right) / 2.0,
                cell.top() + (kCellH - captionSpace) / 2.0 + (captionSpace ? 2 : 0) - s.scale * axis);
    p.scale(s.scale, s.scale);
    DrawWire(p, left, s.profile.Left() + 4, s.profile.LeadAxis(), 2.4 / s.scale);
    DrawWire(p, s.profile.Right() - 4, right, s.profile.LeadAxis(), 2.4 / s.scale);
    DrawBody(p, s.profile, s.style);
    DrawRings(p, s.profile, s.rings);
    p.restore();
    if (!s.caption.isEmpty()) {
        p.setFont(Sans(12, true));
        p.setPen(QColor(60, 60, 60));
        p.drawText(QRectF(cell.left(), cell.bottom() - 22, kCellW, 18), Qt::AlignHCenter | Qt::AlignVCenter, s.caption);
    }
}

QImage Strip(const std::vector<Sample>& samples) {
    const int n = static_cast<int>(samples.size());
    QImage img(kCellW, kCellH * n, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (int i = 0; i < n; ++i) DrawCell(p, i, samples[i]);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(0, 0, 1, img.height()), kSeparator);
    p.fillRect(QRect(kCellW - 1, 0, 1, img.height()), kSeparator);
    p.fillRect(QRect(0, 0, kCellW, 1), kSeparator);
    for (int i = 1; i <= n; ++i) p.fillRect(QRect(0, kCellH * i - 1, kCellW, 1), kSeparator);
    return img;
}

}  // namespace

std::vector<Output> VariantStrips() {
    const double capped = 0.74;
    // GOST/62 IEC, five bands: 0 the plain cylinder of R_5A, 1 the body with end caps (R_OTHER).
    const QImage gost = Strip({
        {FiveBandProfile(), GostPrecisionBody(), RingsAt(kFiveBandRings, {kBrown, kBlack, kBlack, kRed, kBrown}), 1.0, 16,
         QString()},
        {CappedProfile(), BeigeBody(), RingsAt(kCappedRings, {kBrown, kBlack, kBlack, kRed, kBrown}), capped, 16, QString()},
    });
    // Philips, four bands, by the type line of the screen: NFR, SFR, VR, PRO1/2.
    const QImage philips = Strip({
        {CappedProfile(), NfrBody(), RingsAt(kCappedRings, {kRed, kRed, kBrown, kGold}), capped, 16, QStringLiteral("NFR")},
        {CappedProfile(), SfrBody(), RingsAt(kCappedRings, {kYellow, kViolet, kRed, kGold}), capped, 16,
         QStringLiteral("SFR")},
        {CappedProfile(), VrBody(), RingsAt(kCappedRings, {kBrown, kBlack, kLightBlue, kGold}), capped, 16,
         QStringLiteral("VR")},
        {CappedProfile(), BeigeBody(), RingsAt(kCappedRings, {kBrown, kBlack, kRed, kGold}), capped, 16,
         QStringLiteral("PRO1/2")},
    });
    // CORNING GLASS WORK, three bands: 0 a white ring on the left cap, 1 white there and light
    // blue on the body (the marker rings the screen's legends point at).
    std::vector<Ring> cgw0 = {RingAt(kNsMarkerLeft, kWhite)};
    for (const Ring& r : RingsAt(kNsRingsD + 1, {kRed, kRed, kOrange})) cgw0.push_back(r);
    std::vector<Ring> cgw1 = {RingAt({95, 4}, kWhite), RingAt(kNsMarkerBlue, kLightBlue)};
    for (const Ring& r : RingsAt(kNsRingsD + 1, {kBrown, kBlack, kRed})) cgw1.push_back(r);
    const QImage cgw = Strip({
        {NsProfile(), NsBody(), cgw0, 0.78, 14, QString()},
        {NsProfile(), NsBody(), cgw1, 0.78, 14, QString()},
    });
    // Panasonic, four bands: 0 a yellow, 1 a white marker ring on the right cap.
    std::vector<Ring> pan0 = RingsAt(kNsRingsD, {kBrown, kBlack, kOrange, kGold});
    pan0.push_back(RingAt(kNsMarkerRight, kYellow));
    std::vector<Ring> pan1 = RingsAt(kNsRingsD, {kRed, kViolet, kBrown, kGold});
    pan1.push_back(RingAt(kNsMarkerRight, kWhite));
    const QImage panasonic = Strip({
        {NsProfile(), NsBody(), pan0, 0.78, 14, QString()},
        {NsProfile(), NsBody(), pan1, 0.78, 14, QString()},
    });
    const QList<QRgb> keep = {qRgb(255, 255, 255), kSeparator.rgb()};
    return {{"Graf", "Vid_Rez_Gost.gif", gost, keep},
            {"Graf", "Vid_Rez_PHILIPS.gif", philips, keep},
            {"Graf", "Vid_Rez_CGW.gif", cgw, keep},
            {"Graf", "Vid_Rez_PANASONIC.gif", panasonic, keep}};
}

}  // namespace rpics
