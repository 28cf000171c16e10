// Colour bands of the four colour standards, entered by clicking the palette.
#include <vector>

#include "marking/reverse.h"
#include "view/screens/screen_fixture.h"

namespace ralvik::test {
namespace {

enum Colour { Silver, Gold, Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White };

struct BandCase {
    const char* name;
    int standard;  // 0 GOST/62 IEC, 1 Philips, 2 CORNING GLASS WORK, 3 Panasonic
    int bands;
    std::vector<int> colours;
    const char* result;  // after "Результат: "
};

void ChooseScreen(CRalvikView& v, int standard, int bands) {
    v.OnModeCommand(cmd::kResistors);
    switch (standard) {
    case 1: v.OnModeCommand(cmd::kStdPhilips); break;
    case 2: v.OnModeCommand(cmd::kStdCorning); break;
    case 3: v.OnModeCommand(cmd::kStdPanasonic); break;
    default: break;
    }
    switch (bands) {
    case 3: v.OnModeCommand(cmd::kMarks3); break;
    case 5: v.OnModeCommand(cmd::kMarks5); break;
    case 6: v.OnModeCommand(cmd::kMarks6); break;
    default: v.OnModeCommand(cmd::kMarks4); break;
    }
}

class BandSequence : public ResistorScreenTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(BandSequence, GivesTheResultLine) {
    const BandCase& c = GetParam();
    ChooseScreen(view, c.standard, c.bands);
    for (std::size_t i = 0; i < c.colours.size(); ++i) {
        EXPECT_FALSE(ResultLine()) << "result before the last band";
        ClickColour(c.colours[i]);
    }
    EXPECT_EQ(notifier.beeps, 0);
    EXPECT_EQ(view.m_markPos, kMarkComplete);
    EXPECT_EQ(ResultLine(), std::string("Результат: ") + c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BandSequence,
    ::testing::Values(
        BandCase{"ThreeBands", 0, 3, {Red, Violet, Orange}, "27 КОм, (+/-20%)"},
        BandCase{"FourBands", 0, 4, {Yellow, Violet, Red, Gold}, "4.7 КОм,(+/-5%)"},
        BandCase{"SixBands", 0, 6, {Brown, Black, Black, Red, Brown, Red}, "10 КОм,(+/-1%),(+/-50 ppm/*C)"},
        BandCase{"SilverMultiplier", 0, 3, {Brown, Black, Silver}, "0.1 Ом, (+/-20%)"},
        BandCase{"Largest", 0, 5, {White, White, White, White, Brown}, "999 ГОм,(+/-1%)"},
        BandCase{"Below1000", 0, 5, {White, White, White, Black, Brown}, "999 Ом,(+/-1%)"},
        BandCase{"Exactly1000", 0, 4, {Brown, Black, Red, Gold}, "1 КОм,(+/-5%)"},
        BandCase{"Below1e6", 0, 5, {White, White, White, Orange, Green}, "999 КОм,(+/-0.5%)"},
        BandCase{"Exactly1e6", 0, 4, {Brown, Black, Green, Silver}, "1 МОм,(+/-10%)"},
        BandCase{"Exactly1e9", 0, 4, {Brown, Black, Grey, Grey}, "1 ГОм,(+/-0.05%)"},
        BandCase{"BlackSecond", 0, 4, {Brown, Black, Black, Blue}, "10 Ом,(+/-0.25%)"},
        BandCase{"FiveBands", 0, 5, {Red, Red, Black, Gold, Violet}, "22 Ом,(+/-0.1%)"},
        BandCase{"SixBandsEveryTcr", 0, 6, {Brown, Black, Black, Black, Brown, White}, "100 Ом,(+/-1%),(+/-1 ppm/*C)"},
        BandCase{"PhilipsFour", 1, 4, {Green, Blue, Brown, Red}, "560 Ом,(+/-2%)"},
        BandCase{"PhilipsSix", 1, 6, {Brown, Black, Black, Brown, Brown, Yellow}, "1 КОм,(+/-1%),(+/-25 ppm/*C)"},
        BandCase{"CorningThree", 2, 3, {Yellow, Violet, Gold}, "4.7 Ом, (+/-20%)"},
        BandCase{"CorningFour", 2, 4, {Orange, Orange, Yellow, Silver}, "330 КОм,(+/-10%)"},
        BandCase{"PanasonicThree", 3, 3, {Brown, Green, Blue}, "15 МОм, (+/-20%)"},
        BandCase{"PanasonicFour", 3, 4, {Grey, Red, Black, Gold}, "82 Ом,(+/-5%)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResistorScreenTest, RefusedColoursBeepAndKeepTheBand) {
    ChooseScreen(view, 0, 6);
    // Black, silver and gold are no first digit; silver and gold no second digit.
    for (int c : {Black, Silver, Gold}) ClickColour(c);
    EXPECT_EQ(notifier.beeps, 3);
    EXPECT_EQ(view.m_markPos, 0);
    ClickColour(Brown);
    for (int c : {Silver, Gold}) ClickColour(c);
    EXPECT_EQ(notifier.beeps, 5);
    ClickColour(Black);  // black is a digit after the first band
    ClickColour(Black);
    ClickColour(Red);  // multiplier: every colour is one
    EXPECT_EQ(view.m_markPos, 4);
    for (int c : {Black, Orange, Yellow, White}) ClickColour(c);  // no tolerance
    EXPECT_EQ(notifier.beeps, 9);
    EXPECT_EQ(view.m_markPos, 4);
    ClickColour(Brown);
    EXPECT_EQ(view.m_markPos, 5) << "a valid tolerance on six bands waits for the TCR";
    EXPECT_FALSE(ResultLine());
    for (int c : {Silver, Gold, Black, Green, Grey}) ClickColour(c);  // no TCR
    EXPECT_EQ(notifier.beeps, 14);
    EXPECT_EQ(view.m_markPos, 5);
    // The refused colour stays on the ring as the preview of the band being entered.
    EXPECT_EQ(view.m_colour[5], Grey);
    ClickColour(Orange);
    EXPECT_EQ(ResultLine(), "Результат: 10 КОм,(+/-1%),(+/-15 ppm/*C)");
}

TEST_F(ResistorScreenTest, ClicksOffThePaletteAndAfterTheResultChangeNothing) {
    ChooseScreen(view, 0, 4);
    const int before = host.invalidations;
    for (auto [x, y] : {std::pair{118, 120}, {190, 120}, {150, 109}, {150, 337}, {500, 500}}) Click(x, y);
    EXPECT_EQ(view.m_markPos, 0);
    EXPECT_EQ(notifier.beeps, 0);
    EXPECT_EQ(host.invalidations, before) << "a click off the palette does not repaint";
    // x 119, y 110 is silver, the first cell.
    Click(119, 110);
    EXPECT_EQ(notifier.beeps, 1);
    for (int c : {Yellow, Violet, Red, Gold}) ClickColour(c);
    ClickColour(White);
    EXPECT_EQ(notifier.beeps, 1);
    EXPECT_EQ(ResultLine(), "Результат: 4.7 КОм,(+/-5%)");
}

TEST_F(ResistorScreenTest, HoverPreviewsTheColourAndShadesTheColumnOfTheBand) {
    ChooseScreen(view, 0, 5);  // body variant 1: the large body, layout with five rings
    ClickColour(Brown);
    Move(154, 109 + 19 * Green + 9);
    auto dc = Paint();
    // The second ring shows the hovered colour; the digit-2 column is shaded grey.
    EXPECT_EQ(dc.FillColourAt(140, 390), platform::RGB(0, 255, 0));
    EXPECT_EQ(dc.FillColourAt(108, 390), platform::RGB(128, 0, 0));
    bool shaded = false, hatched = false;
    for (const auto& s : dc.shapes()) {
        if (s.rect == platform::CRect{262, 75, 334, 337} && s.brush.colour == platform::RGB(200, 200, 200)) shaded = true;
        if (s.brush.kind == platform::Brush::Hatched && s.rop2 == platform::R2_XORPEN &&
            s.rect == platform::CRect{118, 109 + 19 * Green, 118 + 73, 109 + 19 * Green + 20})
            hatched = true;
    }
    EXPECT_TRUE(shaded);
    EXPECT_TRUE(hatched);
    // Off the palette nothing is hatched.
    Move(600, 600);
    dc = Paint();
    for (const auto& s : dc.shapes()) EXPECT_NE(s.brush.kind, platform::Brush::Hatched);
}

TEST_F(ResistorScreenTest, RingsFollowTheLayoutOfEachScreen) {
    struct Layout {
        int standard, bands;
        platform::CPoint firstRing, lastRing;
    };
    for (const Layout& l : {Layout{0, 3, {23, 380}, {50, 380}}, Layout{0, 4, {108, 390}, {180, 390}},
                            Layout{0, 6, {108, 390}, {225, 390}}, Layout{2, 3, {315, 370}, {341, 370}},
                            Layout{2, 4, {302, 370}, {341, 370}}, Layout{3, 4, {302, 370}, {341, 370}}}) {
        ChooseScreen(view, l.standard, l.bands);
        for (int i = 0; i < l.bands; ++i) ClickColour(i < 2 ? Brown : Red);
        const auto dc = Paint();
        EXPECT_EQ(dc.FillColourAt(l.firstRing.x, l.firstRing.y), platform::RGB(128, 0, 0)) << l.standard << l.bands;
        EXPECT_EQ(dc.FillColourAt(l.lastRing.x, l.lastRing.y), platform::RGB(255, 0, 0)) << l.standard << l.bands;
    }
}

TEST_F(ResistorScreenTest, ReverseConversionListsTheColourNames) {
    ChooseScreen(view, 0, 4);
    host.dialog = [](const std::string& name) {
        EXPECT_EQ(name, "CObPreobR");
        EXPECT_EQ(ObPreobRExchange().bandCount, 4);
        ObPreobRExchange() = {4, "1", "кОм", "+/- 5 %", "100 ppm/С*"};
        return int(platform::IDOK);
    };
    view.OnReverseConversion();
    EXPECT_EQ(view.m_reverse, 1);
    EXPECT_EQ(ResultLine(), "Результат: Коричневый, Черный, Красный, Золотистый");
    const auto dc = Paint();
    EXPECT_EQ(dc.FillColourAt(108, 390), platform::RGB(128, 0, 0));
    EXPECT_EQ(dc.FillColourAt(180, 390), platform::RGB(149, 149, 0));
    // A new variant command clears the reverse flag and the entry.
    view.OnModeCommand(cmd::kMarks5);
    EXPECT_EQ(view.m_reverse, 0);
    EXPECT_FALSE(ResultLine());
}

TEST_F(ResistorScreenTest, ReverseConversionRefusesWhatItCannotMark) {
    ChooseScreen(view, 0, 5);
    ClickColour(Brown);
    for (const char* value : {"abc", "0", "1000", "4,7k"}) {
        host.dialog = [value](const std::string&) {
            ObPreobRExchange() = {5, value, "кОм", "+/- 1 %", ""};
            return int(platform::IDOK);
        };
        view.OnReverseConversion();
    }
    host.dialog = [](const std::string&) {
        ObPreobRExchange() = {5, "4.7", "мОм", "+/- 1 %", ""};
        return int(platform::IDOK);
    };
    view.OnReverseConversion();
    ASSERT_EQ(notifier.messages.size(), 5u);
    EXPECT_EQ(notifier.messages[0].caption, "Внимание");
    EXPECT_EQ(notifier.messages[0].icon, platform::MB_ICONINFORMATION);
    // The entry is as it was: one band in, nothing complete.
    EXPECT_EQ(view.m_markPos, 1);
    EXPECT_EQ(view.m_reverse, 0);
    EXPECT_FALSE(ResultLine());
    // Cancel changes nothing either; a comma value converts.
    host.dialog = [](const std::string&) { return int(platform::IDCANCEL); };
    view.OnReverseConversion();
    EXPECT_EQ(view.m_markPos, 1);
    host.dialog = [](const std::string&) {
        ObPreobRExchange() = {5, "4,7", "кОм", "+/- 1 %", ""};
        return int(platform::IDOK);
    };
    view.OnReverseConversion();
    EXPECT_EQ(ResultLine(), "Результат: Желтый, Фиолетовый, Черный, Коричневый, Коричневый");
}

TEST_F(ResistorScreenTest, ReverseConversionOnlyOnGostBandScreens) {
    int runs = 0;
    host.dialog = [&runs](const std::string&) {
        ++runs;
        return int(platform::IDCANCEL);
    };
    view.OnModeCommand(cmd::kResistors);
    view.OnModeCommand(cmd::kStdPhilips);
    view.OnReverseConversion();
    view.OnModeCommand(cmd::kStdGostCode);
    view.OnReverseConversion();
    EXPECT_EQ(runs, 0);
    view.OnModeCommand(cmd::kStdGost);
    view.OnReverseConversion();
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace ralvik::test
