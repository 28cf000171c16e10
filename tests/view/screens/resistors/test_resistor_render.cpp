// The resistor screens painted on the Qt canvas with the program's own pictures: the rings show
// the chosen colours where the pictures have their rings, the palette column shows the twelve
// colours, the result line is written. Each screen is saved under build/tests/shots/ to be looked at.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <vector>

#include "platform/files.h"
#include "platform/picture.h"
#include "platform/qt/qtcanvas.h"
#include "view/modecommandids.h"
#include "view/ralvikview.h"

#include "screen_render.h"
#include "marking/bandcolours.h"

namespace ralvik {
namespace {

enum Colour { Silver, Gold, Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White };
const std::array<platform::COLORREF, 12> kRez = [] {
    std::array<platform::COLORREF, 12> rgb{};
    for (std::size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = platform::RGB(kBandColours[i].r, kBandColours[i].g, kBandColours[i].b);
    return rgb;
}();

QColor Q(platform::COLORREF c) { return QColor(platform::GetRValue(c), platform::GetGValue(c), platform::GetBValue(c)); }

using ResistorRender = ralvik_test::ScreenRenderTest;

TEST_F(ResistorRender, PaletteColumnShowsTheTwelveColours) {
    view.OnModeCommand(cmd::kResistors);
    view.OnMouseMove(0, {600, 600});
    const QImage shot = Render("palette");
    for (int c = 0; c < 12; ++c) EXPECT_EQ(shot.pixelColor(130, 109 + 19 * c + 9), Q(kRez[c])) << c;
}

struct Screen {
    const char* name;
    int standard, bands, bodyVariant;  // bodyVariant -1: the screen's default
    std::vector<int> colours;
    platform::CPoint ringCentres[6];
};

TEST_F(ResistorRender, RingsShowTheChosenColours) {
    const std::vector<Screen> screens = {
        {"gost3", 0, 3, -1, {Red, Violet, Orange}, {{23, 388}, {32, 388}, {49, 388}}},
        {"gost4", 0, 4, -1, {Yellow, Violet, Red, Gold}, {{107, 395}, {139, 395}, {159, 395}, {179, 395}}},
        {"gost5a", 0, 5, 0, {Brown, Black, Black, Brown, Brown}, {{33, 392}, {43, 392}, {53, 392}, {63, 392}, {75, 392}}},
        {"gost5", 0, 5, -1, {Red, Red, Black, Black, Brown}, {{107, 395}, {139, 395}, {159, 395}, {179, 395}, {199, 395}}},
        {"gost6", 0, 6, -1, {Brown, Black, Black, Red, Brown, Red}, {{107, 395}, {139, 395}, {159, 395}, {179, 395}, {199, 395}, {224, 395}}},
        {"philips4", 1, 4, -1, {Green, Blue, Brown, Red}, {{107, 395}, {139, 395}, {159, 395}, {179, 395}}},
        {"philips5", 1, 5, -1, {Brown, Black, Black, Red, Brown}, {{107, 395}, {139, 395}, {159, 395}, {179, 395}, {199, 395}}},
        {"philips6", 1, 6, -1, {Brown, Black, Black, Brown, Brown, Yellow}, {{107, 395}, {139, 395}, {159, 395}, {179, 395}, {199, 395}, {224, 395}}},
        {"corning3", 2, 3, -1, {Yellow, Violet, Gold}, {{315, 377}, {328, 377}, {341, 377}}},
        {"corning3b", 2, 3, 1, {Yellow, Violet, Gold}, {{315, 377}, {328, 377}, {341, 377}}},
        {"corning4", 2, 4, -1, {Orange, Orange, Yellow, Silver}, {{302, 377}, {315, 377}, {328, 377}, {341, 377}}},
        {"panasonic3", 3, 3, -1, {Brown, Green, Blue}, {{302, 377}, {315, 377}, {328, 377}}},
        {"panasonic4", 3, 4, -1, {Grey, Red, Black, Gold}, {{302, 377}, {315, 377}, {328, 377}, {341, 377}}},
        {"panasonic4b", 3, 4, 1, {Grey, Red, Black, Gold}, {{302, 377}, {315, 377}, {328, 377}, {341, 377}}},
    };
    for (const Screen& s : screens) {
        view.OnModeCommand(cmd::kResistors);
        if (s.standard == 1) view.OnModeCommand(cmd::kStdPhilips);
        if (s.standard == 2) view.OnModeCommand(cmd::kStdCorning);
        if (s.standard == 3) view.OnModeCommand(cmd::kStdPanasonic);
        if (s.bands == 3) view.OnModeCommand(cmd::kMarks3);
        if (s.bands == 5) view.OnModeCommand(cmd::kMarks5);
        if (s.bands == 6) view.OnModeCommand(cmd::kMarks6);
        if (s.bodyVariant >= 0) Click(700, 65 + 72 * s.bodyVariant + 36);
        for (int c : s.colours) Click(154, 109 + 19 * c + 9);
        ASSERT_EQ(view.m_markPos, kMarkComplete) << s.name;
        const QImage shot = Render(s.name);
        for (std::size_t i = 0; i < s.colours.size(); ++i)
            EXPECT_EQ(shot.pixelColor(s.ringCentres[i].x, s.ringCentres[i].y), Q(kRez[s.colours[i]]))
                << s.name << " ring " << i + 1;
    }
}

TEST_F(ResistorRender, CodeAndChipScreens) {
    view.OnModeCommand(cmd::kResistors);
    view.OnModeCommand(cmd::kStdGostCode);
    for (auto [column, cell] : {std::pair{0, 4}, {1, 12}, {2, 7}, {4, 11}})
        Click(10 + 72 * column + 36, 84 + 19 * cell + 9);
    Render("code");
    view.OnModeCommand(cmd::kResistors);
    view.OnModeCommand(cmd::kStdGostCode);
    Click(46, 84 + 19 * 10 + 9);  // R, then hover column 1
    view.OnMouseMove(0, {118, 84 + 19 * 4 + 9});
    Render("code_entering");

    struct Chip {
        const char* name;
        int standard, variant;
        std::vector<std::pair<int, int>> keys;
    };
    for (const Chip& c : {Chip{"bourns3", 4, 2, {{0, 4}, {1, 7}, {2, 2}}},
                          Chip{"bourns4", 4, 4, {{0, 1}, {1, 0}, {2, 0}, {3, 2}}},
                          Chip{"inhouse", 4, 3, {{0, 6}, {1, 8}}},
                          Chip{"philips3", 1, 2, {{0, 4}, {1, 7}, {3, 9}}},
                          Chip{"philips4", 1, 4, {{0, 4}, {1, 7}}},
                          Chip{"philips4r", 1, 4, {{0, 0}, {1, 4}, {2, 7}}},
                          Chip{"philips1", 1, 0, {}}}) {
        view.OnModeCommand(cmd::kChipComponents);
        if (c.standard == 4) view.OnModeCommand(cmd::kStdBourns);
        if (c.variant == 2) view.OnModeCommand(cmd::kMarks3);
        if (c.variant == 3) view.OnModeCommand(cmd::kMarks3InHouse);
        if (c.variant == 0) view.OnModeCommand(cmd::kMarks1);
        if (c.variant == 4) view.OnModeCommand(cmd::kMarks4);
        for (auto [column, cell] : c.keys) Click(10 + 72 * column + 36, 84 + 19 * cell + 9);
        if (c.variant == 3) view.OnMouseMove(0, {154 + 36, 84 + 19 * 4 + 9});
        Render((std::string("chip_") + c.name).c_str());
    }
}

}  // namespace
}  // namespace ralvik
