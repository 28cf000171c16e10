#include "art.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace mainpics {

namespace {

const QColor kPageBlue(0, 0, 190);     // the start page's background
const QColor kBandBlue(0, 51, 153);    // its upper and lower bands
const QColor kFace(212, 208, 200);     // classic 3D button face
const QColor kShadow(128, 128, 128);
const QColor kDarkShadow(64, 64, 64);

QImage Blank(int w, int h, const QColor& fill) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

QFont Sans(int pixelSize, bool bold = true) {
    QFont f("Liberation Sans");
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// A raised (or, pressed, sunken) 3D frame of one-pixel lines around r.
void Bevel(QPainter& p, const QRect& r, bool pressed) {
    const QColor tl = pressed ? kDarkShadow : QColor(255, 255, 255);
    const QColor br = pressed ? QColor(255, 255, 255) : kDarkShadow;
    p.setPen(tl);
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    p.setPen(br);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    if (!pressed) {
        p.setPen(kShadow);
        p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
        p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    }
}

// A resistor lying across: leads, a beige body and bands of the given colours.
void Resistor(QPainter& p, QRectF body, const std::vector<QColor>& bands, qreal leadLen) {
    p.setPen(QPen(QColor(150, 150, 150), body.height() / 6));
    const qreal cy = body.center().y();
    p.drawLine(QPointF(body.left() - leadLen, cy), QPointF(body.left(), cy));
    p.drawLine(QPointF(body.right(), cy), QPointF(body.right() + leadLen, cy));
    p.setPen(QPen(QColor(120, 90, 40), 1));
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0, QColor(250, 228, 170));
    g.setColorAt(0.5, QColor(226, 196, 130));
    g.setColorAt(1, QColor(170, 135, 70));
    p.setBrush(g);
    p.drawRoundedRect(body, body.height() / 3, body.height() / 3);
    const qreal step = body.width() / (bands.size() + 1);
    p.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < bands.size(); ++i) {
        p.setBrush(bands[i]);
        p.drawRect(QRectF(body.left() + step * (i + 0.7), body.top() + 1, step * 0.55, body.height() - 2));
    }
}

}  // namespace

QImage Logo() {
    QImage img = Blank(262, 282, kPageBlue);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A glowing disc behind the parts.
    QRadialGradient glow(QPointF(131, 120), 125);
    glow.setColorAt(0, QColor(60, 90, 255));
    glow.setColorAt(1, kPageBlue);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(131, 120), 125, 115);

    // A large resistor: yellow, violet, red, gold (4.7 kOhm, 5 %).
    Resistor(p, QRectF(62, 52, 138, 42),
             {QColor(255, 255, 0), QColor(200, 0, 200), QColor(255, 0, 0), QColor(149, 149, 0)}, 40);

    // A ceramic disc capacitor.
    p.setPen(QPen(QColor(170, 170, 170), 3));
    p.drawLine(QPointF(60, 150), QPointF(60, 200));
    p.drawLine(QPointF(80, 150), QPointF(80, 200));
    p.setPen(QPen(QColor(150, 60, 0), 1));
    p.setBrush(QColor(230, 120, 30));
    p.drawEllipse(QRectF(42, 112, 56, 48));
    p.setPen(QColor(255, 255, 255));
    p.setFont(Sans(14));
    p.drawText(QRectF(42, 112, 56, 48), Qt::AlignCenter, "104");

    // A TO-92 transistor.
    QPainterPath to92;
    to92.moveTo(126, 160);
    to92.lineTo(162, 160);
    to92.lineTo(162, 132);
    to92.arcTo(QRectF(126, 114, 36, 36), 0, 180);
    to92.closeSubpath();
    p.setPen(QPen(QColor(150, 150, 150), 3));
    for (int x : {134, 144, 154}) p.drawLine(QPointF(x, 160), QPointF(x, 205));
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(QColor(45, 45, 45));
    p.drawPath(to92);
    p.setPen(QColor(230, 230, 230));
    p.setFont(Sans(9));
    p.drawText(QRectF(126, 136, 36, 20), Qt::AlignCenter, "КТ315");

    // A diode with its cathode band.
    p.setPen(QPen(QColor(170, 170, 170), 3));
    p.drawLine(QPointF(178, 150), QPointF(240, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    p.drawRoundedRect(QRectF(190, 140, 38, 20), 4, 4);
    p.setBrush(QColor(220, 220, 220));
    p.drawRect(QRectF(219, 140, 5, 20));

    // The name.
    p.setFont(Sans(46));
    p.setPen(QColor(0, 0, 100));
    p.drawText(QRectF(3, 207, 262, 60), Qt::AlignCenter, "RALVIK");
    p.setPen(QColor(255, 215, 0));
    p.drawText(QRectF(0, 204, 262, 60), Qt::AlignCenter, "RALVIK");
    p.setFont(Sans(12, false));
    p.setPen(QColor(200, 210, 255));
    p.drawText(QRectF(0, 258, 262, 20), Qt::AlignCenter, "радиокомпоненты: маркировка и справочник");
    return img;
}

QImage Separator() {
    QImage img = Blank(2, 400, kPageBlue);
    for (int y = 0; y < 400; ++y) {
        img.setPixelColor(0, y, QColor(110, 130, 255));
        img.setPixelColor(1, y, QColor(0, 0, 110));
    }
    return img;
}

QImage HeaderIcon() {
    QImage img = Blank(24, 24, kBandBlue);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A star: "what is new".
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 ? 4.5 : 11;
        const QPointF pt(12 + r * std::cos(a), 12.5 + r * std::sin(a));
        i == 0 ? star.moveTo(pt) : star.lineTo(pt);
    }
    star.closeSubpath();
    p.setPen(QPen(QColor(160, 90, 0), 1));
    p.setBrush(QColor(255, 200, 0));
    p.drawPath(star);
    return img;
}

QImage NewsTitleIcon() {
    QImage img = Blank(13, 16, kPageBlue);
    QPainter p(&img);
    // A page with a folded corner.
    p.setPen(QColor(0, 0, 80));
    p.setBrush(QColor(255, 255, 255));
    p.drawPolygon(QPolygon({QPoint(1, 1), QPoint(8, 1), QPoint(11, 4), QPoint(11, 14), QPoint(1, 14)}));
    p.setPen(QColor(0, 120, 255));
    for (int y : {5, 8, 11}) p.drawLine(3, y, 9, y);
    return img;
}

QImage NewsBullet() {
    QImage img = Blank(11, 14, kPageBlue);
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 0));
    p.drawPolygon(QPolygon({QPoint(2, 3), QPoint(9, 7), QPoint(2, 11)}));
    return img;
}

QImage NavButton(bool next, int state) {
    // Face colours by state: disabled grey, normal green, pressed dark green, hover light green.
    const QColor faces[4] = {QColor(200, 200, 200), QColor(40, 170, 60), QColor(20, 110, 35), QColor(110, 220, 120)};
    QImage img = Blank(24, 24, faces[state]);
    QPainter p(&img);
    Bevel(p, QRect(0, 0, 24, 24), state == 2);
    const int shift = state == 2 ? 1 : 0;
    QPolygon arrow = next ? QPolygon({QPoint(6, 9), QPoint(12, 9), QPoint(12, 5), QPoint(18, 11), QPoint(12, 17),
                                       QPoint(12, 13), QPoint(6, 13)})
                          : QPolygon({QPoint(17, 9), QPoint(11, 9), QPoint(11, 5), QPoint(5, 11), QPoint(11, 17),
                                       QPoint(11, 13), QPoint(17, 13)});
    arrow.translate(shift, shift + 1);
    if (state == 0) {
        // Greyed: an embossed outline as disabled controls show it.
        p.setPen(QColor(255, 255, 255));
        p.setBrush(QColor(255, 255, 255));
        p.drawPolygon(arrow.translated(1, 1));
        p.setPen(kShadow);
        p.setBrush(kShadow);
        p.drawPolygon(arrow);
    } else {
        p.setPen(QColor(0, 60, 0));
        p.setBrush(QColor(255, 255, 255));
        p.drawPolygon(arrow);
    }
    return img;
}

QImage GridArrow(bool up, int state) {
    const QColor face = state == 3 ? QColor(200, 220, 255) : kFace;
    QImage img = Blank(17, 17, face);
    QPainter p(&img);
    if (state == 2) {
        p.setPen(kShadow);
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, 16, 16);
    } else {
        Bevel(p, QRect(0, 0, 17, 17), false);
    }
    const int s = state == 2 ? 1 : 0;
    QPolygon tri = up ? QPolygon({QPoint(8, 5), QPoint(12, 9), QPoint(4, 9)})
                      : QPolygon({QPoint(4, 7), QPoint(12, 7), QPoint(8, 11)});
    tri.translate(s, s);
    if (state == 0) {
        p.setPen(QColor(255, 255, 255));
        p.setBrush(QColor(255, 255, 255));
        p.drawPolygon(tri.translated(1, 1));
        p.setPen(kShadow);
        p.setBrush(kShadow);
    } else {
        p.setPen(QColor(0, 0, 0));
        p.setBrush(QColor(0, 0, 0));
    }
    p.drawPolygon(tri);
    return img;
}

QImage CheckBox(bool checked, bool hover) {
    QImage img = Blank(13, 13, QColor(255, 255, 255));
    QPainter p(&img);
    p.setPen(QColor(28, 81, 128));
    p.setBrush(hover ? QColor(255, 240, 190) : QColor(255, 255, 255));
    p.drawRect(0, 0, 12, 12);
    if (checked) {
        p.setPen(QPen(QColor(33, 161, 33), 1));
        const QPoint tick[] = {QPoint(3, 5), QPoint(5, 7), QPoint(9, 3)};
        for (int dy = 0; dy < 3; ++dy) {
            p.drawLine(tick[0] + QPoint(0, dy), tick[1] + QPoint(0, dy));
            p.drawLine(tick[1] + QPoint(0, dy), tick[2] + QPoint(0, dy));
        }
    }
    return img;
}

QImage ScrollStrip() {
    // Drawn with SRCAND at (772,64): white stays the canvas, the track darkens it.
    QImage img = Blank(19, 363, QColor(255, 255, 255));
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    for (int y = 0; y < 363; ++y)
        for (int x = 1; x < 18; ++x)
            img.setPixelColor(x, y, (x + y) % 2 ? QColor(236, 233, 216) : QColor(255, 255, 255));
    p.setPen(QColor(160, 160, 160));
    p.drawLine(0, 0, 0, 362);
    p.drawLine(18, 0, 18, 362);
    p.drawLine(0, 0, 18, 0);
    p.drawLine(0, 362, 18, 362);
    return img;
}

QImage AboutHeader() {
    QImage img = Blank(55, 58, QColor(255, 255, 255));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Resistor(p, QRectF(12, 8, 31, 12), {QColor(255, 0, 0), QColor(200, 0, 200), QColor(255, 128, 64)}, 10);
    // A small chip under it.
    p.setPen(QPen(QColor(150, 150, 150), 2));
    for (int x = 18; x <= 38; x += 5) {
        p.drawLine(QPointF(x, 28), QPointF(x, 32));
        p.drawLine(QPointF(x, 48), QPointF(x, 52));
    }
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(QRectF(14, 32, 28, 16));
    p.setPen(QColor(255, 215, 0));
    p.setFont(Sans(9));
    p.drawText(QRectF(14, 32, 28, 16), Qt::AlignCenter, "R9.6");
    return img;
}

QImage AdvertLogo() {
    QImage img = Blank(163, 107, QColor(255, 255, 0));
    QPainter p(&img);
    p.setPen(QPen(QColor(180, 150, 0), 2, Qt::DashLine));
    p.drawRect(3, 3, 156, 100);
    p.setPen(QColor(120, 90, 0));
    p.setFont(Sans(15));
    p.drawText(QRect(0, 0, 163, 107), Qt::AlignCenter, "ЛОГОТИП\nВАШЕЙ ФИРМЫ");
    return img;
}

QImage MagazineCover() {
    QImage img = Blank(111, 157, QColor(250, 250, 245));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(0, 0, 111, 34, QColor(200, 20, 30));
    p.setPen(QColor(255, 255, 255));
    p.setFont(Sans(13));
    p.drawText(QRect(0, 2, 111, 18), Qt::AlignCenter, "РАДИО");
    p.drawText(QRect(0, 16, 111, 18), Qt::AlignCenter, "любитель");
    // A circuit on the cover: a transistor stage.
    p.setPen(QPen(QColor(0, 0, 0), 1.5));
    p.drawLine(20, 60, 20, 130);
    p.drawLine(20, 60, 90, 60);
    p.drawEllipse(QPointF(60, 95), 14, 14);
    p.drawLine(46, 95, 55, 95);
    p.drawLine(55, 86, 55, 104);
    p.drawLine(55, 90, 66, 82);
    p.drawLine(55, 100, 66, 108);
    p.drawLine(66, 82, 66, 60);
    p.drawLine(66, 108, 66, 130);
    p.drawLine(20, 130, 90, 130);
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(QRectF(14, 80, 12, 24));
    p.drawRect(QRectF(84, 70, 12, 24));
    p.setFont(Sans(9, false));
    p.setPen(QColor(60, 60, 60));
    p.drawText(QRect(0, 137, 111, 16), Qt::AlignCenter, "схемы и справочники");
    return img;
}

QImage DialogIcon(int id) {
    QImage img = Blank(32, 32, QColor(255, 255, 255));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    switch (id) {
    case 223:  // an envelope
        p.setPen(QPen(QColor(90, 70, 20), 1.5));
        p.setBrush(QColor(255, 240, 180));
        p.drawRect(QRectF(3, 8, 26, 17));
        p.drawPolyline(QPolygonF({QPointF(3, 8), QPointF(16, 18), QPointF(29, 8)}));
        break;
    case 241: {  // a globe
        p.setPen(QPen(QColor(0, 60, 140), 1.5));
        p.setBrush(QColor(120, 190, 255));
        p.drawEllipse(QRectF(4, 4, 24, 24));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(11, 4, 10, 24));
        p.drawLine(QPointF(4, 16), QPointF(28, 16));
        p.drawLine(QPointF(6, 10), QPointF(26, 10));
        p.drawLine(QPointF(6, 22), QPointF(26, 22));
        break;
    }
    case 325:  // a guest book
        p.setPen(QPen(QColor(80, 30, 0), 1.5));
        p.setBrush(QColor(170, 60, 20));
        p.drawRect(QRectF(6, 4, 20, 24));
        p.setBrush(QColor(255, 255, 240));
        p.drawRect(QRectF(10, 8, 12, 8));
        p.setPen(QPen(QColor(40, 40, 160), 1.5));
        p.drawLine(QPointF(20, 26), QPointF(29, 14));
        break;
    case 326:  // a forum: two speech bubbles
        p.setPen(QPen(QColor(0, 90, 0), 1.5));
        p.setBrush(QColor(170, 240, 170));
        p.drawRoundedRect(QRectF(2, 4, 18, 13), 4, 4);
        p.setBrush(QColor(255, 250, 170));
        p.drawRoundedRect(QRectF(11, 14, 18, 13), 4, 4);
        break;
    default:
        break;
    }
    return img;
}

QImage ProgramIcon() {
    QImage img = Blank(48, 48, kPageBlue);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Resistor(p, QRectF(10, 17, 28, 14), {QColor(255, 255, 0), QColor(200, 0, 200), QColor(255, 0, 0)}, 8);
    return img;
}

}  // namespace mainpics
