// The body pictures of the inductor and capacitor screens, drawn in canvas coordinates so that
// every band, ring, dot and stripe the screens paint lies on the body (the screens' mark
// rectangles are listed with each body), and the body-variant strips made from the same
// drawings with sample marks.
//
// Inductors (marking pictures at (10, 370), the dotted body at (10, 350)):
//   LC_3_0  a coil in three-quarter view, left end face visible; the bent band strokes from
//           x 27, 52 and 95 follow its turns (y 373..416)
//   LC_3_1  a miniature body x 64..106, y 372..396; bands x 73..75, 83..85, 94..95
//   LC_4_0  a body x 86..166, y 371..409; bands x 96..100, 112..115, 130..133, 150..152
//   LC_4_1  end caps x 120..142 and 176..198 (y 373..420) round a waist (y 378..415)
//   LC_4_2  a radial block x 18..92, y 351..416 with four dots
// Capacitors (kond_3x, kond_4x at (100, 340); kond_5x at (30, 340); R_VR and R_MRS come from the
// resistor pictures): an upright tube with rings, flat ceramics with dots, a drop, a barrel, a
// film box, a flat tubular body and the striped "tropical fish" body.
#include <QPainterPath>

#include "draw.h"
#include "indcap.h"

namespace indcap {

namespace {

const Lacquer kCoilGreen{QColor(118, 178, 128), QColor(36, 76, 44)};
const Lacquer kMiniBlue{QColor(120, 170, 210), QColor(30, 62, 96)};
const Lacquer kBeige{QColor(226, 204, 160), QColor(96, 74, 44)};
const Lacquer kFerrite{QColor(150, 150, 156), QColor(56, 56, 60)};
const Lacquer kCeramicOchre{QColor(214, 170, 100), QColor(104, 70, 28)};
const Lacquer kCeramicBlue{QColor(110, 150, 200), QColor(30, 52, 92)};
const Lacquer kTantalum{QColor(232, 196, 60), QColor(110, 84, 10)};
const Lacquer kFilmRed{QColor(196, 92, 76), QColor(92, 30, 24)};
const Lacquer kFilmGrey{QColor(190, 196, 200), QColor(70, 74, 80)};
const Lacquer kPaperBrown{QColor(200, 150, 110), QColor(90, 56, 30)};
const Lacquer kFishBody{QColor(222, 214, 190), QColor(92, 86, 66)};
const Lacquer kVrBody{QColor(156, 208, 222), QColor(36, 84, 98)};
const Lacquer kMrsBody{QColor(120, 166, 224), QColor(32, 58, 108)};

QPainterPath RoundedBox(double l, double t, double r, double b, double radius) {
    QPainterPath path;
    path.addRoundedRect(QRectF(l + 0.5, t + 0.5, r - l - 1, b - t - 1), radius, radius);
    return path;
}

// A faint seat under a dot or band, so the user sees where a mark goes before it is painted.
void Seat(QPainter& p, const Mark& m, const Lacquer& lacquer) {
    if (m.gdi.width() <= 0) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QColor c = lacquer.outline;
    c.setAlpha(110);
    p.setPen(QPen(c, 1));
    p.setBrush(Qt::NoBrush);
    const QRectF r(m.gdi.x() - 0.5, m.gdi.y() - 0.5, m.gdi.width(), m.gdi.height());
    if (m.shape == Mark::Ellipse)
        p.drawEllipse(r);
    else
        p.drawRoundedRect(r, 2, 2);
    p.restore();
}

void Seats(QPainter& p, const std::vector<Mark>& marks, const Lacquer& lacquer) {
    for (const Mark& m : marks) Seat(p, m, lacquer);
}

const Mark kNone{};

// --- inductors --------------------------------------------------------------------------------

void DrawCoil(QPainter& p) {
    // Cylinder x 11..120 with the left face (centre x 19, half-width 8) in view; the right
    // end is the same ellipse's far half.
    const double top = 372, bottom = 418, cy = 395, rx = 8;
    Lead(p, 116, cy, 160, cy);
    QPainterPath side;
    side.moveTo(19, top);
    side.lineTo(112, top);
    side.arcTo(QRectF(112 - rx, top, 2 * rx, bottom - top), 90, -180);
    side.lineTo(19, bottom);
    side.arcTo(QRectF(19 - rx, top, 2 * rx, bottom - top), 270, 180);
    side.closeSubpath();
    ShadedBody(p, side, kCoilGreen, true);
    // The turns of the winding under the lacquer.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setClipPath(side);
    QColor turn = kCoilGreen.outline;
    turn.setAlpha(70);
    p.setPen(QPen(turn, 1));
    for (double x = 22; x < 118; x += 4) p.drawArc(QRectF(x - rx, top, 2 * rx, bottom - top), 90 * 16, -180 * 16);
    p.restore();
    QPainterPath face;
    face.addEllipse(QRectF(19 - rx, top, 2 * rx, bottom - top));
    ShadedBody(p, face, {kCoilGreen.base.darker(125), kCoilGreen.outline}, false);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(90, 60, 30), 1));
    p.setBrush(QColor(150, 104, 60));
    p.drawEllipse(QPointF(19, cy), 3, 6);  // the ferrite core's end
    p.restore();
    Lead(p, 10, cy, 19, cy);  // the lead leaves the core towards the viewer
}

void DrawMiniInductor(QPainter& p) {
    Lead(p, 10, 384, 66, 384);
    Lead(p, 104, 384, 160, 384);
    ShadedBody(p, RoundedBox(64, 372, 107, 397, 8), kMiniBlue, true);
}

void DrawAxialInductor(QPainter& p) {
    Lead(p, 10, 390, 90, 390);
    Lead(p, 162, 390, 230, 390);
    ShadedBody(p, RoundedBox(86, 371, 167, 410, 10), kBeige, true);
}

void DrawCappedInductor(QPainter& p) {
    Lead(p, 10, 396.5, 124, 396.5);
    Lead(p, 194, 396.5, 260, 396.5);
    QPainterPath body;
    body.addRoundedRect(QRectF(120.5, 373.5, 22, 47), 5, 5);
    body.addRoundedRect(QRectF(176.5, 373.5, 22, 47), 5, 5);
    body.addRect(QRectF(138, 378.5, 42, 37));
    body.setFillRule(Qt::WindingFill);
    ShadedBody(p, body.simplified(), kVrBody, true);
}

void DrawDottedInductor(QPainter& p, const std::vector<Mark>& marks) {
    Lead(p, 38, 410, 38, 450);
    Lead(p, 72, 410, 72, 450);
    ShadedBody(p, RoundedBox(18, 351, 93, 417, 9), kFerrite, false);
    Seats(p, marks, kFerrite);
}

// --- capacitors -------------------------------------------------------------------------------

// Upright tube with rings, top face in view; bottom is the lower end of its side.
void DrawTube(QPainter& p, double bottom) {
    Lead(p, 126, bottom - 4, 126, 470);
    Lead(p, 147, bottom - 4, 147, 470);
    QPainterPath side;
    side.moveTo(111, 361);
    side.lineTo(111, bottom);
    side.arcTo(QRectF(111, bottom - 6, 51, 12), 180, 180);
    side.lineTo(162, 361);
    side.closeSubpath();
    ShadedBody(p, side, kCeramicOchre, false);
    QPainterPath face;
    face.addEllipse(QRectF(111, 355, 51, 12));
    ShadedBody(p, face, {kCeramicOchre.base.lighter(112), kCeramicOchre.outline}, true);
}

void DrawDisc(QPainter& p, const std::vector<Mark>& marks) {
    Lead(p, 138, 440, 138, 478);
    Lead(p, 174, 440, 174, 478);
    ShadedBody(p, RoundedBox(113, 369, 200, 452, 14), kCeramicBlue, false);
    Seats(p, marks, kCeramicBlue);
}

void DrawMica(QPainter& p, const std::vector<Mark>& marks) {
    Lead(p, 132, 430, 132, 478);
    Lead(p, 168, 430, 168, 478);
    ShadedBody(p, RoundedBox(100, 356, 198, 441, 7), kCeramicOchre, false);
    Seats(p, marks, kCeramicOchre);
}

void DrawDrop(QPainter& p, const std::vector<Mark>& marks) {
    Lead(p, 146, 420, 146, 478);
    Lead(p, 174, 420, 174, 478);
    QPainterPath drop;
    drop.moveTo(158, 345);
    drop.cubicTo(186, 345, 208, 372, 208, 398);
    drop.cubicTo(208, 420, 186, 435, 158, 435);
    drop.cubicTo(130, 435, 110, 420, 110, 398);
    drop.cubicTo(110, 372, 130, 345, 158, 345);
    ShadedBody(p, drop, kTantalum, false);
    Seats(p, marks, kTantalum);
}

void DrawBarrel(QPainter& p) {
    Lead(p, 146, 436, 146, 478);
    Lead(p, 180, 436, 180, 478);
    ShadedBody(p, RoundedBox(118, 361, 209, 441, 16), kFilmGrey, false);
}

void DrawFilmBox(QPainter& p) {
    Lead(p, 122, 436, 122, 478);
    Lead(p, 152, 436, 152, 478);
    ShadedBody(p, RoundedBox(108, 358, 167, 441, 3), kFilmRed, false);
}

void DrawFlatTube(QPainter& p) {
    Lead(p, 72, 434, 72, 478);
    Lead(p, 110, 434, 110, 478);
    ShadedBody(p, RoundedBox(45, 362, 137, 439, 14), kPaperBrown, false);
}

void DrawFish(QPainter& p) {
    Lead(p, 72, 434, 72, 478);
    Lead(p, 126, 434, 126, 478);
    QPainterPath body;
    body.moveTo(31.5, 438.5);
    body.lineTo(31.5, 346);
    body.quadTo(31.5, 341.5, 36, 341.5);
    body.lineTo(162, 341.5);
    body.quadTo(166.5, 341.5, 166.5, 346);
    body.lineTo(166.5, 432);
    body.quadTo(166.5, 438.5, 160, 438.5);
    body.lineTo(38, 438.5);
    body.quadTo(31.5, 438.5, 31.5, 432);
    body.closeSubpath();
    ShadedBody(p, body, kFishBody, false);
}

// The resistor bodies that the four-, five- and six-mark bands use (their marking pictures are
// the resistor screens' R_VR and R_MRS; drawn here only for the strip cells).
void DrawCappedResistor(QPainter& p, const Lacquer& lacquer) {
    Lead(p, 40, 394.5, 100, 394.5);
    Lead(p, 230, 394.5, 290, 394.5);
    QPainterPath body;
    body.addRoundedRect(QRectF(96.5, 373.5, 22, 43), 6, 6);
    body.addRoundedRect(QRectF(213.5, 373.5, 22, 43), 6, 6);
    body.addRect(QRectF(112, 377.5, 108, 35));
    body.setFillRule(Qt::WindingFill);
    ShadedBody(p, body.simplified(), lacquer, true);
}

Mark M(Mark::Shape s, int l, int t, int r, int b) { return GdiMark(s, l, t, r, b); }

}  // namespace

// Mark layouts as the screens paint them (canvas pixels).
std::vector<Body> InductorBodies() {
    using S = Mark::Shape;
    std::vector<Body> out;
    out.push_back({QStringLiteral("LC_3_0.gif"), {10, 370}, {150, 50}, QRectF(7, 371, 120, 48), DrawCoil,
                   {M(S::Stroke, 27, 374, 28, 375), M(S::Stroke, 52, 374, 53, 375), M(S::Stroke, 95, 374, 96, 375)}});
    out.push_back({QStringLiteral("LC_3_1.gif"), {10, 370}, {150, 30}, QRectF(40, 370, 90, 28), DrawMiniInductor,
                   {M(S::Rect, 73, 374, 77, 394), M(S::Rect, 83, 374, 87, 394), M(S::Rect, 94, 374, 97, 394)}});
    out.push_back({QStringLiteral("LC_4_0.gif"), {10, 370}, {220, 45}, QRectF(60, 368, 132, 44), DrawAxialInductor,
                   {M(S::Rect, 96, 373, 101, 407), M(S::Rect, 112, 373, 116, 407), M(S::Rect, 130, 373, 134, 407),
                    M(S::Rect, 150, 373, 153, 407)}});
    out.push_back({QStringLiteral("LC_4_1.gif"), {10, 370}, {250, 55}, QRectF(96, 371, 126, 52), DrawCappedInductor,
                   {M(S::Rect, 129, 375, 134, 418), M(S::Rect, 148, 380, 153, 412), M(S::Rect, 165, 380, 170, 412),
                    M(S::Rect, 184, 375, 190, 418)}});
    const std::vector<Mark> dots = {M(S::Ellipse, 34, 357, 45, 368), M(S::Ellipse, 58, 357, 69, 368),
                                    M(S::Ellipse, 68, 393, 83, 408), M(S::Ellipse, 25, 393, 40, 408)};
    out.push_back({QStringLiteral("LC_4_2.gif"), {10, 350}, {100, 100}, QRectF(12, 349, 87, 96),
                   [dots](QPainter& p) { DrawDottedInductor(p, dots); }, dots});
    return out;
}

std::vector<Body> CapacitorBodies(int variant) {
    using S = Mark::Shape;
    std::vector<Body> out;
    const QPoint at(100, 340), atFive(30, 340);
    const QSize size(120, 140);
    auto tube = [](double bottom) { return [bottom](QPainter& p) { DrawTube(p, bottom); }; };
    auto vr = [](QPainter& p) { DrawCappedResistor(p, kVrBody); };
    auto mrs = [](QPainter& p) { DrawCappedResistor(p, kMrsBody); };
    switch (variant) {
    case 2:
        out.push_back({QStringLiteral("kond_30.gif"), at, size, QRectF(104, 352, 66, 110), tube(404),
                       {M(S::Ellipse, 112, 369, 161, 377), M(S::Ellipse, 112, 379, 161, 388), kNone,
                        M(S::Ellipse, 112, 390, 161, 398)}});
        break;
    case 4: {
        out.push_back({QString(), {10, 370}, {}, QRectF(86, 370, 160, 50), vr,
                       {M(S::Rect, 103, 374, 113, 416), M(S::Rect, 135, 378, 145, 411), kNone,
                        M(S::Rect, 155, 378, 165, 411), M(S::Rect, 175, 378, 185, 411)}});
        out.push_back({QStringLiteral("kond_41.gif"), at, size, QRectF(104, 352, 66, 112), tube(413),
                       {M(S::Ellipse, 112, 369, 161, 377), M(S::Ellipse, 112, 379, 161, 388), kNone,
                        M(S::Ellipse, 112, 390, 161, 398), M(S::Ellipse, 112, 400, 161, 408)}});
        const std::vector<Mark> disc = {M(S::Ellipse, 126, 381, 146, 400), M(S::Ellipse, 166, 381, 186, 400), kNone,
                                        M(S::Ellipse, 126, 420, 146, 439), M(S::Ellipse, 166, 420, 186, 439)};
        out.push_back({QStringLiteral("kond_42.gif"), at, size, QRectF(108, 366, 98, 104),
                       [disc](QPainter& p) { DrawDisc(p, disc); }, disc});
        const std::vector<Mark> mica = {M(S::Ellipse, 110, 410, 128, 429), M(S::Ellipse, 110, 388, 128, 407), kNone,
                                        M(S::Ellipse, 110, 366, 128, 385), M(S::Ellipse, 168, 370, 186, 389)};
        out.push_back({QStringLiteral("kond_43.gif"), at, size, QRectF(96, 354, 106, 110),
                       [mica](QPainter& p) { DrawMica(p, mica); }, mica});
        const std::vector<Mark> drop = {M(S::Ellipse, 124, 364, 143, 383), kNone, kNone,
                                        M(S::Ellipse, 153, 356, 171, 375), M(S::Ellipse, 174, 375, 193, 395), kNone,
                                        M(S::Ellipse, 173, 403, 191, 423)};
        out.push_back({QStringLiteral("kond_44.gif"), at, size, QRectF(106, 342, 106, 120),
                       [drop](QPainter& p) { DrawDrop(p, drop); }, drop});
        out.push_back({QStringLiteral("kond_45.gif"), at, size, QRectF(114, 358, 100, 108), DrawBarrel,
                       {M(S::Round, 126, 368, 198, 381), kNone, kNone, M(S::Round, 121, 386, 205, 398),
                        M(S::Round, 121, 403, 205, 415), kNone, M(S::Round, 125, 420, 201, 433)}});
        out.push_back({QStringLiteral("kond_46.gif"), at, size, QRectF(100, 355, 76, 110), DrawFilmBox,
                       {M(S::Rect, 111, 365, 163, 374), kNone, kNone, M(S::Rect, 111, 385, 163, 394),
                        M(S::Rect, 111, 404, 163, 413), kNone, M(S::Rect, 111, 423, 163, 432)}});
        break;
    }
    case 5:
        out.push_back({QString(), {10, 370}, {}, QRectF(86, 370, 160, 50), mrs,
                       {M(S::Rect, 103, 374, 111, 414), M(S::Rect, 135, 378, 143, 409), kNone,
                        M(S::Rect, 165, 378, 173, 409), M(S::Rect, 195, 378, 203, 409), M(S::Rect, 220, 374, 228, 414)}});
        out.push_back({QStringLiteral("kond_51.gif"), atFive, size, QRectF(40, 358, 102, 108), DrawFlatTube,
                       {M(S::Round, 53, 369, 128, 379), M(S::Round, 48, 383, 133, 393), M(S::Round, 48, 396, 133, 405),
                        kNone, M(S::Round, 48, 408, 133, 417), kNone, M(S::Round, 53, 421, 128, 431)}});
        out.push_back({QStringLiteral("kond_52.gif"), atFive, {150, 140}, QRectF(26, 338, 146, 126), DrawFish,
                       {M(S::RoundHalf, 32, 342, 166, 355), M(S::Rect, 32, 355, 166, 372), M(S::Rect, 32, 371, 166, 387),
                        kNone, M(S::Rect, 32, 386, 166, 402), kNone, M(S::Rect, 32, 401, 166, 417)}});
        break;
    case 6:
        out.push_back({QString(), {10, 370}, {}, QRectF(86, 370, 160, 50), mrs,
                       {M(S::Rect, 103, 374, 111, 414), M(S::Rect, 135, 378, 143, 409), M(S::Rect, 155, 378, 163, 409),
                        M(S::Rect, 175, 378, 183, 409), M(S::Rect, 195, 378, 203, 409), M(S::Rect, 220, 374, 228, 414)}});
        break;
    default: break;
    }
    return out;
}

QImage MarkingPicture(const Body& body) {
    QImage img = WhiteImage(body.size.width(), body.size.height());
    QPainter p(&img);
    p.translate(-body.anchor.x(), -body.anchor.y());
    body.draw(p);
    return img;
}

// One cell of 130 x 72 per body, the body scaled to fit with sample colours on its marks.
QImage Strip(const std::vector<Body>& bodies, const std::vector<std::vector<int>>& samples) {
    constexpr int kCellW = 130, kCellH = 72;
    const int n = static_cast<int>(bodies.size());
    QImage img = WhiteImage(kCellW, kCellH * n);
    QPainter p(&img);
    for (int i = 0; i < n; ++i) {
        const Body& b = bodies[static_cast<std::size_t>(i)];
        const double scale = std::min({1.0, (kCellW - 10) / b.bounds.width(), (kCellH - 8) / b.bounds.height()});
        p.save();
        p.setClipRect(QRect(1, kCellH * i + 1, kCellW - 2, kCellH - 2));
        p.translate(kCellW / 2.0, kCellH * i + kCellH / 2.0);
        p.scale(scale, scale);
        p.translate(-b.bounds.center());
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        b.draw(p);
        const std::vector<int>& colours = samples[static_cast<std::size_t>(i)];
        for (std::size_t m = 0; m < b.marks.size() && m < colours.size(); ++m)
            if (colours[m] >= 0) PaintMark(p, b.marks[m], RezColour(colours[m]));
        p.restore();
    }
    const QColor separator(200, 200, 200);
    p.fillRect(QRect(0, 0, 1, img.height()), separator);
    p.fillRect(QRect(kCellW - 1, 0, 1, img.height()), separator);
    p.fillRect(QRect(0, 0, kCellW, 1), separator);
    for (int i = 1; i <= n; ++i) p.fillRect(QRect(0, kCellH * i - 1, kCellW, 1), separator);
    return img;
}

}  // namespace indcap
