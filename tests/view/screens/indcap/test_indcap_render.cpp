// The generated pictures of the inductor and capacitor screens (sizes and the pixels the painters
// rely on), and the screens painted with them on the Qt canvas: every mark shows its colour
// where the screen paints it. Each screen is saved under build/tests/shots/ to be looked at.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <algorithm>
#include <string>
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
const std::array<QRgb, 12> kRez = [] {
    std::array<QRgb, 12> rgb{};
    for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = qRgb(kBandColours[i].r, kBandColours[i].g, kBandColours[i].b);
    return rgb;
}();

QImage LoadGraf(const char* name) {
    QImage img(QString::fromUtf8(RALVIK_STAGE_DIR) + "/Graf/" + name);
    return img.isNull() ? img : img.convertToFormat(QImage::Format_RGB32);
}
bool IsWhite(QRgb c) { return (c & 0xFFFFFFu) == 0xFFFFFFu; }

struct PictureSize {
    const char* file;
    int width, height;
};

TEST(IndcapPictures, HaveTheSizesTheScreensAssume) {
    const std::vector<PictureSize> sizes = {
        {"LC_3_0.gif", 150, 50},     {"LC_3_1.gif", 150, 30},      {"LC_4_0.gif", 220, 45},
        {"LC_4_1.gif", 250, 55},     {"LC_4_2.gif", 100, 100},     {"Vid_LC_3.gif", 130, 144},
        {"Vid_LC_4.gif", 130, 216},  {"Tabl_LC.bmp", 469, 288},    {"kond_30.gif", 120, 140},
        {"kond_41.gif", 120, 140},   {"kond_42.gif", 120, 140},    {"kond_43.gif", 120, 140},
        {"kond_44.gif", 120, 140},   {"kond_45.gif", 120, 140},    {"kond_46.gif", 120, 140},
        {"kond_51.gif", 120, 140},   {"kond_52.gif", 150, 140},    {"Vid_Kond_G2_3.gif", 130, 72},
        {"Vid_Kond_G2_4.gif", 130, 504}, {"Vid_Kond_G2_5.gif", 130, 216}, {"Vid_Kond_G2_6.gif", 130, 72},
        {"Tabl_CG2.bmp", 613, 310},  {"Tabl_CG3.bmp", 469, 288},   {"Tabl_CG4.bmp", 630, 392}};
    for (const PictureSize& s : sizes) {
        const QImage img = LoadGraf(s.file);
        ASSERT_FALSE(img.isNull()) << s.file;
        EXPECT_EQ(img.width(), s.width) << s.file;
        EXPECT_EQ(img.height(), s.height) << s.file;
    }
}

TEST(IndcapPictures, TablesHaveThePaletteAndWhiteShadableCells) {
    struct Table {
        const char* file;
        int columns;
        std::vector<bool> grouped;  // value columns under the group heading
    };
    for (const Table& t : std::vector<Table>{{"Tabl_LC.bmp", 4, {true, true, true, false}},
                                             {"Tabl_CG2.bmp", 6, {true, true, true, true, false, false}},
                                             {"Tabl_CG3.bmp", 4, {true, true, false, false}},
                                             {"Tabl_CG4.bmp", 5, {true, true, true, false, false}}}) {
        const QImage img = LoadGraf(t.file);
        ASSERT_FALSE(img.isNull()) << t.file;
        // Palette cells of 72 x 19 from canvas (118, 109) = picture (108, 59).
        for (int c = 0; c < 12; ++c) {
            EXPECT_EQ(img.pixel(112, 59 + 19 * c + 9) & 0xFFFFFFu, kRez[c] & 0xFFFFFFu) << t.file << " cell " << c;
            EXPECT_EQ(img.pixel(176, 59 + 19 * c + 9) & 0xFFFFFFu, kRez[c] & 0xFFFFFFu) << t.file << " cell " << c;
        }
        for (int k = 0; k < t.columns; ++k) {
            const int x = 180 + 72 * k;
            // A corner inside every value cell and the column's heading is white, so the shading shows.
            for (int i = 0; i < 12; ++i) EXPECT_TRUE(IsWhite(img.pixel(x + 2, 59 + 19 * i + 2))) << t.file << " " << k;
            EXPECT_TRUE(IsWhite(img.pixel(x + 2, t.grouped[static_cast<std::size_t>(k)] ? 27 : 2))) << t.file << " " << k;
            // Grid lines on the cell boundaries.
            EXPECT_EQ(img.pixel(x, 100) & 0xFFFFFFu, 0u) << t.file << " " << k;
        }
    }
}

struct BodyMarks {
    const char* file;
    QPoint anchor;
    std::vector<QPoint> marks;  // canvas points inside each mark
};

TEST(IndcapPictures, EveryMarkLiesOnTheBody) {
    const std::vector<BodyMarks> bodies = {
        {"LC_3_0.gif", {10, 370}, {{30, 376}, {44, 392}, {36, 412}, {55, 376}, {98, 376}, {120, 395}}},
        {"LC_3_1.gif", {10, 370}, {{74, 384}, {84, 384}, {94, 384}}},
        {"LC_4_0.gif", {10, 370}, {{98, 390}, {113, 375}, {131, 405}, {151, 390}}},
        {"LC_4_1.gif", {10, 370}, {{131, 377}, {131, 416}, {150, 382}, {167, 410}, {186, 377}, {186, 416}}},
        {"LC_4_2.gif", {10, 350}, {{39, 362}, {63, 362}, {75, 400}, {32, 400}}},
        {"kond_30.gif", {100, 340}, {{136, 373}, {114, 383}, {158, 394}}},
        {"kond_41.gif", {100, 340}, {{136, 373}, {136, 383}, {136, 394}, {136, 404}}},
        {"kond_42.gif", {100, 340}, {{136, 390}, {176, 390}, {136, 429}, {176, 429}}},
        {"kond_43.gif", {100, 340}, {{119, 419}, {119, 397}, {119, 375}, {177, 379}}},
        {"kond_44.gif", {100, 340}, {{133, 373}, {162, 365}, {183, 385}, {182, 413}}},
        {"kond_45.gif", {100, 340}, {{128, 374}, {123, 392}, {203, 409}, {128, 426}}},
        {"kond_46.gif", {100, 340}, {{113, 369}, {161, 389}, {137, 408}, {137, 427}}},
        {"kond_51.gif", {30, 340}, {{56, 374}, {50, 388}, {131, 400}, {90, 412}, {56, 426}}},
        {"kond_52.gif", {30, 340}, {{34, 344}, {164, 344}, {99, 363}, {34, 379}, {99, 394}, {164, 409}}},
    };
    for (const BodyMarks& b : bodies) {
        const QImage img = LoadGraf(b.file);
        ASSERT_FALSE(img.isNull()) << b.file;
        EXPECT_TRUE(IsWhite(img.pixel(0, 0))) << b.file;
        for (const QPoint& m : b.marks) {
            const QPoint p = m - b.anchor;
            ASSERT_TRUE(img.rect().contains(p)) << b.file;
            EXPECT_FALSE(IsWhite(img.pixel(p))) << b.file << " at canvas " << m.x() << "," << m.y();
        }
    }
}

TEST(IndcapPictures, StripsHaveOneCellPerBody) {
    for (const auto& [file, cells] : std::vector<std::pair<const char*, int>>{
             {"Vid_LC_3.gif", 2}, {"Vid_LC_4.gif", 3}, {"Vid_Kond_G2_3.gif", 1}, {"Vid_Kond_G2_4.gif", 7},
             {"Vid_Kond_G2_5.gif", 3}, {"Vid_Kond_G2_6.gif", 1}}) {
        const QImage img = LoadGraf(file);
        ASSERT_FALSE(img.isNull()) << file;
        EXPECT_EQ(img.height() / 72, cells) << file;
        for (int i = 0; i < cells; ++i) {
            // Each cell holds a drawing (not blank) inside its separator lines.
            int inked = 0;
            for (int y = 72 * i + 4; y < 72 * i + 68; ++y)
                for (int x = 4; x < 126; ++x) inked += IsWhite(img.pixel(x, y)) ? 0 : 1;
            EXPECT_GT(inked, 300) << file << " cell " << i;
            EXPECT_EQ(img.pixel(64, 72 * i + 71) & 0xFFFFFFu, qRgb(200, 200, 200) & 0xFFFFFFu) << file;
        }
    }
}

class IndcapRender : public ralvik_test::ScreenRenderTest {
protected:

    void ClickColour(int c) { Click(154, 109 + 19 * c + 9); }
    // Cells below the five visible rows are reached with the down arrow.
    void ClickBody(int cell) {
        Click(705, 65 + 72 * std::min(cell, 4) + 36);
        for (int i = 4; i < cell; ++i) Click(view.m_downArrow.left + 8, view.m_downArrow.top + 8);
    }
};

struct Screen {
    const char* name;
    int kind;  // 6 inductors, 1 capacitors
    int marks, body;
    std::vector<int> colours;
    std::vector<QPoint> centres;  // by position entered, canvas points inside each mark
    int previewColour;            // hovered after the entry (-1: leave the pointer on the last cell)
};

TEST_F(IndcapRender, MarksShowTheChosenColours) {
    const std::vector<Screen> screens = {
        {"inductor3_0", 6, 3, 0, {Yellow, Violet, Red}, {{44, 392}, {69, 392}, {112, 392}}, -1},
        {"inductor3_1", 6, 3, 1, {Brown, Black}, {{74, 384}, {84, 384}}, Orange},
        {"inductor4_0", 6, 4, 0, {Brown, Black, Silver, Gold}, {{98, 390}, {113, 390}, {131, 390}, {151, 390}}, -1},
        {"inductor4_1", 6, 4, 1, {Red, Red, Brown}, {{131, 396}, {150, 396}, {167, 396}}, Gold},
        {"inductor4_2", 6, 4, 2, {Yellow, Violet, Black, Silver}, {{39, 362}, {63, 362}, {75, 400}, {32, 400}}, -1},
        {"cap3", 1, 3, 0, {Yellow, Violet, Orange}, {{136, 373}, {136, 383}, {136, 394}}, -1},
        {"cap4_0", 1, 4, 0, {Brown, Black, Red}, {{107, 395}, {139, 395}, {159, 395}}, Silver},
        {"cap4_1", 1, 4, 1, {Yellow, Violet, Orange, White}, {{136, 373}, {136, 383}, {136, 394}, {136, 404}}, -1},
        {"cap4_2", 1, 4, 2, {Red, Red, Red, Gold}, {{136, 390}, {176, 390}, {136, 429}, {176, 429}}, -1},
        {"cap4_3", 1, 4, 3, {Brown, Black, Orange}, {{119, 419}, {119, 397}, {119, 375}}, Black},
        {"cap4_4", 1, 4, 4, {Yellow, Red, Red, Red}, {{133, 373}, {162, 365}, {183, 385}, {182, 413}}, -1},
        {"cap4_5", 1, 4, 5, {Red, Orange}, {{160, 374}, {160, 392}}, Gold},
        {"cap4_6", 1, 4, 6, {Violet, Brown, Black, White}, {{137, 369}, {137, 389}, {137, 408}, {137, 427}}, -1},
        {"cap5_0", 1, 5, 0, {Brown, Black, Orange, Gold, Black}, {{106, 395}, {138, 395}, {168, 395}, {198, 395}, {223, 395}}, -1},
        {"cap5_1", 1, 5, 1, {Red, Red, Yellow, Black}, {{90, 374}, {90, 388}, {90, 400}, {90, 412}}, Red},
        {"cap5_2", 1, 5, 2, {Brown, Black, Yellow, White, Yellow}, {{99, 348}, {99, 363}, {99, 379}, {99, 394}, {99, 409}}, -1},
        {"cap6", 1, 6, 0, {Brown, Black, Black, Brown, Gold, Black}, {{106, 395}, {138, 395}, {158, 395}, {178, 395}, {198, 395}, {223, 395}}, -1},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.name);
        if (s.kind == 6) {
            view.OnModeCommand(cmd::kInductors);
        } else {
            view.OnModeCommand(cmd::kCapacitors);
            view.OnModeCommand(cmd::kCapColourMarking);
        }
        switch (s.marks) {
        case 3: view.OnModeCommand(cmd::kMarks3); break;
        case 5: view.OnModeCommand(cmd::kMarks5); break;
        case 6: view.OnModeCommand(cmd::kMarks6); break;
        default: view.OnModeCommand(cmd::kMarks4); break;
        }
        if (s.body) ClickBody(s.body);
        for (int c : s.colours) ClickColour(c);
        if (s.previewColour >= 0) Move(154, 109 + 19 * s.previewColour + 9);
        const QImage shot = Render(s.name);
        for (std::size_t i = 0; i < s.colours.size() && i < s.centres.size(); ++i)
            EXPECT_EQ(shot.pixel(s.centres[i]) & 0xFFFFFFu, kRez[s.colours[i]] & 0xFFFFFFu) << "mark " << i;
        // The palette column of the table is on the canvas.
        EXPECT_EQ(shot.pixel(125, 109 + 19 * Green + 9) & 0xFFFFFFu, kRez[Green] & 0xFFFFFFu);
        // The appearance strip is in the grid.
        int inked = 0;
        for (int y = 70; y < 130; ++y)
            for (int x = 645; x < 765; ++x) inked += IsWhite(shot.pixel(x, y)) ? 0 : 1;
        EXPECT_GT(inked, 300);
    }
}

}  // namespace
}  // namespace ralvik
