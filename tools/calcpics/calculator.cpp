// The calculators' header picture: a pocket calculator on white, 90 x 85, true colour.
#include <QLinearGradient>
#include <QPainterPath>

#include "drawkit.h"
#include "pictures.h"

namespace calcpics {

QImage PocketCalculator() {
    QImage image = WhiteCanvas(90, 85);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);

    // Body with a soft shadow to the lower right.
    const QRectF body(20.5, 2.5, 50, 79);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 200, 205));
    p.drawRoundedRect(body.translated(3, 2), 6, 6);
    QLinearGradient shell(body.topLeft(), body.bottomRight());
    shell.setColorAt(0, QColor(96, 100, 112));
    shell.setColorAt(1, QColor(44, 46, 54));
    p.setBrush(shell);
    p.setPen(QPen(QColor(30, 30, 36), 1));
    p.drawRoundedRect(body, 6, 6);

    // Solar cell strip and display.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 40, 30));
    p.drawRect(QRectF(44, 6, 22, 4));
    p.setPen(QPen(QColor(120, 80, 60), 1));
    for (int x = 49; x < 66; x += 5) p.drawLine(QPointF(x + 0.5, 6), QPointF(x + 0.5, 10));
    const QRectF display(25, 12, 41, 15);
    p.setPen(QPen(QColor(20, 20, 24), 1));
    QLinearGradient lcd(display.topLeft(), display.bottomLeft());
    lcd.setColorAt(0, QColor(196, 214, 170));
    lcd.setColorAt(1, QColor(168, 190, 140));
    p.setBrush(lcd);
    p.drawRoundedRect(display, 2, 2);
    QFont digits(QStringLiteral("Liberation Mono"));
    digits.setPixelSize(11);
    digits.setBold(true);
    p.setFont(digits);
    p.setPen(QColor(34, 40, 30));
    p.drawText(display.adjusted(1, 1, -2, 0), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("3.1416"));

    // Keypad: 4 columns by 5 rows; operators on the right, clear in red, equals in orange.
    const char* labels[5][4] = {
        {"C", "%", "\u221a", "\u00f7"}, {"7", "8", "9", "\u00d7"}, {"4", "5", "6", "\u2212"},
        {"1", "2", "3", "+"}, {"0", ".", "\u00b1", "="}};
    QFont keyFont(QStringLiteral("Liberation Sans"));
    keyFont.setPixelSize(7);
    keyFont.setBold(true);
    p.setFont(keyFont);
    const double kx = 25, ky = 31, kw = 8.5, kh = 7, gx = 2.33, gy = 2.9;
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 4; ++c) {
            const QRectF key(kx + c * (kw + gx), ky + r * (kh + gy), kw, kh);
            QColor face(226, 226, 230), text(30, 30, 36);
            if (c == 3) face = QColor(150, 160, 184), text = Qt::white;
            if (r == 0 && c == 0) face = QColor(210, 60, 50), text = Qt::white;
            if (r == 4 && c == 3) face = QColor(240, 140, 40), text = Qt::white;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(20, 20, 24));
            p.drawRoundedRect(key.translated(0.6, 0.8), 1.5, 1.5);
            p.setBrush(face);
            p.drawRoundedRect(key, 1.5, 1.5);
            p.setPen(text);
            p.drawText(key.adjusted(0, -0.5, 0, 0), Qt::AlignCenter, QString::fromUtf8(labels[r][c]));
        }
    }
    p.end();
    return image;
}

}  // namespace calcpics
