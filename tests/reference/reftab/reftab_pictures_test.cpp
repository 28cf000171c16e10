// The bitmaps of the reference table dialogs as reftabpics draws them: the sizes the dialog
// templates are laid out for, labels that stay inside the picture, and the pixels the
// dialogs rely on (the notch filter's marking point, the depth of each notch curve).
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>
#include <vector>

namespace {

QImage Load(int id) {
    return QImage(QStringLiteral(RALVIK_STAGE_DIR "/Res/%1.bmp").arg(id)).convertToFormat(QImage::Format_RGB32);
}

bool ColumnIsWhite(const QImage& image, int x) {
    for (int y = 0; y < image.height(); ++y)
        if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
    return true;
}

bool RowIsWhite(const QImage& image, int y) {
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
    return true;
}

TEST(ReferencePictures, HaveTheirSizes) {
    const struct { int id, width, height; } pictures[] = {
        {321, 87, 64},   {344, 180, 82},  {347, 197, 100}, {350, 183, 85},  {341, 290, 251}, {345, 392, 252},
        {351, 393, 217}, {329, 259, 87},  {332, 118, 59},  {333, 81, 60},   {331, 121, 64},  {336, 70, 68},
        {334, 103, 68},  {335, 66, 67},   {330, 103, 65},  {361, 206, 146}, {420, 236, 202}, {419, 231, 191},
        {418, 275, 202}, {422, 346, 189}, {424, 307, 204},
    };
    for (const auto& p : pictures) {
        const QImage image = Load(p.id);
        ASSERT_FALSE(image.isNull()) << p.id;
        EXPECT_EQ(image.size(), QSize(p.width, p.height)) << p.id;
    }
}

// The drawings on white keep every line and label off their edges: nothing is cut off.
TEST(ReferencePictures, DrawingsStayInsideTheirEdges) {
    for (int id : {341, 345, 351, 329, 330, 331, 332, 333, 334, 335, 336, 361, 418, 419, 420, 422, 424}) {
        const QImage image = Load(id);
        ASSERT_FALSE(image.isNull()) << id;
        EXPECT_TRUE(ColumnIsWhite(image, 0)) << id;
        EXPECT_TRUE(ColumnIsWhite(image, image.width() - 1)) << id;
        EXPECT_TRUE(RowIsWhite(image, image.height() - 1)) << id;
    }
}

// In the 0805 drawing the terminal's width (0.40 mm, 28 pixels from x 60, under the top view that
// ends at y 121) is narrower than its label: the label stands beside the dimension line (y 147),
// and the room between the two extension lines above it holds no ink.
TEST(ReferencePictures, NarrowDimensionLabelStaysClearOfItsLines) {
    const QImage drawing = Load(341);
    ASSERT_FALSE(drawing.isNull());
    for (int y = 124; y <= 144; ++y)
        for (int x = 63; x <= 85; ++x) ASSERT_EQ(drawing.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
    // The label is still there, right of the second extension line.
    int ink = 0;
    for (int y = 138; y <= 156; ++y)
        for (int x = 92; x <= 150; ++x) ink += drawing.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(ink, 20);
}

TEST(ReferencePictures, NotchFilterMarkingPointAtTheUpperLeft) {
    // The band writes "Метка" beside the outline's upper left corner: the red point is there.
    const QImage outline = Load(361);
    EXPECT_EQ(outline.pixel(70, 30), qRgb(255, 0, 0));
    EXPECT_NE(outline.pixel(150, 30), qRgb(255, 0, 0));
}

// The lowest point of the blue curve in each column; -1 where the column has none.
std::vector<int> CurveDepth(const QImage& image) {
    std::vector<int> depth(static_cast<std::size_t>(image.width()), -1);
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) == qRgb(0, 0, 255)) depth[static_cast<std::size_t>(x)] = y;
    return depth;
}

// x of a frequency on a curve's scale (34 px from the left to 10 px from the right).
int X(const QImage& image, double fmin, double fmax, double f) {
    return static_cast<int>(34 + (f - fmin) / (fmax - fmin) * (image.width() - 10 - 34));
}

TEST(ReferencePictures, NotchCurvesAreDeepestAtTheirNotches) {
    const struct { int id; double fmin, fmax; std::vector<double> notches; } curves[] = {
        {420, 4.5, 6.0, {5.5}}, {419, 5.5, 7.0, {6.5}}, {418, 4.5, 6.5, {5.5, 6.5}}};
    for (const auto& c : curves) {
        const QImage image = Load(c.id);
        const auto depth = CurveDepth(image);
        int deepest = 0;
        for (int d : depth) deepest = std::max(deepest, d);
        for (double f : c.notches) {
            const int x = X(image, c.fmin, c.fmax, f);
            int near = -1;
            for (int dx = -3; dx <= 3; ++dx)
                if (x + dx >= 0 && x + dx < image.width()) near = std::max(near, depth[static_cast<std::size_t>(x + dx)]);
            EXPECT_GE(near, deepest - 3) << c.id << " at " << f;
        }
        // Halfway between the band's edge and the first notch the curve is well above its depth.
        const int x = X(image, c.fmin, c.fmax, (c.fmin + c.notches.front()) / 2);
        EXPECT_LT(depth[static_cast<std::size_t>(x)], deepest - 40) << c.id;
    }
}

}  // namespace
