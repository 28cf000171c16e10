// Pixel checks of the Qt canvas: GDI's edges, raster operations, fonts by cell height.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>

#include "platform/qt/qtcanvas.h"

using namespace platform;

namespace {
QImage White(int w = 100, int h = 100) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}
COLORREF At(const QImage& img, int x, int y) {
    const QRgb p = img.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}
}  // namespace

TEST(QtCanvas, RectangleEdgesAndNullPen) {
    QImage img = White();
    {
        QtCanvasDC dc(img);
        dc.SelectPen(Pen{PS_SOLID, 1, RGB(0, 0, 0)});
        dc.SelectBrush(Brush::SolidBrush(RGB(255, 0, 0)));
        dc.Rectangle(10, 10, 20, 20);
        dc.SelectPen(Pen{PS_NULL, 0, 0});
        dc.Rectangle(30, 10, 40, 20);
    }
    EXPECT_EQ(At(img, 10, 10), RGB(0, 0, 0));      // outline on the left/top edge
    EXPECT_EQ(At(img, 19, 19), RGB(0, 0, 0));      // ... and on right-1 / bottom-1
    EXPECT_EQ(At(img, 20, 20), RGB(255, 255, 255));  // right and bottom edges excluded
    EXPECT_EQ(At(img, 15, 15), RGB(255, 0, 0));
    EXPECT_EQ(At(img, 30, 10), RGB(255, 0, 0));    // null pen: fill from the corner ...
    EXPECT_EQ(At(img, 38, 18), RGB(255, 0, 0));
    EXPECT_EQ(At(img, 39, 15), RGB(255, 255, 255));  // ... one pixel short on the right
    EXPECT_EQ(At(img, 35, 19), RGB(255, 255, 255));  // ... and at the bottom
}

TEST(QtCanvas, BlitRasterOperations) {
    QImage img = White();
    Picture pic{"p", 2, 1, {0xFF00FF00u, 0xFFFFFFFFu}};  // green, white
    {
        QtCanvasDC dc(img);
        dc.FillSolidRect(CRect(0, 0, 10, 10), RGB(255, 0, 0));
        dc.DrawPicture(pic, 0, 0, SRCAND);      // red AND green = black; red AND white = red
        dc.DrawPicture(pic, 0, 1, SRCCOPY);
        dc.DrawPicture(pic, 0, 2, NOTSRCCOPY);
        dc.SelectPen(Pen{PS_SOLID, 1, RGB(255, 255, 255)});
        dc.SetROP2(R2_XORPEN);
        dc.MoveTo(0, 5);
        dc.LineTo(5, 5);
    }
    EXPECT_EQ(At(img, 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(At(img, 1, 0), RGB(255, 0, 0));
    EXPECT_EQ(At(img, 0, 1), RGB(0, 255, 0));
    EXPECT_EQ(At(img, 0, 2), RGB(255, 0, 255));
    EXPECT_EQ(At(img, 1, 2), RGB(0, 0, 0));
    EXPECT_EQ(At(img, 2, 5), RGB(0, 255, 255));    // red XOR white
    EXPECT_EQ(At(img, 5, 5), RGB(255, 0, 0));      // the end point is not drawn
}

TEST(QtCanvas, FontsByCellHeightAndTopLeftText) {
    for (int cell : {16, 18, 28}) {
        QImage img = White(200, 60);
        QtCanvasDC dc(img);
        dc.SelectFont(Font{"Arial", cell, 700});
        EXPECT_LE(dc.GetTextHeight(), cell);
        EXPECT_GE(dc.GetTextHeight(), cell - 2);
    }
    QImage img = White(200, 60);
    {
        QtCanvasDC dc(img);
        dc.SetBkMode(TRANSPARENT);
        dc.SelectFont(Font{"Arial", 28, 700});
        dc.TextOut(20, 20, "ТЕКСТ");
    }
    int top = 60, left = 200;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x)
            if (At(img, x, y) != RGB(255, 255, 255)) { top = std::min(top, y); left = std::min(left, x); }
    EXPECT_GE(top, 20);
    EXPECT_LE(top, 28);  // capitals start below the cell's top, by the internal leading
    EXPECT_GE(left, 20);
    EXPECT_LE(left, 24);
}

// A positive height is the cell: the font is the largest pixel size whose line height fits it,
// as a scan of every size from 1 up finds it, for every face and weight the program uses.
TEST(QtCanvas, CellHeightsGiveTheLargestSizeThatFits) {
    for (const char* face : {"Arial", "Times New Roman", "Courier New", "MS Shell Dlg"})
        for (int weight : {400, 700})
            for (int cell = 1; cell <= 48; ++cell) {
                QFont scan = QtFontFor(Font{face, cell, weight});
                int expected = 1;
                for (int px = 1; px <= cell * 2; ++px) {
                    scan.setPixelSize(px);
                    if (QFontMetrics(scan).height() > cell) break;
                    expected = px;
                }
                EXPECT_EQ(QtFontFor(Font{face, cell, weight}).pixelSize(), expected) << face << " " << weight << " " << cell;
            }
}

// Pictures blitted at every kind of position, partly off the canvas and under an excluded
// rectangle, come out as GDI's SRCCOPY and SRCAND give them.
TEST(QtCanvas, PictureBlitsAtEdgesAndUnderTheClip) {
    Picture pic{"p", 3, 2, {0xFF00FF00u, 0xFFFF0000u, 0x000000FFu, 0xFF808080u, 0xFFFFFFFFu, 0xFF000000u}};
    const QRgb background = 0xFFC0C0C0u;
    struct Case {
        int x, y;
        std::uint32_t rop;
        bool excludeTopLeft;  // the canvas's (0, 0)..(2, 2) excluded from drawing
    };
    const Case cases[] = {{0, 0, SRCCOPY, false}, {0, 0, SRCAND, false}, {-1, -1, SRCAND, false},
                          {6, 7, SRCCOPY, false}, {6, 7, SRCAND, false}, {-3, 0, SRCAND, false},
                          {0, 0, SRCAND, true},   {1, 0, SRCCOPY, true}, {20, 20, SRCCOPY, false}};
    for (const auto& c : cases) {
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(background);
        {
            QtCanvasDC dc(img);
            if (c.excludeTopLeft) dc.ExcludeClipRect(CRect(0, 0, 2, 2));
            dc.DrawPicture(pic, c.x, c.y, c.rop);
        }
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                QRgb want = background;
                const int px = x - c.x, py = y - c.y;
                const bool clipped = c.excludeTopLeft && x < 2 && y < 2;
                if (px >= 0 && py >= 0 && px < 3 && py < 2 && !clipped) {
                    const std::uint32_t src = pic.At(px, py) | 0xFF000000u;
                    want = c.rop == SRCCOPY ? src : (src & background) | 0xFF000000u;
                }
                EXPECT_EQ(img.pixel(x, y), want) << c.x << "," << c.y << " rop " << c.rop << " at " << x << "," << y;
            }
    }
}
