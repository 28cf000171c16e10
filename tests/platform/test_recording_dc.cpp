#include <gtest/gtest.h>

#include "platform/recording_dc.h"

using namespace platform;

TEST(RecordingDC, KeepsTextsWithTheirStateAndPictures) {
    RecordingDC dc;
    dc.SetTextColor(RGB(255, 255, 255));
    dc.SelectFont(Font{"Arial", 28, 700});
    dc.TextOut(10, 480, "Результат: 4.7 КОм, 5%");
    Picture pic{"R_3.gif", 300, 120, std::vector<std::uint32_t>(300 * 120, 0xFFFFFFFF)};
    dc.DrawPicture(pic, 20, 60, SRCAND);
    dc.SelectBrush(Brush::SolidBrush(RGB(255, 0, 0)));
    dc.Rectangle(100, 100, 110, 140);

    EXPECT_EQ(dc.TextAt(10, 480), "Результат: 4.7 КОм, 5%");
    EXPECT_FALSE(dc.TextAt(10, 481));
    ASSERT_TRUE(dc.FindText("КОм"));
    EXPECT_EQ(dc.FindText("КОм")->colour, RGB(255, 255, 255));
    EXPECT_EQ(dc.FindText("КОм")->font.height, 28);
    ASSERT_TRUE(dc.FindPicture("r_3.gif"));
    EXPECT_EQ(dc.FindPicture("R_3.gif")->dest, CRect(20, 60, 320, 180));
    EXPECT_EQ(dc.FillColourAt(105, 120), RGB(255, 0, 0));
    EXPECT_FALSE(dc.FillColourAt(110, 120));  // right edge lies outside
}
