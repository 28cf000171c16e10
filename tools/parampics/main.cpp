// parampics <stage dir>: draws the header pictures of the Parameters sheet into Res/<id>.bmp:
//   319 (131 x 134) language page: a globe with two speech balloons, Latin and Cyrillic letters;
//   412 (100 x 100) update page: a globe inside two turning arrows;
//   278 (124 x 120) handbook page (and the database information): an open handbook with a
//       transistor and a resistor on its pages.
// All are true colour on white, the band colour of the dialog headers.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "bmp.h"

namespace {

QImage White(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QFont Sans(int pixelSize, bool bold) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// A shaded globe with meridians and parallels, centred at c with radius r.
void Globe(QPainter& p, QPointF c, double r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(QPointF(c.x() + r * 0.08, c.y() + r * 0.1), r, r);
    QRadialGradient sea(c - QPointF(r * 0.35, r * 0.35), r * 1.5);
    sea.setColorAt(0, QColor(150, 205, 255));
    sea.setColorAt(0.6, QColor(40, 110, 210));
    sea.setColorAt(1, QColor(10, 45, 130));
    p.setBrush(sea);
    p.setPen(QPen(QColor(10, 40, 110), 1.2));
    p.drawEllipse(c, r, r);

    // Land masses, clipped to the globe.
    QPainterPath disk;
    disk.addEllipse(c, r, r);
    p.save();
    p.setClipPath(disk);
    p.setPen(Qt::NoPen);
    QLinearGradient land(c - QPointF(r, r), c + QPointF(r, r));
    land.setColorAt(0, QColor(140, 210, 90));
    land.setColorAt(1, QColor(40, 120, 40));
    p.setBrush(land);
    QPainterPath a;  // a continent to the upper left
    a.moveTo(c + QPointF(-0.75 * r, -0.45 * r));
    a.cubicTo(c + QPointF(-0.4 * r, -0.85 * r), c + QPointF(0.05 * r, -0.7 * r), c + QPointF(0.1 * r, -0.35 * r));
    a.cubicTo(c + QPointF(0.15 * r, -0.05 * r), c + QPointF(-0.2 * r, 0.05 * r), c + QPointF(-0.3 * r, 0.35 * r));
    a.cubicTo(c + QPointF(-0.45 * r, 0.7 * r), c + QPointF(-0.8 * r, 0.3 * r), c + QPointF(-0.75 * r, -0.45 * r));
    p.drawPath(a);
    QPainterPath b;  // and one to the lower right
    b.moveTo(c + QPointF(0.3 * r, 0.1 * r));
    b.cubicTo(c + QPointF(0.7 * r, -0.1 * r), c + QPointF(0.95 * r, 0.3 * r), c + QPointF(0.7 * r, 0.6 * r));
    b.cubicTo(c + QPointF(0.5 * r, 0.85 * r), c + QPointF(0.2 * r, 0.75 * r), c + QPointF(0.25 * r, 0.45 * r));
    b.closeSubpath();
    p.drawPath(b);
    p.restore();

    // Grid lines.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 110), 1));
    for (double k : {0.35, 0.7}) p.drawEllipse(c, r * k, r);
    p.drawLine(c - QPointF(0, r), c + QPointF(0, r));
    for (double y : {-0.5, 0.0, 0.5}) {
        const double half = r * std::sqrt(1 - y * y);
        p.drawLine(QPointF(c.x() - half, c.y() + y * r), QPointF(c.x() + half, c.y() + y * r));
    }
    // Highlight.
    QRadialGradient shine(c - QPointF(r * 0.45, r * 0.5), r * 0.5);
    shine.setColorAt(0, QColor(255, 255, 255, 150));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(c, r, r);
}

// A rounded speech balloon with its tail towards tail, and text in it.
void Balloon(QPainter& p, const QRectF& box, QPointF tail, const QColor& fill, const QColor& edge,
             const QString& text, const QColor& ink) {
    QPainterPath path;
    path.addRoundedRect(box, 9, 9);
    QPainterPath tip;
    const QPointF base = box.center();
    const double dx = tail.x() < base.x() ? -1 : 1;
    tip.moveTo(QPointF(base.x() + dx * box.width() * 0.1, box.bottom() - 2));
    tip.lineTo(tail);
    tip.lineTo(QPointF(base.x() + dx * box.width() * 0.32, box.bottom() - 2));
    tip.closeSubpath();
    path = path.united(tip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawPath(path.translated(2, 2));
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, fill.lighter(125));
    g.setColorAt(1, fill);
    p.setBrush(g);
    p.setPen(QPen(edge, 1.5));
    p.drawPath(path);
    p.setFont(Sans(static_cast<int>(box.height() * 0.58), true));
    p.setPen(ink);
    p.drawText(box, Qt::AlignCenter, text);
}

QImage LanguagePicture() {
    QImage image = White(131, 134);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    Globe(p, QPointF(62, 78), 46);
    Balloon(p, QRectF(4, 6, 62, 36), QPointF(30, 56), QColor(255, 214, 90), QColor(170, 110, 0),
            QStringLiteral("Aa"), QColor(120, 60, 0));
    Balloon(p, QRectF(66, 20, 60, 36), QPointF(96, 70), QColor(255, 130, 110), QColor(160, 40, 30),
            QString::fromUtf8("Яя"), QColor(110, 10, 10));
    p.end();
    return image;
}

// A thick arrow along a circle of radius r about c, from angle a0 to a1 (degrees, counter-
// clockwise as on the screen's y-down axis seen by eye), with its head at a1.
void TurningArrow(QPainter& p, QPointF c, double r, double a0, double a1, const QColor& light, const QColor& dark) {
    const double w = r * 0.22;
    auto at = [&](double deg, double rad) {
        const double t = deg * M_PI / 180.0;
        return QPointF(c.x() + rad * std::cos(t), c.y() - rad * std::sin(t));
    };
    QPainterPath band;
    const double headLen = 28;  // degrees taken by the head
    const double bodyEnd = a1 - headLen * (a1 > a0 ? 1 : -1);
    band.moveTo(at(a0, r + w / 2));
    const int steps = 40;
    for (int i = 1; i <= steps; ++i) band.lineTo(at(a0 + (bodyEnd - a0) * i / steps, r + w / 2));
    band.lineTo(at(bodyEnd, r + w * 1.25));
    band.lineTo(at(a1, r));
    band.lineTo(at(bodyEnd, r - w * 1.25));
    for (int i = steps; i >= 0; --i) band.lineTo(at(a0 + (bodyEnd - a0) * i / steps, r - w / 2));
    band.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawPath(band.translated(1.5, 2));
    QLinearGradient g(c - QPointF(r, r), c + QPointF(r, r));
    g.setColorAt(0, light);
    g.setColorAt(1, dark);
    p.setBrush(g);
    p.setPen(QPen(dark.darker(140), 1));
    p.drawPath(band);
}

QImage UpdatePicture() {
    QImage image = White(100, 100);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    Globe(p, QPointF(50, 50), 27);
    TurningArrow(p, QPointF(50, 50), 40, 200, 20, QColor(130, 230, 110), QColor(20, 130, 30));
    TurningArrow(p, QPointF(50, 50), 40, 20, -160, QColor(130, 230, 110), QColor(20, 130, 30));
    p.end();
    return image;
}

// One page of the open book as a slightly curved sheet.
QPainterPath PageShape(double x0, double x1, double top, double bottom, bool left) {
    QPainterPath path;
    const double sag = 5;
    const double spine = left ? x1 : x0;
    const double edge = left ? x0 : x1;
    path.moveTo(spine, top + sag);
    path.cubicTo(spine + (edge - spine) * 0.3, top - 2, spine + (edge - spine) * 0.7, top - 2, edge, top);
    path.lineTo(edge, bottom);
    path.cubicTo(spine + (edge - spine) * 0.7, bottom - 2, spine + (edge - spine) * 0.3, bottom - 2, spine, bottom + sag);
    path.closeSubpath();
    return path;
}

QImage HandbookPicture() {
    QImage image = White(124, 120);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);

    // Cover behind the pages, and its shadow.
    QPainterPath cover;
    cover.addRoundedRect(QRectF(5, 22, 114, 86), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawPath(cover.translated(3, 3));
    QLinearGradient leather(QPointF(0, 22), QPointF(0, 108));
    leather.setColorAt(0, QColor(40, 80, 170));
    leather.setColorAt(1, QColor(15, 35, 100));
    p.setBrush(leather);
    p.setPen(QPen(QColor(10, 25, 70), 1));
    p.drawPath(cover);

    // Page stacks, then the two open pages.
    for (int i = 3; i >= 1; --i) {
        p.setBrush(QColor(235 - i * 10, 230 - i * 10, 215 - i * 10));
        p.setPen(QPen(QColor(150, 140, 120), 0.8));
        p.drawPath(PageShape(10 - i, 62, 20 + i, 100 + i, true));
        p.drawPath(PageShape(62, 114 + i, 20 + i, 100 + i, false));
    }
    QLinearGradient paperL(QPointF(10, 0), QPointF(62, 0));
    paperL.setColorAt(0, QColor(255, 255, 250));
    paperL.setColorAt(1, QColor(225, 222, 208));
    p.setBrush(paperL);
    p.setPen(QPen(QColor(140, 130, 110), 1));
    p.drawPath(PageShape(10, 62, 20, 100, true));
    QLinearGradient paperR(QPointF(62, 0), QPointF(114, 0));
    paperR.setColorAt(0, QColor(225, 222, 208));
    paperR.setColorAt(1, QColor(255, 255, 250));
    p.setBrush(paperR);
    p.drawPath(PageShape(62, 114, 20, 100, false));

    // Left page: a TO-92 transistor with its three leads, and text lines under it.
    p.setPen(QPen(QColor(90, 90, 90), 1.6));
    for (double x : {28.0, 34.0, 40.0}) p.drawLine(QPointF(x, 52), QPointF(x, 70));
    QPainterPath body;
    body.moveTo(23, 52);
    body.lineTo(45, 52);
    body.lineTo(45, 40);
    body.arcTo(QRectF(23, 29, 22, 22), 0, 180);
    body.closeSubpath();
    QLinearGradient plastic(QPointF(23, 0), QPointF(45, 0));
    plastic.setColorAt(0, QColor(90, 90, 95));
    plastic.setColorAt(0.4, QColor(40, 40, 44));
    plastic.setColorAt(1, QColor(15, 15, 18));
    p.setBrush(plastic);
    p.setPen(QPen(Qt::black, 1));
    p.drawPath(body);
    p.setPen(QPen(QColor(150, 150, 160), 1.2));
    for (int i = 0; i < 3; ++i) p.drawLine(QPointF(18, 77 + i * 6), QPointF(i == 2 ? 44 : 54, 77 + i * 6));

    // Right page: a resistor with colour bands (brown, black, red, gold: 1 kOhm 5 %).
    p.setPen(QPen(QColor(120, 120, 120), 1.6));
    p.drawLine(QPointF(68, 40), QPointF(108, 40));
    QPainterPath res;
    res.addRoundedRect(QRectF(74, 33, 28, 14), 6, 6);
    QLinearGradient beige(QPointF(0, 33), QPointF(0, 47));
    beige.setColorAt(0, QColor(245, 225, 180));
    beige.setColorAt(1, QColor(200, 170, 115));
    p.setBrush(beige);
    p.setPen(QPen(QColor(120, 95, 60), 1));
    p.drawPath(res);
    p.setPen(Qt::NoPen);
    const QColor bands[] = {QColor(130, 70, 20), QColor(20, 20, 20), QColor(220, 30, 30), QColor(200, 160, 40)};
    const double bx[] = {79, 84, 89, 96};
    for (int i = 0; i < 4; ++i) p.fillRect(QRectF(bx[i], 33.5, 3, 13), bands[i]);
    p.setPen(QPen(QColor(150, 150, 160), 1.2));
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(70, 58 + i * 6), QPointF(i == 3 ? 92 : 106, 58 + i * 6));
    // A small table under the text.
    p.setPen(QPen(QColor(110, 110, 130), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(70, 82, 36, 12));
    p.drawLine(QPointF(82, 82), QPointF(82, 94));
    p.drawLine(QPointF(94, 82), QPointF(94, 94));
    p.drawLine(QPointF(70, 88), QPointF(106, 88));

    // Spine shadow, and a bookmark ribbon hanging below the pages.
    QLinearGradient spine(QPointF(56, 0), QPointF(68, 0));
    spine.setColorAt(0, QColor(0, 0, 0, 0));
    spine.setColorAt(0.5, QColor(0, 0, 0, 60));
    spine.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(spine);
    p.drawRect(QRectF(56, 22, 12, 82));
    QPainterPath ribbon;
    ribbon.moveTo(96, 100);
    ribbon.lineTo(103, 100);
    ribbon.lineTo(103, 117);
    ribbon.lineTo(99.5, 113);
    ribbon.lineTo(96, 117);
    ribbon.closeSubpath();
    p.setBrush(QColor(200, 30, 40));
    p.setPen(QPen(QColor(120, 10, 20), 1));
    p.drawPath(ribbon);
    p.end();
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: parampics <stage dir>\n");
        return 2;
    }
    const QString res = QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("Res"));
    QDir().mkpath(res);
    const std::vector<std::pair<int, std::function<QImage()>>> pictures = {
        {319, LanguagePicture},
        {412, UpdatePicture},
        {278, HandbookPicture},
    };
    int failures = 0;
    for (const auto& [id, draw] : pictures) {
        const QString path = QDir(res).filePath(QStringLiteral("%1.bmp").arg(id));
        if (!toolkit::SaveBmp(draw(), path)) {
            std::fprintf(stderr, "parampics: cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
