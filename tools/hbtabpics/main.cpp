// hbtabpicsgen: draws the pictures of the handbook's table pages.
//   hbtabpicsgen <data folder>   writes <data folder>/Graf/*.gif and <data folder>/Res/<id>.bmp
//
// A table picture is drawn at canvas (10, 70) and combined with SRCAND; the page then writes the
// record's values at fixed canvas points. Every table below is therefore given in canvas
// coordinates: the column bounds are chosen so that each value's x lies 3 to 6 pixels right of
// its column's left rule, and the rows so that the values (16-pixel cells) sit inside the value
// row. The heading bitmaps in other units are drawn with the same cell routine at the size and
// place where the pages paste them, so that a pasted heading covers the picture's own exactly.
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <cstdio>
#include <vector>

#include "gifwriter.h"

namespace {

constexpr int kOriginX = 10;  // where the pages draw the table pictures
constexpr int kOriginY = 70;
const QColor kRule(0, 0, 0);
const QColor kHeadFill(222, 232, 246);
const QColor kHeadText(0, 0, 110);
const QColor kBandFill(200, 214, 236);

struct Column {
    int right;     // canvas x of the rule right of the column
    QString head;  // heading with its unit; '\n' breaks a line
    int top = -1;  // heading top of this column when it stands below a band (else the block's)
};

// A strip over several columns that groups them (the measuring conditions of a parameter).
struct Band {
    int left, right, top, bottom;
    QString text;
};

// One row of a table: headings from top to headBottom, the value row to rowBottom.
struct Block {
    int left;
    int top, headBottom, rowBottom;
    std::vector<Column> columns;
    std::vector<Band> bands{};  // strips over grouped columns; most blocks have none
};

QFont HeadFont(int px) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(px);
    return f;
}

// The pixel size for a heading: `px`, or smaller until its longest word fits `room` pixels (a word
// that does not fit would be cut at the cell's rule).
int FittingPx(const QString& text, int room, int px) {
    const QStringList words = text.split(QRegularExpression(QStringLiteral("[ \\n]")), Qt::SkipEmptyParts);
    for (; px > 8; --px) {
        const QFontMetrics m(HeadFont(px));
        bool fits = true;
        for (const QString& w : words) fits = fits && m.horizontalAdvance(w) <= room;
        if (fits) break;
    }
    return px;
}

// One heading cell: fill, left, right and top rules, the text upright when the cell is wide
// enough and turned to read upwards when it is narrow. (0,0) of the painter is the canvas origin.
void DrawHeadCell(QPainter& p, int left, int right, int top, int bottom, const QString& text) {
    p.fillRect(QRect(left, top, right - left, bottom - top), kHeadFill);
    p.setPen(kRule);
    p.drawLine(left, top, right, top);
    p.drawLine(left, top, left, bottom);
    p.drawLine(right, top, right, bottom);
    p.setPen(kHeadText);
    const int w = right - left;
    const int h = bottom - top;
    if (w >= 90 || h < 60) {
        p.setFont(HeadFont(FittingPx(text, w - 3, w >= 90 ? 12 : 11)));
        p.drawText(QRect(left + 2, top + 2, w - 3, h - 3), Qt::AlignCenter | Qt::TextWordWrap, text);
        return;
    }
    p.save();
    p.translate(left + 1, bottom - 3);
    p.rotate(-90);
    p.setFont(HeadFont(FittingPx(text, h - 5, 12)));
    // Turned frame: x runs up the cell, y across it.
    p.drawText(QRect(0, 1, h - 5, w - 1), Qt::AlignCenter | Qt::TextWordWrap, text);
    p.restore();
}

void DrawBlock(QPainter& p, const Block& b) {
    for (const Band& band : b.bands) {
        p.fillRect(QRect(band.left, band.top, band.right - band.left, band.bottom - band.top), kBandFill);
        p.setPen(kRule);
        p.drawRect(QRect(band.left, band.top, band.right - band.left, band.bottom - band.top));
        p.setPen(kHeadText);
        p.setFont(HeadFont(11));
        p.drawText(QRect(band.left + 2, band.top, band.right - band.left - 3, band.bottom - band.top), Qt::AlignCenter,
                   band.text);
    }
    int left = b.left;
    for (const Column& c : b.columns) {
        DrawHeadCell(p, left, c.right, c.top >= 0 ? c.top : b.top, b.headBottom, c.head);
        left = c.right;
    }
    p.setPen(kRule);
    const int right = b.columns.back().right;
    p.drawLine(b.left, b.headBottom, right, b.headBottom);
    p.drawLine(b.left, b.rowBottom, right, b.rowBottom);
    left = b.left;
    p.drawLine(left, b.headBottom, left, b.rowBottom);
    for (const Column& c : b.columns) p.drawLine(c.right, b.headBottom, c.right, b.rowBottom);
}

QImage TablePicture(const std::vector<Block>& blocks) {
    int right = 0, bottom = 0;
    for (const Block& b : blocks) {
        right = std::max(right, b.columns.back().right);
        bottom = std::max(bottom, b.rowBottom);
    }
    QImage img(right - kOriginX + 1, bottom - kOriginY + 1, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.translate(-kOriginX, -kOriginY);
    for (const Block& b : blocks) DrawBlock(p, b);
    return img;
}

// A heading bitmap: the cells of columns from canvas (x, y), w x h, with no bottom rule (the
// picture's own rule under the headings stays visible below it).
QImage HeadingBitmap(int x, int y, int w, int h, const std::vector<Column>& columns) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.translate(-x, -y);
    int left = x;
    for (const Column& c : columns) {
        DrawHeadCell(p, left, c.right, y, y + h, c.head);
        left = c.right;
    }
    return img;
}

// --- the tables --------------------------------------------------------------------------------

const QString kPackage = QStringLiteral("Корпус");

std::vector<Block> BipolarTable() {
    Block r1{10, 70, 189, 215,
             {{58, "Материал"},
              {106, "Iк max, мА"},
              {154, "Iк и max, мА"},
              {214, "Uкэr max, В\n(Uкэо max)\n[Uкэо гр]"},
              {262, "Uкбо max, В"},
              {312, "Uэбо max, В"},
              {362, "Pк max (P max), мВт"},
              {408, "при T (Тк), °C"},
              {456, "Tп max, °C"},
              {504, "Tmax (Тк max), °C"},
              {606, "h21э (h21Э)\n[S21тип]"},
              {648, "при Uкб (Uкэ), В", 80},
              {696, "при Iэ (Iк), мА", 80},
              {770, "|dUЭБ| (dUКБ), мВ"}},
             {{606, 696, 70, 80, ""}}};
    Block r2{10, 235, 354, 388,
             {{58, "Uкэ нас, В"},
              {106, "Iкбо (Iкэr), мкА"},
              {154, "fh21 (fгр), МГц"},
              {204, "Кш, дБ"},
              {250, "Кур, дБ"},
              {296, "Ск, пФ"},
              {344, "Сэ, пФ"},
              {392, "tрас (tвыкл), мкс"},
              {438, "tвкл, нс"},
              {526, "Rтп-с (Rтп-к), °C/Вт"},
              {622, "h21Э1/h21Э2"},
              {720, kPackage}}};
    return {r1, r2};
}

std::vector<Block> FieldEffectTable() {
    Block r1{10, 70, 171, 197,
             {{61, "Pmax, мВт"}, {111, "Uси max, В"}, {154, "Uзс max, В"}, {203, "Uзи max, В"},
              {251, "Iс max, мА"}, {297, "T max, °C"}, {364, "Uзи отс, В"}, {414, "при Uси, В"},
              {461, "Iз ут, нА"}, {510, "при Uзи, В"}, {601, "S, мА/В"}, {680, "при Uси, В"}}};
    Block r2{10, 217, 311, 337,
             {{84, "Iс нач, мА"}, {131, "C11и, пФ"}, {180, "C12и, пФ"}, {226, "Кш [Еш], дБ"},
              {276, "Rси отк, Ом"}, {364, "Rтп-с (Rтп-к), °C/Вт"}, {460, kPackage}}};
    return {r1, r2};
}

std::vector<Block> UnijunctionTable() {
    Block r1{10, 70, 189, 215,
             {{69, "Iэ max, мА"}, {125, "Iэ и max, мА"}, {179, "Uб1б2 max, В"}, {236, "Uбэ2 max, В"},
              {292, "P max, мВт"}, {346, "при T, °C"}, {396, "Tп max, °C"}, {443, "T max, °C"},
              {491, "Iэбо max, мкА"}, {585, "n"}, {680, "Uб1б2, В"}}};
    Block r2{10, 235, 354, 388,
             {{65, "Uбэ нас, В"}, {114, "Iвкл, мкА"}, {161, "Iвыкл, мА"}, {241, "Rб1б2, кОм"},
              {289, "tвкл (tнр), мкс"}, {345, "f max, кГц"}, {404, "Iб2 min, мА"},
              {489, "Rтп-с (Rтп-к), °C/Вт"}, {580, kPackage}}};
    return {r1, r2};
}

std::vector<Block> DigitalTable() {
    return {{36, 70, 144, 170,
             {{166, "Структура"}, {266, "R1, кОм"}, {376, "R2, кОм"}, {486, "Uкэ max, В"}, {586, "Iк max, мА"},
              {676, "P max, мВт"}, {780, kPackage}}}};
}

std::vector<Block> MicrowaveTable() {
    return {{21, 70, 113, 139,
             {{151, "f, ГГц"}, {256, "Кш, дБ"}, {346, "Кур, дБ"}, {466, "Uси max, В"}, {541, "Iс нач, мА"},
              {640, kPackage}}}};
}

std::vector<Block> DiodeTable() {
    return {{10, 70, 174, 200,
             {{46, "Материал"}, {106, "Iпр max, А"}, {171, "Iпр и max, А"}, {216, "при tи, мкс"},
              {266, "Iобр max, мкА\n(Iобр max имп)"}, {316, "Uобр max, В\n(Uобр max имп)"}, {366, "Uобр и max, В"},
              {411, "Uпр max, В"}, {461, "при Iпр, А"}, {521, "fр, кГц"}, {566, "tвос обр max, нс"},
              {616, "при Iпр, А"}, {666, "Cд, пФ"}, {776, "T, °C"}, {880, kPackage}}}};
}

std::vector<Block> LedTable() {
    Block r1{10, 70, 192, 218,
             {{140, "Цвет свечения"}, {202, "λ min, нм"}, {266, "λ max, нм"}, {320, "Iv, мкд"},
              {376, "при Iпр, мА"}, {437, "Uпр max, В\n(Uпр max имп)"}, {499, "Uобр max, В\n(Uобр max имп)"},
              {558, "Iпр max, мА\n(Iпр max имп)"}, {640, "Pe min, мВт"}}};
    Block r2{10, 245, 354, 388,
             {{67, "Iпр и max, мА"}, {121, "при tи, мс"}, {174, "при Q"}, {275, "T, °C"}, {380, kPackage}}};
    return {r1, r2};
}

std::vector<Block> ZenerTable() {
    return {{10, 70, 174, 200,
             {{61, "Uст ном, В"}, {106, "Uст min, В"}, {156, "Uст max, В"}, {206, "Iст min, мА"},
              {251, "Iст max, мА"}, {301, "P max, мВт"}, {346, "при Iст, мА"}, {393, "Rст max, Ом"},
              {441, "+αUст, %/°C"}, {496, "-αUст, %/°C"}, {598, "T, °C"}, {700, kPackage}}}};
}

std::vector<Block> VaricapTable() {
    return {{10, 70, 174, 200,
             {{58, "Св min, пФ"}, {106, "Св max, пФ"}, {156, "при Uобр, В"}, {203, "Qв"}, {251, "Pв обр max, мВт"},
              {299, "Pв пр max, мВт"}, {346, "Iобр max, нА"}, {396, "Uобр max, В\n(Uобр max имп)"}, {443, "Kс min"},
              {491, "Kс max"}, {598, "T, °C"}, {700, kPackage}}}};
}

std::vector<Block> RegulatorTable() {
    return {{10, 70, 110, 185,
             {{56, "Uвх min, В"}, {101, "Uвх max, В"}, {146, "Uвых min, В"}, {190, "Uвых max, В"},
              {245, "Iвых, А"}, {321, "dUвх-вых, В"}, {431, "Iпотр, мА"}, {560, kPackage}}}};
}

std::vector<Block> DipSwitchTable() {
    return {{15, 100, 219, 245,
             {{86, "Число позиций"}, {156, "Uраб max, В"}, {266, "Iраб max, мА"}, {336, "Iпер max, мА"},
              {406, "Шаг выводов, мм"}, {486, "Rконт max, мОм"}, {531, "Ресурс, циклов"}, {596, "T, °C"},
              {700, kPackage}},
             {{15, 700, 70, 100, "Характеристики DIP переключателя"}}}};
}

std::vector<Block> KeySwitchTable() {
    return {{10, 100, 219, 245,
             {{84, "Число положений"}, {151, "Число контактных групп"}, {221, "Подсветка"}, {326, "Uраб max, В"},
              {391, "Iраб max, А"}, {451, "Монтажное отверстие, мм"}, {516, "Ресурс, циклов"}, {600, "T, °C"}},
             {{10, 600, 70, 100, "Характеристики клавишного переключателя"}}}};
}

std::vector<Block> PhotodiodeTable() {
    return {{15, 70, 149, 175,
             {{156, "Оболочка"}, {276, "Спектральный диапазон, нм"}, {386, "λ пик, нм"}, {496, "Uобр max, В"},
              {596, "Iт, нА"}, {706, "tнр, нс"}, {796, "Угол половинной чувствительности, °"}, {900, "T, °C"}}}};
}

std::vector<Block> PhototransistorTable() {
    return {{15, 70, 149, 175,
             {{161, "Оболочка"}, {271, "Спектральный диапазон, нм"}, {378, "λ пик, нм"}, {491, "Uкэ max, В"},
              {596, "Iт, нА"}, {676, "P max, мВт"}, {776, "Iк max, мА"}, {880, "T, °C"}}}};
}

std::vector<Block> FuseHolderTable() {
    return {{10, 70, 124, 150,
             {{140, "Тип"}, {295, "Тип предохранителя"}, {420, "Uраб max, В"}, {560, "Iраб max, А"}}}};
}

std::vector<Block> DiodeOptocouplerTable() {
    return {{15, 70, 194, 220,
             {{56, "Число каналов"}, {119, "Uиз max, В"}, {168, "Rиз, ГОм"}, {215, "при Uиз, В"},
              {263, "Iвх max, мА"}, {311, "Iут вых, мкА"}, {361, "Uвх обр max, В"}, {421, "Uвых обр max, В"},
              {484, "Ki min, %"}, {594, "T, °C"}, {700, kPackage}}}};
}

std::vector<Block> TransistorOptocouplerTable() {
    return {{15, 70, 194, 220,
             {{56, "Число каналов"}, {119, "Uиз max, В"}, {168, "Rиз, ГОм"}, {215, "при Uиз, В"},
              {263, "Iвх max, мА"}, {311, "Iут вых, мкА"}, {361, "Uвх обр max, В"}, {411, "Uком, В"},
              {456, "Iвых, мА"}, {503, "Uвых ост, В"}, {551, "при Iвых, мА"}, {666, "T, °C"}, {770, kPackage}}}};
}

std::vector<Block> ThyristorOptocouplerTable() {
    return {{18, 70, 189, 215,
             {{64, "Число каналов"}, {111, "Uиз max, В"}, {161, "Iвх max, мА"}, {201, "Uвх обр max, В"},
              {244, "Iвкл, мА"}, {323, "Uвых max, В"}, {364, "Iвых max, мА"}, {423, "Переход через ноль"},
              {472, "Iут вых, нА"}, {520, "Uвых ост, В"}, {568, "Iуд, мкА"}, {616, "dU/dt, В/мкс"},
              {663, "Pвых max, мВт"}, {776, "T, °C"}, {880, kPackage}}}};
}

// The scheme of a digital transistor: the base resistor R1 in series, R2 from base to emitter.
QImage DigitalScheme(bool npn) {
    QImage img(330, 170, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 2));
    p.setFont(HeadFont(13));
    p.drawText(QRect(0, 0, 330, 20), Qt::AlignCenter,
               npn ? QStringLiteral("Структура N-P-N") : QStringLiteral("Структура P-N-P"));
    // input lead, R1, base node
    p.drawLine(20, 95, 60, 95);
    p.drawRect(60, 88, 50, 14);
    p.drawLine(110, 95, 190, 95);
    p.drawEllipse(QPointF(150, 95), 2.5, 2.5);
    // R2 from the base node down to the emitter rail
    p.drawLine(150, 95, 150, 112);
    p.drawRect(143, 112, 14, 30);
    p.drawLine(150, 142, 150, 155);
    p.drawLine(150, 155, 245, 155);
    // transistor: base bar, collector and emitter
    p.drawEllipse(QPointF(215, 95), 34, 34);
    p.drawLine(195, 75, 195, 115);
    p.drawLine(195, 85, 230, 62);
    p.drawLine(230, 62, 230, 30);
    p.drawLine(195, 105, 230, 128);
    p.drawLine(230, 128, 245, 155);
    // the emitter arrow points out of an n-p-n, into a p-n-p
    QPointF tip = npn ? QPointF(228, 127) : QPointF(200, 108);
    const QPointF dir = npn ? QPointF(-1.0, -0.66) : QPointF(1.0, 0.66);
    const QPointF side(-dir.y(), dir.x());
    QPainterPath arrow;
    arrow.moveTo(tip);
    arrow.lineTo(tip + dir * 11 + side * 5);
    arrow.lineTo(tip + dir * 11 - side * 5);
    arrow.closeSubpath();
    p.fillPath(arrow, Qt::black);
    p.setPen(kHeadText);
    p.drawText(QRect(62, 66, 50, 18), Qt::AlignCenter, QStringLiteral("R1"));
    p.drawText(QRect(160, 118, 30, 18), Qt::AlignLeft, QStringLiteral("R2"));
    p.drawText(QRect(0, 86, 20, 18), Qt::AlignCenter, QStringLiteral("Б"));
    p.drawText(QRect(236, 24, 30, 18), Qt::AlignLeft, QStringLiteral("К"));
    p.drawText(QRect(250, 146, 30, 18), Qt::AlignLeft, QStringLiteral("Э"));
    return img;
}

// The diameter sign: a circle crossed by a diagonal stroke, black on white.
QImage DiameterSign() {
    QImage img(19, 19, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 1));
    p.drawEllipse(QRect(3, 3, 12, 12));
    p.drawLine(2, 16, 16, 2);
    return img;
}

struct Output {
    QString folder, file;
    QImage image;
};

}  // namespace

int main(int argc, char** argv) {
    // Text needs the font database, which needs a GUI application; no display is used.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: hbtabpicsgen <data folder>\n");
        return 2;
    }
    const QString graf = QStringLiteral("Graf");
    const QString res = QStringLiteral("Res");
    std::vector<Output> all = {
        {graf, "Dan_Tranz_BT.gif", TablePicture(BipolarTable())},
        {graf, "Dan_Tranz_PT.gif", TablePicture(FieldEffectTable())},
        {graf, "Dan_Tranz_OT.gif", TablePicture(UnijunctionTable())},
        {graf, "Dan_Tranz_Dig.gif", TablePicture(DigitalTable())},
        {graf, "Tabl_SVCH_GAAS_P.gif", TablePicture(MicrowaveTable())},
        {graf, "dig_npn.gif", DigitalScheme(true)},
        {graf, "dig_pnp.gif", DigitalScheme(false)},
        {graf, "Dan_Diod.gif", TablePicture(DiodeTable())},
        {graf, "Dan_Diod_Iz.gif", TablePicture(LedTable())},
        {graf, "Dan_Stab.gif", TablePicture(ZenerTable())},
        {graf, "Dan_Var.gif", TablePicture(VaricapTable())},
        {graf, "Dan_Stabiliz.gif", TablePicture(RegulatorTable())},
        {graf, "Dan_Perekl_Dip.gif", TablePicture(DipSwitchTable())},
        {graf, "Dan_Perekl_Klav.gif", TablePicture(KeySwitchTable())},
        {graf, "Dan_FotoDiod.gif", TablePicture(PhotodiodeTable())},
        {graf, "Dan_FotoTranz.gif", TablePicture(PhototransistorTable())},
        {graf, "Dan_DergPred.gif", TablePicture(FuseHolderTable())},
        {graf, "Dan_OPTP_DIOD.gif", TablePicture(DiodeOptocouplerTable())},
        {graf, "Dan_OPTP_TRANZ.gif", TablePicture(TransistorOptocouplerTable())},
        {graf, "Dan_OPTP_TIR.gif", TablePicture(ThyristorOptocouplerTable())},
        // Headings in other units, drawn where the pages paste them (canvas point, size).
        {res, "199.bmp", HeadingBitmap(106, 235, 49, 119, {{154, "fh21 (fгр), ГГц"}})},
        {res, "200.bmp", HeadingBitmap(344, 235, 49, 119, {{392, "tрас (tвыкл), нс"}})},
        {res, "201.bmp", HeadingBitmap(312, 70, 97, 119, {{362, "Pк max (P max), Вт"}, {408, "T, °C при (Тк, °C)"}})},
        {res, "202.bmp", HeadingBitmap(58, 70, 49, 119, {{106, "Iк max, А"}})},
        {res, "203.bmp", HeadingBitmap(106, 70, 49, 119, {{154, "Iк и max, А"}})},
        {res, "228.bmp", HeadingBitmap(648, 80, 49, 109, {{696, "при Iэ (Iк), А"}})},
        {res, "229.bmp", HeadingBitmap(58, 235, 49, 119, {{106, "Iкбо (Iкэr), мА"}})},
        {res, "253.bmp", HeadingBitmap(392, 235, 47, 119, {{438, "tвкл, мкс"}})},
        {res, "263.bmp", HeadingBitmap(67, 245, 55, 109, {{121, "при tи, мкс"}})},
        {res, "252.bmp", HeadingBitmap(190, 70, 56, 40, {{245, "Iвых, мА"}})},
        {res, "272.bmp", DiameterSign()},
    };
    const QList<QRgb> keep{qRgb(255, 255, 255), qRgb(0, 0, 0), kHeadFill.rgb(), kBandFill.rgb()};
    bool ok = true;
    for (const Output& o : all) ok = rpics::WritePictureFile(args[1], o.folder, o.file, o.image, keep, "hbtabpicsgen") && ok;
    return ok ? 0 : 1;
}
