#include <gtest/gtest.h>

#include "platform/recording_dc.h"
#include "ui/draw.h"

using namespace ralvik;
using platform::RGB;

TEST(Colours, HlsConversionsAndShading) {
    struct HlsCase { COLORREF rgb; int h, l, s; };
    const HlsCase toHls[] = {{RGB(255, 0, 0), 255, 127, 255}, {RGB(0, 255, 0), 85, 127, 255},
                             {RGB(128, 128, 128), 0, 128, 0}, {RGB(153, 187, 234), 152, 193, 167}};
    for (const auto& c : toHls) {
        const HLS v = RgbToHls(c.rgb);
        EXPECT_EQ(HlsHue(v), c.h);
        EXPECT_EQ(HlsLuminance(v), c.l);
        EXPECT_EQ(HlsSaturation(v), c.s);
    }
    EXPECT_EQ(HlsToRgb(MakeHls(255, 127, 255)), RGB(254, 0, 0));
    EXPECT_EQ(HlsToRgb(MakeHls(152, 193, 167)), RGB(152, 186, 233));

    struct ShadeCase { COLORREF in; int lum, sat; COLORREF out; };
    const ShadeCase shades[] = {
        {RGB(128, 128, 128), 50, 0, RGB(191, 191, 191)}, {RGB(128, 128, 128), -50, 0, RGB(64, 64, 64)},
        {RGB(153, 187, 234), 0, 50, RGB(141, 185, 244)}, {RGB(153, 187, 234), 0, -100, RGB(193, 193, 193)},
        {RGB(0, 255, 0), 70, -57, RGB(199, 232, 199)},
        // Not the identity: the round trip truncates.
        {RGB(255, 0, 0), 0, 0, RGB(254, 0, 0)}, {RGB(153, 187, 234), 0, 0, RGB(152, 186, 233)},
        {RGB(77, 77, 77), 0, 0, RGB(77, 77, 77)},
        {RGB(255, 255, 255), 30, 0, RGB(255, 255, 255)}, {RGB(200, 10, 90), -100, 0, RGB(0, 0, 0)},
    };
    for (const auto& c : shades) EXPECT_EQ(ShadeColour(c.in, c.lum, c.sat), c.out) << c.lum << "," << c.sat;
}

TEST(Selectors, RestoreWhatTheyChanged) {
    platform::RecordingDC dc;
    dc.SetTextColor(RGB(1, 2, 3));
    const platform::Font before = dc.GetFont();
    {
        GdiPenSelect pen(dc, RGB(172, 168, 153));
        GdiBrushSelect brush(dc, 0xFFFFFFFFu);
        EXPECT_EQ(dc.GetPen().colour, RGB(172, 168, 153));
        EXPECT_EQ(dc.GetBrush().kind, platform::Brush::Null);
        pen.SetColour(RGB(9, 9, 9));
        EXPECT_EQ(dc.GetPen().colour, RGB(9, 9, 9));
        GdiFontSelect font(dc, DEFAULT_GUI_FONT);  // no colour: text colour untouched
        EXPECT_EQ(dc.GetTextColor(), RGB(1, 2, 3));
        GdiBoldSelect bold(dc, true);
        EXPECT_TRUE(bold.changed());
        GdiBoldSelect again(dc, true);
        EXPECT_FALSE(again.changed());  // already bold: nothing created
    }
    EXPECT_EQ(dc.GetPen(), platform::Pen{});
    EXPECT_EQ(dc.GetBrush(), platform::Brush{});
    EXPECT_EQ(dc.GetFont(), before);
    {
        GdiFontSelect font(dc, DEFAULT_GUI_FONT, RGB(255, 0, 0));
        EXPECT_EQ(dc.GetTextColor(), RGB(255, 0, 0));
    }
    EXPECT_EQ(dc.GetTextColor(), RGB(1, 2, 3));
}

TEST(BufferDC, EmptyRectangleCoversTheClipBoxAndCopiesBack) {
    platform::RecordingDC target(200, 100);
    {
        CBufferDC buffer(target);
        EXPECT_EQ(buffer.rect(), platform::CRect(0, 0, 200, 100));
    }
    ASSERT_EQ(target.pictures().size(), 1u);
    EXPECT_EQ(target.pictures()[0].dest, platform::CRect(0, 0, 200, 100));
    {
        CBufferDC buffer(target, platform::CRect(10, 20, 50, 60));
    }
    EXPECT_EQ(target.pictures()[1].dest, platform::CRect(10, 20, 50, 60));
}
