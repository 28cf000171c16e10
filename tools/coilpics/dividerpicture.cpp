// Picture 426: the symbol of the КА561ИЕ15 programmable counter-divider, drawn after the
// conventions of GOST 2.743 for logic elements: a block with the function "CT" in its middle
// field, the inputs on the left with their names in the left field and the group labels of
// the jam inputs beside them, the outputs and supply on the right. Each pin line carries its
// pin number above it.
#include "ui/dlgtemplate.h"
#include "coilpictures.h"
#include "drawkit.h"

namespace coilpics {
namespace {

// The page's template puts the picture at (62, 79) units and the pin statics at x 47, 8 x 8
// units, at these heights; a pin row is level with the middle of its static.
constexpr int kPictureTopUnits = 79;
constexpr int kStaticHeightUnits = 8;
constexpr int kStaticTopsUnits[21] = {87, 97, 106, 117, 138, 149, 159, 170, 190, 199, 210,
                                      220, 242, 253, 263, 273, 294, 303, 314, 335, 346};
constexpr const char* kPinNumbers[21] = {"3",  "4",  "5",  "6",  "22", "21", "20", "19", "18", "17", "16",
                                         "15", "10", "9",  "8",  "7",  "14", "13", "11", "2",  "1"};
constexpr const char* kInputNames[21] = {"J1",  "J2",  "J3",  "J4",  "J5", "J6", "J7", "J8", "J9", "J10", "J11",
                                         "J12", "J13", "J14", "J15", "J16", "K1", "K2", "K3", "L",  "C"};

// Fields of the block.
constexpr int kNameRight = 66;    // input names between the block's left edge and here
constexpr int kGroupRight = 88;   // group labels up to here
constexpr int kOutputLeft = 114;  // output and supply names from here to the right edge

struct Group {
    int first, last;  // input rows
    const char* label;
};
constexpr Group kGroups[] = {{0, 1, "P5"}, {2, 3, "P1"}, {4, 7, "P4"}, {8, 11, "P3"},
                             {12, 15, "P2"}, {16, 18, "M"}, {19, 19, ""}, {20, 20, ""}};

// Pins on the right: name, number, row.
struct RightPin {
    const char* name;
    const char* number;
    int row;
};

}  // namespace

std::array<int, 21> DividerPinRows() {
    std::array<int, 21> rows{};
    const int top = ralvik::DluToPxY(kPictureTopUnits);
    for (int k = 0; k < 21; ++k) {
        const int staticTop = ralvik::DluToPxY(kStaticTopsUnits[k]);
        rows[static_cast<std::size_t>(k)] = staticTop + ralvik::DluToPxY(kStaticHeightUnits) / 2 - top;
    }
    return rows;
}

QImage DividerChipPicture() {
    QImage image = calcpics::WhiteCanvas(kChipWidth, kChipHeight);
    QPainter p(&image);
    calcpics::Crisp(p);
    p.setPen(QPen(Qt::black, 1));
    const std::array<int, 21> rows = DividerPinRows();

    // The block and its fields.
    p.fillRect(QRect(kBlockLeft, kBlockTop, kBlockRight - kBlockLeft, kBlockBottom - kBlockTop), QColor(255, 255, 240));
    p.drawRect(QRect(kBlockLeft, kBlockTop, kBlockRight - kBlockLeft, kBlockBottom - kBlockTop));
    p.drawLine(kGroupRight, kBlockTop, kGroupRight, kBlockBottom);
    p.drawLine(kOutputLeft, kBlockTop, kOutputLeft, kBlockBottom);
    p.drawLine(kNameRight, kBlockTop, kNameRight, kBlockBottom);

    // Group separators across the input fields, halfway between neighbouring groups.
    const QFont nameFont = calcpics::PixelFont(10, true);
    const QFont numberFont = calcpics::PixelFont(10);
    for (std::size_t g = 0; g + 1 < std::size(kGroups); ++g) {
        const int y = (rows[static_cast<std::size_t>(kGroups[g].last)] + rows[static_cast<std::size_t>(kGroups[g + 1].first)]) / 2;
        p.drawLine(kBlockLeft, y, kGroupRight, y);
    }
    p.setFont(nameFont);
    for (const Group& g : kGroups) {
        if (!*g.label) continue;
        const int y = (rows[static_cast<std::size_t>(g.first)] + rows[static_cast<std::size_t>(g.last)]) / 2;
        calcpics::Text(p, (kNameRight + kGroupRight) / 2.0, y, QString::fromUtf8(g.label), Qt::AlignHCenter | Qt::AlignVCenter);
    }

    // Left pins: line from the edge to the block, number above it, name inside.
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int y = rows[k];
        p.drawLine(0, y, kBlockLeft - 1, y);
        p.setFont(numberFont);
        calcpics::Text(p, kBlockLeft - 4, y, QString::fromUtf8(kPinNumbers[k]), Qt::AlignRight | Qt::AlignBottom);
        p.setFont(nameFont);
        // The clock input's name stands clear of its dynamic-input mark.
        const int nameX = kBlockLeft + (k == 20 ? 8 : 4);
        calcpics::Text(p, nameX, y - 1, QString::fromUtf8(kInputNames[k]), Qt::AlignLeft | Qt::AlignVCenter);
    }
    // The clock input C takes a dynamic-input mark (a triangle on the block's edge).
    const int clock = rows[20];
    p.drawLine(kBlockLeft, clock - 4, kBlockLeft + 5, clock);
    p.drawLine(kBlockLeft + 5, clock, kBlockLeft, clock + 4);

    // Middle field: the function.
    p.setFont(calcpics::PixelFont(16, true));
    calcpics::Text(p, (kGroupRight + kOutputLeft) / 2.0, kBlockTop + 6, QStringLiteral("CT"), Qt::AlignHCenter | Qt::AlignTop);
    p.setFont(calcpics::PixelFont(11, true));
    calcpics::Text(p, (kGroupRight + kOutputLeft) / 2.0, kBlockTop + 26, QStringLiteral("÷N"), Qt::AlignHCenter | Qt::AlignTop);

    // Right pins: supply at the top, the output in the middle, the common terminal low down.
    const RightPin right[] = {{"+U", "24", rows[0]}, {"Q", "23", (rows[8] + rows[11]) / 2}, {"Общ", "12", rows[18]}};
    for (const RightPin& pin : right) {
        p.drawLine(kBlockRight + 1, pin.row, kChipWidth - 1, pin.row);
        p.setFont(numberFont);
        calcpics::Text(p, kBlockRight + 5, pin.row, QString::fromUtf8(pin.number), Qt::AlignLeft | Qt::AlignBottom);
        p.setFont(nameFont);
        calcpics::Text(p, kBlockRight - 4, pin.row - 1, QString::fromUtf8(pin.name), Qt::AlignRight | Qt::AlignVCenter);
    }
    return image;
}

}  // namespace coilpics
