#include "drawkit.h"

#include <QPainterPath>
#include <QVector>
#include <cmath>

namespace calcpics {

QImage WhiteCanvas(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void Crisp(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
}

QFont PixelFont(int pixelSize, bool bold) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

void Text(QPainter& p, double x, double y, const QString& text, int align) {
    const QRectF box = p.fontMetrics().boundingRect(text);
    const double w = p.fontMetrics().horizontalAdvance(text);
    const double h = p.fontMetrics().height();
    double left = x, top = y;
    if (align & Qt::AlignHCenter) left = x - w / 2;
    else if (align & Qt::AlignRight) left = x - w;
    if (align & Qt::AlignVCenter) top = y - h / 2;
    else if (align & Qt::AlignBottom) top = y - h;
    (void)box;
    p.drawText(QRectF(std::round(left), std::round(top), w + 2, h), Qt::AlignLeft | Qt::AlignTop, text);
}

void ArrowHead(QPainter& p, QPointF tip, QPointF dir, double length, double halfWidth) {
    const double n = std::hypot(dir.x(), dir.y());
    if (n == 0) return;
    const QPointF u(dir.x() / n, dir.y() / n);
    const QPointF v(-u.y(), u.x());
    const QPointF base = tip - u * length;
    QPolygonF head;
    head << tip << base + v * halfWidth << base - v * halfWidth;
    p.save();
    p.setBrush(p.pen().color());
    p.drawPolygon(head);
    p.restore();
}

void HorizontalDimension(QPainter& p, double x1, double x2, double yObject, double yLine, const QString& label) {
    const double dir = yLine < yObject ? -1 : 1;
    p.drawLine(QPointF(x1, yObject), QPointF(x1, yLine + 3 * dir));
    p.drawLine(QPointF(x2, yObject), QPointF(x2, yLine + 3 * dir));
    if (x2 - x1 >= 16) {
        p.drawLine(QPointF(x1, yLine), QPointF(x2, yLine));
        ArrowHead(p, QPointF(x1, yLine), QPointF(-1, 0));
        ArrowHead(p, QPointF(x2, yLine), QPointF(1, 0));
    } else {
        // Too narrow for inside arrows: arrows point in from outside.
        p.drawLine(QPointF(x1 - 12, yLine), QPointF(x2 + 12, yLine));
        ArrowHead(p, QPointF(x1, yLine), QPointF(1, 0));
        ArrowHead(p, QPointF(x2, yLine), QPointF(-1, 0));
    }
    Text(p, (x1 + x2) / 2, yLine - 1, label, Qt::AlignHCenter | Qt::AlignBottom);
}

void VerticalDimension(QPainter& p, double y1, double y2, double xObject, double xLine, const QString& label) {
    const double dir = xLine < xObject ? -1 : 1;
    p.drawLine(QPointF(xObject, y1), QPointF(xLine + 3 * dir, y1));
    p.drawLine(QPointF(xObject, y2), QPointF(xLine + 3 * dir, y2));
    p.drawLine(QPointF(xLine, y1), QPointF(xLine, y2));
    ArrowHead(p, QPointF(xLine, y1), QPointF(0, -1));
    ArrowHead(p, QPointF(xLine, y2), QPointF(0, 1));
    // The label stands upright beside the line, on the side away from the object.
    const QString t = label;
    const double w = p.fontMetrics().horizontalAdvance(t);
    const double x = dir < 0 ? xLine - 3 - w : xLine + 3;
    Text(p, x, (y1 + y2) / 2, t, Qt::AlignLeft | Qt::AlignVCenter);
}

QImage ToMono(const QImage& image) {
    QImage mono(image.size(), QImage::Format_Mono);
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            mono.setPixel(x, y, qGray(image.pixel(x, y)) < 128 ? 0 : 1);
    return mono;
}

QImage ToVga16(const QImage& image) {
    using namespace vga;
    const QVector<QRgb> table = {Black.rgb(), Maroon.rgb(), Green.rgb(), Olive.rgb(), Navy.rgb(), Purple.rgb(),
                                 Teal.rgb(),  Silver.rgb(), Grey.rgb(),  Red.rgb(),   Lime.rgb(), Yellow.rgb(),
                                 Blue.rgb(),  Fuchsia.rgb(), Aqua.rgb(), White.rgb()};
    QImage out(image.size(), QImage::Format_Indexed8);
    out.setColorTable(table);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            int best = 0, bestDistance = 1 << 30;
            for (int i = 0; i < table.size(); ++i) {
                const int dr = qRed(c) - qRed(table[i]), dg = qGreen(c) - qGreen(table[i]), db = qBlue(c) - qBlue(table[i]);
                const int d = dr * dr + dg * dg + db * db;
                if (d < bestDistance) bestDistance = d, best = i;
            }
            out.setPixel(x, y, static_cast<uint>(best));
        }
    }
    return out;
}

}  // namespace calcpics
