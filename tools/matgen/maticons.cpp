// maticons <Res folder>: the 32 x 32 icons of the material editor's buttons.
//   402: an arrow pointing into a tray (add a material)
//   403: an arrow pointing out of the tray (delete the material)
//   404: a pencil on a sheet (edit the material)
// Pure white is the transparent colour (the editor masks it out); the sheet is off-white.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

#include "bmp.h"

namespace {

const QColor kTransparent(255, 255, 255);
const QColor kOutline(0, 0, 0);
const QColor kTrayFace(128, 128, 128), kTrayLight(192, 192, 192), kTrayInside(64, 64, 64);
const QColor kAddArrow(0, 160, 0), kAddArrowDark(0, 96, 0);
const QColor kDeleteArrow(224, 0, 0), kDeleteArrowDark(128, 0, 0);
const QColor kSheet(252, 252, 252), kRule(0, 0, 160);

QImage Canvas() {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(kTransparent);
    return image;
}

// An open tray seen from the front and a little above: the opening at y 20..23, the body below.
void Tray(QPainter& p) {
    p.setPen(kOutline);
    p.setBrush(kTrayInside);
    p.drawPolygon(QPolygon({QPoint(4, 20), QPoint(27, 20), QPoint(24, 23), QPoint(7, 23)}));
    p.setBrush(kTrayFace);
    p.drawPolygon(QPolygon({QPoint(2, 20), QPoint(7, 23), QPoint(24, 23), QPoint(29, 20), QPoint(29, 29), QPoint(2, 29)}));
    p.setPen(kTrayLight);
    p.drawLine(3, 22, 3, 28);
    p.drawLine(8, 24, 23, 24);
}

// A block arrow along x = 15.5 from the tail y to the tip y.
void Arrow(QPainter& p, int tailY, int tipY, const QColor& face, const QColor& edge) {
    const int dir = tipY > tailY ? 1 : -1;
    const int neck = tipY - dir * 7;
    QPolygon arrow({QPoint(12, tailY), QPoint(19, tailY), QPoint(19, neck), QPoint(24, neck), QPoint(15, tipY),
                    QPoint(16, tipY), QPoint(7, neck), QPoint(12, neck)});
    p.setPen(edge);
    p.setBrush(face);
    p.drawPolygon(arrow);
    p.setPen(QColor(255, 255, 255).darker(110));
    p.drawLine(13, tailY + dir, 13, neck);
}

QImage AddIcon() {
    QImage image = Canvas();
    QPainter p(&image);
    Tray(p);
    Arrow(p, 1, 21, kAddArrow, kAddArrowDark);
    return image;
}

QImage DeleteIcon() {
    QImage image = Canvas();
    QPainter p(&image);
    Tray(p);
    Arrow(p, 21, 1, kDeleteArrow, kDeleteArrowDark);
    return image;
}

QImage EditIcon() {
    QImage image = Canvas();
    QPainter p(&image);
    // The sheet with a folded corner and ruled lines.
    p.setPen(kOutline);
    p.setBrush(kSheet);
    p.drawPolygon(QPolygon({QPoint(4, 2), QPoint(19, 2), QPoint(25, 8), QPoint(25, 30), QPoint(4, 30)}));
    p.drawPolyline(QPolygon({QPoint(19, 2), QPoint(19, 8), QPoint(25, 8)}));
    p.setPen(kRule);
    for (int y = 11; y <= 27; y += 4) p.drawLine(7, y, y < 15 ? 16 : 22, y);
    // The pencil from the top right down to its point at (11, 24): body, band, wood and lead.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QPolygon body({QPoint(29, 6), QPoint(31, 8), QPoint(17, 22), QPoint(15, 20)});
    p.setPen(kOutline);
    p.setBrush(QColor(255, 200, 0));
    p.drawPolygon(body);
    p.setBrush(QColor(224, 160, 96));
    p.drawPolygon(QPolygon({QPoint(15, 20), QPoint(17, 22), QPoint(12, 25), QPoint(12, 23)}));
    p.setPen(QColor(32, 32, 32));
    p.drawLine(12, 24, 11, 25);
    p.setPen(QColor(255, 96, 96));
    p.drawLine(29, 7, 30, 8);
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: maticons <Res folder>\n");
        return 2;
    }
    const QDir res(QString::fromLocal8Bit(argv[1]));
    int failures = 0;
    const auto save = [&](int id, const QImage& image) {
        const QString path = res.filePath(QStringLiteral("%1.bmp").arg(id));
        if (!toolkit::SaveBmp(image.convertToFormat(QImage::Format_RGB888), path)) {
            std::fprintf(stderr, "maticons: cannot write %s\n", qPrintable(path));
            ++failures;
        }
    };
    save(402, AddIcon());
    save(403, DeleteIcon());
    save(404, EditIcon());
    return failures ? 1 : 0;
}
