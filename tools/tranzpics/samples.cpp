// The sample grids: one small drawing of a marked body per cell, row by row, in the order of the
// decoders (CCodeTables::NonStdColourTypeName, NonStdCodeTypeName, MixedTypeName and
// Sod123TypeNames). Transistor cells are 45 x 122, SOD-123 cells 109 x 83; the column count is
// the picture's width divided by the cell width, so the widths below fix the numbering.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "pictures.h"

namespace tranzpics {

namespace {

const QColor kSeparator(215, 215, 215);

// Colours of the marks and bodies.
const QColor kRed(225, 30, 30), kGreen(30, 170, 60), kBlue(40, 80, 225), kYellow(250, 222, 40),
    kWhite(250, 250, 250), kOrange(250, 140, 40), kGrey(175, 175, 175), kViolet(160, 70, 210),
    kLightBlue(90, 180, 250);
const QColor kBlackBody(45, 45, 45), kBlueBody(45, 70, 160), kRedBody(165, 40, 40), kGreenBody(45, 125, 65),
    kGreyBody(125, 125, 125), kYellowBody(232, 192, 55);

using M = Mark;

QImage Grid(const std::vector<Sample>& samples, int columns, int cellW, int cellH) {
    const int rows = (static_cast<int>(samples.size()) + columns - 1) / columns;
    QImage img = WhiteImage(columns * cellW, rows * cellH);
    QPainter p(&img);
    for (int c = 1; c < columns; ++c) p.fillRect(QRect(c * cellW, 0, 1, rows * cellH), kSeparator);
    for (int r = 1; r < rows; ++r) p.fillRect(QRect(0, r * cellH, columns * cellW, 1), kSeparator);
    for (int i = 0; i < static_cast<int>(samples.size()); ++i) {
        p.save();
        p.translate((i % columns) * cellW, (i / columns) * cellH);
        DrawSample(p, samples[static_cast<std::size_t>(i)], cellW, cellH);
        p.restore();
    }
    return img;
}

std::vector<Sample> NonStandardColour() {
    const Package T = Package::To92, F = Package::Kt13;
    return {
        {T, kBlackBody, {{M::FaceDot, kRed}, {M::TopDot, kGreen}}},      // КТ3117А
        {T, kBlackBody, {{M::FaceDot, kRed}, {M::TopDot, kBlue}}},       // КТ3117А1
        {T, kBlackBody, {{M::TopStripe, kOrange}}},                      // КТ645
        {T, kBlueBody, {{M::TopStripe, kWhite}}},                        // КТ645
        {T, kBlackBody, {{M::TopStripe, kOrange}, {M::FaceDot, kYellow}}},  // КТ645А
        {T, kBlackBody, {{M::TopStripe, kOrange}, {M::FaceDot, kGreen}}},   // КТ645Б
        {F, kGreyBody, {{M::FaceDot, kRed}}},                            // КТ399АМ
        {T, kBlackBody, {{M::SideStripe, kYellow}}},                     // КП501А
        {T, kBlackBody, {{M::FaceDot, kWhite}, {M::TopDot, kWhite}}},    // КТ368БМ
        {T, kBlackBody, {{M::FaceDot, kBlue}}},                          // КТ368АМ
        {T, kBlackBody, {{M::TopDot, kOrange}, {M::FaceDot, kYellow}}},  // КТ3126Б
        {T, kBlackBody, {{M::TopDot, kOrange}}},                         // КТ3126А
        {T, kRedBody, {{M::TopDot, kWhite}}},                            // КТ3126А
        {T, kGreenBody, {{M::TopDot, kYellow}}},                         // КТ3126А
        {T, kBlackBody, {{M::FaceDot, kGreen}}},                         // КТ3102
        {T, kBlackBody, {{M::FaceDot, kLightBlue}}},                     // КТ3107
        {T, kBlueBody, {{M::TopDot, kWhite}}},                           // КТ3107
        {T, kBlackBody, {{M::FaceDot, kViolet}}},                        // КТ339
        {T, kBlackBody, {{M::FaceDot, kGrey}, {M::TopDot, kGrey}}},      // КТ209
        {T, kBlackBody, {{M::SideStripe, kRed}}},                        // КТ646А
        {T, kBlackBody, {{M::SideStripe, kWhite}}},                      // КТ646Б
        {T, kBlackBody, {{M::CornerDot, kRed}, {M::FaceDot, kRed}}},     // КТ326АМ
        {T, kBlackBody, {{M::CornerDot, kYellow}, {M::FaceDot, kYellow}}},  // КТ326БМ
        {F, kYellowBody, {{M::TopStripe, kBlue}}},                       // КТ382
        {F, kGreenBody, {{M::TopStripe, kWhite}}},                       // КТ382
        {T, kBlackBody, {{M::FaceDot, kOrange}, {M::TopDot, kRed}}},     // КТ660
        {T, kGreyBody, {{M::TopStripe, kRed}}},                          // КТ660
    };
}

std::vector<Sample> NonStandardCode() {
    const Package T = Package::To92, K = Package::To126;
    const char* const codes[24] = {"8Е1", "9К", "К9", "9В", "9Б", "39А", "3Е1", "2Г", "57А", "209", "502", "6А",
                                   "07Б", "16Б", "28А", "46А", "46Б", "940", "940", "72А", "72Б", "73А", "73Б", "61А"};
    std::vector<Sample> out;
    for (int i = 0; i < 24; ++i) {
        const Package pkg = i >= 18 ? K : T;
        // КП103Е1 (cell 6) has its orange body; КТ940 comes in both packages (cells 17 and 18).
        const QColor body = i == 6 ? QColor(200, 110, 40) : kBlackBody;
        out.push_back({pkg, body, {{M::Text, kWhite, QString::fromUtf8(codes[i])}}});
    }
    return out;
}

std::vector<Sample> Mixed() {
    const Package T = Package::To92, K = Package::To126;
    auto text = [](const char* t) { return M{M::Text, kWhite, QString::fromUtf8(t)}; };
    return {
        {T, kBlackBody, {{M::TopDot, kRed}, text("503")}},      // КТ503
        {T, kBlackBody, {{M::CornerDot, kGreen}, text("Г")}},   // КТ3102ГМ
        {T, kBlackBody, {{M::CornerDot, kGreen}, text("Е")}},   // КТ3102ЕМ
        {T, kBlackBody, {{M::TopDot, kYellow}, text("А")}},     // КТ350А
        {K, kBlackBody, {{M::CornerDot, kWhite}, text("3Б")}},  // КТ683Б
        {K, kBlackBody, {{M::CornerDot, kGrey}, text("4Г")}},   // КТ814Г
        {K, kBlackBody, {{M::CornerDot, kRed}, text("5А")}},    // КТ815А
        {K, kBlackBody, {{M::CornerDot, kYellow}, text("6Г")}}, // КТ816Г
        {K, kBlackBody, {{M::CornerDot, kGreen}, text("7Б")}},  // КТ817Б
        {T, kBlackBody, {{M::TopDot, kBlue}, text("9115")}},    // КТ9115
    };
}

// SOD-123 seen from above: a flat black body with its cathode bands at the left end and the
// two flat terminals, centred in a 109 x 83 cell. An empty band list is a body with no marking.
void Sod123(QPainter& p, const std::vector<QColor>& bands) {
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient metal(0, 30, 0, 44);
    metal.setColorAt(0, QColor(150, 150, 150));
    metal.setColorAt(0.4, QColor(240, 240, 240));
    metal.setColorAt(1, QColor(120, 120, 120));
    p.setPen(QPen(QColor(100, 100, 100), 1));
    p.setBrush(metal);
    p.drawRect(QRectF(14, 31, 14, 13));
    p.drawRect(QRectF(81, 31, 14, 13));
    QPainterPath body;
    body.addRoundedRect(QRectF(25, 20, 59, 35), 4, 4);
    QLinearGradient g(0, 20, 0, 55);
    g.setColorAt(0, QColor(70, 70, 70));
    g.setColorAt(0.5, QColor(45, 45, 45));
    g.setColorAt(1, QColor(28, 28, 28));
    p.fillPath(body, g);
    p.setPen(QPen(QColor(10, 10, 10), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    double x = 30;
    for (const QColor& c : bands) {
        p.fillRect(QRectF(x, 22, 6, 31), c);
        x += 9;
    }
    if (bands.empty()) {
        p.setFont(Sans(18, true));
        p.setPen(QColor(160, 160, 160));
        p.drawText(QRectF(25, 20, 59, 35), Qt::AlignCenter, QStringLiteral("?"));
    }
}

QImage Sod123Grid() {
    const std::vector<std::vector<QColor>> cells = {
        {kWhite, kGreen}, {kWhite, kYellow}, {kBlue}, {kGreen}, {kYellow}, {}};
    QImage img = WhiteImage(3 * 109, 2 * 83);
    QPainter p(&img);
    p.fillRect(QRect(109, 0, 1, 166), kSeparator);
    p.fillRect(QRect(218, 0, 1, 166), kSeparator);
    p.fillRect(QRect(0, 83, 327, 1), kSeparator);
    for (int i = 0; i < 6; ++i) {
        p.save();
        p.translate((i % 3) * 109, (i / 3) * 83 + 4);
        Sod123(p, cells[static_cast<std::size_t>(i)]);
        p.restore();
    }
    return img;
}

}  // namespace

std::vector<Output> SamplePictures() {
    std::vector<Output> out;
    const QList<QRgb> keep{qRgb(255, 255, 255)};
    out.push_back({"Graf", "NS_Color_T.gif", Grid(NonStandardColour(), 9, 45, 122), keep});
    out.push_back({"Graf", "NS_Code_T.gif", Grid(NonStandardCode(), 8, 45, 122), keep});
    out.push_back({"Graf", "Smeshan_T.gif", Grid(Mixed(), 5, 45, 122), keep});
    out.push_back({"Graf", "dsod_123.gif", Sod123Grid(), keep});
    return out;
}

}  // namespace tranzpics
