// Header bitmap of the reverse-conversion dialog (resource 378, 333 x 114). The dialog copies it
// to (0, 0) of a white band 120 pixels high and writes its title at (280, 15) in a 28-pixel
// bold face and the subtitle at (350, 50); the bitmap is white from x 262 on, so the title
// stands on white, and it fades to white at its edges to sit in the band without a seam.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "pictures.h"
#include "shapes.h"

namespace rpics {

Output ReverseDialogHeader() {
    QImage img(333, 114, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    // A soft blue glow behind the drawing, gone to white well before x 270.
    QRadialGradient glow(QPointF(130, 62), 140);
    glow.setColorAt(0.0, QColor(226, 236, 252));
    glow.setColorAt(0.6, QColor(240, 245, 254));
    glow.setColorAt(1.0, Qt::white);
    p.fillRect(QRect(0, 0, 262, 114), glow);

    // The value as the user types it, above ...
    p.setFont(Sans(20, true));
    p.setPen(QColor(24, 52, 128));
    p.drawText(QRect(0, 6, 260, 28), Qt::AlignCenter, QStringLiteral("4.7 кОм  \u00B15 %"));

    // ... an arrow down to the bands it gives ...
    const QColor arrowColour(0, 96, 210);
    p.setPen(QPen(arrowColour, 3.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(130, 37), QPointF(130, 48));
    QPainterPath head;
    head.moveTo(130, 57);
    head.lineTo(122.5, 47);
    head.lineTo(137.5, 47);
    head.closeSubpath();
    p.fillPath(head, arrowColour);

    // ... on the capped body of the band screens: yellow, violet, red, gold.
    p.save();
    p.translate(130 - 156.5, 60);
    const AxialProfile body = CappedProfile();
    DrawWire(p, 44, 92, body.LeadAxis(), 3.0);
    DrawWire(p, 222, 270, body.LeadAxis(), 3.0);
    DrawBody(p, body, BeigeBody());
    auto ring = [](int i, QColor c) { return Ring{kCappedRings[i].left, kCappedRings[i].left + kCappedRings[i].width, c}; };
    DrawRings(p, body,
              {ring(0, QColor(255, 255, 0)), ring(1, QColor(200, 0, 200)), ring(2, QColor(255, 0, 0)),
               ring(4, QColor(149, 149, 0))});
    p.restore();

    // Lead ends fade into the band; the title's place stays white.
    QLinearGradient fade(222, 0, 262, 0);
    fade.setColorAt(0.0, QColor(255, 255, 255, 0));
    fade.setColorAt(1.0, QColor(255, 255, 255, 255));
    p.fillRect(QRect(222, 0, 40, 114), fade);
    QLinearGradient fadeLeft(0, 0, 24, 0);
    fadeLeft.setColorAt(0.0, QColor(255, 255, 255, 255));
    fadeLeft.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(QRect(0, 0, 24, 114), fadeLeft);
    p.fillRect(QRect(262, 0, 71, 114), Qt::white);
    return {"Res", "378.bmp", img, {}};
}

}  // namespace rpics
