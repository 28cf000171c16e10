// Marking pictures: the bodies on which the transistor and SOD-80 screens paint their dots,
// labels, code symbols and bands (places in picture pixels are given with each drawing), the
// body-variant strip of series 3x and the code-symbol strip of the code marking.
#include <QLinearGradient>
#include <QPainterPath>

#include "pictures.h"

namespace tranzpics {

namespace {

const QColor kRim(15, 15, 15);

// KT-26 (TO-92), 96 x 200, painted at (500, 50) for two dots and at (590, 50) for four dots,
// code, horizontal and vertical marking. The flat front face spans x 2..92, y 28..128 and is
// kBodyFace from x 8 to 86 (the code symbol lands at 15..46, 36..67); the flat top, a half
// ellipse from y 4 to the front edge at y 28, takes the second dot of two (30..61, 10..21).
QImage Kt26() {
    QImage img = WhiteImage(96, 200);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (double x : {25.0, 47.0, 69.0}) Lead(p, x, 120, 199, 4);
    // Front face with darker rounded flanks.
    QLinearGradient flank(2, 0, 92, 0);
    flank.setColorAt(0, QColor(22, 22, 22));
    flank.setColorAt(6.0 / 90, kBodyFace);
    flank.setColorAt(84.0 / 90, kBodyFace);
    flank.setColorAt(1, QColor(20, 20, 20));
    QPainterPath front;
    front.addRoundedRect(QRectF(2, 22, 90, 106), 3, 3);
    p.setPen(Qt::NoPen);
    p.fillPath(front, flank);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(8, 28, 78, 98), kBodyFace);  // the flat face stays one colour
    p.setRenderHint(QPainter::Antialiasing, true);
    // Flat top: the round back seen from above.
    QPainterPath top;
    top.moveTo(2, 28);
    top.arcTo(QRectF(2, 4, 90, 48), 180, -180);
    top.closeSubpath();
    QLinearGradient topShade(0, 4, 0, 28);
    topShade.setColorAt(0, QColor(70, 70, 70));
    topShade.setColorAt(1, QColor(95, 95, 95));
    p.fillPath(top, topShade);
    p.setPen(QPen(kRim, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(top);
    p.drawPath(front);
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.drawLine(QPointF(3, 28.5), QPointF(91, 28.5));
    return img;
}

// KT-27 (TO-126), 110 x 230, painted at (590, 50) for series 81x: the labels go on y 97..124
// from x 15 to 90; the mounting hole sits above them.
QImage Kt27() {
    QImage img = WhiteImage(110, 230);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (double x : {30.0, 55.0, 80.0}) {
        Lead(p, x, 148, 165, 7);
        Lead(p, x, 164, 229, 4);
    }
    QLinearGradient flank(4, 0, 106, 0);
    flank.setColorAt(0, QColor(25, 25, 25));
    flank.setColorAt(5.0 / 102, kBodyFace);
    flank.setColorAt(97.0 / 102, kBodyFace);
    flank.setColorAt(1, QColor(22, 22, 22));
    QPainterPath body;
    body.addRoundedRect(QRectF(4, 4, 102, 146), 4, 4);
    p.fillPath(body, flank);
    p.setPen(QPen(kRim, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    // The mounting hole with its countersink.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(75, 75, 75));
    p.drawEllipse(QPointF(55, 36), 15, 15);
    p.setBrush(QColor(30, 30, 30));
    p.drawEllipse(QPointF(55, 36), 11, 11);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(55, 36), 8, 8);
    // A moulding line under the labels.
    p.setPen(QPen(QColor(70, 70, 70), 1));
    p.drawLine(QPointF(10, 134.5), QPointF(100, 134.5));
    return img;
}

// KT-13, the flat body of series 3x: 84 x 46 from (8, 2) with its bevelled corner at the top
// left, painted at (300, 50). The black group letter goes at (25, 9) on KT315 and (44, 9) on KT361.
void Kt13(QPainter& p, const QColor& body, bool kt361) {
    p.setRenderHint(QPainter::Antialiasing, true);
    for (double x : {25.0, 50.0, 75.0}) Lead(p, x, 46, 159, 4);
    QPainterPath outline;
    outline.moveTo(22, 2);
    outline.lineTo(92, 2);
    outline.lineTo(92, 48);
    outline.lineTo(8, 48);
    outline.lineTo(8, 16);
    outline.closeSubpath();
    QLinearGradient g(0, 2, 0, 48);
    g.setColorAt(0, body.lighter(112));
    g.setColorAt(0.6, body);
    g.setColorAt(1, body.darker(125));
    p.fillPath(outline, g);
    p.setPen(QPen(body.darker(200), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    // The moulded key: a flat on the bevel side of KT315, a dot mark of KT361's centre letter place.
    p.setPen(QPen(body.darker(140), 1));
    if (kt361) {
        p.drawLine(QPointF(30, 24), QPointF(38, 24));
        p.drawLine(QPointF(66, 24), QPointF(74, 24));
    } else {
        p.drawLine(QPointF(12, 44), QPointF(88, 44));
    }
}

QImage Kt13Picture(bool kt361) {
    QImage img = WhiteImage(100, 160);
    QPainter p(&img);
    Kt13(p, kt361 ? QColor(236, 160, 40) : QColor(238, 196, 52), kt361);
    return img;
}

// Vid_Tranz_3X.gif: two cells of 130 x 72, KT315 (body variant 0) and KT361 (1), each the
// body drawn small with a sample letter where the screen puts it, and the type's name.
QImage Series3xStrip() {
    QImage img = WhiteImage(130, 144);
    QPainter p(&img);
    for (int i = 0; i < 2; ++i) {
        const bool kt361 = i == 1;
        p.save();
        p.translate(8, 72 * i + 8);
        p.scale(0.5, 0.5);
        Kt13(p, kt361 ? QColor(236, 160, 40) : QColor(238, 196, 52), kt361);
        p.setFont(Sans(24, true));
        p.setPen(Qt::black);
        p.drawText(QPointF(kt361 ? 44 : 25, 34), QStringLiteral("Б"));
        p.restore();
        p.setFont(Sans(14, true));
        p.setPen(QColor(40, 40, 40));
        p.drawText(QRect(62, 72 * i, 68, 72), Qt::AlignVCenter | Qt::AlignLeft,
                   kt361 ? QStringLiteral("КТ361") : QStringLiteral("КТ315"));
        if (i == 0) p.fillRect(QRect(0, 71, 130, 1), QColor(200, 200, 200));
    }
    return img;
}

// SOD-80 (MiniMELF), 140 x 32, painted at (10, 340): the glass body spans x 30..110, rows 0..30,
// with metal caps at both ends; the screen paints the cathode band over x 40..49.
QImage Sod80() {
    QImage img = WhiteImage(140, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient glass(0, 0, 0, 31);
    glass.setColorAt(0, QColor(246, 176, 130));
    glass.setColorAt(0.3, QColor(252, 222, 196));
    glass.setColorAt(0.55, QColor(232, 130, 84));
    glass.setColorAt(1, QColor(176, 84, 48));
    p.fillRect(QRectF(39, 1, 62, 29), glass);
    QLinearGradient metal(0, 0, 0, 31);
    metal.setColorAt(0, QColor(150, 150, 150));
    metal.setColorAt(0.3, QColor(245, 245, 245));
    metal.setColorAt(1, QColor(110, 110, 110));
    QPainterPath caps;
    caps.addRoundedRect(QRectF(30, 0, 11, 31), 3, 3);
    caps.addRoundedRect(QRectF(99, 0, 11, 31), 3, 3);
    p.fillPath(caps, metal);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(caps);
    p.setPen(QPen(QColor(150, 80, 50), 1));
    p.drawLine(QPointF(41, 0.5), QPointF(99, 0.5));
    p.drawLine(QPointF(41, 30.5), QPointF(99, 30.5));
    return img;
}

// Resource 221, 559 x 32: the eighteen code symbols, one per 31 pixels, black on the inverse
// of the body colour (the screen copies one inverted onto the body).
QImage CodeSymbolStrip() {
    QImage img(559, 32, QImage::Format_RGB32);
    img.fill(kSymbolPaper);
    QPainter p(&img);
    for (int i = 0; i < 18; ++i) CodeSymbol(p, i, QRectF(31 * i + 2, 2, 27, 27), Qt::black);
    return img;
}

}  // namespace

std::vector<Output> MarkingPictures() {
    std::vector<Output> out;
    out.push_back({"Graf", "KT26.gif", Kt26(), {kBodyFace.rgb(), qRgb(255, 255, 255)}});
    out.push_back({"Graf", "KT27.gif", Kt27(), {kBodyFace.rgb(), qRgb(255, 255, 255)}});
    out.push_back({"Graf", "KT315.gif", Kt13Picture(false), {qRgb(255, 255, 255)}});
    out.push_back({"Graf", "KT361.gif", Kt13Picture(true), {qRgb(255, 255, 255)}});
    out.push_back({"Graf", "Vid_Tranz_3X.gif", Series3xStrip(), {qRgb(255, 255, 255)}});
    out.push_back({"Graf", "SOD_80.gif", Sod80(), {qRgb(255, 255, 255)}});
    out.push_back({"Res", "221.bmp", CodeSymbolStrip(), {}});
    return out;
}

}  // namespace tranzpics
