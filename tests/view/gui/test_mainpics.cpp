// The generated pictures of the main window: sizes the painters and hit boxes rely on, and the
// pixels that tell the button states apart.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>

#include "ui/toolbars.h"

namespace {

QImage Res(const QString& name) {
    const char* data = std::getenv("RALVIK_DATA");
    return QImage(QString(data ? data : ".") + "/" + name);
}

}  // namespace

TEST(MainPictures, SizesAsTheScreensUseThem) {
    const struct {
        const char* file;
        int width, height;
    } cases[] = {
        {"Res/386.bmp", 24, 24},  {"Res/130.bmp", 262, 282}, {"Res/134.bmp", 2, 400},   {"Res/364.bmp", 13, 16},
        {"Res/365.bmp", 11, 14},  {"Res/413.bmp", 13, 13},   {"Res/414.bmp", 13, 13},   {"Res/415.bmp", 13, 13},
        {"Res/416.bmp", 13, 13},  {"Res/282.bmp", 55, 58},   {"Res/270.bmp", 163, 107}, {"Res/428.bmp", 111, 157},
        {"Graf/scroll.bmp", 19, 363},
    };
    for (const auto& c : cases) {
        const QImage img = Res(c.file);
        ASSERT_FALSE(img.isNull()) << c.file;
        EXPECT_EQ(img.size(), QSize(c.width, c.height)) << c.file;
    }
    for (int id = 233; id <= 240; ++id) EXPECT_EQ(Res(QString("Res/%1.bmp").arg(id)).size(), QSize(24, 24)) << id;
    for (int id = 285; id <= 292; ++id) EXPECT_EQ(Res(QString("Res/%1.bmp").arg(id)).size(), QSize(17, 17)) << id;
    for (int id : {223, 241, 325, 326}) EXPECT_EQ(Res(QString("Res/%1.bmp").arg(id)).size(), QSize(32, 32)) << id;
}

TEST(MainPictures, ToolbarStripsHoldOneImagePerButton) {
    for (const auto& layout : ralvik::ToolbarSpecs()) {
        int buttons = 0;
        for (unsigned id : layout.buttons)
            if (id != ralvik::kToolbarSeparator) ++buttons;
        const QImage strip = Res(QString("Res/%1.bmp").arg(layout.resourceId));
        EXPECT_EQ(strip.size(), QSize(16 * buttons, 15)) << layout.resourceId;
        // Every image draws something on the mask colour.
        for (int b = 0; b < buttons; ++b) {
            int drawn = 0;
            for (int y = 0; y < 15; ++y)
                for (int x = 0; x < 16; ++x)
                    if ((strip.pixel(b * 16 + x, y) & 0xFFFFFF) != ralvik::kToolbarMaskRgb) ++drawn;
            EXPECT_GT(drawn, 12) << layout.resourceId << " button " << b;
        }
    }
}

TEST(MainPictures, ButtonStatesLookApart) {
    // The next button's face: normal green, pressed darker, hover lighter, disabled grey.
    const QColor normal = Res("Res/235.bmp").pixelColor(3, 20);
    const QColor pressed = Res("Res/233.bmp").pixelColor(3, 20);
    const QColor hover = Res("Res/234.bmp").pixelColor(3, 20);
    const QColor disabled = Res("Res/236.bmp").pixelColor(3, 20);
    EXPECT_GT(normal.green(), normal.red());
    EXPECT_LT(pressed.green(), normal.green());
    EXPECT_GT(hover.green(), normal.green());
    EXPECT_EQ(disabled.red(), disabled.green());
    // The check box: a tick in the middle only when checked.
    EXPECT_EQ(Res("Res/413.bmp").pixelColor(5, 8), QColor(255, 255, 255));
    EXPECT_NE(Res("Res/415.bmp").pixelColor(5, 8), QColor(255, 255, 255));
    EXPECT_NE(Res("Res/414.bmp").pixelColor(6, 6), Res("Res/413.bmp").pixelColor(6, 6)) << "hover shades the box";
    // The arrows: a black triangle, greyed when disabled.
    EXPECT_EQ(Res("Res/289.bmp").pixelColor(8, 7), QColor(0, 0, 0));
    EXPECT_NE(Res("Res/285.bmp").pixelColor(8, 7), QColor(0, 0, 0));
    EXPECT_EQ(Res("Res/292.bmp").pixelColor(8, 9), QColor(0, 0, 0));
    // The start page pictures sit on the page's colours.
    EXPECT_EQ(Res("Res/364.bmp").pixelColor(0, 15), QColor(0, 0, 190));
    EXPECT_EQ(Res("Res/386.bmp").pixelColor(0, 0), QColor(0, 51, 153));
    // The scroll strip: a grey frame round a checkered track, every other pixel white so that
    // SRCAND leaves the canvas there.
    const QImage strip = Res("Graf/scroll.bmp");
    EXPECT_EQ(strip.pixelColor(0, 100), QColor(160, 160, 160));
    EXPECT_EQ(strip.pixelColor(5, 5), QColor(255, 255, 255));
    EXPECT_EQ(strip.pixelColor(5, 6), QColor(236, 233, 216));
}

TEST(MainPictures, StandardLabelsFitTheirButtons) {
    // "ГОСТ" and "CGW" on the resistor toolbar (buttons 6 and 8): every letter drawn, none cut
    // off at the image's edge.
    const QImage strip = Res("Res/128.bmp");
    const struct {
        int button;
        QColor ink;
        int minColumns;
    } cases[] = {{6, QColor(0, 0, 160), 12}, {8, QColor(0, 110, 0), 11}};
    for (const auto& c : cases) {
        int first = 16, last = -1;
        for (int x = 0; x < 16; ++x)
            for (int y = 0; y < 15; ++y)
                if (strip.pixelColor(c.button * 16 + x, y) == c.ink) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        EXPECT_GE(first, 1) << "button " << c.button;
        EXPECT_LE(last, 14) << "button " << c.button;
        EXPECT_GE(last - first + 1, c.minColumns) << "button " << c.button;
    }
}
