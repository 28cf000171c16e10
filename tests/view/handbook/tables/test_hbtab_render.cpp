// The handbook's table pages on the Qt canvas with the staged pictures: the pictures have the
// sizes the pages paste them at, every value the pages write lands in a white value cell just right
// of a column rule, the heading bitmaps cover the picture's own heading cell exactly, and the pages
// of shipped records are saved under build/tests/shots/ to be looked at.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <vector>

#include "i18n/langfile.h"
#include "app/mainfrm.h"
#include "platform/files.h"
#include "platform/picture.h"
#include "platform/qt/qtcanvas.h"
#include "view/handbook_tables.h"
#include "view/ralvikview.h"
#include "view/viewpainter.h"
#include "view/viewpictures.h"

namespace ralvik {
namespace {

struct ValueRow {
    const char* picture;
    int y;
    std::vector<int> xs;
};
// The points the pages write values at (canvas), with the pictures the rows stand in.
const ValueRow kRows[] = {
    {"Dan_Tranz_BT.gif", 195, {14, 62, 110, 160, 220, 268, 317, 367, 412, 462, 507, 612, 652, 700}},
    {"Dan_Tranz_BT.gif", 365, {15, 62, 109, 160, 210, 255, 302, 350, 396, 442, 530, 626}},
    {"Dan_Tranz_PT.gif", 177, {15, 65, 115, 158, 207, 255, 301, 368, 418, 465, 514, 605}},
    {"Dan_Tranz_PT.gif", 317, {14, 88, 135, 184, 230, 280, 368}},
    {"Dan_Tranz_OT.gif", 195, {17, 73, 129, 183, 240, 296, 350, 400, 447, 495, 589}},
    {"Dan_Tranz_OT.gif", 365, {14, 69, 118, 165, 245, 293, 349, 408, 493}},
    {"Dan_Tranz_Dig.gif", 150, {40, 170, 270, 380, 490, 590, 680}},
    {"Tabl_SVCH_GAAS_P.gif", 119, {25, 155, 260, 350, 470, 545}},
    {"Dan_Diod.gif", 180, {17, 50, 110, 175, 220, 270, 320, 370, 415, 465, 525, 570, 620, 670, 780}},
    {"Dan_Diod_Iz.gif", 198, {15, 144, 206, 270, 324, 380, 441, 503, 562}},
    {"Dan_Diod_Iz.gif", 365, {17, 71, 125, 178, 279}},
    {"Dan_Stab.gif", 180, {17, 65, 110, 160, 210, 255, 305, 350, 397, 445, 500, 602}},
    {"Dan_Var.gif", 180, {15, 62, 110, 160, 207, 255, 303, 350, 400, 447, 495, 602}},
    {"Dan_Stabiliz.gif", 150, {15, 60, 105, 150, 195, 250, 325, 435}},
    {"Dan_Perekl_Dip.gif", 225, {20, 90, 160, 270, 340, 410, 490, 535, 600}},
    {"Dan_Perekl_Klav.gif", 225, {15, 88, 155, 225, 330, 395, 455, 520}},
    {"Dan_FotoDiod.gif", 155, {20, 160, 280, 390, 500, 600, 710, 800}},
    {"Dan_FotoTranz.gif", 155, {20, 165, 275, 382, 495, 600, 680, 780}},
    {"Dan_DergPred.gif", 130, {15, 170, 300, 425}},
    {"Dan_OPTP_DIOD.gif", 200, {20, 60, 123, 172, 219, 267, 315, 365, 425, 488, 598}},
    {"Dan_OPTP_TRANZ.gif", 200, {20, 60, 123, 172, 219, 267, 315, 365, 415, 460, 507, 555, 670}},
    {"Dan_OPTP_TIR.gif", 195, {23, 68, 115, 165, 205, 248, 327, 368, 427, 476, 524, 572, 620, 667, 780}},
};

bool IsBlack(QRgb c) { return qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) < 60; }

class HandbookTablesRender : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        frame = new CMainFrame;
        frame->records().LoadAllBasesFrom(std::string(RALVIK_STAGE_DIR) + "/Base");
    }
    static void TearDownTestSuite() {
        delete frame;
        frame = nullptr;
    }
    void SetUp() override {
        platform::InstallQtPictureDecoder();
        previous = platform::CurrentDirectory();
        platform::SetCurrentDirectory(RALVIK_STAGE_DIR);
        platform::SetProgramFolder(RALVIK_STAGE_DIR);
        EnsureLanguageKey();
        view.PreCreateWindow();
        view.SetFrame(frame);
        QDir().mkpath(ShotDir());
    }
    void TearDown() override { platform::SetCurrentDirectory(previous); }
    static QString ShotDir() { return QString::fromUtf8(RALVIK_STAGE_DIR) + "/../tests/shots"; }
    static int Index(const auto& db, const std::string& name) {
        for (int i = 0; i < db.count; ++i)
            if (db.At(i) && db.At(i)->Name() == name) return i;
        ADD_FAILURE() << name;
        return -1;
    }
    QImage Render(void (CHandbookTablePages::*painter)(platform::CDC&, platform::CDC*, int, int, int), const char* name) {
        QImage canvas(910, 710, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        {
            platform::QtCanvasDC dc(canvas);
            view.Painter().DrawCaptionBar(dc, 16, 0, 0, "Справочник", 250, "GREEN");
            (view.HandbookTables().*painter)(dc, nullptr, dc.GetTextHeight(), 0, 0);
        }
        canvas.save(ShotDir() + "/hbtab_" + name + ".png");
        return canvas;
    }
    static QImage Image(const platform::PicturePtr& p) {
        QImage img(p->width, p->height, QImage::Format_RGB32);
        for (int y = 0; y < p->height; ++y)
            for (int x = 0; x < p->width; ++x) img.setPixel(x, y, p->At(x, y));
        return img;
    }

    static inline CMainFrame* frame = nullptr;
    std::string previous;
    CRalvikView view;
};

TEST_F(HandbookTablesRender, HeadingBitmapsHaveTheirSizes) {
    const struct {
        int id, w, h;
    } sizes[] = {{199, 49, 119}, {200, 49, 119}, {201, 97, 119}, {202, 49, 119}, {203, 49, 119}, {228, 49, 109},
                 {229, 49, 119}, {253, 47, 119}, {263, 55, 109}, {252, 56, 40},  {272, 19, 19}};
    for (const auto& s : sizes) {
        const auto bm = view.Pictures().Bitmap(s.id);
        ASSERT_TRUE(bm) << s.id;
        EXPECT_EQ(bm->width, s.w) << s.id;
        EXPECT_EQ(bm->height, s.h) << s.id;
    }
    // The diameter sign is black on white only, with its circle and stroke.
    const auto sign = view.Pictures().Bitmap(272);
    for (int i = 0; i < sign->width * sign->height; ++i) {
        const QRgb c = sign->pixels[static_cast<std::size_t>(i)];
        EXPECT_TRUE(c == qRgb(0, 0, 0) || c == qRgb(255, 255, 255));
    }
    EXPECT_TRUE(IsBlack(sign->At(9, 9)));  // the stroke crosses the centre
}

TEST_F(HandbookTablesRender, ValuesLandInWhiteCellsRightOfAColumnRule) {
    for (const ValueRow& row : kRows) {
        const auto pic = view.Pictures().GrafPicture(row.picture);
        ASSERT_TRUE(pic) << row.picture;
        for (int x : row.xs) {
            const int px = x - 10, py = row.y - 70 + 8;  // the middle of a 16-pixel text cell
            ASSERT_LT(px, pic->width) << row.picture << " x " << x;
            ASSERT_LT(py + 8, pic->height) << row.picture << " y " << row.y;
            // The cell is white under the value's first pixels...
            for (int dx = 0; dx < 6; ++dx)
                EXPECT_EQ(pic->At(px + dx, py), qRgb(255, 255, 255)) << row.picture << " x " << x;
            // ...and its left rule stands 1 to 7 pixels before it, over the whole text height.
            // (The fuse type leaves room before it for the diameter sign at x 145.)
            const int reach = std::string(row.picture) == "Dan_DergPred.gif" && x == 170 ? 30 : 7;
            int rule = -1;
            for (int dx = 1; dx <= reach && rule < 0; ++dx)
                if (px - dx >= 0 && IsBlack(pic->At(px - dx, py))) rule = px - dx;
            ASSERT_GE(rule, 0) << row.picture << " x " << x;
            for (int dy = -6; dy <= 8; ++dy) EXPECT_TRUE(IsBlack(pic->At(rule, py + dy))) << row.picture << " x " << x;
        }
    }
}

// A heading too wide for its cell is cut at the cell's text margin, two pixels inside a rule
// ("чувствительности" of the photodiode table was): no heading ink may come that close to a rule.
TEST_F(HandbookTablesRender, HeadingsStayInsideTheirCells) {
    const auto ink = [](QRgb c) { return qBlue(c) > qRed(c) + 40 && qRed(c) < 120; };
    std::string last;
    for (const ValueRow& row : kRows) {
        if (row.picture == last) continue;
        last = row.picture;
        const auto pic = view.Pictures().GrafPicture(row.picture);
        ASSERT_TRUE(pic) << row.picture;
        int cut = 0;
        for (int y = 0; y < pic->height; ++y)
            for (int x = 2; x + 2 < pic->width; ++x)
                if (ink(pic->At(x, y)) && (IsBlack(pic->At(x - 2, y)) || IsBlack(pic->At(x + 2, y)) ||
                                           IsBlack(pic->At(x - 1, y)) || IsBlack(pic->At(x + 1, y))))
                    ++cut;
        EXPECT_EQ(cut, 0) << row.picture;
    }
}

TEST_F(HandbookTablesRender, PastedHeadingsCoverThePicturesOwnCell) {
    // Each bitmap's left and right columns are the rules of the cell it covers, and the cell's
    // rule under the headings continues right below it.
    const struct {
        int id;
        const char* picture;
        int x, y;
    } pastes[] = {{199, "Dan_Tranz_BT.gif", 106, 235}, {200, "Dan_Tranz_BT.gif", 344, 235},
                  {201, "Dan_Tranz_BT.gif", 312, 70},  {202, "Dan_Tranz_BT.gif", 58, 70},
                  {203, "Dan_Tranz_BT.gif", 106, 70},  {228, "Dan_Tranz_BT.gif", 648, 80},
                  {229, "Dan_Tranz_BT.gif", 58, 235},  {253, "Dan_Tranz_BT.gif", 392, 235},
                  {263, "Dan_Diod_Iz.gif", 67, 245},   {252, "Dan_Stabiliz.gif", 190, 70}};
    for (const auto& p : pastes) {
        const auto bm = view.Pictures().Bitmap(p.id);
        const auto pic = view.Pictures().GrafPicture(p.picture);
        ASSERT_TRUE(bm && pic) << p.id;
        const int left = p.x - 10, top = p.y - 70;
        for (int y = 0; y < bm->height; y += 7) {
            EXPECT_TRUE(IsBlack(bm->At(0, y))) << p.id;
            EXPECT_TRUE(IsBlack(bm->At(bm->width - 1, y))) << p.id;
            EXPECT_TRUE(IsBlack(pic->At(left, top + y))) << p.id;
            EXPECT_TRUE(IsBlack(pic->At(left + bm->width - 1, top + y))) << p.id;
        }
        for (int x = 0; x < bm->width; x += 5) {
            EXPECT_TRUE(IsBlack(bm->At(x, 0))) << p.id;
            EXPECT_TRUE(IsBlack(pic->At(left + x, top + bm->height))) << p.id << " rule under the heading";
        }
    }
}

TEST_F(HandbookTablesRender, PagesOfShippedRecords) {
    view.m_databases[kDbTransistors].selected = Index(frame->records().Tranz(), "КТ814А");
    QImage img = Render(&CHandbookTablePages::DrawTranzTable, "tranz_bt");
    EXPECT_EQ(img.pixel(5, 30), qRgb(200, 200, 200));  // description band
    // Bitmap 202 pasted with SRCCOPY at (58,70): its heading fill replaces the picture's.
    const auto bm = view.Pictures().Bitmap(202);
    EXPECT_EQ(img.pixel(58 + 20, 70 + 60), bm->At(20, 60));
    view.m_databases[kDbTransistors].selected = Index(frame->records().Tranz(), "КТ315Б");
    Render(&CHandbookTablePages::DrawTranzTable, "tranz_kt315");
    view.m_databases[kDbDiodes].selected = Index(frame->records().Diod(), "1N4148");
    Render(&CHandbookTablePages::DrawDiodTable, "diod");
    view.m_databases[kDbDiodes].selected = Index(frame->records().Diod(), "TSAL6200");
    Render(&CHandbookTablePages::DrawDiodTable, "diod_iz");
    view.m_databases[kDbZeners].selected = Index(frame->records().Stab(), "Д814А");
    Render(&CHandbookTablePages::DrawStabTable, "stab");
    view.m_databases[kDbVaricaps].selected = 0;
    Render(&CHandbookTablePages::DrawVarTable, "var");
    view.m_databases[kDbRegulators].selected = Index(frame->records().Stabiliz(), "LM7805");
    Render(&CHandbookTablePages::DrawStabilizTable, "stabiliz");
    view.m_databases[kDbSwitches].selected = Index(frame->records().Perekl(), "CTS-206-4");
    Render(&CHandbookTablePages::DrawPereklTable, "perekl_dip");
    view.m_databases[kDbSwitches].selected = Index(frame->records().Perekl(), "KCD1-101");
    Render(&CHandbookTablePages::DrawPereklTable, "perekl_klav");
    view.m_databases[kDbPhotoElements].selected = Index(frame->records().FotoAlem(), "SFH309");
    Render(&CHandbookTablePages::DrawFotoAlemTable, "foto_t");
    view.m_databases[kDbFuseHolders].selected = Index(frame->records().DergPred(), "FH-5x20-PCB");
    img = Render(&CHandbookTablePages::DrawDergPredTable, "dergpred");
    EXPECT_TRUE(IsBlack(img.pixel(145 + 9, 127 + 9)));  // the diameter sign, ANDed in
    view.m_databases[kDbOptocouplers].selected = Index(frame->records().Optp(), "PC817");
    Render(&CHandbookTablePages::DrawOptpTable, "optp_tr");
    view.m_databases[kDbOptocouplers].selected = Index(frame->records().Optp(), "MOC3021");
    Render(&CHandbookTablePages::DrawOptpTable, "optp_ti");
    view.m_databases[kDbOptocouplers].selected = -1;
    Render(&CHandbookTablePages::DrawOptpTable, "not_found");
    // Every picture of the digital transistors and the other kinds exists.
    for (const char* name : {"Dan_Tranz_PT.gif", "Dan_Tranz_OT.gif", "Dan_Tranz_Dig.gif", "Tabl_SVCH_GAAS_P.gif",
                             "dig_npn.gif", "dig_pnp.gif", "Dan_FotoDiod.gif", "Dan_OPTP_DIOD.gif"}) {
        const auto p = view.Pictures().GrafPicture(name);
        ASSERT_TRUE(p) << name;
        Image(p).save(ShotDir() + "/hbtab_pic_" + name + ".png");
    }
}

}  // namespace
}  // namespace ralvik
