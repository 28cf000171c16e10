// Drawing helpers shared by the handbook picture families: a white picture with an antialiased
// painter, package bodies, leads, pin numbers, view captions and dimension lines (in mm).
#pragma once
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace hbpics {

inline const QRgb kWhite = qRgb(255, 255, 255);
inline const QColor kInk(0, 0, 0);
inline const QColor kEpoxy(58, 58, 62);         // black plastic
inline const QColor kEpoxyEdge(25, 25, 28);
inline const QColor kMetal(196, 198, 204);      // tinned / nickel-plated metal
inline const QColor kMetalEdge(96, 98, 104);
inline const QColor kLead(170, 172, 178);
inline const QColor kDim(0, 0, 160);            // dimension lines and their texts
inline const QColor kNumber(160, 0, 0);         // pin numbers and lead names

inline QFont Sans(int pixelSize, bool bold = false) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

inline QImage White(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(kWhite);
    return img;
}

struct Pen : QPainter {
    explicit Pen(QImage& img) : QPainter(&img) { setRenderHint(QPainter::Antialiasing, true); }

    void Fill(const QRectF& r, QColor fill, QColor edge, double radius = 0, double width = 1.5) {
        setPen(QPen(edge, width));
        setBrush(fill);
        if (radius > 0) drawRoundedRect(r, radius, radius);
        else drawRect(r);
    }
    void Shape(const QPainterPath& path, QColor fill, QColor edge, double width = 1.5) {
        setPen(QPen(edge, width));
        setBrush(fill);
        drawPath(path);
    }
    // A lead from (x1,y1) to (x2,y2), w pixels wide, drawn as a metal strip.
    void Lead(double x1, double y1, double x2, double y2, double w) {
        setPen(QPen(kMetalEdge, w + 2, Qt::SolidLine, Qt::FlatCap));
        drawLine(QPointF(x1, y1), QPointF(x2, y2));
        setPen(QPen(kLead, w, Qt::SolidLine, Qt::FlatCap));
        drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
    // Centred text at (cx, cy).
    void Text(double cx, double cy, const QString& s, int size = 14, QColor c = kInk, bool bold = false) {
        setFont(Sans(size, bold));
        setPen(c);
        drawText(QRectF(cx - 200, cy - size, 400, 2 * size), Qt::AlignCenter, s);
    }
    void TextLeft(double x, double cy, const QString& s, int size = 14, QColor c = kInk, bool bold = false) {
        setFont(Sans(size, bold));
        setPen(c);
        drawText(QRectF(x, cy - size, 600, 2 * size), Qt::AlignLeft | Qt::AlignVCenter, s);
    }
    void Number(double cx, double cy, const QString& s) { Text(cx, cy, s, 14, kNumber, true); }
    void Caption(double cx, double cy, const QString& s) { Text(cx, cy, s, 13, QColor(70, 70, 70)); }
    // A horizontal dimension between x1 and x2 at height y, text above the line.
    void DimH(double x1, double x2, double y, const QString& s) {
        setPen(QPen(kDim, 1));
        drawLine(QPointF(x1, y), QPointF(x2, y));
        Arrow(x1, y, 1, 0);
        Arrow(x2, y, -1, 0);
        Text((x1 + x2) / 2, y - 9, s, 12, kDim);
    }
    // A vertical dimension between y1 and y2 at x, text to the right.
    void DimV(double x, double y1, double y2, const QString& s) {
        setPen(QPen(kDim, 1));
        drawLine(QPointF(x, y1), QPointF(x, y2));
        Arrow(x, y1, 0, 1);
        Arrow(x, y2, 0, -1);
        TextLeft(x + 5, (y1 + y2) / 2, s, 12, kDim);
    }
    void Extension(double x1, double y1, double x2, double y2) {
        setPen(QPen(kDim, 1, Qt::DotLine));
        drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
    void Arrow(double x, double y, double dx, double dy) {
        QPainterPath a;
        a.moveTo(x, y);
        a.lineTo(x + 7 * dx - 3 * dy, y + 7 * dy - 3 * dx);
        a.lineTo(x + 7 * dx + 3 * dy, y + 7 * dy + 3 * dx);
        a.closeSubpath();
        setPen(Qt::NoPen);
        setBrush(kDim);
        drawPath(a);
    }
};

}  // namespace hbpics
