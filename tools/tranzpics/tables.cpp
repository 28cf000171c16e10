// The list tables of the transistor screens and the palette tables of the dot and SOD-80 screens.
// The screens draw them with SRCAND over a grey shading of the active column, so every cell that
// may be shaded is white; the grid is black, one pixel, on the boundaries the hit-tests use:
// columns of 72 pixels, a head of 34 pixels (59 on the SOD-80 table) and rows of 19 pixels.
// Every text of a row is the decoder's own answer for that row (CCodeTables).
#include <QPainter>
#include <functional>

#include "marking/codetables.h"
#include "pictures.h"

namespace tranzpics {

namespace {

constexpr int kCellW = 72;
constexpr int kCellH = 19;
constexpr int kHead = 34;
const QColor kGrid(0, 0, 0);
const QColor kInk(0, 0, 0);
const QColor kDash(150, 150, 150);

void HLine(QPainter& p, int x0, int x1, int y) { p.fillRect(QRect(x0, y, x1 - x0 + 1, 1), kGrid); }
void VLine(QPainter& p, int x, int y0, int y1) { p.fillRect(QRect(x, y0, 1, y1 - y0 + 1), kGrid); }

void Centred(QPainter& p, const QRect& r, const QString& text, const QFont& font, const QColor& c = kInk) {
    p.setFont(font);
    p.setPen(c);
    p.drawText(r.adjusted(1, 1, 0, 0), Qt::AlignCenter | Qt::TextWordWrap, text);
}

// A cell's text, or a grey dash where the row decodes to nothing ("-").
void Value(QPainter& p, const QRect& r, const QString& text, int px = 12) {
    if (text.isEmpty() || text == QLatin1String("-"))
        Centred(p, r, QStringLiteral("\u2014"), Sans(11), kDash);
    else
        Centred(p, r, text, Sans(px, true));
}

using CellText = std::function<QString(int column, int row)>;

// A list table: `heads.size()` columns of 72 pixels and `rows` rows under a head of 34 pixels.
QImage ListTable(const QStringList& heads, int rows, const CellText& text, int px = 12) {
    const int cols = static_cast<int>(heads.size());
    QImage img = WhiteImage(kCellW * cols + 1, kHead + kCellH * rows + 1);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const int right = kCellW * cols, bottom = kHead + kCellH * rows;
    HLine(p, 0, right, 0);
    for (int r = 0; r <= rows; ++r) HLine(p, 0, right, kHead + kCellH * r);
    for (int c = 0; c <= cols; ++c) VLine(p, kCellW * c, 0, bottom);
    for (int c = 0; c < cols; ++c) {
        Centred(p, QRect(kCellW * c, 0, kCellW, kHead), heads[c], Sans(12, true));
        for (int r = 0; r < rows; ++r) Value(p, QRect(kCellW * c, kHead + kCellH * r, kCellW, kCellH), text(c, r), px);
    }
    return img;
}

// Names of the palette colours, by appearance.
const QStringList kTranz2Names = {"красный",  "жёлтый",     "зелёный", "голубой", "синий",
                                  "белый",    "бордовый",   "серебристый", "оранжевый", "бежевый",
                                  "серый",    "тёмно-красный", "коричневый"};
const QRgb kTranz2[13] = {qRgb(236, 0, 0),   qRgb(255, 255, 0),   qRgb(0, 128, 0),    qRgb(0, 128, 255),
                          qRgb(0, 0, 255),   qRgb(255, 255, 255), qRgb(128, 0, 0),    qRgb(238, 238, 238),
                          qRgb(255, 128, 64), qRgb(244, 183, 94), qRgb(192, 192, 192), qRgb(164, 0, 0),
                          qRgb(219, 133, 78)};
const QStringList kTranz4Names = {"бордовый", "красный", "кремовый", "синий",  "серый",     "жёлтый",  "зелёный",
                                  "розовый",  "белый",   "голубой",  "оранжевый", "сине-зелёный", "оливковый",
                                  "бирюзовый"};
const QRgb kTranz4[14] = {qRgb(128, 0, 0),     qRgb(255, 0, 0),     qRgb(255, 255, 196), qRgb(0, 0, 255),
                          qRgb(192, 192, 192), qRgb(255, 255, 0),   qRgb(0, 255, 0),     qRgb(255, 128, 255),
                          qRgb(255, 255, 255), qRgb(0, 128, 255),   qRgb(255, 128, 64),  qRgb(0, 128, 128),
                          qRgb(100, 132, 15),  qRgb(0, 255, 255)};
const QStringList kSodNames = {"чёрный", "красный", "жёлтый", "зелёный", "серый", "белый"};
const QRgb kSod[6] = {qRgb(0, 0, 0),   qRgb(255, 0, 0),     qRgb(255, 255, 0),
                      qRgb(0, 255, 0), qRgb(192, 192, 192), qRgb(255, 255, 255)};

// A dot table (drawn at (10, 50)): colour names 0..108, the palette column 108..180 (canvas
// 118..190, rows from canvas y 84) and one 72-pixel column per mark from 180.
QImage DotTable(const QStringList& names, const QRgb* colours, const QStringList& heads, const CellText& text) {
    const int rows = static_cast<int>(names.size());
    const int cols = static_cast<int>(heads.size());
    const int right = 180 + kCellW * cols, bottom = kHead + kCellH * rows;
    QImage img = WhiteImage(right + 1, bottom + 1);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (int r = 0; r < rows; ++r) p.fillRect(QRect(109, kHead + 1 + kCellH * r, kCellW - 1, kCellH - 1), QColor(colours[r]));
    HLine(p, 0, right, 0);
    for (int r = 0; r <= rows; ++r) HLine(p, 0, right, kHead + kCellH * r);
    VLine(p, 0, 0, bottom);
    VLine(p, 108, kHead, bottom);
    for (int c = 0; c <= cols; ++c) VLine(p, 180 + kCellW * c, 0, bottom);
    Centred(p, QRect(0, 0, 180, kHead), QStringLiteral("Цвет метки"), Sans(12, true));
    for (int r = 0; r < rows; ++r) {
        p.setFont(Sans(12));
        p.setPen(kInk);
        p.drawText(QRect(5, kHead + kCellH * r + 1, 103, kCellH), Qt::AlignLeft | Qt::AlignVCenter, names[r]);
    }
    for (int c = 0; c < cols; ++c) {
        Centred(p, QRect(180 + kCellW * c, 0, kCellW, kHead), heads[c], Sans(11, true));
        for (int r = 0; r < rows; ++r) Value(p, QRect(180 + kCellW * c, kHead + kCellH * r, kCellW, kCellH), text(c, r), 11);
    }
    return img;
}

// SOD_80_1.bmp (drawn at (10, 50)): head 0..59, colour names 0..108, the palette column
// 108..180 (canvas 118..190, six rows from canvas y 109, its head cell canvas 50..109) and the
// type lists 180..612.
QImage Sod80Table(const ralvik::CCodeTables& codes) {
    const int head = 59, right = 612, bottom = head + kCellH * 6;
    QImage img = WhiteImage(right + 1, bottom + 1);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (int r = 0; r < 6; ++r) p.fillRect(QRect(109, head + 1 + kCellH * r, kCellW - 1, kCellH - 1), QColor(kSod[r]));
    HLine(p, 0, right, 0);
    for (int r = 0; r <= 6; ++r) HLine(p, 0, right, head + kCellH * r);
    VLine(p, 0, 0, bottom);
    // The palette column has a head cell of its own: the screen shades it while the band is picked.
    VLine(p, 108, 0, bottom);
    VLine(p, 180, 0, bottom);
    VLine(p, right, 0, bottom);
    Centred(p, QRect(0, 0, 108, head), QStringLiteral("Цвет"), Sans(13, true));
    Centred(p, QRect(108, 0, 72, head), QStringLiteral("Полоса\nу катода"), Sans(12, true));
    Centred(p, QRect(180, 0, right - 180, head), QStringLiteral("Типы диодов"), Sans(13, true));
    for (int r = 0; r < 6; ++r) {
        p.setFont(Sans(12));
        p.setPen(kInk);
        p.drawText(QRect(5, head + kCellH * r + 1, 103, kCellH), Qt::AlignLeft | Qt::AlignVCenter, kSodNames[r]);
        p.setFont(Sans(12, true));
        p.drawText(QRect(186, head + kCellH * r + 1, right - 190, kCellH), Qt::AlignLeft | Qt::AlignVCenter,
                   Q(codes.Sod80TypeNames(r)));
    }
    return img;
}

QList<QRgb> Keep(const QRgb* colours, int n) {
    QList<QRgb> keep{qRgb(255, 255, 255), qRgb(0, 0, 0)};
    for (int i = 0; i < n; ++i) keep << colours[i];
    return keep;
}

}  // namespace

std::vector<Output> TablePictures() {
    const ralvik::CCodeTables codes;
    std::vector<Output> out;
    const QList<QRgb> plain{qRgb(255, 255, 255), qRgb(0, 0, 0)};

    out.push_back({"Graf", "Tabl_Tranz_3X.gif",
                   ListTable({QStringLiteral("Группа")}, 15, [&](int, int r) { return Q(codes.GroupLetter15(r)); }),
                   plain});
    out.push_back({"Graf", "Tabl_Tranz_81.gif",
                   ListTable({QStringLiteral("Тип"), QStringLiteral("Группа"), QStringLiteral("Месяц"),
                              QStringLiteral("Год")},
                             15,
                             [&](int c, int r) -> QString {
                                 switch (c) {
                                 case 0:
                                     return codes.Series81xTypeName(r) == "-"
                                                ? QString()
                                                : Q(codes.Series81xTypeNumber(r)) + QStringLiteral(" \u2192 ") +
                                                      Q(codes.Series81xTypeName(r));
                                 case 1: return Q(codes.GroupLetter11(r));
                                 case 2:
                                     return codes.MonthName(r) == "-" ? QString()
                                                                      : Q(codes.MonthCode(r)) + " " + Q(codes.MonthName(r)).left(3).toLower();
                                 default:
                                     return codes.YearText(r) == "-" ? QString()
                                                                     : Q(codes.YearLetter(r)) + " " + Q(codes.YearText(r));
                                 }
                             },
                             11),
                   plain});
    out.push_back({"Graf", "Tabl_Tranz_G.gif",
                   ListTable({QStringLiteral("Тип"), QStringLiteral("Группа")}, 11,
                             [&](int c, int r) {
                                 return Q(c == 0 ? codes.HorizontalTypeName(r) : codes.GroupLetter11(r));
                             }),
                   plain});
    out.push_back({"Graf", "Tabl_Tranz_V.gif",
                   ListTable({QStringLiteral("Тип"), QStringLiteral("Группа")}, 11,
                             [&](int c, int r) { return Q(c == 0 ? codes.VerticalTypeName(r) : codes.GroupLetter11(r)); }),
                   plain});

    // The code marking: the symbol column shows each symbol before its type.
    QImage code = ListTable({QStringLiteral("Символ,\nтип"), QStringLiteral("Группа"), QStringLiteral("Месяц"),
                             QStringLiteral("Год")},
                            18,
                            [&](int c, int r) -> QString {
                                switch (c) {
                                case 0: return QString();  // drawn below
                                case 1: return Q(codes.GroupLetter11(r));
                                case 2:
                                    return codes.MonthName(r) == "-" ? QString()
                                                                     : Q(codes.MonthCode(r)) + " " + Q(codes.MonthName(r)).left(3).toLower();
                                default:
                                    return codes.YearText(r) == "-" ? QString()
                                                                    : Q(codes.YearLetter(r)) + " " + Q(codes.YearText(r));
                                }
                            },
                            11);
    {
        QPainter p(&code);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        for (int r = 0; r < 18; ++r) {
            const QRect cell(1, kHead + kCellH * r + 1, kCellW - 1, kCellH - 1);
            p.fillRect(cell, Qt::white);
            CodeSymbol(p, r, QRectF(cell.left() + 2, cell.top() + 1, 16, 16), Qt::black);
            p.setFont(Sans(11, true));
            p.setPen(kInk);
            p.drawText(QRect(cell.left() + 20, cell.top(), cell.width() - 20, cell.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, Q(codes.CodeTypeName(r)));
        }
    }
    out.push_back({"Graf", "Tabl_Tranz_X.gif", code, plain});

    out.push_back({"Graf", "Tabl_Tranz_2.bmp",
                   DotTable(kTranz2Names, kTranz2, {QStringLiteral("Тип\n(сбоку)"), QStringLiteral("Группа\n(сверху)")},
                            [&](int c, int r) { return Q(c == 0 ? codes.Tranz2TypeName(r) : codes.GroupLetter11(r)); }),
                   Keep(kTranz2, 13)});
    out.push_back({"Graf", "Tabl_Tranz_4.bmp",
                   DotTable(kTranz4Names, kTranz4,
                            {QStringLiteral("Тип"), QStringLiteral("Группа"), QStringLiteral("Месяц"), QStringLiteral("Год")},
                            [&](int c, int r) {
                                switch (c) {
                                case 0: return Q(codes.Tranz4TypeName(r));
                                case 1: return Q(codes.Tranz4GroupLetter(r));
                                case 2: return Q(codes.Tranz4MonthName(r));
                                default: return Q(codes.Tranz4YearText(r));
                                }
                            }),
                   Keep(kTranz4, 14)});
    out.push_back({"Graf", "SOD_80_1.bmp", Sod80Table(codes), Keep(kSod, 6)});
    return out;
}

}  // namespace tranzpics
