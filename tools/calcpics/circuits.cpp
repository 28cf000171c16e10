// The combination circuits, drawn to the conventions of circuit diagrams (GOST 2.728 for
// the resistor: a 1:2.5 rectangle; capacitor: two plates). Black on white, 1 bit.
#include "drawkit.h"
#include "pictures.h"

namespace calcpics {
namespace {

constexpr int kDot = 2;  // radius of a junction dot

void Dot(QPainter& p, int x, int y) {
    p.setBrush(Qt::black);
    p.drawEllipse(QPoint(x, y), kDot, kDot);
    p.setBrush(Qt::NoBrush);
}

// A terminal: a small open circle at the end of a lead.
void Terminal(QPainter& p, int x, int y) {
    p.setBrush(Qt::white);
    p.drawEllipse(QPoint(x, y), 2, 2);
    p.setBrush(Qt::NoBrush);
}

// An upright element between (x, top) and (x, bottom), with its wires.
void UprightElement(QPainter& p, int x, int top, int bottom, bool capacitor) {
    const int mid = (top + bottom) / 2;
    if (capacitor) {
        const int gap = 4, half = 11;
        p.drawLine(x, top, x, mid - gap);
        p.drawLine(x, mid + gap, x, bottom);
        p.fillRect(x - half, mid - gap - 1, 2 * half + 1, 2, Qt::black);
        p.fillRect(x - half, mid + gap, 2 * half + 1, 2, Qt::black);
    } else {
        const int halfLength = 14, halfWidth = 6;
        p.drawLine(x, top, x, mid - halfLength);
        p.drawLine(x, mid + halfLength, x, bottom);
        p.drawRect(x - halfWidth, mid - halfLength, 2 * halfWidth, 2 * halfLength);
    }
}

// A horizontal element between (left, y) and (right, y), with its wires.
void HorizontalElement(QPainter& p, int left, int right, int y, bool capacitor) {
    const int mid = (left + right) / 2;
    if (capacitor) {
        const int gap = 4, half = 10;
        p.drawLine(left, y, mid - gap, y);
        p.drawLine(mid + gap, y, right, y);
        p.fillRect(mid - gap - 1, y - half, 2, 2 * half + 1, Qt::black);
        p.fillRect(mid + gap, y - half, 2, 2 * half + 1, Qt::black);
    } else {
        const int halfLength = 16, halfWidth = 6;
        p.drawLine(left, y, mid - halfLength, y);
        p.drawLine(mid + halfLength, y, right, y);
        p.drawRect(mid - halfLength, y - halfWidth, 2 * halfLength, 2 * halfWidth);
    }
}

}  // namespace

QImage ParallelCircuit(bool capacitors) {
    QImage image = WhiteCanvas(128, 95);
    {
        QPainter p(&image);
        Crisp(p);
        p.setPen(QPen(Qt::black, 1));
        const int left = 40, right = 88, centre = 64, upper = 16, lower = 78;
        // Rails, and a short terminal lead from the middle of each.
        p.drawLine(left, upper, right, upper);
        p.drawLine(left, lower, right, lower);
        p.drawLine(centre, upper, centre, 5);
        p.drawLine(centre, lower, centre, 89);
        Terminal(p, centre, 4);
        Terminal(p, centre, 90);
        Dot(p, centre, upper);
        Dot(p, centre, lower);
        UprightElement(p, left, upper, lower, capacitors);
        UprightElement(p, right, upper, lower, capacitors);
        p.setFont(PixelFont(13, true));
        const int labelY = (upper + lower) / 2;
        Text(p, left - (capacitors ? 16 : 9), labelY, capacitors ? "C1" : "R1", Qt::AlignRight | Qt::AlignVCenter);
        Text(p, right + (capacitors ? 16 : 9), labelY, capacitors ? "C2" : "R2", Qt::AlignLeft | Qt::AlignVCenter);
    }
    return ToMono(image);
}

QImage SeriesCircuit(bool capacitors) {
    QImage image = WhiteCanvas(135, 48);
    {
        QPainter p(&image);
        Crisp(p);
        p.setPen(QPen(Qt::black, 1));
        const int y = 32, join = 67;
        Terminal(p, 3, y);
        Terminal(p, 131, y);
        HorizontalElement(p, 5, join, y, capacitors);
        HorizontalElement(p, join, 129, y, capacitors);
        Dot(p, join, y);
        p.setFont(PixelFont(13, true));
        const int labelBottom = capacitors ? y - 11 : y - 7;
        Text(p, (5 + join) / 2, labelBottom, capacitors ? "C1" : "R1", Qt::AlignHCenter | Qt::AlignBottom);
        Text(p, (join + 129) / 2, labelBottom, capacitors ? "C2" : "R2", Qt::AlignHCenter | Qt::AlignBottom);
    }
    return ToMono(image);
}

}  // namespace calcpics
