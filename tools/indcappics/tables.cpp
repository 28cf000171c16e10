// The colour tables of the inductor and capacitor screens, drawn at (10, 50) with SRCAND over
// the grey shading of the column being entered, so every cell that may be shaded is white.
// Columns (picture x): colour name 0..108, palette 108..180 (canvas 118..190, cells of 72 x 19
// from picture y 59 = canvas 109), then one 72-pixel column per mark role from 180. The value
// columns have a group heading over picture rows 0..25 that is never shaded (their shading
// starts at canvas y 75); the other columns' headings reach up to row 0 (canvas 50).
// The cell texts come from the program's own code tables.
#include <QPainter>

#include "indcap.h"
#include "marking/codetables.h"

namespace indcap {

namespace {

constexpr int kCellW = 72;
constexpr int kCellH = 19;
constexpr int kHead = 59;
constexpr int kGroupBottom = 25;
constexpr int kRowsBottom = kHead + 12 * kCellH;  // 287
const QColor kInk(0, 0, 0);
const QColor kDash(150, 150, 150);

struct Column {
    QString heading;
    bool grouped;                 // under the group heading (value columns)
    std::vector<QString> cells;   // 12, "" for a colour that has no meaning here
};

QString Q(const std::string& s) { return QString::fromStdString(s); }

// "(+/-10%)" -> "±10%", "(+/-20% *); ..." -> "±20%*", "(NPO)" -> "NPO", "-" -> "".
QString Short(const std::string& text) {
    if (text == "-" || text.empty()) return QString();
    QString s = Q(text);
    const int semicolon = s.indexOf(QLatin1Char(';'));
    if (semicolon >= 0) s.truncate(semicolon);
    s.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    s.replace(QLatin1String("+/-"), QStringLiteral("\u00B1"));
    s.replace(QLatin1String("..."), QStringLiteral("\u2026"));
    s.replace(QLatin1String("% *"), QLatin1String("%*"));
    s.replace(QLatin1String(" пФ"), QStringLiteral("\u00A0пФ"));
    s.replace(QStringLiteral("\u00B1 "), QStringLiteral("\u00B1"));
    s = s.trimmed();
    if (s.endsWith(QLatin1Char(','))) s.chop(1);
    if (s.startsWith(QLatin1Char('-'))) s.replace(0, 1, QStringLiteral("\u2212"));
    return s;
}

QString Multiplier(double m) {
    if (m <= 0) return QString();
    struct Step {
        double scale;
        const char* unit;
    };
    static const Step steps[] = {{1e9, "\u0413"}, {1e6, "\u041C"}, {1e3, "\u043A"}};
    for (const Step& s : steps)
        if (m >= s.scale) return QString::number(m / s.scale, 'g', 6) + QLatin1Char(' ') + QString::fromUtf8(s.unit);
    return QString::number(m, 'g', 6);
}

void HLine(QPainter& p, int x0, int x1, int y) { p.fillRect(QRect(x0, y, x1 - x0 + 1, 1), kInk); }
void VLine(QPainter& p, int x, int y0, int y1) { p.fillRect(QRect(x, y0, 1, y1 - y0 + 1), kInk); }

void Centred(QPainter& p, const QRect& r, const QString& text, const QFont& font, const QColor& colour = kInk) {
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r.adjusted(1, 1, 0, 0), Qt::AlignCenter | Qt::TextWordWrap, text);
}

// A value cell: the text, shrunk until it fits, or a grey dash.
void Value(QPainter& p, const QRect& r, const QString& text) {
    if (text.isEmpty()) {
        Centred(p, r, QStringLiteral("\u2014"), Sans(12), kDash);
        return;
    }
    int size = 13;
    while (size > 9 && QFontMetrics(Sans(size)).horizontalAdvance(text) > r.width() - 4) --size;
    Centred(p, r, text, Sans(size));
}

QImage Table(const QString& group, const std::vector<Column>& columns, int height, int width = 0) {
    const int right = 180 + kCellW * static_cast<int>(columns.size());
    QImage img = WhiteImage(std::max(width, right + 1), height);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (int i = 0; i < 12; ++i) p.fillRect(QRect(109, kHead + 1 + kCellH * i, kCellW - 1, kCellH - 1), RezColour(i));

    int groupRight = 180;
    for (const Column& c : columns)
        if (c.grouped) groupRight += kCellW;
    HLine(p, 0, right, 0);
    if (groupRight > 180) HLine(p, 180, groupRight, kGroupBottom);
    for (int i = 0; i <= 12; ++i) HLine(p, 0, right, kHead + kCellH * i);
    VLine(p, 0, 0, kRowsBottom);
    VLine(p, 108, kHead, kRowsBottom);
    VLine(p, 180, 0, kRowsBottom);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const int x = 180 + kCellW * static_cast<int>(c) + kCellW;
        VLine(p, x, columns[c].grouped && x < groupRight ? kGroupBottom : 0, kRowsBottom);
    }

    Centred(p, QRect(0, 0, 180, kHead), QStringLiteral("Цвет метки"), Sans(12, true));
    if (groupRight > 180) Centred(p, QRect(180, 0, groupRight - 180, kGroupBottom), group, Sans(12, true));
    static const char* const kNames[12] = {"Серебристый", "Золотистый", "Черный",  "Коричневый", "Красный", "Оранжевый",
                                           "Желтый",      "Зеленый",    "Голубой", "Фиолетовый", "Серый",   "Белый"};
    for (int i = 0; i < 12; ++i) {
        p.setFont(Sans(12));
        p.setPen(kInk);
        p.drawText(QRect(6, kHead + kCellH * i + 1, 102, kCellH - 1), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8(kNames[i]));
    }
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const Column& col = columns[c];
        const int x = 180 + kCellW * static_cast<int>(c);
        const QRect head = col.grouped ? QRect(x, kGroupBottom, kCellW, kHead - kGroupBottom) : QRect(x, 0, kCellW, kHead);
        Centred(p, head, col.heading, Sans(col.grouped ? 11 : 12, true));
        for (int i = 0; i < 12; ++i) Value(p, QRect(x, kHead + kCellH * i, kCellW, kCellH), col.cells[static_cast<std::size_t>(i)]);
    }
    return img;
}

std::vector<QString> Digits(bool first) {
    std::vector<QString> d(12);
    for (int i = first ? 3 : 2; i < 12; ++i) d[static_cast<std::size_t>(i)] = QString::number(i - 2);
    return d;
}

template <typename F>
std::vector<QString> Cells(F f) {
    std::vector<QString> out;
    for (int i = 0; i < 12; ++i) out.push_back(f(i));
    return out;
}

}  // namespace

std::vector<Output> TablePictures() {
    const ralvik::CCodeTables codes;
    std::vector<Output> out;

    // Inductors: digit 1, digit 2, multiplier (µH), tolerance.
    out.push_back({QStringLiteral("Tabl_LC.bmp"),
                   Table(QStringLiteral("Индуктивность, мкГн"),
                         {{QStringLiteral("1-я цифра"), true, Digits(true)},
                          {QStringLiteral("2-я цифра"), true, Digits(false)},
                          {QStringLiteral("Множи\u00ADтель"), true, Cells([&](int i) { return Multiplier(codes.InductorMultiplier(i)); })},
                          {QStringLiteral("Допуск"), false, Cells([&](int i) { return Short(codes.InductorToleranceText(i)); })}},
                         288),
                   {}});

    // Capacitor bands: three digits, multiplier (pF), tolerance, ceramic TC class; the two
    // tolerances that change below 10 pF are footnoted under the table.
    QImage bands = Table(QStringLiteral("Ёмкость, пФ"),
                         {{QStringLiteral("1-я цифра"), true, Digits(true)},
                          {QStringLiteral("2-я цифра"), true, Digits(false)},
                          {QStringLiteral("3-я цифра"), true, Digits(false)},
                          {QStringLiteral("Множи\u00ADтель"), true, Cells([&](int i) { return Multiplier(codes.ColourMultiplier(i)); })},
                          {QStringLiteral("Допуск"), false, Cells([&](int i) { return Short(codes.CapToleranceText(i)); })},
                          {QStringLiteral("ТКЕ"), false, Cells([&](int i) { return Short(codes.CeramicTcClass(i)); })}},
                         310);
    {
        QPainter p(&bands);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setFont(Sans(11));
        p.setPen(QColor(60, 60, 60));
        p.drawText(QRect(240, 290, 372, 18), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("* ниже 10 пФ: \u00B12 пФ      ** ниже 10 пФ: \u00B10,1 пФ"));
    }
    out.push_back({QStringLiteral("Tabl_CG2.bmp"), bands, {}});

    // E12 pair: the value that one mark stands for, multiplier, tolerance, rated voltage.
    static const int kPair[12] = {68, 82, 10, 12, 15, 18, 22, 27, 33, 39, 47, 56};
    out.push_back({QStringLiteral("Tabl_CG3.bmp"),
                   Table(QStringLiteral("Ёмкость, пФ"),
                         {{QStringLiteral("Значение E12"), true, Cells([&](int i) { return QString::number(kPair[i]); })},
                          {QStringLiteral("Множи\u00ADтель"), true, Cells([&](int i) { return Multiplier(codes.CapPairMultiplier(i)); })},
                          {QStringLiteral("Допуск"), false, Cells([&](int i) { return Short(codes.CapPairToleranceText(i)); })},
                          {QStringLiteral("Напря\u00ADжение"), false, Cells([&](int i) { return Short(codes.CapVoltageText(i)); })}},
                         288),
                   {}});

    // Combination: which colours each of the three value marks may have, tolerance, voltage,
    // and below the table the 18 capacitances the three colours stand for together.
    auto allowed = [](const std::string& t) { return t == "-" ? QString() : QStringLiteral("\u25CF"); };
    QImage combo = Table(QStringLiteral("Ёмкость (по сочетанию)"),
                         {{QStringLiteral("1-й цвет"), true, Cells([&](int i) { return allowed(codes.ComboFirstColour(i)); })},
                          {QStringLiteral("2-й цвет"), true, Cells([&](int i) { return allowed(codes.ComboSecondColour(i)); })},
                          {QStringLiteral("3-й цвет"), true, Cells([&](int i) { return allowed(codes.ComboThirdColour(i)); })},
                          {QStringLiteral("Допуск"), false, Cells([&](int i) { return Short(codes.ComboToleranceText(i)); })},
                          {QStringLiteral("Напря\u00ADжение"), false, Cells([&](int i) { return Short(codes.ComboVoltageText(i)); })}},
                         392, 630);
    {
        QPainter p(&combo);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        static const int kPairs[6][2] = {{Brown, Black}, {Brown, Green}, {Red, Red}, {Orange, Orange}, {Yellow, Violet}, {Blue, Grey}};
        static const int kThird[3] = {Orange, Yellow, Green};
        const int left = 240, top = 296, labelW = 86, cellW = 50, rowH = 19;
        Centred(p, QRect(left, top - 2, labelW + 6 * cellW, 17), QStringLiteral("Ёмкость, мкФ: цвета 1 и 2 (столбцы), цвет 3 (строки)"),
                Sans(11, true));
        const int gridTop = top + 16;
        auto swatch = [&](int x, int y, int colour) {
            p.fillRect(QRect(x, y, 12, 11), kInk);
            p.fillRect(QRect(x + 1, y + 1, 10, 9), RezColour(colour));
        };
        for (int r = 0; r <= 4; ++r) HLine(p, left, left + labelW + 6 * cellW, gridTop + rowH * r);
        VLine(p, left, gridTop, gridTop + rowH * 4);
        for (int c = 0; c <= 6; ++c) VLine(p, left + labelW + cellW * c, gridTop, gridTop + rowH * 4);
        for (int c = 0; c < 6; ++c) {
            const int x = left + labelW + cellW * c + 11;
            swatch(x, gridTop + 4, kPairs[c][0]);
            swatch(x + 15, gridTop + 4, kPairs[c][1]);
        }
        for (int r = 0; r < 3; ++r) {
            const int y = gridTop + rowH * (r + 1);
            swatch(left + 6, y + 4, kThird[r]);
            p.setFont(Sans(11));
            p.setPen(kInk);
            p.drawText(QRect(left + 22, y + 1, labelW - 24, rowH - 1), Qt::AlignLeft | Qt::AlignVCenter,
                       Q(codes.ComboThirdColour(kThird[r])));
            for (int c = 0; c < 6; ++c) {
                std::string key = codes.ComboFirstColour(kPairs[c][0]) + "+" + codes.ComboSecondColour(kPairs[c][1]) + "+" +
                                  codes.ComboThirdColour(kThird[r]);
                QString value = Q(codes.CapColourComboValue(key));
                value = value.section(QLatin1Char(' '), 0, 0);
                Centred(p, QRect(left + labelW + cellW * c, y, cellW, rowH), value, Sans(12));
            }
        }
    }
    out.push_back({QStringLiteral("Tabl_CG4.bmp"), combo, {}});
    return out;
}

}  // namespace indcap
