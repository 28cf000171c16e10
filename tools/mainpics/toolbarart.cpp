// One 16 x 15 image per toolbar command, on the strips' mask colour RGB(192,192,192).
#include <QFont>
#include <cstring>
#include <QPainter>
#include <QPainterPath>
#include <vector>

#include "art.h"

namespace mainpics {

namespace {

const QColor kMask(192, 192, 192);
const QColor kInk(0, 0, 0);
const QColor kLead(90, 90, 90);
const QColor kBody(230, 200, 130);
const std::vector<QColor> kBands{QColor(255, 0, 0), QColor(200, 0, 200), QColor(255, 255, 0), QColor(0, 160, 0),
                                 QColor(0, 80, 255), QColor(128, 0, 0)};

QFont Tiny(int px, bool bold = true) {
    QFont f("Liberation Sans");
    f.setPixelSize(px);
    f.setBold(bold);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

void Label(QPainter& p, const QString& text, const QColor& colour, int px = 8, QRect r = QRect(0, 0, 16, 15)) {
    p.setFont(Tiny(px));
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

// A resistor across the image with n bands (n = 0: plain body).
void Resistor(QPainter& p, int n, int y = 4, int h = 7) {
    p.setPen(kLead);
    p.drawLine(0, y + h / 2, 15, y + h / 2);
    p.setPen(QColor(120, 90, 40));
    p.setBrush(kBody);
    p.drawRect(2, y, 11, h - 1);
    if (n <= 0) return;
    const int width = 11;
    const int step = n >= 5 ? 2 : width / (n + 1);
    int x = n >= 5 ? 3 : 2 + step - 1;
    for (int i = 0; i < n; ++i) {
        p.fillRect(x, y + 1, 1 + (n < 4 ? 1 : 0), h - 2, kBands[i % kBands.size()]);
        x += n >= 5 ? 2 : step;
    }
}

void Capacitor(QPainter& p, const QColor& fill = QColor(230, 120, 30)) {
    p.setPen(kLead);
    p.drawLine(5, 10, 5, 14);
    p.drawLine(10, 10, 10, 14);
    p.setPen(QColor(120, 50, 0));
    p.setBrush(fill);
    p.drawEllipse(2, 1, 11, 10);
}

void Transistor(QPainter& p) {
    p.setPen(kLead);
    for (int x : {5, 8, 11}) p.drawLine(x, 10, x, 14);
    p.setPen(kInk);
    p.setBrush(QColor(50, 50, 50));
    QPainterPath path;
    path.moveTo(3, 10);
    path.lineTo(13, 10);
    path.lineTo(13, 6);
    path.arcTo(QRectF(3, 1, 10, 10), 0, 180);
    path.closeSubpath();
    p.drawPath(path);
}

// A diode symbol: triangle and bar; zener bends the bar, varicap adds a plate.
void DiodeSymbol(QPainter& p, int kind) {
    p.setPen(kInk);
    p.drawLine(0, 7, 15, 7);
    p.setBrush(kInk);
    p.drawPolygon(QPolygon({QPoint(4, 3), QPoint(4, 11), QPoint(9, 7)}));
    p.drawLine(10, 3, 10, 11);
    if (kind == 1) {  // zener
        p.drawLine(10, 3, 8, 2);
        p.drawLine(10, 11, 12, 12);
    } else if (kind == 2) {  // varicap
        p.drawLine(12, 3, 12, 11);
        p.setPen(QColor(255, 255, 255));
        p.drawPoint(11, 7);
    }
}

void Inductor(QPainter& p) {
    p.setPen(kLead);
    p.drawLine(0, 7, 2, 7);
    p.drawLine(13, 7, 15, 7);
    p.setPen(QColor(150, 70, 0));
    p.setBrush(Qt::NoBrush);
    for (int x = 2; x < 13; x += 3) p.drawArc(x, 3, 4, 8, 0, 180 * 16);
    p.drawLine(2, 9, 13, 9);
}

void Chip(QPainter& p, const QColor& body, const QString& text) {
    p.fillRect(1, 4, 3, 7, QColor(220, 220, 220));
    p.fillRect(12, 4, 3, 7, QColor(220, 220, 220));
    p.fillRect(4, 4, 8, 7, body);
    p.setPen(kInk);
    p.setBrush(Qt::NoBrush);
    p.drawRect(1, 4, 13, 6);
    Label(p, text, QColor(255, 255, 255), 6, QRect(4, 4, 8, 7));
}

void Page(QPainter& p) {
    p.setPen(kInk);
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(3, 1, 9, 12);
}

void Printer(QPainter& p, bool setup) {
    p.setPen(kInk);
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(4, 1, 7, 5);
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(1, 6, 13, 5);
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(4, 10, 7, 3);
    if (setup) {
        p.fillRect(10, 8, 5, 6, QColor(0, 0, 200));
        p.setPen(QColor(255, 255, 255));
        p.drawLine(11, 10, 13, 10);
        p.drawLine(11, 12, 13, 12);
    }
}

void Calculator(QPainter& p, bool star) {
    p.setPen(kInk);
    p.setBrush(QColor(60, 60, 90));
    p.drawRect(2, 0, 11, 14);
    p.fillRect(4, 2, 8, 3, QColor(170, 230, 170));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) p.fillRect(4 + c * 3, 7 + r * 2, 2, 1, QColor(255, 255, 255));
    if (star) {
        p.setPen(QColor(200, 120, 0));
        p.setBrush(QColor(255, 210, 0));
        p.drawPolygon(QPolygon({QPoint(12, 7), QPoint(13, 10), QPoint(15, 10), QPoint(13, 12), QPoint(14, 14),
                                QPoint(12, 13), QPoint(10, 14), QPoint(11, 12), QPoint(9, 10), QPoint(11, 10)}));
    }
}

void Book(QPainter& p, const QColor& cover) {
    p.setPen(kInk);
    p.setBrush(cover);
    p.drawRect(2, 1, 11, 13);
    p.fillRect(4, 1, 1, 13, QColor(255, 255, 255));
    p.fillRect(6, 4, 5, 2, QColor(255, 255, 255));
}

void Arrow(QPainter& p, const QPoint& from, const QPoint& to, const QColor& c) {
    p.setPen(QPen(c, 2));
    p.drawLine(from, to);
    p.setPen(c);
    p.setBrush(c);
    const QPoint d = to - from;
    const int sx = d.x() > 0 ? 1 : d.x() < 0 ? -1 : 0;
    const int sy = d.y() > 0 ? 1 : d.y() < 0 ? -1 : 0;
    if (sx != 0)
        p.drawPolygon(QPolygon({to + QPoint(sx, 0), to + QPoint(-2 * sx, -3), to + QPoint(-2 * sx, 3)}));
    else
        p.drawPolygon(QPolygon({to + QPoint(0, sy), to + QPoint(-3, -2 * sy), to + QPoint(3, -2 * sy)}));
}

// A 5-pixel-high font for labels of three and four characters: no outline font stays legible
// at that size, and "ГОСТ" or "0805" must fit 16 pixels. Each glyph is its rows, '#' set.
struct PixelGlyph {
    QChar c;
    const char* rows[5];
};
const PixelGlyph kPixelGlyphs[] = {
    {u'0', {"###", "#.#", "#.#", "#.#", "###"}}, {u'1', {".#", "##", ".#", ".#", ".#"}},
    {u'2', {"##.", "..#", ".#.", "#..", "###"}}, {u'3', {"##.", "..#", ".#.", "..#", "##."}},
    {u'4', {"#.#", "#.#", "###", "..#", "..#"}}, {u'5', {"###", "#..", "##.", "..#", "##."}},
    {u'7', {"###", "..#", ".#.", ".#.", ".#."}}, {u'8', {"###", "#.#", "###", "#.#", "###"}},
    {u'x', {"...", "#.#", ".#.", "#.#", "..."}}, {u'?', {"##.", "..#", ".#.", "...", ".#."}},
    {u'C', {".##", "#..", "#..", "#..", ".##"}}, {u'G', {".##", "#..", "#.#", "#.#", ".##"}},
    {u'W', {"#...#", "#...#", "#.#.#", "#.#.#", ".#.#."}}, {u'J', {"..#", "..#", "..#", "#.#", ".#."}},
    {u'I', {"###", ".#.", ".#.", ".#.", "###"}}, {u'S', {".##", "#..", ".#.", "..#", "##."}},
    {u'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {u'K', {"#.#", "#.#", "##.", "#.#", "#.#"}}, {u'E', {"###", "#..", "##.", "#..", "###"}},
    {u'\u0413', {"##", "#.", "#.", "#.", "#."}},                 // Г
    {u'\u041E', {".#.", "#.#", "#.#", "#.#", ".#."}},            // О
    {u'\u0421', {".##", "#..", "#..", "#..", ".##"}},            // С
    {u'\u0422', {"###", ".#.", ".#.", ".#.", ".#."}},            // Т
};

const PixelGlyph* FindPixelGlyph(QChar c) {
    for (const auto& g : kPixelGlyphs)
        if (g.c == c) return &g;
    return nullptr;
}

// Width of text in the pixel font with one blank column between glyphs; -1 when a glyph is missing.
int PixelTextWidth(const QString& text) {
    int w = 0;
    for (QChar c : text) {
        const PixelGlyph* g = FindPixelGlyph(c);
        if (!g) return -1;
        w += static_cast<int>(std::strlen(g->rows[0])) + 1;
    }
    return w - 1;
}

void PixelText(QPainter& p, const QString& text, const QColor& ink, int x, int y) {
    for (QChar c : text) {
        const PixelGlyph* g = FindPixelGlyph(c);
        const int w = static_cast<int>(std::strlen(g->rows[0]));
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < w; ++col)
                if (g->rows[row][col] == '#') p.fillRect(x + col, y + row, 1, 1, ink);
        x += w + 1;
    }
}

// A framed text block: the standards and the reference tables. Labels of three or more
// characters use the pixel font; one that is wider than the frame's inside drops the frame's sides.
void Badge(QPainter& p, const QString& text, const QColor& back, const QColor& ink, int px = 7) {
    const int pixelWidth = text.size() >= 3 ? PixelTextWidth(text) : -1;
    if (pixelWidth > 14) {
        p.fillRect(0, 2, 16, 11, back);
        p.fillRect(0, 2, 16, 1, kInk);
        p.fillRect(0, 12, 16, 1, kInk);
    } else {
        p.setPen(kInk);
        p.setBrush(back);
        p.drawRect(0, 2, 15, 10);
    }
    if (pixelWidth > 0)
        PixelText(p, text, ink, (16 - pixelWidth) / 2, 5);
    else
        Label(p, text, ink, px, QRect(0, 2, 16, 11));
}

}  // namespace

QImage ToolbarImage(unsigned command) {
    QImage img(16, 15, QImage::Format_RGB32);
    img.fill(kMask);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    switch (command) {
    // Kinds.
    case 142: Resistor(p, 3); break;
    case 277: Capacitor(p); break;
    case 181: Transistor(p); break;
    case 190: DiodeSymbol(p, 0); break;
    case 191: DiodeSymbol(p, 1); break;
    case 207: DiodeSymbol(p, 2); break;
    case 244: Inductor(p); break;
    case 254: Chip(p, QColor(20, 20, 20), "103"); break;
    case 204: Book(p, QColor(0, 140, 0)); break;
    // New calculation, reverse conversion, cancel colour.
    case 139:
        Page(p);
        Arrow(p, QPoint(6, 10), QPoint(6, 4), QColor(0, 150, 0));
        p.setPen(QColor(0, 150, 0));
        p.drawLine(6, 10, 10, 10);
        break;
    case 32992:
        Arrow(p, QPoint(1, 4), QPoint(12, 4), QColor(0, 0, 200));
        Arrow(p, QPoint(14, 10), QPoint(3, 10), QColor(200, 0, 0));
        break;
    case 33000:
        Resistor(p, 2, 8, 6);
        Arrow(p, QPoint(12, 3), QPoint(3, 3), QColor(200, 0, 0));
        break;
    // Marks.
    case 196: Resistor(p, 1); break;
    case 185: Resistor(p, 2); break;
    case 145: Resistor(p, 3); Label(p, "3", kInk, 7, QRect(10, 8, 6, 7)); break;
    case 32845:
        Resistor(p, 3);
        p.fillRect(12, 0, 4, 4, QColor(0, 0, 200));
        break;
    case 146: Resistor(p, 4); break;
    case 147: Resistor(p, 5); break;
    case 179: Resistor(p, 6); break;
    case 188: Badge(p, "103", QColor(255, 255, 255), kInk); break;
    case 197: Resistor(p, 2); Label(p, "?", QColor(200, 0, 0), 9, QRect(8, 0, 8, 10)); break;
    case 198: Badge(p, "?7", QColor(255, 255, 255), QColor(200, 0, 0)); break;
    case 32806:
        Transistor(p);
        p.fillRect(4, 5, 9, 2, QColor(255, 255, 0));
        break;
    case 32807:
        Transistor(p);
        p.fillRect(7, 2, 2, 8, QColor(255, 255, 0));
        break;
    case 32808:
        Transistor(p);
        p.fillRect(5, 5, 2, 2, QColor(255, 0, 0));
        p.fillRect(9, 5, 2, 3, QColor(0, 255, 0));
        break;
    case 32809: Badge(p, "81x", QColor(50, 50, 50), QColor(255, 255, 255)); break;
    case 32926: Badge(p, "3x", QColor(50, 50, 50), QColor(255, 255, 255), 8); break;
    // Standards.
    case 225: Badge(p, "ГОСТ", QColor(255, 255, 255), QColor(0, 0, 160), 6); break;
    case 226: Badge(p, "Ph", QColor(0, 60, 170), QColor(255, 255, 255), 8); break;
    case 245: Badge(p, "CGW", QColor(255, 255, 255), QColor(0, 110, 0), 6); break;
    case 246: Badge(p, "Pa", QColor(0, 90, 200), QColor(255, 255, 255), 8); break;
    case 249: Badge(p, "4K7", QColor(255, 255, 210), kInk, 7); break;
    case 32843: Badge(p, "B", QColor(200, 0, 0), QColor(255, 255, 255), 9); break;
    case 32932: Chip(p, QColor(200, 150, 80), "A3"); break;
    case 32951: Badge(p, "КД", QColor(255, 255, 255), QColor(200, 0, 0), 8); break;
    case 32953: Badge(p, "PE", QColor(255, 255, 255), QColor(0, 0, 200), 8); break;
    case 32957: Chip(p, QColor(20, 20, 20), "123"); break;
    case 32983:
        p.setPen(kInk);
        p.setBrush(QColor(255, 120, 160));
        p.drawRoundedRect(2, 4, 12, 7, 3, 3);
        p.fillRect(4, 4, 2, 7, QColor(0, 0, 0));
        break;
    case 32985: Badge(p, "JIS", QColor(255, 255, 255), QColor(150, 0, 100), 7); break;
    // Chip kinds and capacitor modes.
    case 258: Chip(p, QColor(20, 20, 20), "R"); break;
    case 32929: Chip(p, QColor(200, 150, 80), "C"); break;
    case 32958: Chip(p, QColor(20, 20, 20), "D"); break;
    case 32938:
        Capacitor(p);
        p.fillRect(4, 3, 2, 6, QColor(255, 0, 0));
        p.fillRect(8, 3, 2, 6, QColor(0, 0, 255));
        break;
    case 32939:
        Capacitor(p, QColor(240, 200, 60));
        Label(p, "22", kInk, 6, QRect(2, 1, 12, 10));
        break;
    // Handbook pages.
    case 260:
        p.setPen(kInk);
        p.setBrush(QColor(255, 255, 255));
        p.drawRect(1, 2, 13, 10);
        for (int y : {5, 8}) p.drawLine(1, y, 14, y);
        p.drawLine(6, 2, 6, 12);
        break;
    case 261: Transistor(p); break;
    case 33028:
        p.setPen(kInk);
        p.setBrush(QColor(80, 80, 80));
        p.drawPolygon(QPolygon({QPoint(2, 6), QPoint(9, 6), QPoint(9, 13), QPoint(2, 13)}));
        p.setBrush(QColor(150, 150, 150));
        p.drawPolygon(QPolygon({QPoint(2, 6), QPoint(6, 2), QPoint(13, 2), QPoint(9, 6)}));
        p.setBrush(QColor(40, 40, 40));
        p.drawPolygon(QPolygon({QPoint(9, 6), QPoint(13, 2), QPoint(13, 9), QPoint(9, 13)}));
        break;
    case 32994:
        p.setPen(QColor(0, 0, 160));
        p.drawRect(4, 3, 7, 8);
        p.drawLine(0, 5, 4, 5);
        p.drawLine(0, 9, 4, 9);
        p.drawLine(11, 7, 15, 7);
        Label(p, "&", QColor(0, 0, 160), 7, QRect(4, 3, 8, 9));
        break;
    case 33015:
        p.setPen(QColor(160, 0, 0));
        p.setBrush(QColor(255, 220, 0));
        p.drawPolygon(QPolygon({QPoint(9, 0), QPoint(3, 8), QPoint(7, 8), QPoint(5, 14), QPoint(12, 5),
                                QPoint(8, 5)}));
        break;
    case 33031:
        Page(p);
        p.setPen(QColor(0, 0, 200));
        for (int y : {4, 7, 10}) p.drawLine(5, y, 10, y);
        break;
    case 33018:
        p.setPen(kInk);
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(1, 0, 13, 13);
        p.drawLine(7, 6, 7, 2);
        p.drawLine(7, 6, 11, 6);
        break;
    // General toolbar.
    case 57607: Printer(p, false); break;
    case 57606: Printer(p, true); break;
    case 57664:
        p.setPen(QColor(0, 0, 160));
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(1, 0, 13, 13);
        Label(p, "i", QColor(0, 0, 160), 10, QRect(1, 0, 14, 14));
        break;
    case 57667:
        p.setPen(QColor(0, 0, 160));
        p.setBrush(QColor(255, 255, 210));
        p.drawEllipse(1, 0, 13, 13);
        Label(p, "?", QColor(0, 0, 160), 10, QRect(1, 0, 14, 14));
        break;
    case 33038: Badge(p, "$", QColor(255, 255, 0), QColor(0, 110, 0), 9); break;
    case 57665:
        p.setPen(kInk);
        p.setBrush(QColor(150, 90, 30));
        p.drawRect(2, 1, 7, 12);
        Arrow(p, QPoint(8, 7), QPoint(14, 7), QColor(200, 0, 0));
        break;
    case 32911: Badge(p, "E24", QColor(255, 255, 255), QColor(0, 0, 160), 7); break;
    case 32916: Chip(p, QColor(20, 20, 20), "0805"); break;
    case 32919: Chip(p, QColor(200, 150, 80), "1206"); break;
    case 32948: Badge(p, "2Т3", QColor(255, 255, 255), kInk, 7); break;
    case 32963: Inductor(p); p.fillRect(11, 0, 4, 4, QColor(255, 0, 0)); break;
    case 32966: Capacitor(p, QColor(0, 160, 220)); Label(p, "TK", QColor(255, 255, 255), 6, QRect(2, 1, 12, 10)); break;
    case 32969: Badge(p, "0805", QColor(90, 90, 90), QColor(255, 255, 255), 6); break;
    case 32971: Badge(p, "1210", QColor(90, 90, 90), QColor(255, 255, 255), 6); break;
    case 32972: Badge(p, "1812", QColor(90, 90, 90), QColor(255, 255, 255), 6); break;
    case 32978:
    case 32977:
    case 32979:
    case 33036:
    case 33033: {
        // Ceramic filters: a blue block with three legs.
        p.setPen(kInk);
        p.setBrush(command == 32978 ? QColor(200, 40, 40) : QColor(40, 90, 200));
        p.drawRect(2, 1, 11, 8);
        p.setPen(kLead);
        for (int x : {4, 7, 10}) p.drawLine(x, 9, x, 14);
        break;
    }
    case 32981:
    case 32982:
        p.setPen(kInk);
        p.setBrush(QColor(230, 150, 0));
        p.drawRect(2, 1, 11, 8);
        p.setPen(kLead);
        for (int x : {4, 7, 10}) p.drawLine(x, 9, x, 14);
        break;
    case 172: Calculator(p, false); break;
    case 33012: Calculator(p, true); break;
    default:
        Badge(p, QString::number(command % 100), QColor(255, 255, 255), kInk);
        break;
    }
    return img;
}

}  // namespace mainpics
