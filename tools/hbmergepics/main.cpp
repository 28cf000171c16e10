// hbmergepics <stage dir>: draws the header pictures of the merge dialogs into Res/<id>.bmp:
//   379 (299 x 139) choice of the file: two database drums, the other installation's (grey-blue)
//       and the program's own (green), an arrow carrying records from the first into the second;
//   382 (97 x 105) list of added elements: a sheet with four lines, each ticked, and a plus sign.
// Both are true colour on white, the band colour of the dialog headers.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

#include "bmp.h"

namespace {

QImage White(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// A database drum: a cylinder of three stacked discs at (x, y) (top-left), w wide, h high.
void Drum(QPainter& p, double x, double y, double w, double h, QColor light, QColor dark) {
    const double rim = w * 0.22;  // height of the elliptic top
    QLinearGradient body(x, 0, x + w, 0);
    body.setColorAt(0, dark);
    body.setColorAt(0.35, light);
    body.setColorAt(1, dark.darker(130));
    QPainterPath side;
    side.moveTo(x, y + rim / 2);
    side.lineTo(x, y + h - rim / 2);
    side.arcTo(x, y + h - rim, w, rim, 180, 180);
    side.lineTo(x + w, y + rim / 2);
    side.closeSubpath();
    p.setPen(QPen(dark.darker(160), 1.2));
    p.setBrush(body);
    p.drawPath(side);
    // The seams between the discs.
    p.setBrush(Qt::NoBrush);
    for (int k = 1; k <= 2; ++k) {
        const double sy = y + (h - rim) * k / 3.0;
        p.drawArc(QRectF(x, sy, w, rim), 180 * 16, 180 * 16);
    }
    p.setBrush(light.lighter(120));
    p.drawEllipse(QRectF(x, y, w, rim));
}

// A record card: a small white sheet with text lines.
void Card(QPainter& p, double x, double y, double w, double h, QColor accent) {
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(x, y, w, h));
    p.setBrush(accent);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(x + 2, y + 2, w - 4, 3));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    for (double ly = y + 8; ly < y + h - 2; ly += 3.5) p.drawLine(QPointF(x + 3, ly), QPointF(x + w - 3, ly));
}

QImage MergeChoicePicture() {
    QImage image = White(299, 139);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Shadow under both drums.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 35));
    p.drawEllipse(QRectF(14, 116, 84, 16));
    p.drawEllipse(QRectF(186, 116, 100, 18));
    Drum(p, 18, 28, 76, 96, QColor(170, 195, 230), QColor(60, 90, 150));
    Drum(p, 190, 16, 92, 112, QColor(160, 225, 150), QColor(40, 120, 50));

    // The arrow from the other database to the own one.
    QPainterPath arrow;
    arrow.moveTo(100, 64);
    arrow.lineTo(160, 64);
    arrow.lineTo(160, 50);
    arrow.lineTo(184, 74);
    arrow.lineTo(160, 98);
    arrow.lineTo(160, 84);
    arrow.lineTo(100, 84);
    arrow.closeSubpath();
    QLinearGradient fill(0, 50, 0, 98);
    fill.setColorAt(0, QColor(255, 190, 90));
    fill.setColorAt(1, QColor(230, 110, 20));
    p.setBrush(fill);
    p.setPen(QPen(QColor(160, 70, 0), 1.2));
    p.drawPath(arrow);
    // Records travelling along it.
    Card(p, 108, 30, 18, 24, QColor(60, 90, 150));
    Card(p, 134, 22, 18, 24, QColor(40, 120, 50));
    // A plus on the own drum: records are added, none replaced.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(QRectF(220, 66, 32, 32));
    p.setBrush(QColor(30, 130, 40));
    p.drawRect(QRectF(233, 71, 6, 22));
    p.drawRect(QRectF(225, 79, 22, 6));
    return image;
}

QImage AddedListPicture() {
    QImage image = White(97, 105);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRect(QRectF(16, 12, 66, 86));
    // The sheet with a folded corner.
    QPainterPath sheet;
    sheet.moveTo(12, 8);
    sheet.lineTo(64, 8);
    sheet.lineTo(78, 22);
    sheet.lineTo(78, 94);
    sheet.lineTo(12, 94);
    sheet.closeSubpath();
    p.setBrush(QColor(255, 255, 250));
    p.setPen(QPen(QColor(90, 90, 110), 1.2));
    p.drawPath(sheet);
    p.setBrush(QColor(215, 215, 225));
    QPainterPath fold;
    fold.moveTo(64, 8);
    fold.lineTo(64, 22);
    fold.lineTo(78, 22);
    fold.closeSubpath();
    p.drawPath(fold);
    // Four ticked lines.
    for (int i = 0; i < 4; ++i) {
        const double y = 32 + i * 15;
        p.setPen(QPen(QColor(20, 150, 40), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick;
        tick.moveTo(18, y);
        tick.lineTo(22, y + 4);
        tick.lineTo(29, y - 4);
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
        p.setPen(QPen(QColor(70, 90, 160), 2));
        p.drawLine(QPointF(34, y), QPointF(i % 2 ? 62 : 70, y));
    }
    // A plus in a green disc at the lower right.
    p.setPen(QPen(QColor(20, 100, 30), 1));
    p.setBrush(QColor(60, 180, 70));
    p.drawEllipse(QRectF(62, 72, 30, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(74.5, 78, 5, 18));
    p.drawRect(QRectF(68, 84.5, 18, 5));
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: hbmergepics <stage dir>\n");
        return 2;
    }
    const QString res = QDir(QString::fromLocal8Bit(argv[1])).filePath("Res");
    QDir().mkpath(res);
    int failures = 0;
    const std::pair<int, QImage> pictures[] = {{379, MergeChoicePicture()}, {382, AddedListPicture()}};
    for (const auto& [id, image] : pictures) {
        const QString path = QDir(res).filePath(QStringLiteral("%1.bmp").arg(id));
        // 24 bits per pixel, as the dialogs' header bitmaps are.
        if (!toolkit::SaveBmp(image.convertToFormat(QImage::Format_RGB888), path)) {
            std::fprintf(stderr, "hbmergepics: cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
