// The generated pictures of the capacitor code and SMD capacitor screens (sizes and the pixels
// the painters and hit-tests rely on), and the screens painted on the Qt canvas with them. Each
// screen is saved under build/tests/shots/ to be looked at.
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

namespace ralvik {
namespace {

QString Graf(const char* name) { return QString::fromUtf8(RALVIK_STAGE_DIR) + "/Graf/" + name; }
QImage LoadGraf(const char* name) {
    QImage img(Graf(name));
    return img.isNull() ? img : img.convertToFormat(QImage::Format_RGB32);
}
int Luma(QRgb c) { return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000; }
bool IsWhite(QRgb c) { return (c & 0xFFFFFFu) == 0xFFFFFFu; }
bool IsBlack(QRgb c) { return (c & 0xFFFFFFu) == 0u; }

TEST(CapCodePictures, Sizes) {
    struct Size {
        const char* file;
        int width, height;
    } sizes[] = {{"Tabl_KondCode3.gif", 217, 225}, {"kond_code_30.gif", 66, 110}, {"Vid_Kond_CODE_3.gif", 130, 72},
                 {"Tabl_Chip_SMD.gif", 217, 225},  {"Tabl_Chip_SMD_4.gif", 289, 225}, {"SMD_2_1.gif", 100, 50},
                 {"SMD_3_1.gif", 140, 50},         {"Vid_SMD_2.gif", 130, 72},  {"Vid_SMD_3.gif", 130, 72},
                 {"Vid_SMD_4.gif", 130, 72}};
    for (const Size& s : sizes) {
        const QImage img = LoadGraf(s.file);
        ASSERT_FALSE(img.isNull()) << s.file;
        EXPECT_EQ(img.width(), s.width) << s.file;
        EXPECT_EQ(img.height(), s.height) << s.file;
    }
}

// Keypads: black grid lines on the cell boundaries (columns of 72, keys of 19 from row 34);
// keys with a character white where the grey shading of the active column must show through
// (the corner of each key is free of text); keys without one grey.
TEST(CapCodePictures, KeypadGrids) {
    struct Keypad {
        const char* file;
        int columns;
        std::vector<std::pair<int, int>> noKeys;  // column, row
    } keypads[] = {
        {"Tabl_KondCode3.gif", 3, {}},
        {"Tabl_Chip_SMD.gif", 3, {{0, 7}, {0, 8}, {0, 9}, {1, 1}, {1, 2}, {1, 4}, {1, 6}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}, {2, 8}, {2, 9}}},
        {"Tabl_Chip_SMD_4.gif", 4, {{0, 9}, {1, 0}, {3, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 7}, {3, 8}, {3, 9}}},
    };
    for (const Keypad& k : keypads) {
        const QImage img = LoadGraf(k.file);
        ASSERT_FALSE(img.isNull()) << k.file;
        for (int c = 0; c <= k.columns; ++c)
            for (int y : {40, 120, 220}) EXPECT_TRUE(IsBlack(img.pixel(72 * c, y))) << k.file << " x " << 72 * c;
        for (int r = 0; r <= 10; ++r) EXPECT_TRUE(IsBlack(img.pixel(5, 34 + 19 * r))) << k.file << " row line " << r;
        EXPECT_TRUE(IsBlack(img.pixel(5, 0)));
        for (int c = 0; c < k.columns; ++c)
            for (int r = 0; r < 10; ++r) {
                bool none = false;
                for (auto [nc, nr] : k.noKeys) none = none || (nc == c && nr == r);
                const QRgb px = img.pixel(72 * c + 2, 34 + 19 * r + 2);
                if (none)
                    EXPECT_EQ(px & 0xFFFFFFu, qRgb(224, 224, 224) & 0xFFFFFFu) << k.file << " " << c << "," << r;
                else
                    EXPECT_TRUE(IsWhite(px)) << k.file << " " << c << "," << r;
            }
        // Header corners are white too: the SMD screens shade the header of the active column.
        for (int c = 0; c < k.columns; ++c) EXPECT_TRUE(IsWhite(img.pixel(72 * c + 2, 2))) << k.file << " header " << c;
    }
    // The tens and units of the four-character code share one header: no line between them there.
    const QImage four = LoadGraf("Tabl_Chip_SMD_4.gif");
    EXPECT_TRUE(IsWhite(four.pixel(144, 3)));
    EXPECT_TRUE(IsBlack(four.pixel(144, 40)));
}

// The code fields: light under the black digits of the capacitor body, dark under the white
// characters of the chips (whole text cells of the 24-pixel font, in picture pixels).
TEST(CapCodePictures, CodeFields) {
    struct Field {
        const char* file;
        QRect area;
        bool light;
    } fields[] = {{"kond_code_30.gif", QRect(10, 12, 46, 22), true},
                  {"SMD_2_1.gif", QRect(32, 13, 34, 25), false},
                  {"SMD_3_1.gif", QRect(33, 13, 82, 25), false}};
    for (const Field& f : fields) {
        const QImage img = LoadGraf(f.file);
        ASSERT_FALSE(img.isNull()) << f.file;
        for (int y = f.area.top(); y <= f.area.bottom(); ++y)
            for (int x = f.area.left(); x <= f.area.right(); ++x) {
                const int l = Luma(img.pixel(x, y));
                if (f.light ? l < 150 : l > 90) {
                    ADD_FAILURE() << f.file << " at " << x << "," << y << " luma " << l;
                    return;
                }
            }
    }
}

class CapCodeRender : public ralvik_test::ScreenRenderTest {
protected:

    void ClickKey(int column, int row) { Click(10 + 72 * column + 36, 84 + 19 * row + 9); }
    static int Count(const QImage& img, const QRect& r, bool (*test)(QRgb)) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += test(img.pixel(x, y)) ? 1 : 0;
        return n;
    }
};

TEST_F(CapCodeRender, CapacitorCodeScreen) {
    view.OnModeCommand(cmd::kCapacitors);
    view.OnModeCommand(cmd::kCapCodeMarking);
    view.OnMouseMove(0, {600, 600});
    const QRect digits(20, 310, 50, 26);
    const auto dark = [](QRgb c) { return Luma(c) < 60; };
    const QImage empty = Render("capcode_empty");
    // The active column is grey through its white keys; the body is drawn and still blank.
    EXPECT_EQ(empty.pixel(12, 86) & 0xFFFFFFu, qRgb(200, 200, 200) & 0xFFFFFFu);
    EXPECT_TRUE(IsWhite(empty.pixel(84, 86)));
    EXPECT_EQ(Count(empty, digits, dark), 0);
    EXPECT_FALSE(IsWhite(empty.pixel(40, 330)));  // the body's lacquer
    EXPECT_GT(Count(empty, QRect(641, 66, 128, 70), [](QRgb c) { return !IsWhite(c); }), 1000);  // the strip
    ClickKey(0, 1);
    ClickKey(1, 0);
    view.OnMouseMove(0, {10 + 72 * 2 + 36, 84 + 19 * 4 + 9});
    const QImage hover = Render("capcode_hover");
    EXPECT_GT(Count(hover, digits, dark), 40);
    EXPECT_EQ(hover.pixel(156, 86) & 0xFFFFFFu, qRgb(200, 200, 200) & 0xFFFFFFu);
    ClickKey(2, 4);
    const QImage done = Render("capcode_104");
    EXPECT_GT(Count(done, QRect(250, 480, 200, 18), dark), 20);  // the result line
    EXPECT_TRUE(IsWhite(done.pixel(12, 86)));                     // no shading any more
}

TEST_F(CapCodeRender, SmdScreens) {
    const auto white = [](QRgb c) { return IsWhite(c); };
    struct Screen {
        const char* name;
        int characters;
        std::vector<int> rows;
        QRect codeField;  // canvas pixels of the characters on the chip
    } screens[] = {
        {"smd2_A6", 2, {0, 1}, QRect(42, 356, 32, 18)},
        {"smd3_JW7", 3, {5, 9, 2}, QRect(45, 356, 62, 18)},
        {"smd4_H475", 4, {8, 4, 7, 0}, QRect(43, 356, 70, 18)},
    };
    for (const Screen& s : screens) {
        view.OnModeCommand(cmd::kChipComponents);
        view.OnModeCommand(cmd::kChipCapacitors);
        if (s.characters == 3) view.OnModeCommand(cmd::kMarks3);
        if (s.characters == 4) view.OnModeCommand(cmd::kMarks4);
        view.OnMouseMove(0, {600, 600});
        const QImage start = Render((std::string(s.name) + "_start").c_str());
        const int first = s.characters == 2 ? 1 : 0;
        // The header of the first character is shaded; the chip's code field shows dashes only.
        EXPECT_EQ(start.pixel(10 + 72 * first + 2, 52) & 0xFFFFFFu, qRgb(200, 200, 200) & 0xFFFFFFu) << s.name;
        const int dashes = Count(start, s.codeField, white);
        for (std::size_t i = 0; i < s.rows.size(); ++i) ClickKey(first + static_cast<int>(i), s.rows[i]);
        ASSERT_EQ(view.m_markPos, kMarkComplete) << s.name;
        const QImage done = Render(s.name);
        EXPECT_GT(Count(done, s.codeField, white), dashes + 60) << s.name;
        EXPECT_GT(Count(done, QRect(10, 480, 250, 18), [](QRgb c) { return Luma(c) < 60; }), 20) << s.name;
        EXPECT_GT(Count(done, QRect(641, 66, 128, 70), [](QRgb c) { return !IsWhite(c); }), 1000) << s.name;
    }
}

}  // namespace
}  // namespace ralvik
