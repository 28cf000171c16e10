#include "pictures.h"

#include "canvas.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace capcodepics {
namespace {

using toolkit::Sans;
using toolkit::WhiteImage;

constexpr int kCellW = 72;
constexpr int kCellH = 19;
constexpr int kHeader = 34;

const QColor kInk(0, 0, 0);
const QColor kNote(90, 90, 90);
// A key without a character: grey, so the user sees before clicking that the key is refused.
const QColor kNoKey(224, 224, 224);

void HLine(QPainter& p, int x0, int x1, int y) { p.fillRect(QRect(x0, y, x1 - x0 + 1, 1), kInk); }
void VLine(QPainter& p, int x, int y0, int y1) { p.fillRect(QRect(x, y0, 1, y1 - y0 + 1), kInk); }

QRect Key(int column, int row) { return QRect(kCellW * column, kHeader + kCellH * row, kCellW, kCellH); }
QRect Inside(const QRect& cell) { return QRect(cell.x() + 1, cell.y() + 1, cell.width() - 1, cell.height() - 1); }

void Heading(QPainter& p, const QRect& r, const QString& text) {
    p.setFont(Sans(12, true));
    p.setPen(kInk);
    p.drawText(Inside(r), Qt::AlignCenter | Qt::TextWordWrap, text);
}

void Digit(QPainter& p, const QRect& cell, const QString& symbol) {
    p.setFont(Sans(13, true));
    p.setPen(kInk);
    p.drawText(Inside(cell), Qt::AlignCenter, symbol);
}

// A key symbol with what it stands for beside it in small grey type.
void Noted(QPainter& p, const QRect& cell, const QString& symbol, const QString& note) {
    p.setFont(Sans(13, true));
    p.setPen(kInk);
    p.drawText(QRect(cell.x() + 1, cell.y() + 1, 22, cell.height() - 1), Qt::AlignCenter, symbol);
    p.setFont(Sans(11));
    p.setPen(kNote);
    p.drawText(QRect(cell.x() + 23, cell.y() + 1, cell.width() - 24, cell.height() - 1), Qt::AlignLeft | Qt::AlignVCenter,
               note);
}

void NoKey(QPainter& p, const QRect& cell) { p.fillRect(Inside(cell), kNoKey); }

// The grid of a keypad: columns of ten keys under a header band; a header spans the columns
// from..to of each entry of spans.
struct Span {
    int from;
    int to;
    QString heading;
};
QImage Keypad(int columns, const std::vector<Span>& spans) {
    QImage img = WhiteImage(kCellW * columns + 1, kHeader + kCellH * 10 + 1);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const int right = kCellW * columns;
    const int bottom = kHeader + kCellH * 10;
    HLine(p, 0, right, 0);
    for (int r = 0; r <= 10; ++r) HLine(p, 0, right, kHeader + kCellH * r);
    for (int c = 0; c <= columns; ++c) VLine(p, kCellW * c, kHeader, bottom);
    for (const Span& s : spans) {
        VLine(p, kCellW * s.from, 0, kHeader);
        VLine(p, kCellW * (s.to + 1), 0, kHeader);
        Heading(p, QRect(kCellW * s.from, 0, kCellW * (s.to - s.from + 1), kHeader), s.heading);
    }
    return img;
}

// Tabl_KondCode3.gif: first digit, second digit, multiplier digit (row 9 multiplies by 0.1).
QImage CapCodeKeypad() {
    QImage img = Keypad(3, {{0, 0, QStringLiteral("1-я цифра")},
                            {1, 1, QStringLiteral("2-я цифра")},
                            {2, 2, QStringLiteral("Множи\u00ADтель")}});
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    static const char* const kFactor[10] = {"1", "10", "100", "1 к", "10 к", "100 к", "1 М", "10 М", "100 М", "0.1"};
    for (int r = 0; r < 10; ++r) {
        Digit(p, Key(0, r), QString::number(r));
        Digit(p, Key(1, r), QString::number(r));
        Noted(p, Key(2, r), QString::number(r), QStringLiteral("\u00D7") + QString::fromUtf8(kFactor[r]));
    }
    return img;
}

// The multiplier digits of the SMD codes: 10^5, 10^6 and 10^7 pF, noted in the units a user
// reads off the significand (A5 is 1.0 x 100 nF).
void SmdMultiplierColumn(QPainter& p, int column) {
    static const char* const kFactor[3] = {"\u00D7100 нФ", "\u00D71 мкФ", "\u00D710 мкФ"};
    for (int r = 0; r < 10; ++r) {
        if (r < 3)
            Noted(p, Key(column, r), QString::number(5 + r), QString::fromUtf8(kFactor[r]));
        else
            NoKey(p, Key(column, r));
    }
}

struct Lettered {
    const char* letter;
    const char* note;
};

void LetterColumn(QPainter& p, int column, const std::vector<Lettered>& rows) {
    for (int r = 0; r < 10; ++r) {
        if (r < static_cast<int>(rows.size()) && rows[r].letter[0])
            Noted(p, Key(column, r), QString::fromUtf8(rows[r].letter), QString::fromUtf8(rows[r].note));
        else
            NoKey(p, Key(column, r));
    }
}

// Tabl_Chip_SMD.gif: voltage letter, value letter, multiplier digit of the two- and
// three-character codes (the two-character code starts at the value letter).
QImage SmdKeypad3() {
    QImage img = Keypad(3, {{0, 0, QStringLiteral("Напря\u00ADжение")},
                            {1, 1, QStringLiteral("Значе\u00ADние")},
                            {2, 2, QStringLiteral("Множи\u00ADтель")}});
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    LetterColumn(p, 0, {{"A", "10 В"}, {"C", "16 В"}, {"D", "20 В"}, {"E", "25 В"}, {"G", "4 В"}, {"J", "6.3/7 В"},
                        {"V", "35 В"}});
    LetterColumn(p, 1, {{"A", "1.0"}, {"", ""}, {"", ""}, {"E", "1.5"}, {"", ""}, {"J", "2.2"}, {"", ""}, {"N", "3.3"},
                        {"S", "4.7"}, {"W", "6.8"}});
    SmdMultiplierColumn(p, 2);
    return img;
}

// Tabl_Chip_SMD_4.gif: voltage letter, two digits of the value in pF under one header (the tens
// digit is never 0), multiplier digit.
QImage SmdKeypad4() {
    QImage img = Keypad(4, {{0, 0, QStringLiteral("Напря\u00ADжение")},
                            {1, 2, QStringLiteral("Значение\n(две цифры)")},
                            {3, 3, QStringLiteral("Множи\u00ADтель")}});
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    LetterColumn(p, 0, {{"e", "2.5 В"}, {"G", "4 В"}, {"J", "6.3 В"}, {"A", "10 В"}, {"C", "16 В"}, {"D", "20 В"},
                        {"E", "25 В"}, {"V", "35 В"}, {"H", "50 В"}});
    for (int r = 0; r < 10; ++r) {
        if (r == 0)
            NoKey(p, Key(1, r));
        else
            Digit(p, Key(1, r), QString::number(r));
        Digit(p, Key(2, r), QString::number(r));
    }
    SmdMultiplierColumn(p, 3);
    return img;
}

// A tinned wire lead, drawn as a round wire seen from the side.
void Lead(QPainter& p, double x, double y0, double y1, double width) {
    QLinearGradient g(x - width / 2, 0, x + width / 2, 0);
    g.setColorAt(0.0, QColor(120, 120, 120));
    g.setColorAt(0.35, QColor(236, 236, 236));
    g.setColorAt(1.0, QColor(110, 110, 110));
    p.fillRect(QRectF(x - width / 2, y0, width, y1 - y0), g);
}

// The epoxy-dipped ceramic capacitor: a rounded drop of lacquer over the plate, two leads.
QPainterPath DippedOutline(const QRectF& r) {
    QPainterPath path;
    const double w = r.width(), h = r.height();
    path.moveTo(r.left() + w * 0.5, r.top());
    path.cubicTo(r.left() + w * 0.92, r.top(), r.right(), r.top() + h * 0.12, r.right(), r.top() + h * 0.45);
    path.cubicTo(r.right(), r.top() + h * 0.8, r.left() + w * 0.8, r.bottom(), r.left() + w * 0.5, r.bottom());
    path.cubicTo(r.left() + w * 0.2, r.bottom(), r.left(), r.top() + h * 0.8, r.left(), r.top() + h * 0.45);
    path.cubicTo(r.left(), r.top() + h * 0.12, r.left() + w * 0.08, r.top(), r.left() + w * 0.5, r.top());
    return path;
}

void DippedBody(QPainter& p, const QRectF& r, const QColor& lacquer) {
    const QPainterPath path = DippedOutline(r);
    QRadialGradient g(r.left() + r.width() * 0.38, r.top() + r.height() * 0.3, r.width() * 0.75);
    g.setColorAt(0.0, lacquer.lighter(112));
    g.setColorAt(0.6, lacquer);
    g.setColorAt(1.0, lacquer.darker(150));
    p.fillPath(path, g);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(lacquer.darker(230), 1));
    p.drawPath(path);
}

const QColor kDipYellow(238, 196, 84);

// kond_code_30.gif, 66 x 110, drawn at (10, 300): the code field (picture x 10..54, y 10..34)
// lies in the light middle of the drop, where black digits read well.
QImage CapCodeBody() {
    QImage img = WhiteImage(66, 110);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    Lead(p, 18.5, 40, 110, 3);
    Lead(p, 46.5, 40, 110, 3);
    DippedBody(p, QRectF(1.5, 1.5, 62, 50), kDipYellow);
    return img;
}

// A small dipped capacitor and a disc capacitor with their codes, for the variant grid.
QImage CapCodeStrip() {
    QImage img = WhiteImage(130, 72);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // Disc ceramic, left.
    Lead(p, 31, 36, 70, 2);
    Lead(p, 45, 36, 70, 2);
    {
        QRadialGradient g(32, 16, 30);
        g.setColorAt(0.0, QColor(236, 150, 82));
        g.setColorAt(1.0, QColor(176, 92, 40));
        p.setBrush(g);
        p.setPen(QPen(QColor(110, 56, 24), 1));
        p.drawEllipse(QRectF(17.5, 5.5, 42, 38));
    }
    p.setFont(Sans(12, true));
    p.setPen(kInk);
    p.drawText(QRectF(17, 5, 43, 38), Qt::AlignCenter, QStringLiteral("104"));
    // Dipped ceramic, right.
    Lead(p, 85, 34, 70, 2);
    Lead(p, 101, 34, 70, 2);
    DippedBody(p, QRectF(73.5, 6.5, 40, 34), kDipYellow);
    p.setPen(kInk);
    p.drawText(QRectF(73, 6, 41, 34), Qt::AlignCenter, QStringLiteral("473"));
    return img;
}

// Tin terminals of a chip seen from above.
void Terminal(QPainter& p, const QRectF& r) {
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0.0, QColor(150, 150, 150));
    g.setColorAt(0.2, QColor(238, 238, 238));
    g.setColorAt(0.5, QColor(206, 206, 206));
    g.setColorAt(1.0, QColor(128, 128, 128));
    QPainterPath path;
    path.addRoundedRect(r, 2.5, 2.5);
    p.fillPath(path, g);
    p.setPen(QPen(QColor(96, 96, 96), 1));
    p.drawPath(path);
}

const QColor kCeramic(70, 56, 46);   // the dark brown top of a marked ceramic chip
const QColor kTantalum(28, 28, 30);  // black moulded case

// SMD_2_1.gif, 100 x 50, at (10, 340): a ceramic chip; its top takes the two characters at
// picture x 32..65, y 13..37.
QImage CeramicChip() {
    QImage img = WhiteImage(100, 50);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    Terminal(p, QRectF(0.5, 4.5, 22, 41));
    Terminal(p, QRectF(77.5, 4.5, 22, 41));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(17, 6, 66, 39), kCeramic.darker(140));
    p.fillRect(QRect(18, 7, 64, 37), kCeramic);
    p.fillRect(QRect(18, 7, 64, 1), kCeramic.lighter(150));
    return img;
}

// SMD_3_1.gif, 140 x 50, at (10, 340): a moulded tantalum chip with the anode bar at its left
// end; its top takes three or four characters at picture x 33..104, y 13..37.
QImage TantalumChip() {
    QImage img = WhiteImage(140, 50);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    Terminal(p, QRectF(0.5, 13.5, 16, 23));
    Terminal(p, QRectF(123.5, 13.5, 16, 23));
    QPainterPath body;
    body.addRoundedRect(QRectF(10.5, 2.5, 119, 45), 4, 4);
    p.fillPath(body, kTantalum);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.drawPath(body);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(12, 4, 116, 1), QColor(70, 70, 74));
    // The anode (+) bar.
    p.fillRect(QRect(16, 5, 8, 40), QColor(168, 168, 168));
    return img;
}

// A chip of the variant grid with a sample code on it.
QImage ChipStrip(bool tantalum, const QString& code) {
    QImage img = WhiteImage(130, 72);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const QRectF box = tantalum ? QRectF(22.5, 14.5, 85, 42) : QRectF(30.5, 16.5, 69, 38);
    if (tantalum) {
        Terminal(p, QRectF(box.left() - 8, box.top() + 11, 14, 20));
        Terminal(p, QRectF(box.right() - 6, box.top() + 11, 14, 20));
        QPainterPath body;
        body.addRoundedRect(box, 4, 4);
        p.fillPath(body, kTantalum);
        p.fillRect(QRectF(box.left() + 5, box.top() + 3, 6, box.height() - 6), QColor(168, 168, 168));
    } else {
        Terminal(p, QRectF(box.left() - 6, box.top() - 2, 16, box.height() + 4));
        Terminal(p, QRectF(box.right() - 10, box.top() - 2, 16, box.height() + 4));
        p.fillRect(QRectF(box.left() + 8, box.top(), box.width() - 16, box.height()), kCeramic);
    }
    p.setFont(Sans(17, true));
    p.setPen(QColor(255, 255, 255));
    p.drawText(box.adjusted(tantalum ? 10 : 0, 0, 0, 0), Qt::AlignCenter, code);
    return img;
}

}  // namespace

std::vector<Output> AllPictures() {
    const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);
    const QList<QRgb> keypad = {white, black, kNoKey.rgb()};
    std::vector<Output> out;
    out.push_back({QStringLiteral("Tabl_KondCode3.gif"), CapCodeKeypad(), keypad});
    out.push_back({QStringLiteral("kond_code_30.gif"), CapCodeBody(), {white, kDipYellow.rgb()}});
    out.push_back({QStringLiteral("Vid_Kond_CODE_3.gif"), CapCodeStrip(), {white, kDipYellow.rgb()}});
    out.push_back({QStringLiteral("Tabl_Chip_SMD.gif"), SmdKeypad3(), keypad});
    out.push_back({QStringLiteral("Tabl_Chip_SMD_4.gif"), SmdKeypad4(), keypad});
    out.push_back({QStringLiteral("SMD_2_1.gif"), CeramicChip(), {white, kCeramic.rgb()}});
    out.push_back({QStringLiteral("SMD_3_1.gif"), TantalumChip(), {white, kTantalum.rgb()}});
    out.push_back({QStringLiteral("Vid_SMD_2.gif"), ChipStrip(false, QStringLiteral("A6")), {white}});
    out.push_back({QStringLiteral("Vid_SMD_3.gif"), ChipStrip(true, QStringLiteral("AA6")), {white}});
    out.push_back({QStringLiteral("Vid_SMD_4.gif"), ChipStrip(true, QStringLiteral("A106")), {white}});
    return out;
}

}  // namespace capcodepics
