// The generated pictures 410 and 426: size, and the pixels the pages rely on.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "ui/dlgtemplate.h"
#include "test_env.h"

namespace {

QImage Load(int id) {
    return QImage(QString::fromStdString(ralvik_test::DataDir() + "/Res/" + std::to_string(id) + ".bmp"));
}
bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 100; }

TEST(CoilPictures, RingPictureFitsItsStaticAndShowsTheRing) {
    const QImage ring = Load(410);
    ASSERT_FALSE(ring.isNull());
    // The 112 x 82 unit picture static.
    EXPECT_EQ(ring.size(), QSize(ralvik::DluToPxX(112), ralvik::DluToPxY(82)));
    EXPECT_EQ(ring.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(ring.pixel(40 - 25, 58), qRgb(112, 112, 120));      // the ferrite of the annulus
    EXPECT_EQ(ring.pixel(40 - 8, 52), qRgb(255, 255, 255));       // the hole
    EXPECT_TRUE(Dark(ring, 84, 58));                              // left edge of the section
}

TEST(CoilPictures, ChipPinLinesStandLevelWithThePinStatics) {
    const QImage chip = Load(426);
    ASSERT_FALSE(chip.isNull());
    EXPECT_EQ(chip.size(), QSize(185, 455));
    const int tops[] = {87, 97, 106, 117, 138, 149, 159, 170, 190, 199, 210, 220, 242, 253, 263, 273, 294, 303, 314, 335, 346};
    const int pictureTop = ralvik::DluToPxY(79);
    for (const int top : tops) {
        const int row = ralvik::DluToPxY(top) + ralvik::DluToPxY(8) / 2 - pictureTop;
        EXPECT_TRUE(Dark(chip, 2, row)) << top;      // the pin line reaches the left edge
        EXPECT_FALSE(Dark(chip, 2, row - 3)) << top; // one line, not a band
    }
    // The block's outline.
    EXPECT_TRUE(Dark(chip, 40, 200));
    EXPECT_TRUE(Dark(chip, 150, 200));
}

}  // namespace
