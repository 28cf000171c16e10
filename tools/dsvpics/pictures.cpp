#include "pictures.h"

#include "canvas.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>

#include "marking/codetables.h"
#include "marking/bandcolours.h"

namespace dsvpics {

using toolkit::Sans;
using toolkit::WhiteImage;

namespace {

// The palettes of the screens (the painters' rgb_dsv and rgb_rez); the table cells show them.
constexpr std::array<QRgb, 9> kDsv{qRgb(0, 0, 255),   qRgb(192, 192, 192), qRgb(255, 255, 0),
                                   qRgb(255, 255, 255), qRgb(0, 255, 0),   qRgb(0, 0, 0),
                                   qRgb(255, 128, 64), qRgb(255, 0, 0),    qRgb(0, 128, 255)};
constexpr std::array<QRgb, 12> kRez = [] {
    std::array<QRgb, 12> rgb{};
    for (std::size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = qRgb(ralvik::kBandColours[i].r, ralvik::kBandColours[i].g, ralvik::kBandColours[i].b);
    return rgb;
}();

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kGrid = qRgb(0, 0, 0);

QString Q(const std::string& utf8) { return QString::fromUtf8(utf8.c_str()); }

// --- reference tables ---------------------------------------------------------------------------
// A table of `rows` rows of 19 pixels below a head of `head` pixels. Column edges in picture
// pixels: the name column 0..108, the palette column 108..180, then 72 pixels per mark. The
// head cells stay white (the screen shades the current mark's head through them).
struct TableSpec {
    int head;
    int rows;
    int marks;
    QStringList heads;                          // one per mark column
    std::vector<QRgb> colours;                  // palette column, one per row
    std::vector<QString> names;                 // colour names
    std::vector<std::vector<QString>> cells;    // per mark column, per row ("" for none)
    QString title;                              // over the name and palette columns
    bool crossOutEmpty = true;                  // mark a cell without meaning as refused
};

QImage Table(const TableSpec& t) {
    const int width = 180 + 72 * t.marks + 1;
    const int height = t.head + 19 * t.rows + 1;
    QImage img = WhiteImage(width, height);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (int r = 0; r < t.rows; ++r) {
        const int y = t.head + 19 * r;
        p.fillRect(QRect(108, y, 72, 19), QColor(t.colours[static_cast<std::size_t>(r)]));
        p.setPen(QColor(kGrid));
        p.setFont(Sans(12));
        p.drawText(QRect(4, y, 102, 19), Qt::AlignLeft | Qt::AlignVCenter, t.names[static_cast<std::size_t>(r)]);
        for (int m = 0; m < t.marks; ++m) {
            const QString& text = t.cells[static_cast<std::size_t>(m)][static_cast<std::size_t>(r)];
            if (text.isEmpty() && t.crossOutEmpty) {
                // No meaning at this position: a light cross-out, so the refusal is visible.
                p.setPen(QColor(200, 200, 200));
                p.drawLine(180 + 72 * m + 30, y + 9, 180 + 72 * m + 42, y + 9);
                continue;
            }
            if (text.isEmpty()) continue;
            p.setPen(QColor(kGrid));
            p.setFont(Sans(13, true));
            p.drawText(QRect(180 + 72 * m, y, 72, 19), Qt::AlignCenter, text);
        }
    }
    // Grid: the outline, row lines across the whole table, column lines.
    p.setPen(QColor(kGrid));
    p.drawRect(0, 0, width - 1, height - 1);
    for (int r = 0; r <= t.rows; ++r) p.drawLine(0, t.head + 19 * r, width - 1, t.head + 19 * r);
    for (int x : {108, 180}) p.drawLine(x, t.head, x, height - 1);
    for (int m = 0; m <= t.marks; ++m) p.drawLine(180 + 72 * m, 0, 180 + 72 * m, height - 1);
    // Heads.
    p.setFont(Sans(13, true));
    p.drawText(QRect(2, 0, 176, t.head), Qt::AlignCenter | Qt::TextWordWrap, t.title);
    for (int m = 0; m < t.marks; ++m)
        p.drawText(QRect(180 + 72 * m + 2, 0, 68, t.head), Qt::AlignCenter | Qt::TextWordWrap, t.heads[m]);
    return img;
}

Output DsvTable() {
    const ralvik::CCodeTables codes;
    TableSpec t;
    t.head = 34;
    t.rows = 9;
    t.marks = 3;
    t.heads = {QStringLiteral("1-я метка"), QStringLiteral("2-я метка"), QStringLiteral("3-я метка")};
    t.title = QStringLiteral("Цвет метки");
    t.crossOutEmpty = false;
    for (int i = 0; i < 9; ++i) {
        t.colours.push_back(kDsv[static_cast<std::size_t>(i)]);
        t.names.push_back(Q(codes.DsvColourName(i)));
    }
    // Every colour may stand at every mark: the mark columns carry only their heads, which the
    // screen shades for the mark being entered.
    for (int m = 0; m < 3; ++m) t.cells.emplace_back(9, QString());
    QList<QRgb> keep(kDsv.begin(), kDsv.end());
    keep << kWhite << kGrid;
    return {"Graf", "Tabl_DSV.bmp", Table(t), keep};
}

std::vector<QRgb> RezColours() { return {kRez.begin(), kRez.end()}; }
std::vector<QString> RezNames() {
    const ralvik::CCodeTables codes;
    std::vector<QString> names;
    for (int i = 0; i < 12; ++i) names.push_back(Q(codes.BandColourName(i)));
    return names;
}

Output ProElectronTable() {
    const ralvik::CCodeTables codes;
    TableSpec t;
    t.head = 59;
    t.rows = 12;
    t.marks = 4;
    t.heads = {QStringLiteral("1-я полоса: серия"), QStringLiteral("2-я полоса: буква"),
               QStringLiteral("3-я полоса: цифра"), QStringLiteral("4-я полоса: цифра")};
    t.title = QStringLiteral("Цвет полосы (PRO ELECTRON)");
    t.colours = RezColours();
    t.names = RezNames();
    t.cells.resize(4);
    for (int i = 0; i < 12; ++i) {
        t.cells[0].push_back(Q(codes.DiodePrefix(i)));
        t.cells[1].push_back(Q(codes.DiodeLetter(i)));
        t.cells[2].push_back(Q(codes.DiodeDigit(i, 3)));
        t.cells[3].push_back(Q(codes.DiodeDigit(i, 3)));
    }
    QList<QRgb> keep(kRez.begin(), kRez.end());
    keep << kWhite << kGrid;
    return {"Graf", "Tabl_PROEL.bmp", Table(t), keep};
}

Output JisTable() {
    const ralvik::CCodeTables codes;
    TableSpec t;
    t.head = 59;
    t.rows = 12;
    t.marks = 2;
    t.heads = {QStringLiteral("1-я полоса: цифра"), QStringLiteral("2-я полоса: цифра")};
    t.title = QStringLiteral("Цвет полосы (JIS-C-7012)");
    t.colours = RezColours();
    t.names = RezNames();
    t.cells.resize(2);
    for (int i = 0; i < 12; ++i) {
        t.cells[0].push_back(Q(codes.ZenerDigit(i, 1)));
        t.cells[1].push_back(Q(codes.ZenerDigit(i, 2)));
    }
    QList<QRgb> keep(kRez.begin(), kRez.end());
    keep << kWhite << kGrid;
    return {"Graf", "Tabl_JIS_C_7012.bmp", Table(t), keep};
}

// --- bodies -------------------------------------------------------------------------------------
enum class Lacquer { Glass, Black, Grey, Blue };

// An axial body: leads along the centre line out to x0 and x1, the body in `body` (its outline
// on the rectangle's edge rows, so a mark that spans the body ends on the outline).
void AxialBody(QPainter& p, const QRectF& body, double x0, double x1, Lacquer lacquer) {
    const double cy = body.center().y();
    const double lead = std::max(2.0, body.height() / 10.0);
    p.setPen(Qt::NoPen);
    QLinearGradient wire(0, cy - lead, 0, cy + lead);
    wire.setColorAt(0, QColor(210, 210, 210));
    wire.setColorAt(0.5, QColor(150, 150, 150));
    wire.setColorAt(1, QColor(110, 110, 110));
    p.setBrush(wire);
    p.drawRect(QRectF(x0, cy - lead / 2, body.left() - x0 + 2, lead));
    p.drawRect(QRectF(body.right() - 2, cy - lead / 2, x1 - body.right() + 2, lead));

    QLinearGradient g(0, body.top(), 0, body.bottom());
    switch (lacquer) {
    case Lacquer::Glass:
        g.setColorAt(0, QColor(255, 236, 200));
        g.setColorAt(0.3, QColor(255, 250, 235));
        g.setColorAt(1, QColor(225, 170, 100));
        break;
    case Lacquer::Black:
        g.setColorAt(0, QColor(95, 95, 95));
        g.setColorAt(0.3, QColor(60, 60, 60));
        g.setColorAt(1, QColor(25, 25, 25));
        break;
    case Lacquer::Grey:
        g.setColorAt(0, QColor(200, 200, 200));
        g.setColorAt(0.3, QColor(170, 170, 170));
        g.setColorAt(1, QColor(110, 110, 110));
        break;
    case Lacquer::Blue:
        g.setColorAt(0, QColor(120, 150, 220));
        g.setColorAt(0.3, QColor(80, 110, 190));
        g.setColorAt(1, QColor(40, 60, 120));
        break;
    }
    p.setBrush(g);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    const double r = std::min(body.height() / 3.0, 8.0);
    p.drawRoundedRect(body.adjusted(0.5, 0.5, -0.5, -0.5), r, r);
    if (lacquer == Lacquer::Glass) {
        // The die and its contacts seen through the glass.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 120, 120));
        const double h = body.height() * 0.3;
        p.drawRect(QRectF(body.center().x() - body.width() * 0.18, cy - h / 2, body.width() * 0.36, h));
        p.setBrush(QColor(60, 60, 60));
        p.drawRect(QRectF(body.center().x() - 2, cy - h / 2 - 1, 4, h + 2));
    }
}

// A ring drawn into the picture itself (a fixed mark the screen does not paint).
void FixedRing(QPainter& p, const QRectF& r, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRect(r);
}

QImage Canvas(int w, int h) {
    QImage img = WhiteImage(w, h);
    return img;
}

QPainter* Begin(QPainter& p, QImage& img) {
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    return &p;
}

void Caption(QPainter& p, const QRect& r, const QString& text) {
    p.setPen(QColor(0, 0, 0));
    p.setFont(Sans(12));
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, text);
}

// A small arrow from the text to the marked end, so the user knows which end carries the mark.
void Pointer(QPainter& p, QPointF from, QPointF to) {
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.drawLine(from, to);
}

}  // namespace

std::vector<Output> TablePictures() { return {DsvTable(), ProElectronTable(), JisTable()}; }

// Marking pictures. Each comment lists the marks in picture pixels (the canvas place less the
// picture's anchor), left, top, right, bottom with the right and bottom edge excluded.
std::vector<Output> MarkingPictures() {
    std::vector<Output> out;
    const QList<QRgb> keep{kWhite};
    QPainter p;
    {
        // DS at (10, 350): glass body. Diode rings (53,6,60,24) (67,6,71,24) (79,6,83,24); zener
        // one mark (53,6,60,24); zener two narrow rings (58,5,61,25) (80,5,85,25).
        QImage img = Canvas(200, 40);
        Begin(p, img);
        AxialBody(p, QRectF(44, 4, 90, 22), 0, 200, Lacquer::Glass);
        Caption(p, QRect(4, 27, 60, 13), QStringLiteral("катод"));
        Pointer(p, QPointF(40, 33), QPointF(50, 27));
        p.end();
        out.push_back({"Graf", "DS.gif", img, keep});
    }
    {
        // Diod_10 at (10, 350): long glass body of a point-contact diode; ring (89,8,93,77).
        QImage img = Canvas(280, 86);
        Begin(p, img);
        AxialBody(p, QRectF(70, 7, 150, 71), 0, 280, Lacquer::Glass);
        p.end();
        out.push_back({"Graf", "Diod_10.gif", img, keep});
    }
    {
        // Diod_11 at (10, 350): body with the marks at its ends. Diode ring (54,5,61,40); zener
        // rings (53,5,60,40) and (112,5,119,40).
        QImage img = Canvas(180, 46);
        Begin(p, img);
        AxialBody(p, QRectF(45, 4, 82, 37), 0, 180, Lacquer::Grey);
        p.end();
        out.push_back({"Graf", "Diod_11.gif", img, keep});
    }
    {
        // Diod_12 at (10, 350): plastic body with a dot at the anode end: ellipse (55,20,70,43)
        // and its foot (51,27,60,39).
        QImage img = Canvas(200, 64);
        Begin(p, img);
        AxialBody(p, QRectF(44, 12, 108, 41), 0, 200, Lacquer::Black);
        Caption(p, QRect(110, 52, 90, 12), QStringLiteral("анод"));
        p.end();
        out.push_back({"Graf", "Diod_12.gif", img, keep});
    }
    {
        // Diod_13 at (10, 350): plastic body with a wide ring (98,11,109,59), a dot
        // (59,27,78,42) for the two-mark marking, and the legend swatch (269,15,341,34) that
        // repeats the ring's colour.
        QImage img = Canvas(360, 70);
        Begin(p, img);
        AxialBody(p, QRectF(50, 10, 110, 50), 0, 230, Lacquer::Black);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QColor(0, 0, 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(268, 14, 72, 19);
        p.drawLine(110, 12, 268, 24);
        Caption(p, QRect(268, 38, 92, 14), QStringLiteral("цвет кольца"));
        p.end();
        out.push_back({"Graf", "Diod_13.gif", img, keep});
    }
    {
        // STAB_818 at (10, 350): body whose first ring is always black (drawn here,
        // (46,5,53,25)); the screen paints the second ring (58,5,63,25).
        QImage img = Canvas(170, 40);
        Begin(p, img);
        AxialBody(p, QRectF(38, 4, 84, 22), 0, 170, Lacquer::Glass);
        p.setRenderHint(QPainter::Antialiasing, false);
        FixedRing(p, QRectF(46, 5, 7, 20), QColor(0, 0, 0));
        Caption(p, QRect(4, 27, 60, 13), QStringLiteral("катод"));
        p.end();
        out.push_back({"Graf", "STAB_818.gif", img, keep});
    }
    {
        // proel at (10, 400): glass body with four bands (53,2,66,35) (68,2,82,35) (84,2,90,35)
        // (94,2,101,35): the two wide bands are the letters, the narrow ones the digits.
        QImage img = Canvas(170, 50);
        Begin(p, img);
        AxialBody(p, QRectF(44, 1, 70, 35), 0, 170, Lacquer::Glass);
        Caption(p, QRect(44, 37, 126, 13), QStringLiteral("катод слева"));
        p.end();
        out.push_back({"Graf", "proel.gif", img, keep});
    }
    {
        // JIS at (10, 400): body with the wide first band (89,1,106,48) and the digit bands
        // (117,1,125,48) and (136,1,144,48).
        QImage img = Canvas(250, 56);
        Begin(p, img);
        AxialBody(p, QRectF(80, 0, 92, 49), 0, 250, Lacquer::Glass);
        p.end();
        out.push_back({"Graf", "JIS.gif", img, keep});
    }
    {
        // Var_10 at (10, 350): glass varicap with a dot (55,15,67,27).
        QImage img = Canvas(170, 42);
        Begin(p, img);
        AxialBody(p, QRectF(40, 5, 90, 32), 0, 170, Lacquer::Glass);
        p.end();
        out.push_back({"Graf", "Var_10.gif", img, keep});
    }
    {
        // Var_11 at (10, 300): larger glass varicap with a dot (37,38,49,50).
        QImage img = Canvas(160, 90);
        Begin(p, img);
        AxialBody(p, QRectF(25, 24, 100, 40), 0, 160, Lacquer::Glass);
        p.end();
        out.push_back({"Graf", "Var_11.gif", img, keep});
    }
    return out;
}

// --- variant strips -----------------------------------------------------------------------------
namespace {

struct Ring {
    double left, width;
    QColor colour;
};
struct Mini {
    Lacquer lacquer;
    double length, height;
    std::vector<Ring> rings;  // x from the body's left
    bool dot = false;
    QColor dotColour = {};
};

QImage Strip(const std::vector<Mini>& cells) {
    QImage img = WhiteImage(130, 72 * static_cast<int>(cells.size()));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Mini& m = cells[i];
        const double top = 72.0 * static_cast<double>(i);
        const QRectF body(65 - m.length / 2, top + 36 - m.height / 2, m.length, m.height);
        AxialBody(p, body, 6, 124, m.lacquer);
        p.setPen(Qt::NoPen);
        for (const Ring& r : m.rings) {
            p.setBrush(r.colour);
            p.drawRect(QRectF(body.left() + r.left, body.top() + 1, r.width, body.height() - 2));
        }
        if (m.dot) {
            p.setBrush(m.dotColour);
            p.drawEllipse(QPointF(body.left() + 10, body.center().y() - m.height / 6), 4, 4);
        }
        if (i + 1 < cells.size()) {
            p.setPen(QColor(200, 200, 200));
            p.drawLine(QPointF(8, top + 71.5), QPointF(122, top + 71.5));
        }
    }
    return img;
}

}  // namespace

std::vector<Output> VariantStrips() {
    const QColor red(255, 0, 0), blue(0, 0, 255), black(0, 0, 0), yellow(255, 255, 0), green(0, 255, 0),
        orange(255, 128, 64), white(255, 255, 255);
    std::vector<Output> out;
    const QList<QRgb> keep{kWhite};
    // Diodes, one mark: long glass, short body, plastic with a dot, plastic with a wide ring.
    out.push_back({"Graf", "Vid_Diod_1.gif",
                   Strip({{Lacquer::Glass, 70, 26, {{10, 3, red}}},
                          {Lacquer::Grey, 46, 18, {{5, 4, yellow}}},
                          {Lacquer::Black, 56, 22, {}, true, green},
                          {Lacquer::Black, 60, 26, {{26, 7, orange}}}}),
                   keep});
    out.push_back({"Graf", "Vid_Diod_2.gif", Strip({{Lacquer::Black, 60, 26, {{26, 7, white}}, true, red}}), keep});
    out.push_back({"Graf", "Vid_Diod_3.gif",
                   Strip({{Lacquer::Glass, 50, 14, {{5, 4, blue}, {12, 2, blue}, {17, 2, blue}}},
                          {Lacquer::Glass, 50, 14, {{5, 4, black}, {12, 2, black}, {17, 2, black}}}}),
                   keep});
    out.push_back({"Graf", "Vid_Stab_1.gif", Strip({{Lacquer::Glass, 50, 14, {{5, 4, green}}}}), keep});
    out.push_back({"Graf", "Vid_Stab_2.gif",
                   Strip({{Lacquer::Grey, 46, 18, {{4, 4, red}, {38, 4, white}}},
                          {Lacquer::Blue, 46, 18, {{4, 4, yellow}, {38, 4, white}}},
                          {Lacquer::Glass, 50, 14, {{8, 2, blue}, {20, 3, yellow}}},
                          {Lacquer::Glass, 50, 14, {{4, 4, black}, {11, 3, green}}}}),
                   keep});
    out.push_back({"Graf", "Vid_Var_1.gif",
                   Strip({{Lacquer::Glass, 50, 18, {}, true, red}, {Lacquer::Glass, 62, 24, {}, true, green}}), keep});
    // Two-mark varicaps: the plastic KT-26 body with the red band and a dot on its top.
    {
        QImage img = WhiteImage(130, 72);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 150, 150));
        for (double x : {53.0, 63.0, 73.0}) p.drawRect(QRectF(x, 50, 3, 20));
        QPainterPath body;
        body.moveTo(45, 14);
        body.lineTo(45, 52);
        body.arcTo(QRectF(45, 44, 40, 14), 180, 180);
        body.lineTo(85, 14);
        body.closeSubpath();
        p.setBrush(QColor(45, 45, 45));
        p.setPen(QPen(QColor(20, 20, 20), 1));
        p.drawPath(body);
        p.setBrush(QColor(80, 80, 80));
        p.drawEllipse(QRectF(45, 8, 40, 12));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 0, 0));
        p.drawRect(QRectF(46, 38, 38, 6));
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(QRectF(57, 11, 16, 6));
        p.end();
        out.push_back({"Graf", "Vid_Var_2.gif", img, keep});
    }
    return out;
}

}  // namespace dsvpics
