#include <gtest/gtest.h>

#include "platform/recording_dc.h"
#include "ui/dlgheader.h"
#include "ui/numberfield.h"

using namespace ralvik;

TEST(CommaToPoint, ReplacesEveryCommaAndNothingElse) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {{"4,7", "4.7"}, {"1,2,3", "1.2.3"}, {"4.7", "4.7"}, {"", ""}, {" 3,3 ", " 3.3 "}, {"a,b", "a.b"}};
    for (const auto& c : cases) EXPECT_EQ(CommaToPoint(c.in), c.out);
    EXPECT_EQ(ReadNumberField("4,7"), 4.7);
    EXPECT_EQ(ReadNumberField("abc"), 0.0);
}

TEST(ParseNumberField, TakesWholeNumbersOnly) {
    struct Case { const char* text; bool comma; std::optional<double> value; };
    const Case cases[] = {
        {"4,7", true, 4.7},   {" 4.7 ", true, 4.7}, {"-1e3", true, -1000.0}, {"+,5", true, 0.5}, {"5.", true, 5.0},
        {"1E+2", true, 100.0}, {"4,7", false, std::nullopt}, {"4.7", false, 4.7},
        {"", true, std::nullopt}, {" ", true, std::nullopt}, {"abc", true, std::nullopt}, {"4.7k", true, std::nullopt},
        {"1,2,3", true, std::nullopt}, {".", true, std::nullopt}, {"1e", true, std::nullopt}, {"--1", true, std::nullopt},
        {"0x10", true, std::nullopt}, {"inf", true, std::nullopt}, {"nan", true, std::nullopt}, {"1 2", true, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseNumberField(c.text, c.comma), c.value) << "[" << c.text << "]";
}

TEST(DialogHeader, BandBitmapAndTextsWhereTheLayoutPutsThem) {
    platform::RecordingDC dc(500, 400);
    platform::Picture bitmap{"338.bmp", 90, 85, std::vector<std::uint32_t>(90 * 85, 0xFF000000u)};
    platform::Picture second{"175.bmp", 128, 95, std::vector<std::uint32_t>(128 * 95, 0xFFFFFFFFu)};
    PaintDialogHeader(dc, HeaderLayoutFor("CCalcParSR"), 480, &bitmap, &second, {"Калькулятор", "Параллельно", ""});
    EXPECT_EQ(dc.FillColourAt(479, 119), platform::RGB(255, 255, 255));
    EXPECT_FALSE(dc.FillColourAt(480, 0));  // the band ends at the client width
    ASSERT_EQ(dc.pictures().size(), 2u);
    EXPECT_EQ(dc.pictures()[0].dest, platform::CRect(0, 0, 90, 85));
    EXPECT_EQ(dc.pictures()[0].rop, platform::SRCCOPY);
    EXPECT_EQ(dc.pictures()[1].dest.left, 10);
    EXPECT_EQ(dc.pictures()[1].dest.top, 130);
    EXPECT_EQ(dc.pictures()[1].rop, platform::SRCAND);
    const auto* title = dc.FindText("Калькулятор");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->x, 140);
    EXPECT_EQ(title->y, 15);
    EXPECT_EQ(title->font.height, 28);
    EXPECT_EQ(title->colour, platform::RGB(0, 0, 255));
    EXPECT_EQ(title->bkMode, platform::TRANSPARENT);
    const auto* sub = dc.FindText("Параллельно");
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->x, 150);
    EXPECT_EQ(sub->font.height, 18);
    EXPECT_EQ(sub->colour, platform::RGB(128, 128, 255));

    const HeaderLayout about = HeaderLayoutFor("CAboutDlg");
    EXPECT_EQ(about.bandHeight, 60);
    EXPECT_EQ(about.titleX, 60);
    const HeaderLayout third = HeaderLayoutFor("CObratOpredRC");
    EXPECT_TRUE(third.hasThirdLine);
    EXPECT_EQ(third.bandHeight, 105);
}
