// The transistor and chip-diode screens painted on the Qt canvas with the program's own pictures:
// the pictures have the sizes and the colours the screens rely on (palette columns, the body under
// the dots and labels, the inverse of the body in the code-symbol strip, the sample grids' cell
// counts), the labels and dots land on the bodies, the next button leads to the characteristics
// page. Each screen is saved under build/tests/shots/ to be looked at.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "app/mainfrm.h"
#include "platform/files.h"
#include "platform/picture.h"
#include "platform/qt/qtcanvas.h"
#include "view/modecommandids.h"
#include "view/ralvikview.h"
#include "view/screens/sod_screen.h"
#include "view/screens/transistor_screen.h"

#include "screen_render.h"
#include "view/screens/screen_fixture.h"
#include "view/viewpictures.h"

namespace ralvik {
namespace {

const QColor kBodyFace(45, 45, 45);
const QRgb kTranz4[14] = {qRgb(128, 0, 0),     qRgb(255, 0, 0),     qRgb(255, 255, 196), qRgb(0, 0, 255),
                          qRgb(192, 192, 192), qRgb(255, 255, 0),   qRgb(0, 255, 0),     qRgb(255, 128, 255),
                          qRgb(255, 255, 255), qRgb(0, 128, 255),   qRgb(255, 128, 64),  qRgb(0, 128, 128),
                          qRgb(100, 132, 15),  qRgb(0, 255, 255)};
const QRgb kTranz2[13] = {qRgb(236, 0, 0),   qRgb(255, 255, 0),   qRgb(0, 128, 0),    qRgb(0, 128, 255),
                          qRgb(0, 0, 255),   qRgb(255, 255, 255), qRgb(128, 0, 0),    qRgb(238, 238, 238),
                          qRgb(255, 128, 64), qRgb(244, 183, 94), qRgb(192, 192, 192), qRgb(164, 0, 0),
                          qRgb(219, 133, 78)};
const QRgb kSod[6] = {qRgb(0, 0, 0),   qRgb(255, 0, 0),     qRgb(255, 255, 0),
                      qRgb(0, 255, 0), qRgb(192, 192, 192), qRgb(255, 255, 255)};

bool Dark(QRgb c) { return qRed(c) < 110 && qGreen(c) < 110 && qBlue(c) < 110; }
int WhitePixels(const QImage& img, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += img.pixel(x, y) == qRgb(255, 255, 255);
    return n;
}

class TranzRender : public test::WithStagedFrame<ralvik_test::ScreenRenderTest> {
protected:
    void SetUp() override {
        ScreenRenderTest::SetUp();
        view.SetFrame(frame);
    }
    QImage Render(const char* name) { return ScreenRenderTest::Render(std::string("tranz_") + name); }

    void ClickList(int column, int row) { Click(test::ListCell(83, column, row).x, test::ListCell(83, column, row).y); }
    void ClickDot(int row) { Click(test::PaletteCell(84, row).x, test::PaletteCell(84, row).y); }
};

TEST_F(TranzRender, PicturesHaveTheSizesTheScreensUse) {
    struct Size {
        const char* folder;
        const char* name;
        int width, height;
    };
    // List tables: 72-pixel columns, a 34-pixel head and rows of 19 down to the hit boxes' ends.
    const Size sizes[] = {
        {"Graf", "Tabl_Tranz_3X.gif", 73, 320}, {"Graf", "Tabl_Tranz_81.gif", 289, 320},
        {"Graf", "Tabl_Tranz_G.gif", 145, 244}, {"Graf", "Tabl_Tranz_V.gif", 145, 244},
        {"Graf", "Tabl_Tranz_X.gif", 289, 377}, {"Graf", "Tabl_Tranz_2.bmp", 325, 282},
        {"Graf", "Tabl_Tranz_4.bmp", 469, 301}, {"Graf", "SOD_80_1.bmp", 613, 174},
        {"Graf", "KT26.gif", 96, 200},          {"Graf", "KT27.gif", 110, 230},
        {"Graf", "KT315.gif", 100, 160},        {"Graf", "KT361.gif", 100, 160},
        {"Graf", "SOD_80.gif", 140, 32},        {"Graf", "Vid_Tranz_3X.gif", 130, 144},
        {"Res", "221.bmp", 559, 32},
    };
    for (const Size& s : sizes) {
        const auto pic = platform::LoadPicture(std::string(RALVIK_STAGE_DIR) + "/" + s.folder, s.name);
        ASSERT_TRUE(pic) << s.name;
        EXPECT_EQ(pic->width, s.width) << s.name;
        EXPECT_EQ(pic->height, s.height) << s.name;
    }
    // Sample grids: as many cells as their decoders name (the last SOD-123 cell is the unmarked body).
    struct Grid {
        const SamplePictureInfo& info;
        int cellWidth, cellHeight, cells;
    };
    const Grid grids[] = {{view.TransistorScreen().SamplePicture(kVarNonStdColour), 45, 122, 27},
                          {view.TransistorScreen().SamplePicture(kVarNonStdCode), 45, 122, 24},
                          {view.TransistorScreen().SamplePicture(kVarMixed), 45, 122, 10},
                          {view.SodScreen().SamplePicture(), 109, 83, 6}};
    for (const Grid& g : grids) {
        EXPECT_EQ(g.info.width % g.cellWidth, 0);
        EXPECT_EQ(g.info.height % g.cellHeight, 0);
        EXPECT_EQ(g.info.columns * (g.info.height / g.cellHeight), g.cells);
    }
    // The code symbols are black on the inverse of the body face.
    const auto strip = view.Pictures().Bitmap(221);
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->ColourAt(0, 0), platform::RGB(210, 210, 210));
    EXPECT_EQ(strip->ColourAt(31 + 15, 15), platform::RGB(0, 0, 0));  // the filled circle
}

TEST_F(TranzRender, PaletteColumnsShowTheirColours) {
    view.OnModeCommand(cmd::kTransistors);
    QImage shot = Render("four_dots_empty");
    for (int i = 0; i < 14; ++i) EXPECT_EQ(shot.pixel(130, 84 + 19 * i + 9), kTranz4[i]) << i;
    view.OnModeCommand(cmd::kMarks2);
    shot = Render("two_dots_empty");
    for (int i = 0; i < 13; ++i) EXPECT_EQ(shot.pixel(130, 84 + 19 * i + 9), kTranz2[i]) << i;
    EXPECT_EQ(shot.pixel(195, 300), qRgb(200, 200, 200)) << "the type column is shaded";
    view.OnModeCommand(cmd::kChipComponents);
    view.OnModeCommand(cmd::kChipDiodes);
    view.OnModeCommand(cmd::kSod80);
    shot = Render("sod80_empty");
    for (int i = 0; i < 6; ++i) EXPECT_EQ(shot.pixel(130, 109 + 19 * i + 9), kSod[i]) << i;
    EXPECT_EQ(shot.pixel(122, 55), qRgb(200, 200, 200)) << "the palette head is shaded";
    // ... and it is a head cell of its own: grid line at x 118, the name head beside it unshaded.
    EXPECT_EQ(shot.pixel(118, 55), qRgb(0, 0, 0));
    EXPECT_EQ(shot.pixel(115, 55), qRgb(255, 255, 255));
}

TEST_F(TranzRender, DotsLieOnTheBody) {
    view.OnModeCommand(cmd::kTransistors);
    for (int c : {9, 5, 0, 0}) ClickDot(c);
    QImage shot = Render("four_dots");
    const QPoint centres[4] = {{616, 103}, {658, 103}, {616, 147}, {658, 147}};
    const int colours[4] = {9, 5, 0, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(shot.pixel(centres[i]), kTranz4[colours[i]]) << i;
        EXPECT_TRUE(Dark(shot.pixel(centres[i] + QPoint(0, 19)))) << "body under mark " << i;
    }
    view.OnModeCommand(cmd::kMarks2);
    ClickDot(3);
    ClickDot(1);
    shot = Render("two_dots");
    EXPECT_EQ(shot.pixel(546, 124), kTranz2[3]);
    EXPECT_EQ(shot.pixel(546, 65), kTranz2[1]);
    EXPECT_TRUE(Dark(shot.pixel(546, 145)));
    EXPECT_TRUE(Dark(shot.pixel(536, 58))) << "the top dot lies on the flat top";
    EXPECT_EQ(view.m_result, "Результат: КТ339Б");
    EXPECT_EQ(view.TranzRecordIndex(), frame->records().FindTranzRecord("КТ339", "Б"));
}

TEST_F(TranzRender, LabelsAndTheCodeSymbolStandOnTheBody) {
    view.OnModeCommand(cmd::kTransistors);
    view.OnModeCommand(cmd::kSeries81x);
    for (int c = 0; c < 4; ++c) ClickList(c, 2);
    QImage shot = Render("series81x");
    EXPECT_GT(WhitePixels(shot, QRect(605, 150, 80, 24)), 60) << "white labels at y 147";
    EXPECT_TRUE(Dark(shot.pixel(600, 165)));
    EXPECT_EQ(shot.pixel(12, 83 + 19 * 3 + 3), qRgb(255, 255, 255)) << "no column is shaded when complete";

    view.OnModeCommand(cmd::kCodeMarking);
    ClickList(0, 1);  // the filled circle
    shot = Render("code_one");
    EXPECT_EQ(shot.pixel(620, 101), qRgb(255, 255, 255)) << "the symbol's ink, inverted";
    EXPECT_EQ(QColor(shot.pixel(606, 87)), kBodyFace) << "its paper, inverted, is the body";
    EXPECT_EQ(QColor(shot.pixel(600, 95)), kBodyFace);
    EXPECT_EQ(shot.pixel(84, 83 + 19 * 5 + 3), qRgb(200, 200, 200)) << "the group column is shaded next";
    for (int c = 1; c < 4; ++c) ClickList(c, 4);
    Render("code");

    view.OnModeCommand(cmd::kHorizontal);
    ClickList(0, 0);
    ClickList(1, 0);
    shot = Render("horizontal");
    EXPECT_GT(WhitePixels(shot, QRect(620, 108, 40, 40)), 60);
    view.OnModeCommand(cmd::kVertical);
    ClickList(0, 1);
    ClickList(1, 1);
    shot = Render("vertical");
    // Turned text: "399" reads downwards to the left of x 660, "Б" to the left of x 630.
    EXPECT_GT(WhitePixels(shot, QRect(634, 106, 26, 48)), 60);
    EXPECT_EQ(WhitePixels(shot, QRect(661, 106, 12, 48)), 0);
    EXPECT_GT(WhitePixels(shot, QRect(604, 121, 26, 20)), 20);
    EXPECT_EQ(view.m_result, "Результат: КТ399Б");
}

TEST_F(TranzRender, Series3xTheNextButtonAndTheSampleGrids) {
    view.OnModeCommand(cmd::kTransistors);
    view.OnModeCommand(cmd::kSeries3x);
    // Pick the second body in the variant grid, then the letter.
    view.OnLButtonDown(0, {700, 65 + 72 + 30});
    view.OnLButtonUp(0, {700, 65 + 72 + 30});
    EXPECT_EQ(view.m_bodyVariant, 1);
    ClickList(0, 1);
    QImage shot = Render("series3x");
    EXPECT_EQ(view.m_result, "Результат: КТ361Б");
    EXPECT_GT(std::count_if(reinterpret_cast<const QRgb*>(shot.constScanLine(75)),
                            reinterpret_cast<const QRgb*>(shot.constScanLine(75)) + 910,
                            [](QRgb c) { return c == qRgb(0, 0, 0); }),
              0);
    const int record = view.TranzRecordIndex();
    EXPECT_GE(record, 0);
    // The next button leads to the characteristics page with the record found.
    const auto& next = view.m_nextButton;
    ASSERT_GT(next.width, 0);
    const platform::CPoint inside{next.left + next.width / 2, next.top + next.height / 2};
    view.OnMouseMove(0, inside);
    view.OnLButtonDown(0, inside);
    view.OnLButtonUp(0, inside);
    EXPECT_EQ(view.m_screen, kScreenCharacteristics);
    EXPECT_EQ(view.TranzRecordIndex(), record);

    view.m_screen = kScreenIdentify;
    view.OnModeCommand(cmd::kNonStdColour);
    view.OnMouseMove(0, {10 + 45 * 3 + 20, 40 + 122 + 60});
    shot = Render("nonstd_colour");
    EXPECT_EQ(shot.pixel(10 + 45 * 3, 40 + 122 + 60), qRgb(255, 0, 0)) << "the red frame of cell 12";
    view.OnModeCommand(cmd::kNonStdCode);
    Render("nonstd_code");
    view.OnModeCommand(cmd::kMixed);
    Click(10 + 45 * 2 + 20, 40 + 122 + 60);
    Render("mixed");
    EXPECT_EQ(view.m_result, "Результат: КТ816Г");
    view.OnModeCommand(cmd::kChipComponents);
    view.OnModeCommand(cmd::kChipDiodes);
    view.OnMouseMove(0, {10 + 109 + 50, 40 + 83 + 40});
    Render("sod123");
    EXPECT_EQ(view.m_result, "Определение: BA512, 515, BB515, 811");
    view.OnModeCommand(cmd::kSod80);
    Click(154, 109 + 9);
    shot = Render("sod80");
    EXPECT_EQ(shot.pixel(54, 355), qRgb(0, 0, 0));
    EXPECT_FALSE(Dark(shot.pixel(45, 355))) << "a metal cap left of the band";
    EXPECT_FALSE(shot.pixel(70, 355) == qRgb(255, 255, 255)) << "glass right of the band";
}

}  // namespace
}  // namespace ralvik
