// The view's creation, start page and paint dispatch, driven on a recording device context.
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "datafolder.h"
#include "platform/notifier.h"
#include "platform/recording_dc.h"
#include "view/ralvikview.h"
#include "view/viewsettings.h"
#include "view/startpage.h"
#include "view/screens/entry_palette.h"
#include "view/screens/sod_screen.h"
#include "view/screens/transistor_screen.h"
#include "view/viewpainter.h"
#include "view/viewpictures.h"
#include "platform/settings.h"

using namespace ralvik;
using platform::CPoint;
using platform::RecordingDC;
using platform::RGB;

namespace {

void Create(CRalvikView& v) {
    v.PreCreateWindow();
    RecordingDC window;
    v.OnCreate(window);
}

void Click(CRalvikView& v, CPoint p) {
    v.OnMouseMove(0, p);
    v.OnLButtonDown(1, p);
    v.OnLButtonUp(0, p);
}

}  // namespace

TEST(StartPage, IsShownOnAFirstStartWithItsTextsAndButtons) {
    testdata::DataFolder data;
    platform::RecordingNotifier notifier;
    CRalvikView v;
    Create(v);
    ASSERT_EQ(v.m_screen, kScreenStart);
    EXPECT_EQ(v.m_startCheckButton.state, kCheckOn);

    RecordingDC dc;
    v.OnDraw(dc);
    EXPECT_EQ(dc.FillColourAt(400, 300), RGB(0, 0, 190));
    EXPECT_EQ(dc.FillColourAt(5, 5), RGB(0, 51, 153));
    // The version under the logo: y = 330 + the 48-pixel font's height.
    EXPECT_EQ(dc.TextAt(120, 330 + 48), "9.6");
    // The check box's caption two box widths right of it, and the first lead line of Russian.lng.
    EXPECT_EQ(dc.TextAt(316, 575), v.m_texts["DISP_UNDER_FOLL_START"]);
    EXPECT_FALSE(v.m_texts["DISP_UNDER_FOLL_START"].empty());
    EXPECT_EQ(dc.TextAt(70, 330 + 48 + 36 + 20), v.m_texts["determination"]);
    const auto* next = dc.FindPicture("235.bmp");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->dest, platform::CRect(860, 630, 884, 654));
    const auto* check = dc.FindPicture("415.bmp");
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->dest.left, 290);
    EXPECT_EQ(check->dest.top, 577);
    EXPECT_TRUE(notifier.messages.empty());
}

TEST(StartPage, UntickedAndLeftItOpensTheIdentificationScreenAtTheNextStart) {
    testdata::DataFolder data;
    {
        CRalvikView v;
        Create(v);
        RecordingDC dc;
        v.OnDraw(dc);
        Click(v, {296, 583});  // the check box
        EXPECT_EQ(v.m_startCheckButton.state, kCheckOffHover);
        Click(v, {872, 642});  // next
        EXPECT_EQ(v.m_screen, kScreenIdentify);
        EXPECT_EQ(v.Settings().m_startPageSwitch, 0);
        EXPECT_EQ(v.m_nextButton.left, 743);
        EXPECT_EQ(v.m_backButton.state, kButtonDisabled);
        EXPECT_EQ(LoadSettingsFile(data.Path("Ralvik.ini")).values.startPage, 0);
    }
    CRalvikView v;
    Create(v);
    EXPECT_EQ(v.m_startCheckButton.state, kCheckOff);
    // Left before the first paint, so no paint ever changes the screen.
    v.OnInitialUpdate();
    EXPECT_EQ(v.m_screen, kScreenIdentify);
    RecordingDC dc;
    v.OnDraw(dc);
    EXPECT_EQ(dc.FillColourAt(500, 690), RGB(255, 255, 255));
    EXPECT_EQ(dc.FillColourAt(100, 10), RGB(0, 0, 190)) << "the resistor screen's caption bar";
    EXPECT_EQ(v.m_kind, kKindResistor);
}

TEST(StartPage, LeadLinesFollowTheLanguageFileExactly) {
    const struct {
        const char* file;
        int determinationX;  // -1: the lines are not drawn
        int ralvikX;
    } cases[] = {{"English.lng", 60, 50}, {"Ukrainian.lng", 60, 1}, {"english.lng", -1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        testdata::DataFolder data(c.file);
        CRalvikView v;
        Create(v);
        RecordingDC dc;
        v.OnDraw(dc);
        const int y = 330 + 48 + 36 + 20;
        EXPECT_EQ(dc.TextAt(120, 330 + 48), "9.6");
        if (c.determinationX < 0) {
            EXPECT_FALSE(dc.HasText("+"));
        } else {
            EXPECT_TRUE(dc.TextAt(c.determinationX, y).has_value());
            EXPECT_TRUE(dc.TextAt(c.ralvikX, y + 2 * 22).has_value());
            EXPECT_EQ(dc.TextAt(130, y + 4 * 22), "+");
        }
    }
}

TEST(StartPage, TextsOfEachShippedLanguageFitTheirColumns) {
    // The six lead lines stand left of the separator at x 280, the news lines and the check
    // box's caption inside the canvas, measured in the fonts the page draws them with.
    struct Lead {
        const char* key;
        int x;
    };
    const struct {
        const char* file;
        std::vector<Lead> lead;
    } cases[] = {
        {"Russian.lng", {{"determination", 70}, {"elementreaon", 30}, {"ralvik", 25}, {"marking", 70},
                         {"referencebook", 70}}},
        {"English.lng", {{"determination", 60}, {"elementreaon", 52}, {"ralvik", 50}, {"marking", 90},
                         {"referencebook", 50}}},
        {"Ukrainian.lng", {{"determination", 60}, {"elementreaon", 52}, {"ralvik", 1}, {"marking", 90},
                           {"referencebook", 90}}},
    };
    QImage image(CRalvikView::kCanvasWidth, CRalvikView::kCanvasHeight, QImage::Format_RGB32);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        testdata::DataFolder data(c.file);
        CRalvikView v;
        Create(v);
        platform::QtCanvasDC dc(image);
        dc.SelectFont(platform::Font{"Arial", 22, 700});
        for (const auto& line : c.lead) {
            const std::string& text = v.m_texts[line.key];
            EXPECT_FALSE(text.empty()) << line.key;
            EXPECT_LT(line.x + dc.GetTextExtent(text).cx, 280) << line.key << ": " << text;
        }
        dc.SelectFont(platform::SystemFont());
        EXPECT_LT(316 + dc.GetTextExtent(v.m_texts["DISP_UNDER_FOLL_START"]).cx, CRalvikView::kCanvasWidth);
        for (int block = 1; block <= 5; ++block) {
            EXPECT_LT(321 + dc.GetTextExtent(v.m_texts.NewsTitle(block)).cx, CRalvikView::kCanvasWidth - 5) << block;
            for (int k = 1; k <= 7; ++k)
                EXPECT_LT(340 + dc.GetTextExtent(v.m_texts.NewsLine(block, k)).cx, CRalvikView::kCanvasWidth - 5)
                    << block << "." << k;
        }
        dc.SelectFont(platform::Font{"Arial", 22, 700});
        const int header = dc.GetTextExtent(v.m_texts["newpossibilities"]).cx;
        EXPECT_GT(CRalvikView::kCanvasWidth - header - 15 - 5 - 24, 290) << "the header clears the news column";
    }
}

TEST(Paint, CaptionBarAndLabelBox) {
    testdata::DataFolder data;
    CRalvikView v;
    Create(v);
    RecordingDC dc;
    v.Painter().DrawCaptionBar(dc, 16, 0, 0, "Заголовок", 12, "GREEN");
    EXPECT_EQ(dc.FillColourAt(909, 19), RGB(0, 170, 0));
    EXPECT_FALSE(dc.FillColourAt(5, 20).has_value());
    ASSERT_EQ(dc.TextAt(12, 1), "Заголовок");
    EXPECT_EQ(dc.FindText("Заголовок")->colour, RGB(255, 255, 255));
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
    v.Painter().DrawLabelBox(dc, 16, 0, 0);
    EXPECT_EQ(dc.FillColourAt(700, 55), RGB(192, 192, 192));
    EXPECT_EQ(dc.TextAt(659, 48), v.m_texts["typebody"]);
}

TEST(Paint, PaletteBrushesCarryTheSystemColours) {
    CRalvikView v;
    const struct {
        void (CEntryPalette::*set)(int);
        int index;
        platform::COLORREF colour;
    } cases[] = {
        {&CEntryPalette::SetBrushRez, 1, RGB(149, 149, 0)},      {&CEntryPalette::SetBrushRez, 8, RGB(0, 128, 255)},
        {&CEntryPalette::SetBrushDsv, 0, RGB(0, 0, 255)},        {&CEntryPalette::SetBrushTranz4, 12, RGB(100, 132, 15)},
        {&CEntryPalette::SetBrushTranz2, 9, RGB(244, 183, 94)},  {&CEntryPalette::SetBrushSod, 4, RGB(192, 192, 192)},
    };
    for (const auto& c : cases) {
        (v.EntryPalette().*c.set)(c.index);
        EXPECT_EQ(v.EntryPalette().m_paletteBrush.kind, platform::Brush::Solid);
        EXPECT_EQ(v.EntryPalette().m_paletteBrush.colour, c.colour);
    }
    v.EntryPalette().SetBrushRez(12);
    EXPECT_EQ(v.EntryPalette().m_paletteBrush.kind, platform::Brush::Null);
}

TEST(Pictures, DataPathsAndTheMarkingPictureRules) {
    testdata::DataFolder data;
    CRalvikView v;
    Create(v);
    EXPECT_EQ(v.Pictures().MakeDataPath("Graf", "scroll.bmp"), data.dir() + "/Graf/scroll.bmp");
    ASSERT_NE(v.Pictures().GrafPicture("scroll.bmp"), nullptr);
    EXPECT_EQ(v.Pictures().GrafPicture("scroll.bmp")->height, 363);
    EXPECT_EQ(v.m_nextButton.width, 24);
    EXPECT_EQ(v.m_upArrow.height, 17);
    EXPECT_EQ(v.StartPage().m_logo.width, 262);
    EXPECT_EQ(v.StartPage().m_logo.height, 282);
    EXPECT_EQ(v.StartPage().m_separator.height, 400);
}

// The fixed pictures of screens not on view are read at creation and decoded when first drawn;
// the sizes the view stores come out as the decoded pictures have them.
TEST(Pictures, FixedPicturesAreDecodedOnFirstUseWithTheSizesStoredAtCreation) {
    testdata::DataFolder data;
    CRalvikView v;
    Create(v);
    for (const char* name : {"Dan_Tranz_BT.gif", "Tabl_CG4.bmp", "NS_Color_T.gif", "Time.gif"}) {
        ASSERT_TRUE(v.Pictures().m_deferredGrafPictures.count(name)) << name;
        EXPECT_FALSE(v.Pictures().m_deferredGrafPictures.at(name)->IsDecoded()) << name;
    }
    // Packed until used: the uncompressed BMP tables shrink to a fraction.
    EXPECT_LT(v.Pictures().CompactDeferredPictures(), 1000000u);
    const struct {
        const char* name;
        const SamplePictureInfo& info;
        int cell;
    } samples[] = {{"NS_Color_T.gif", v.TransistorScreen().SamplePicture(kVarNonStdColour), 45},
                   {"NS_Code_T.gif", v.TransistorScreen().SamplePicture(kVarNonStdCode), 45},
                   {"Smeshan_T.gif", v.TransistorScreen().SamplePicture(kVarMixed), 45},
                   {"dsod_123.gif", v.SodScreen().SamplePicture(), 109}};
    for (const auto& s : samples) {
        const auto pic = v.Pictures().GrafPicture(s.name);
        ASSERT_NE(pic, nullptr) << s.name;
        EXPECT_EQ(s.info.width, pic->width) << s.name;
        EXPECT_EQ(s.info.height, pic->height) << s.name;
        EXPECT_EQ(s.info.columns, pic->width / s.cell) << s.name;
    }
    EXPECT_EQ(v.m_titleParamsHeight, v.Pictures().GrafPicture("Title_Parametrs.gif")->height);
    EXPECT_EQ(v.m_tableParamsHeight, v.Pictures().GrafPicture("Table_Parametrs.gif")->height);
    ASSERT_NE(v.Pictures().Bitmap(221), nullptr);
    EXPECT_EQ(v.Pictures().Bitmap(221)->width, 559);
    EXPECT_EQ(v.Pictures().GrafPicture("Tabl_CG4.bmp"), v.Pictures().GrafPicture("Tabl_CG4.bmp"));
    v.OnDestroy();
    EXPECT_EQ(v.Pictures().GrafPicture("Tabl_CG4.bmp"), nullptr);
    EXPECT_EQ(v.Pictures().Bitmap(221), nullptr);
}
