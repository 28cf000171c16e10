// The generated pictures of the resistor screens: sizes, and the pixels that the painters and the
// hit-tests rely on (ring places inside the outline, palette cells, cell grids, white cells where
// the active column's shading must show through, the dark code area of the chip).
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "gifwriter.h"
#include "marking/bandcolours.h"

namespace {

QString DataFolder() {
    const char* d = std::getenv("RALVIK_DATA");
    return QString::fromLocal8Bit(d && *d ? d : RPICS_DATA_DIR);
}

QImage Load(const QString& folder, const QString& name) {
    QImage img(DataFolder() + QLatin1Char('/') + folder + QLatin1Char('/') + name);
    return img.isNull() ? img : img.convertToFormat(QImage::Format_RGB32);
}

int Luma(QRgb c) { return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000; }
bool IsWhite(QRgb c) { return (c & 0xFFFFFFu) == 0xFFFFFFu; }
bool IsBlack(QRgb c) { return (c & 0xFFFFFFu) == 0u; }

std::string Hex(QRgb c) {
    char b[16];
    std::snprintf(b, sizeof b, "#%06X", c & 0xFFFFFFu);
    return b;
}

struct Size {
    const char* folder;
    const char* file;
    int width;
    int height;
};

// Sizes the screens and hit-tests assume: the table and keypads are measured from their cell
// grids, the strips hold 2, 4, 2 and 2 body variants of 72 rows each, the dialog header is the
// size the dialog's layout was made for.
const Size kSizes[] = {
    {"Graf", "R_3.gif", 58, 80},
    {"Graf", "R_5A.gif", 92, 84},
    {"Graf", "R_OTHER.gif", 314, 50},
    {"Graf", "R_MRS.gif", 314, 50},
    {"Graf", "R_NFR.gif", 314, 50},
    {"Graf", "R_SFR.gif", 314, 50},
    {"Graf", "R_VR.gif", 314, 50},
    {"Graf", "R_NS.gif", 304, 50},
    {"Graf", "CHIP_R.gif", 100, 50},
    {"Graf", "Tabl_Rez.bmp", 613, 288},
    {"Graf", "Tabl_Rez_X.gif", 361, 358},
    {"Graf", "Tabl_Chip.gif", 289, 225},
    {"Graf", "Tabl_Chip_B.gif", 289, 225},
    {"Graf", "DOP_CHIP_B.gif", 73, 191},
    {"Graf", "Vid_Rez_Gost.gif", 130, 144},
    {"Graf", "Vid_Rez_PHILIPS.gif", 130, 288},
    {"Graf", "Vid_Rez_CGW.gif", 130, 144},
    {"Graf", "Vid_Rez_PANASONIC.gif", 130, 144},
    {"Res", "378.bmp", 333, 114},
};

TEST(ResistorPictures, EveryPictureLoadsWithItsSizeAndNoTransparency) {
    ASSERT_FALSE(DataFolder().isEmpty()) << "RALVIK_DATA is not set";
    for (const Size& s : kSizes) {
        SCOPED_TRACE(s.file);
        const QString path = DataFolder() + QLatin1Char('/') + QLatin1String(s.folder) + QLatin1Char('/') + QLatin1String(s.file);
        const QImage raw(path);
        ASSERT_FALSE(raw.isNull()) << path.toStdString();
        EXPECT_EQ(raw.width(), s.width);
        EXPECT_EQ(raw.height(), s.height);
        // The screens AND the pictures onto the canvas: a transparent pixel would come out black.
        EXPECT_FALSE(raw.hasAlphaChannel());
    }
}

// A ring as the screens paint it: canvas rectangle (left, top)-(right, bottom) drawn with the null
// pen, so it fills x left..right-2, y top..bottom-2. fullHeight: the ring spans the body and ends
// on the outline, whose rows lie just above and below it.
struct RingCase {
    const char* file;
    int anchorX, anchorY;
    int l, t, r, b;
    bool fullHeight;
};

const RingCase kRings[] = {
    // Three bands, GOST/62 IEC.
    {"R_3.gif", 10, 370, 22, 372, 26, 404, true},
    {"R_3.gif", 10, 370, 30, 372, 36, 404, true},
    {"R_3.gif", 10, 370, 45, 372, 55, 404, true},
    // Five bands, GOST/62 IEC, body variant 0.
    {"R_5A.gif", 10, 370, 31, 372, 36, 412, true},
    {"R_5A.gif", 10, 370, 41, 372, 46, 412, true},
    {"R_5A.gif", 10, 370, 51, 372, 56, 412, true},
    {"R_5A.gif", 10, 370, 61, 372, 66, 412, true},
    {"R_5A.gif", 10, 370, 71, 372, 81, 412, true},
    // Capped body: ring 1 and 6 on the caps, 2 to 5 on the body (resistors); the capacitor
    // screens paint narrower marks on the same pictures.
    {"R_OTHER.gif", 10, 370, 103, 374, 113, 416, true},
    {"R_OTHER.gif", 10, 370, 135, 378, 145, 411, true},
    {"R_OTHER.gif", 10, 370, 155, 378, 165, 411, true},
    {"R_OTHER.gif", 10, 370, 175, 378, 185, 411, true},
    {"R_OTHER.gif", 10, 370, 195, 378, 205, 411, true},
    {"R_OTHER.gif", 10, 370, 220, 374, 230, 416, true},
    {"R_MRS.gif", 10, 370, 103, 374, 113, 416, true},
    {"R_MRS.gif", 10, 370, 195, 378, 205, 411, true},
    {"R_MRS.gif", 10, 370, 220, 374, 230, 416, true},
    {"R_MRS.gif", 10, 370, 103, 374, 111, 414, false},
    {"R_MRS.gif", 10, 370, 135, 378, 143, 409, false},
    {"R_MRS.gif", 10, 370, 165, 378, 173, 409, false},
    {"R_MRS.gif", 10, 370, 220, 374, 228, 414, false},
    {"R_NFR.gif", 10, 370, 103, 374, 113, 416, true},
    {"R_NFR.gif", 10, 370, 175, 378, 185, 411, true},
    {"R_SFR.gif", 10, 370, 103, 374, 113, 416, true},
    {"R_SFR.gif", 10, 370, 175, 378, 185, 411, true},
    {"R_VR.gif", 10, 370, 103, 374, 113, 416, true},
    {"R_VR.gif", 10, 370, 135, 378, 145, 411, true},
    {"R_VR.gif", 10, 370, 175, 378, 185, 411, true},
    // CORNING GLASS WORK and Panasonic: four-ring layout, three-ring layout, marker rings.
    {"R_NS.gif", 200, 350, 300, 359, 305, 395, false},
    {"R_NS.gif", 200, 350, 313, 361, 318, 394, true},
    {"R_NS.gif", 200, 350, 326, 361, 331, 394, true},
    {"R_NS.gif", 200, 350, 339, 361, 344, 394, true},
    {"R_NS.gif", 200, 350, 406, 360, 411, 395, false},
    {"R_NS.gif", 200, 350, 292, 358, 300, 397, true},
    {"R_NS.gif", 200, 350, 295, 358, 300, 397, true},
    {"R_NS.gif", 200, 350, 375, 362, 384, 393, false},
    {"R_NS.gif", 200, 350, 397, 361, 402, 394, true},
};

TEST(ResistorPictures, RingsLieInsideTheBodyOutline) {
    for (const RingCase& c : kRings) {
        SCOPED_TRACE(std::string(c.file) + " ring at x " + std::to_string(c.l));
        const QImage img = Load("Graf", c.file);
        ASSERT_FALSE(img.isNull());
        const int x0 = c.l - c.anchorX, x1 = c.r - 2 - c.anchorX;
        const int y0 = c.t - c.anchorY, y1 = c.b - 2 - c.anchorY;
        ASSERT_GE(x0, 0);
        ASSERT_GE(y0, 1);
        ASSERT_LT(x1, img.width());
        ASSERT_LT(y1 + 1, img.height());
        for (int x = x0; x <= x1; ++x) {
            // The ring's own area is body: no white gap round a painted ring.
            for (int y = y0; y <= y1; ++y) ASSERT_FALSE(IsWhite(img.pixel(x, y))) << "at " << x << "," << y;
            const QRgb above = img.pixel(x, y0 - 1), below = img.pixel(x, y1 + 1);
            EXPECT_FALSE(IsWhite(above)) << "above at x " << x;
            EXPECT_FALSE(IsWhite(below)) << "below at x " << x;
            if (c.fullHeight) {
                // The outline runs on the rows just outside the ring, clearly darker than the body.
                EXPECT_LT(Luma(above) + 30, Luma(img.pixel(x, y0))) << "top outline at x " << x;
                EXPECT_LT(Luma(below) + 30, Luma(img.pixel(x, y1))) << "bottom outline at x " << x;
            }
        }
    }
}

TEST(ResistorPictures, CodeMarkingBodyIsLightWhereTheCodeIsWritten) {
    // The code screen draws R_OTHER at (10, 420) and writes the code in black, 24-pixel bold,
    // at y 430 from x 140 (tolerance letter at 185).
    const QImage img = Load("Graf", "R_OTHER.gif");
    ASSERT_FALSE(img.isNull());
    for (int y = 430 - 420; y < 430 + 24 - 420; ++y)
        for (int x = 140 - 10; x < 200 - 10; ++x) ASSERT_GT(Luma(img.pixel(x, y)), 140) << x << "," << y;
}

TEST(ResistorPictures, ChipCodeAreaIsDarkBetweenLighterTerminals) {
    // The chip screen writes the code in white at y 353 from x 27 (four characters) or 33
    // (three) with the chip at (10, 340); the one-mark screen writes "0" at (390, 162) with the
    // chip at (350, 150).
    const QImage img = Load("Graf", "CHIP_R.gif");
    ASSERT_FALSE(img.isNull());
    for (int y = 13; y < 37; ++y)
        for (int x = 17; x < 86; ++x) ASSERT_LT(Luma(img.pixel(x, y)), 60) << x << "," << y;
    EXPECT_GT(Luma(img.pixel(5, 25)), 120);
    EXPECT_GT(Luma(img.pixel(94, 25)), 120);
}

// rgb_rez: silver, gold, black, brown, red, orange, yellow, green, light blue, violet, grey, white.
const std::array<QRgb, 12> kPalette = [] {
    std::array<QRgb, 12> rgb{};
    for (std::size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = qRgb(ralvik::kBandColours[i].r, ralvik::kBandColours[i].g, ralvik::kBandColours[i].b);
    return rgb;
}();

TEST(ResistorPictures, ColourTablePaletteCellsHoldTheBandColours) {
    // Table at (10, 50); palette cells of 72 x 19 from canvas (118, 109), hit-tested as
    // (y - 109) / 19: each cell's inside is its colour, its boundaries the black grid.
    const QImage img = Load("Graf", "Tabl_Rez.bmp");
    ASSERT_FALSE(img.isNull());
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const int top = 109 + 19 * i - 50;
        for (int y = top + 1; y < top + 19; ++y)
            for (int x = 118 - 10 + 1; x < 190 - 10; ++x) ASSERT_EQ(img.pixel(x, y) | 0xFF000000u, kPalette[i]) << Hex(img.pixel(x, y));
        for (int x = 108; x <= 180; ++x) ASSERT_TRUE(IsBlack(img.pixel(x, top))) << "grid row at x " << x;
        ASSERT_TRUE(IsBlack(img.pixel(108, top + 9)));
        ASSERT_TRUE(IsBlack(img.pixel(180, top + 9)));
    }
    for (int x = 108; x <= 180; ++x) EXPECT_TRUE(IsBlack(img.pixel(x, 337 - 50)));
}

TEST(ResistorPictures, ColourTableValueColumnsAreWhereTheShadingShowsThrough) {
    // The screen shades the active column grey before it ANDs the table over it: value columns
    // from canvas y 75, tolerance and temperature coefficient from y 50, all down to 337.
    struct Column {
        int x0, x1, top;
    };
    const Column columns[] = {{190, 262, 75}, {262, 334, 75}, {334, 406, 75}, {406, 478, 75}, {478, 550, 50}, {550, 622, 50}};
    const QImage img = Load("Graf", "Tabl_Rez.bmp");
    ASSERT_FALSE(img.isNull());
    for (const Column& c : columns) {
        SCOPED_TRACE(c.x0);
        // Column boundaries are grid lines over the shaded height.
        for (int y = c.top - 50; y < 337 - 50; ++y) {
            ASSERT_TRUE(IsBlack(img.pixel(c.x0 - 10, y))) << y;
            ASSERT_TRUE(IsBlack(img.pixel(c.x1 - 10, y))) << y;
        }
        // The heading cell and every row cell are white round their text.
        std::vector<int> cellTops = {c.top - 50};
        for (int i = 0; i < 12; ++i) cellTops.push_back(109 + 19 * i - 50);
        std::vector<int> cellBottoms = {109 - 50};
        for (int i = 0; i < 12; ++i) cellBottoms.push_back(109 + 19 * (i + 1) - 50);
        for (std::size_t k = 0; k < cellTops.size(); ++k) {
            EXPECT_TRUE(IsBlack(img.pixel(c.x0 - 10 + 36, cellTops[k]))) << "grid above cell " << k;
            for (int dx : {2, 70})
                for (int dy : {2, -2}) {
                    const int y = dy > 0 ? cellTops[k] + dy : cellBottoms[k] + dy;
                    EXPECT_TRUE(IsWhite(img.pixel(c.x0 - 10 + dx, y))) << "cell " << k << " at " << dx << "," << dy;
                }
        }
    }
}

// Counts ink (dark pixels) inside a cell, off its grid lines.
int Ink(const QImage& img, int x, int y, int w, int h) {
    int n = 0;
    for (int yy = y + 1; yy < y + h; ++yy)
        for (int xx = x + 1; xx < x + w; ++xx) n += Luma(img.pixel(xx, yy)) < 128;
    return n;
}

void ExpectKeypadGrid(const QImage& img, int columns, int rows, int top) {
    for (int c = 0; c <= columns; ++c)
        for (int y = top; y <= top + 19 * rows; ++y) ASSERT_TRUE(IsBlack(img.pixel(72 * c, y))) << "column line " << c << " y " << y;
    for (int r = 0; r <= rows; ++r)
        for (int x = 0; x <= 72 * columns; ++x) ASSERT_TRUE(IsBlack(img.pixel(x, top + 19 * r))) << "row line " << r << " x " << x;
}

TEST(ResistorPictures, CodeKeypadHasSeventeenSymbolCellsAndFifteenToleranceLetters) {
    // Drawn at (10, 50): header band to y 84, five 72-pixel columns from x 10, cells from y 84;
    // the header cell of the active column is shaded through the picture.
    const QImage img = Load("Graf", "Tabl_Rez_X.gif");
    ASSERT_FALSE(img.isNull());
    ExpectKeypadGrid(img, 5, 17, 34);
    for (int c = 0; c < 5; ++c) {
        EXPECT_TRUE(IsBlack(img.pixel(72 * c + 36, 0)));
        EXPECT_TRUE(IsWhite(img.pixel(72 * c + 2, 2)));
        EXPECT_TRUE(IsWhite(img.pixel(72 * c + 70, 32)));
    }
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 17; ++i) EXPECT_GT(Ink(img, 72 * c, 34 + 19 * i, 72, 19), 8) << "column " << c << " cell " << i;
    for (int i = 0; i < 17; ++i) EXPECT_EQ(Ink(img, 72 * 3, 34 + 19 * i, 72, 19), 0) << "unused column, cell " << i;
    for (int i = 0; i < 15; ++i) EXPECT_GT(Ink(img, 72 * 4, 34 + 19 * i, 72, 19), 8) << "tolerance cell " << i;
    for (int i = 15; i < 17; ++i) EXPECT_EQ(Ink(img, 72 * 4, 34 + 19 * i, 72, 19), 0) << "empty tolerance cell " << i;
}

TEST(ResistorPictures, ChipKeypadsAndLetterColumnShareOneGrid) {
    for (const char* name : {"Tabl_Chip.gif", "Tabl_Chip_B.gif"}) {
        SCOPED_TRACE(name);
        const QImage img = Load("Graf", name);
        ASSERT_FALSE(img.isNull());
        ExpectKeypadGrid(img, 4, 10, 34);
        for (int c = 0; c < 4; ++c)
            for (int i = 0; i < 10; ++i) EXPECT_GT(Ink(img, 72 * c, 34 + 19 * i, 72, 19), 8) << c << "," << i;
    }
    // The letter column is copied over the third column at canvas (154, 84): its frame lines fall
    // on the keypad's lines there (x 144 and 216, y 34 + 19 i of the keypad).
    const QImage letters = Load("Graf", "DOP_CHIP_B.gif");
    ASSERT_FALSE(letters.isNull());
    ExpectKeypadGrid(letters, 1, 10, 0);
    for (int i = 0; i < 8; ++i) EXPECT_GT(Ink(letters, 0, 19 * i, 72, 19), 8) << "letter " << i;
    for (int i = 8; i < 10; ++i) EXPECT_EQ(Ink(letters, 0, 19 * i, 72, 19), 0) << "empty cell " << i;
}

TEST(ResistorPictures, VariantStripsShowABodyInEveryCell) {
    const struct {
        const char* file;
        int cells;
    } strips[] = {{"Vid_Rez_Gost.gif", 2}, {"Vid_Rez_PHILIPS.gif", 4}, {"Vid_Rez_CGW.gif", 2}, {"Vid_Rez_PANASONIC.gif", 2}};
    for (const auto& s : strips) {
        SCOPED_TRACE(s.file);
        const QImage img = Load("Graf", s.file);
        ASSERT_FALSE(img.isNull());
        ASSERT_EQ(img.height(), 72 * s.cells);
        for (int i = 0; i < s.cells; ++i) {
            int coloured = 0;
            for (int y = 72 * i + 8; y < 72 * i + 64; ++y)
                for (int x = 20; x < 110; ++x) coloured += !IsWhite(img.pixel(x, y));
            EXPECT_GT(coloured, 1000) << "cell " << i;
        }
    }
}

TEST(ResistorPictures, DialogHeaderLeavesTheTitlePlaceWhite) {
    // The dialog writes its title at (280, 15) over the bitmap.
    const QImage img = Load("Res", "378.bmp");
    ASSERT_FALSE(img.isNull());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 262; x < img.width(); ++x) ASSERT_TRUE(IsWhite(img.pixel(x, y))) << x << "," << y;
    int drawn = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < 262; ++x) drawn += Luma(img.pixel(x, y)) < 225;  // darker than the glow
    EXPECT_GT(drawn, 4000);
}

// The GIF writer keeps the colours it is told to keep, exactly, even when the picture has far
// more colours than a GIF palette holds; a picture with few colours comes back unchanged.
TEST(GifWriter, KeepsChosenColoursExactlyAndSmallPalettesLosslessly) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage many(256, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 256; ++x) many.setPixel(x, y, qRgb(x, y * 4, 255 - x / 2));  // 16384 colours
    const QList<QRgb> keep = {qRgb(238, 238, 238), qRgb(149, 149, 0), qRgb(0, 128, 255), qRgb(200, 0, 200)};
    for (int i = 0; i < keep.size(); ++i) many.setPixel(10 * i, 0, keep[i]);
    QString error;
    const QString manyPath = dir.filePath("many.gif");
    ASSERT_TRUE(rpics::WriteGif(rpics::Quantise(many, keep), manyPath, &error)) << error.toStdString();
    const QImage back = QImage(manyPath).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(back.size(), many.size());
    for (int i = 0; i < keep.size(); ++i) EXPECT_EQ(back.pixel(10 * i, 0) | 0xFF000000u, keep[i]) << i;
    // The rest is approximated closely.
    long long error2 = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 256; ++x) {
            const QRgb a = many.pixel(x, y), b = back.pixel(x, y);
            error2 += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    EXPECT_LT(error2 / (256 * 64), 12);

    QImage few(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) few.setPixel(x, y, kPalette[(x / 4 + y) % 12]);
    const QString fewPath = dir.filePath("few.gif");
    ASSERT_TRUE(rpics::WriteGif(rpics::Quantise(few, {}), fewPath, &error)) << error.toStdString();
    const QImage fewBack = QImage(fewPath).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(fewBack.pixel(x, y), few.pixel(x, y) | 0xFF000000u) << x << "," << y;
    EXPECT_FALSE(QImage(fewPath).hasAlphaChannel());
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
