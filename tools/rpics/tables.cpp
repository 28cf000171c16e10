// The colour table of the band screens and the code keypads of the resistor code and chip
// screens. The screens draw them at (10, 50) with SRCAND over a grey shading of the active
// column, so every cell that may be shaded is white; the grid is black, one pixel, on the cell
// boundaries the hit-tests use (cells of 72 x 19).
#include <QPainter>

#include "pictures.h"

namespace rpics {

namespace {

const QColor kInk(0, 0, 0);
const QColor kGrid(0, 0, 0);
const QColor kHint(90, 90, 90);
const QColor kDash(150, 150, 150);
const QString kDashText = QStringLiteral("\u2014");

constexpr int kCellW = 72;
constexpr int kCellH = 19;

void HLine(QPainter& p, int x0, int x1, int y) { p.fillRect(QRect(x0, y, x1 - x0 + 1, 1), kGrid); }
void VLine(QPainter& p, int x, int y0, int y1) { p.fillRect(QRect(x, y0, 1, y1 - y0 + 1), kGrid); }

// Text centred in the inside of a cell whose grid lines are at r's edges.
void Centred(QPainter& p, const QRect& r, const QString& text, const QFont& font, const QColor& colour = kInk) {
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r.adjusted(1, 1, 0, 0), Qt::AlignCenter | Qt::TextWordWrap, text);
}

void Left(QPainter& p, const QRect& r, int pad, const QString& text, const QFont& font, const QColor& colour = kInk) {
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r.adjusted(1 + pad, 1, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
}

// A cell value, or a grey dash where the colour has no meaning in that role.
void Value(QPainter& p, const QRect& r, const QString& text) {
    if (text.isEmpty())
        Centred(p, r, kDashText, Sans(12), kDash);
    else
        Centred(p, r, text, Sans(13));
}

// Tabl_Rez.bmp, 613 x 288, drawn at (10, 50). Columns (picture x): colour name 0..108,
// palette 108..180 (canvas 118..190), first, second and third digit 180..252, 252..324,
// 324..396, multiplier 396..468, tolerance 468..540, temperature coefficient 540..612.
// Rows: header 0..59 with the value columns' headings from 25 (canvas 75; the group heading
// above them is never shaded), twelve colour rows of 19 from 59 (canvas 109).
QImage ResistorTable(const CodeTables& t) {
    QImage img = WhiteImage(613, 288);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const int head = 59;
    const int groupBottom = 25;

    for (int i = 0; i < 12; ++i) p.fillRect(QRect(109, head + 1 + kCellH * i, kCellW - 1, kCellH - 1), t.bands[i].colour);

    HLine(p, 0, 612, 0);
    HLine(p, 180, 468, groupBottom);
    for (int i = 0; i <= 12; ++i) HLine(p, 0, 612, head + kCellH * i);
    VLine(p, 0, 0, 287);
    VLine(p, 108, head, 287);
    VLine(p, 180, 0, 287);
    for (int x : {252, 324, 396}) VLine(p, x, groupBottom, 287);
    for (int x : {468, 540, 612}) VLine(p, x, 0, 287);

    const QFont headFont = Sans(12, true);
    const QFont subFont = Sans(11, true);
    Centred(p, QRect(0, 0, 180, head), QStringLiteral("Цвет кольца"), headFont);
    Centred(p, QRect(180, 0, 288, groupBottom), QStringLiteral("Номинальное сопротивление"), headFont);
    Centred(p, QRect(180, groupBottom, 72, head - groupBottom), QStringLiteral("1-я цифра"), subFont);
    Centred(p, QRect(252, groupBottom, 72, head - groupBottom), QStringLiteral("2-я цифра"), subFont);
    Centred(p, QRect(324, groupBottom, 72, head - groupBottom), QStringLiteral("3-я цифра"), subFont);
    Centred(p, QRect(396, groupBottom, 72, head - groupBottom), QStringLiteral("Множи\u00ADтель"), subFont);
    Centred(p, QRect(468, 0, 72, head), QStringLiteral("Допуск"), headFont);
    Centred(p, QRect(540, 0, 72, head), QStringLiteral("ТКС,\nppm/\u00B0C"), headFont);

    for (int i = 0; i < 12; ++i) {
        const BandRow& b = t.bands[i];
        const int y = head + kCellH * i;
        Left(p, QRect(0, y, 108, kCellH), 5, b.name, Sans(12));
        // Digits: black is no first digit (a value has no leading zero); silver and gold are no digit.
        const int digit = i >= 2 ? i - 2 : -1;
        Value(p, QRect(180, y, 72, kCellH), digit >= 1 ? QString::number(digit) : QString());
        Value(p, QRect(252, y, 72, kCellH), digit >= 0 ? QString::number(digit) : QString());
        Value(p, QRect(324, y, 72, kCellH), digit >= 0 ? QString::number(digit) : QString());
        Value(p, QRect(396, y, 72, kCellH), ShortMultiplier(b.multiplier));
        Value(p, QRect(468, y, 72, kCellH), ShortTolerance(b.tolerance));
        Value(p, QRect(540, y, 72, kCellH), ShortTcr(b.tcr));
    }
    return img;
}

// A keypad: a header band of 34 pixels over columns of 72 x 19 cells. Returns the picture with
// its grid: column k from x 72k, cells from y 34.
QImage KeypadFrame(int columns, int rows, const QStringList& headings) {
    const int header = 34;
    QImage img = WhiteImage(kCellW * columns + 1, header + kCellH * rows + 1);
    QPainter p(&img);
    HLine(p, 0, kCellW * columns, 0);
    for (int r = 0; r <= rows; ++r) HLine(p, 0, kCellW * columns, header + kCellH * r);
    for (int c = 0; c <= columns; ++c) VLine(p, kCellW * c, 0, header + kCellH * rows);
    for (int c = 0; c < columns && c < headings.size(); ++c)
        Centred(p, QRect(kCellW * c, 0, kCellW, header), headings[c], Sans(12, true));
    return img;
}

QRect KeyCell(int column, int row, int top = 34) { return QRect(kCellW * column, top + kCellH * row, kCellW, kCellH); }

// A symbol with a short note beside it (a letter and its unit, tolerance or factor).
void NotedSymbol(QPainter& p, const QRect& cell, const QString& symbol, const QString& note) {
    p.setFont(Sans(13, true));
    p.setPen(kInk);
    p.drawText(QRect(cell.x() + 1, cell.y() + 1, 23, cell.height() - 1), Qt::AlignCenter, symbol);
    p.setFont(Sans(11));
    p.setPen(kHint);
    p.drawText(QRect(cell.x() + 25, cell.y() + 1, cell.width() - 26, cell.height() - 1), Qt::AlignLeft | Qt::AlignVCenter,
               note);
}

void Digit(QPainter& p, const QRect& cell, const QString& symbol) { Centred(p, cell, symbol, Sans(13, true)); }

// The unit that a letter of the resistor code stands for: the letter is the decimal point.
QString CodeLetterUnit(const QString& letter) {
    if (letter == QLatin1String("R") || letter == QLatin1String("E")) return QStringLiteral("Ом");
    if (letter == QLatin1String("K")) return QStringLiteral("кОм");
    if (letter == QLatin1String("M")) return QStringLiteral("МОм");
    if (letter == QLatin1String("G") || letter == QStringLiteral("Г")) return QStringLiteral("ГОм");
    if (letter == QLatin1String("T")) return QStringLiteral("ТОм");
    return QString();
}

// Tabl_Rez_X.gif, 361 x 358: five columns (characters 1 to 3, an unused column, the tolerance
// letter), 17 cells from y 34 (canvas 84): digits 0 to 9, then the letters R E K M G Г T;
// the tolerance column holds 15 letters and two empty cells.
QImage CodeKeypad(const CodeTables& t) {
    QImage img = KeypadFrame(5, 17, {QStringLiteral("1-й знак"), QStringLiteral("2-й знак"), QStringLiteral("3-й знак"),
                                     QString(), QStringLiteral("Допуск")});
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < t.codeSymbols.size(); ++i) {
            const QString& s = t.codeSymbols[i];
            if (i < 10)
                Digit(p, KeyCell(c, i), s);
            else
                NotedSymbol(p, KeyCell(c, i), s, CodeLetterUnit(s));
        }
    for (int i = 0; i < static_cast<int>(t.toleranceLetters.size()); ++i)
        NotedSymbol(p, KeyCell(4, i), t.toleranceLetters[i].letter, ShortTolerance(t.toleranceLetters[i].text));
    return img;
}

// Tabl_Chip.gif and Tabl_Chip_B.gif, 289 x 225: four columns of ten digits from y 34. On the
// Philips keypad the first cell of the first column is "R" (the four-character code's mark of
// a value below one ohm; the three-character screen blanks that cell).
QImage ChipKeypad(bool philips) {
    QImage img = KeypadFrame(4, 10, {QStringLiteral("1-й знак"), QStringLiteral("2-й знак"), QStringLiteral("3-й знак"),
                                     QStringLiteral("4-й знак")});
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i < 10; ++i)
            Digit(p, KeyCell(c, i), philips && c == 0 && i == 0 ? QStringLiteral("R") : QString::number(i));
    return img;
}

// DOP_CHIP_B.gif, 73 x 191, copied over the third keypad column at canvas (154, 84): ten cells,
// the eight multiplier letters of the in-house code with their factors, two empty cells.
QImage InHouseLetters(const CodeTables& t) {
    QImage img = WhiteImage(kCellW + 1, kCellH * 10 + 1);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (int r = 0; r <= 10; ++r) HLine(p, 0, kCellW, kCellH * r);
    VLine(p, 0, 0, kCellH * 10);
    VLine(p, kCellW, 0, kCellH * 10);
    for (int i = 0; i < static_cast<int>(t.inHouseLetters.size()); ++i)
        NotedSymbol(p, KeyCell(0, i, 0), t.inHouseLetters[i].letter,
                    QStringLiteral("\u00D7") + ShortMultiplier(t.inHouseLetters[i].multiplier));
    return img;
}

}  // namespace

std::vector<Output> TablePictures(const CodeTables& tables) {
    const QList<QRgb> keep = {qRgb(255, 255, 255), qRgb(0, 0, 0)};
    std::vector<Output> out;
    out.push_back({"Graf", "Tabl_Rez.bmp", ResistorTable(tables), {}});
    out.push_back({"Graf", "Tabl_Rez_X.gif", CodeKeypad(tables), keep});
    out.push_back({"Graf", "Tabl_Chip.gif", ChipKeypad(true), keep});
    out.push_back({"Graf", "Tabl_Chip_B.gif", ChipKeypad(false), keep});
    out.push_back({"Graf", "DOP_CHIP_B.gif", InHouseLetters(tables), keep});
    return out;
}

}  // namespace rpics
