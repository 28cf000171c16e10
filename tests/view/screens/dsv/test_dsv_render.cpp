// The diode, zener and varicap screens painted on the Qt canvas with the program's own pictures
// and colour-code tables: the palette columns show the palettes' colours where the hit-tests
// read them, the marks land on the bodies, the variant grid picks a body. Each screen is saved
// under build/tests/shots/ to be looked at. Also the sizes and key pixels of the pictures.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <vector>

#include "platform/files.h"
#include "platform/picture.h"
#include "platform/qt/qtcanvas.h"
#include "view/modecommandids.h"
#include "view/ralvikview.h"
#include "view/screens/dsv_screens.h"

#include "screen_render.h"
#include "marking/bandcolours.h"

namespace ralvik {
namespace {

const QColor kDsv[9] = {QColor(0, 0, 255),   QColor(192, 192, 192), QColor(255, 255, 0),
                        QColor(255, 255, 255), QColor(0, 255, 0),   QColor(0, 0, 0),
                        QColor(255, 128, 64), QColor(255, 0, 0),    QColor(0, 128, 255)};
const std::array<QColor, 12> kRez = [] {
    std::array<QColor, 12> rgb;
    for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = QColor(kBandColours[i].r, kBandColours[i].g, kBandColours[i].b);
    return rgb;
}();
const QColor kShade(200, 200, 200);
const QColor kWhite(255, 255, 255);

QString Graf(const char* name) { return QString::fromUtf8(RALVIK_STAGE_DIR) + "/Graf/" + name; }

class DsvRender : public ralvik_test::ScreenRenderTest {
protected:
    void SetUp() override {
        if (!QImage(Graf("Tabl_DSV.bmp")).width()) GTEST_SKIP() << "pictures not staged";
        ScreenRenderTest::SetUp();
    }

    void ClickMark(int row) { Click(154, 84 + 19 * row + 9); }
    void ClickBand(int row) { Click(154, 109 + 19 * row + 9); }
    // A body variant: a click into the variant grid's cell.
    void ClickBody(int cell) { Click(700, 65 + 72 * cell + 36); }
};

TEST_F(DsvRender, MarkPaletteAndShadedHead) {
    view.OnModeCommand(cmd::kDiodes);
    view.OnModeCommand(cmd::kStdDomestic);
    view.OnModeCommand(cmd::kMarks2);
    Move(600, 600);
    const QImage shot = Render("dsv_diode_two_marks");
    for (int c = 0; c < 9; ++c) EXPECT_EQ(shot.pixelColor(130, 84 + 19 * c + 9), kDsv[c]) << c;
    EXPECT_EQ(shot.pixelColor(200, 55), kShade);  // the first mark's head
    EXPECT_EQ(shot.pixelColor(270, 55), kWhite);
}

// The shipped Diod.cod holds no row until its codes are checked against a published table, so the
// marks are painted and the look-up gives the not-found text.
TEST_F(DsvRender, ThreeMarkDiodeShowsTheShippedTable) {
    view.OnModeCommand(cmd::kDiodes);
    view.OnModeCommand(cmd::kStdDomestic);
    view.OnModeCommand(cmd::kMarks3);
    Move(154, 84 + 9);  // blue
    Render("dsv_diode_three_marks_hover");
    ClickMark(0);
    const QImage shot = Render("dsv_diode_three_marks");
    for (int x : {65, 78, 90}) EXPECT_EQ(shot.pixelColor(x, 365), kDsv[0]) << x;
    EXPECT_EQ(view.m_typeText, view.DsvScreens().NotFoundText());
}

TEST_F(DsvRender, VariantGridPicksTheBody) {
    view.OnModeCommand(cmd::kDiodes);
    view.OnModeCommand(cmd::kStdDomestic);
    view.OnModeCommand(cmd::kMarks1);
    ASSERT_EQ(view.m_grid.rowCount, 4);
    ClickBody(3);
    EXPECT_EQ(view.m_bodyVariant, 3);
    Move(154, 84 + 19 * 6 + 9);  // orange
    const QImage hover = Render("dsv_diode_one_mark_hover");
    EXPECT_EQ(view.m_typeText, view.DsvScreens().NotFoundText());
    ClickMark(6);
    const QImage shot = Render("dsv_diode_one_mark");
    EXPECT_EQ(shot.pixelColor(112, 380), kDsv[6]);
    EXPECT_EQ(shot.pixelColor(300, 372), kDsv[6]);
    (void)hover;
}

TEST_F(DsvRender, ProElectronBands) {
    view.OnModeCommand(cmd::kDiodes);
    view.OnModeCommand(cmd::kStdProElectron);
    Move(600, 600);
    const QImage empty = Render("dsv_proel_empty");
    for (int c = 0; c < 12; ++c) EXPECT_EQ(empty.pixelColor(130, 109 + 19 * c + 9), kRez[c]) << c;
    EXPECT_EQ(empty.pixelColor(200, 330), kShade);  // the whole first column
    for (int band : {4, 2, 3, 4}) ClickBand(band);
    const QImage shot = Render("dsv_proel");
    EXPECT_EQ(shot.pixelColor(70, 420), kRez[4]);
    EXPECT_EQ(shot.pixelColor(85, 420), kRez[2]);
    EXPECT_EQ(shot.pixelColor(96, 420), kRez[3]);
    EXPECT_EQ(shot.pixelColor(106, 420), kRez[4]);
}

TEST_F(DsvRender, ZenerScreens) {
    view.OnModeCommand(cmd::kZeners);
    view.OnModeCommand(cmd::kStdJis);
    view.OnModeCommand(cmd::kMarks3);
    ClickBand(6);
    ClickBand(9);
    const QImage jis = Render("dsv_zener_jis");
    EXPECT_EQ(jis.pixelColor(105, 420), kRez[6]);
    EXPECT_EQ(jis.pixelColor(130, 420), kRez[9]);
    EXPECT_EQ(jis.pixelColor(150, 420), kRez[9]);

    view.OnModeCommand(cmd::kStdDomestic);
    view.OnModeCommand(cmd::kMarks2);
    ASSERT_EQ(view.m_grid.rowCount, 4);
    ClickBody(3);
    Move(154, 84 + 19 * 7 + 9);
    const QImage bv3 = Render("dsv_zener_two_marks_bv3");
    EXPECT_EQ(bv3.pixelColor(70, 365), kDsv[7]);
    EXPECT_EQ(bv3.pixelColor(59, 365), kDsv[5]);  // the fixed black ring of the picture
    ClickBody(0);
    ClickMark(7);
    ClickMark(0);
    const QImage bv0 = Render("dsv_zener_two_marks");
    EXPECT_EQ(bv0.pixelColor(65, 370), kDsv[7]);
    EXPECT_EQ(bv0.pixelColor(125, 370), kDsv[0]);
}

TEST_F(DsvRender, VaricapScreens) {
    view.OnModeCommand(cmd::kVaricaps);
    view.OnModeCommand(cmd::kMarks1);
    Move(154, 84 + 19 * 7 + 9);
    const QImage one = Render("dsv_varicap_one_mark");
    EXPECT_EQ(one.pixelColor(71, 371), kDsv[7]);
    ClickBody(1);
    ClickMark(4);
    const QImage second = Render("dsv_varicap_one_mark_bv1");
    EXPECT_EQ(second.pixelColor(53, 344), kDsv[4]);

    view.OnModeCommand(cmd::kMarks2);
    Move(154, 84 + 19 * 2 + 9);
    const QImage two = Render("dsv_varicap_two_marks");
    EXPECT_EQ(two.pixelColor(50, 350), QColor(255, 0, 0));
    EXPECT_EQ(two.pixelColor(57, 285), kDsv[2]);
}

// Picture sizes and the pixels the painters and hit-tests rely on.
struct PictureCase {
    const char* name;
    int width, height;
    std::vector<std::pair<QPoint, QColor>> pixels;
};

TEST(DsvPictures, SizesAndKeyPixels) {
    std::vector<PictureCase> cases = {
        {"Tabl_DSV.bmp", 397, 206, {}},
        {"Tabl_PROEL.bmp", 469, 288, {}},
        {"Tabl_JIS_C_7012.bmp", 325, 288, {}},
        {"Vid_Diod_1.gif", 130, 288, {}}, {"Vid_Diod_2.gif", 130, 72, {}}, {"Vid_Diod_3.gif", 130, 144, {}},
        {"Vid_Stab_1.gif", 130, 72, {}}, {"Vid_Stab_2.gif", 130, 288, {}}, {"Vid_Var_1.gif", 130, 144, {}},
        {"Vid_Var_2.gif", 130, 72, {}},
    };
    // Palette columns (picture pixels: the canvas place less (10, 50)), head cells left white.
    for (int c = 0; c < 9; ++c) cases[0].pixels.push_back({QPoint(120, 34 + 19 * c + 9), kDsv[c]});
    for (int c = 0; c < 12; ++c) {
        cases[1].pixels.push_back({QPoint(120, 59 + 19 * c + 9), kRez[c]});
        cases[2].pixels.push_back({QPoint(120, 59 + 19 * c + 9), kRez[c]});
    }
    for (int m = 0; m < 3; ++m) cases[0].pixels.push_back({QPoint(183 + 72 * m, 3), kWhite});
    for (int m = 0; m < 4; ++m) cases[1].pixels.push_back({QPoint(183 + 72 * m, 3), kWhite});
    // Column shading of PRO ELECTRON reaches the bottom: the cells' free corners stay white.
    cases[1].pixels.push_back({QPoint(185, 285), kWhite});
    for (const PictureCase& c : cases) {
        const QImage img(Graf(c.name));
        ASSERT_FALSE(img.isNull()) << c.name;
        EXPECT_EQ(img.width(), c.width) << c.name;
        EXPECT_EQ(img.height(), c.height) << c.name;
        for (const auto& [p, colour] : c.pixels) EXPECT_EQ(img.pixelColor(p), colour) << c.name << " " << p.x() << "," << p.y();
    }
}

// Every mark place lies on the body: the picture is not white at the middle of each mark.
TEST(DsvPictures, MarksLieOnTheBodies) {
    struct Place {
        const char* name;
        QPoint anchor;
        std::vector<QRect> marks;  // canvas rectangles as left, top, right, bottom
    };
    auto r = [](int l, int t, int rr, int b) { return QRect(QPoint(l, t), QPoint(rr - 1, b - 1)); };
    const std::vector<Place> places = {
        {"DS.gif", {10, 350}, {r(63, 356, 70, 374), r(77, 356, 81, 374), r(89, 356, 93, 374), r(68, 355, 71, 375), r(90, 355, 95, 375)}},
        {"Diod_10.gif", {10, 350}, {r(99, 358, 103, 427)}},
        {"Diod_11.gif", {10, 350}, {r(64, 355, 71, 390), r(63, 355, 70, 390), r(122, 355, 129, 390)}},
        {"Diod_12.gif", {10, 350}, {r(65, 370, 80, 393), r(61, 377, 70, 389)}},
        {"Diod_13.gif", {10, 350}, {r(108, 361, 119, 409), r(69, 377, 88, 392)}},
        {"STAB_818.gif", {10, 350}, {r(68, 355, 73, 375)}},
        {"proel.gif", {10, 400}, {r(63, 402, 76, 435), r(78, 402, 92, 435), r(94, 402, 100, 435), r(104, 402, 111, 435)}},
        {"JIS.gif", {10, 400}, {r(99, 401, 116, 448), r(127, 401, 135, 448), r(146, 401, 154, 448)}},
        {"Var_10.gif", {10, 350}, {r(65, 365, 77, 377)}},
        {"Var_11.gif", {10, 300}, {r(47, 338, 59, 350)}},
    };
    for (const Place& p : places) {
        const QImage img(Graf(p.name));
        ASSERT_FALSE(img.isNull()) << p.name;
        for (const QRect& m : p.marks) {
            for (const QPoint& at : {m.center(), m.topLeft(), m.bottomRight()}) {
                const QPoint local = at - p.anchor;
                ASSERT_TRUE(img.rect().contains(local)) << p.name;
                EXPECT_NE(img.pixelColor(local), kWhite) << p.name << " " << at.x() << "," << at.y();
            }
        }
    }
}

}  // namespace
}  // namespace ralvik
