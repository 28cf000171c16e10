// The flat popup menus on the recording context: colours, sizes, item layout, check boxes,
// images, separators, mnemonics, and the window's border and shadow.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/picture.h"
#include "platform/recording_dc.h"
#include "ui/draw.h"
#include "ui/menuxp.h"

namespace ralvik {
namespace {

using platform::CRect;
using platform::RecordedShape;
using platform::RecordingDC;
using platform::RGB;

std::optional<platform::COLORREF> PixelAt(const RecordingDC& dc, int x, int y) {
    const auto& shapes = dc.shapes();
    for (auto it = shapes.rbegin(); it != shapes.rend(); ++it)
        if (it->kind == RecordedShape::Pixel && it->rect.left == x && it->rect.top == y) return it->pen.colour;
    return std::nullopt;
}

const RecordedShape* FindShape(const RecordingDC& dc, RecordedShape::Kind kind) {
    for (const auto& s : dc.shapes())
        if (s.kind == kind) return &s;
    return nullptr;
}

int CountShapes(const RecordingDC& dc, RecordedShape::Kind kind) {
    int n = 0;
    for (const auto& s : dc.shapes()) n += s.kind == kind;
    return n;
}

CMenuItemXP Item(std::string caption) {
    CMenuItemXP item;
    item.caption = std::move(caption);
    return item;
}

TEST(MenuXP, FixedColoursShadeAsListed) {
    EXPECT_EQ(MenuHighlightColour(true), RGB(255, 185, 185));
    EXPECT_EQ(MenuHighlightColour(false), RGB(199, 232, 199));
    EXPECT_EQ(MenuBandColour(), RGB(172, 199, 237));
    EXPECT_EQ(MenuBackgroundColour(), RGB(255, 255, 255));
    EXPECT_EQ(MenuSeparatorColour(), RGB(65, 108, 186));
    EXPECT_EQ(MenuDisabledTextColour(), RGB(115, 115, 115));
    EXPECT_EQ(MenuCheckColour(false, true), RGB(238, 156, 115));
    EXPECT_EQ(MenuCheckColour(false, false), RGB(248, 194, 131));
    EXPECT_EQ(MenuCheckColour(true, true), ShadeColour(GetMenuSysColour(COLOR_3DFACE), 73, 0));
}

TEST(MenuXP, SizesFollowTheTextHeight) {
    const MenuMetrics m13 = MenuMetricsFor(13);
    EXPECT_EQ(m13.imageHeight, 16);
    EXPECT_EQ(m13.itemHeight, 20);
    EXPECT_EQ(m13.separatorHeight, 8);
    const MenuMetrics m16 = MenuMetricsFor(16);
    EXPECT_EQ(m16.itemHeight, 22);
    EXPECT_EQ(m16.separatorHeight, 10);
}

TEST(MenuXP, PopupLayoutTakesTheWidestCaptionAndShortcut) {
    RecordingDC dc;
    const int th = StockFontFor(DEFAULT_GUI_FONT).height;
    CMenuItemXP sep;
    sep.separator = true;
    CMenuItemXP bold = Item("Default");
    bold.isDefault = true;
    const std::vector<CMenuItemXP> items{Item("A"), Item("Long caption\tCtrl+L"), sep, Item("&Open\tF3"), bold};
    const auto data = LayoutPopup(dc, items);
    ASSERT_EQ(data.size(), items.size());
    const int caption = platform::ApproxTextWidth("Long caption", th);
    const int shortcut = platform::ApproxTextWidth("Ctrl+L", th);
    const MenuMetrics m = MenuMetricsFor(th);
    EXPECT_EQ(data[0], PackItemData(m.itemHeight, shortcut, caption));
    EXPECT_EQ(data[0], data[1]);
    EXPECT_EQ(data[2], static_cast<std::uint32_t>(m.separatorHeight));
    EXPECT_EQ(MeasureMenuItem(data[0]), (platform::CSize{caption + shortcut + 42, m.itemHeight}));
    EXPECT_EQ(MeasureMenuItem(data[2]), (platform::CSize{42, m.separatorHeight}));
    // The first '&' is no part of the width.
    GdiFontSelect font(dc, DEFAULT_GUI_FONT);
    EXPECT_EQ(items[3].GetCaptionWidth(dc), platform::ApproxTextWidth("Open", th));
    // The same popup measured again gives the same sizes.
    EXPECT_EQ(LayoutPopup(dc, items), data);
    // A shortcut column wider than 255 pixels wraps in its 8 bits.
    EXPECT_EQ(MeasureMenuItem(PackItemData(20, 300, 100)).cx, 100 + (300 & 0xFF) + 42);
    EXPECT_EQ(MeasureMenuItem(PackItemData(0, 0, 50)), (platform::CSize{54, 0}));
}

TEST(MenuXP, CaptionAndShortcutSplitAtTheTab) {
    std::string text;
    const CMenuItemXP one = Item("X\tCtrl+X");
    EXPECT_EQ(one.GetCaption(text), 1);
    EXPECT_EQ(text, "X");
    EXPECT_EQ(one.GetShortcut(text), 6);
    EXPECT_EQ(text, "Ctrl+X");
    EXPECT_EQ(Item("Plain").GetShortcut(text), 0);
    EXPECT_EQ(text, "");
}

struct PaintCase {
    const char* name;
    bool selected, disabled;
    platform::COLORREF textColour;
    std::optional<platform::COLORREF> boxBrush;  // the selection box, when drawn
};

TEST(MenuXP, ItemBackgroundsAndTextColours) {
    const PaintCase cases[] = {
        {"normal", false, false, RGB(0, 0, 0), std::nullopt},
        {"selected", true, false, RGB(0, 0, 0), RGB(199, 232, 199)},
        {"disabled", false, true, RGB(115, 115, 115), std::nullopt},
        {"disabled selected", true, true, RGB(115, 115, 115), RGB(255, 185, 185)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDC dc;
        GdiFontSelect font(dc, DEFAULT_GUI_FONT);
        CMenuItemXP item = Item("Новый расчет\tF2");
        item.disabled = c.disabled;
        const CRect r(0, 40, 200, 60);
        EXPECT_FALSE(item.PaintMenuItem(dc, r, c.selected, false, false, false, false));
        const int th = dc.GetTextHeight();
        const int y = 40 + (20 - th) / 2;
        const auto* caption = dc.FindText("Новый расчет");
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->x, 30);
        EXPECT_EQ(caption->y, y);
        EXPECT_EQ(caption->colour, c.textColour);
        EXPECT_EQ(caption->bkMode, platform::TRANSPARENT);
        const auto* shortcut = dc.FindText("F2");
        ASSERT_NE(shortcut, nullptr);
        EXPECT_EQ(shortcut->x, 200 - 12 - platform::ApproxTextWidth("F2", th));
        EXPECT_EQ(shortcut->y, y);
        if (c.boxBrush) {
            const auto* box = FindShape(dc, RecordedShape::Rect);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->rect, r);
            EXPECT_EQ(box->brush.colour, *c.boxBrush);
            EXPECT_EQ(box->pen.colour, GetMenuSysColour(COLOR_HIGHLIGHT));
        } else {
            EXPECT_EQ(dc.FillColourAt(0, 50), RGB(172, 199, 237));
            EXPECT_EQ(dc.FillColourAt(21, 50), RGB(172, 199, 237));
            EXPECT_EQ(dc.FillColourAt(22, 50), RGB(255, 255, 255));
            EXPECT_EQ(dc.FillColourAt(199, 59), RGB(255, 255, 255));
            EXPECT_EQ(FindShape(dc, RecordedShape::Rect), nullptr);
        }
    }
}

TEST(MenuXP, DefaultItemIsBoldAndAnEmptyCaptionDrawsNoText) {
    RecordingDC dc;
    GdiFontSelect font(dc, DEFAULT_GUI_FONT);
    CMenuItemXP item = Item("Выход");
    item.isDefault = true;
    item.PaintMenuItem(dc, CRect(0, 0, 120, 20), false, false, false, false, false);
    ASSERT_NE(dc.FindText("Выход"), nullptr);
    EXPECT_EQ(dc.FindText("Выход")->font.weight, 700);
    EXPECT_EQ(dc.GetFont().weight, 400);  // restored
    RecordingDC empty;
    Item("").PaintMenuItem(empty, CRect(0, 0, 120, 20), false, false, false, false, false);
    EXPECT_TRUE(empty.texts().empty());
}

TEST(MenuXP, SeparatorIsOneLineFromTheCaptionColumn) {
    RecordingDC dc;
    CMenuItemXP sep;
    sep.separator = true;
    sep.PaintMenuItem(dc, CRect(0, 20, 150, 28), false, false, false, false, false);
    EXPECT_TRUE(dc.texts().empty());
    ASSERT_EQ(CountShapes(dc, RecordedShape::Line), 1);
    const auto* line = FindShape(dc, RecordedShape::Line);
    EXPECT_EQ(line->rect, CRect(30, 24, 149, 24));
    EXPECT_EQ(line->pen.colour, RGB(65, 108, 186));
}

TEST(MenuXP, SubmenuItemGetsTheArrowInTheRightGap) {
    RecordingDC dc;
    CMenuItemXP item = Item("Метки");
    item.submenu = item.disabled = true;
    item.PaintMenuItem(dc, CRect(0, 0, 150, 20), false, false, false, false, false);
    int lines = 0;
    for (const auto& s : dc.shapes())
        if (s.kind == RecordedShape::Line) {
            ++lines;
            EXPECT_GE(s.rect.left, 150 - 12);
            EXPECT_EQ(s.pen.colour, RGB(115, 115, 115));  // in the item's text colour
        }
    EXPECT_EQ(lines, 4);
}

// The arrow of an item with a submenu keeps 12 pixels from its caption column, as the shortcut
// keeps from the right edge, also for the widest caption of a popup.
TEST(MenuXP, SubmenuArrowKeepsTheShortcutGapFromTheCaption) {
    RecordingDC dc;
    GdiFontSelect font(dc, DEFAULT_GUI_FONT);
    CMenuItemXP sub = Item("Позначення напівпровідникових приладів");
    sub.submenu = true;
    const std::vector<CMenuItemXP> items{Item("Параметри"), sub};
    const auto data = LayoutPopup(dc, items);
    const int width = std::max(MeasurePopupItem(items[0], data[0]).cx, MeasurePopupItem(items[1], data[1]).cx);
    EXPECT_EQ(MeasurePopupItem(items[0], data[0]), MeasureMenuItem(data[0])) << "no room for an arrow it lacks";
    items[1].PaintMenuItem(dc, CRect(0, 0, width, 20), false, false, false, false, false);
    int arrowLeft = width;
    for (const auto& s : dc.shapes())
        if (s.kind == RecordedShape::Line) arrowLeft = std::min(arrowLeft, s.rect.left);
    ASSERT_LT(arrowLeft, width);
    EXPECT_GE(arrowLeft - (kMenuCaptionLeft + items[1].GetCaptionWidth(dc)), kMenuShortcutRightGap);
}

TEST(MenuXP, CheckedItemsWithoutImage) {
    for (bool selected : {false, true}) {
        SCOPED_TRACE(selected);
        RecordingDC dc;
        CMenuItemXP item = Item("Стандарт");
        item.checked = true;
        item.PaintMenuItem(dc, CRect(0, 0, 150, 20), selected, false, false, false, false);
        const RecordedShape* box = nullptr;
        for (const auto& s : dc.shapes())
            if (s.kind == RecordedShape::Rect && s.rect == CRect(1, 1, 20, 19)) box = &s;
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->pen.colour, RGB(0, 0, 128));
        EXPECT_EQ(box->brush.colour, selected ? RGB(238, 156, 115) : RGB(248, 194, 131));
        // The check mark: black pixels inside the box, nothing outside it.
        int ink = 0;
        for (const auto& s : dc.shapes())
            if (s.kind == RecordedShape::Pixel) {
                ++ink;
                EXPECT_TRUE(CRect(2, 2, 19, 18).PtInRect({s.rect.left, s.rect.top}));
                EXPECT_EQ(s.pen.colour, RGB(0, 0, 0));
            }
        EXPECT_GT(ink, 10);
    }
    // A radio item shows the dot with its highlight pixel in the check colour.
    RecordingDC dc;
    CMenuItemXP radio = Item("Русский");
    radio.checked = radio.radio = true;
    radio.PaintMenuItem(dc, CRect(0, 20, 150, 40), false, false, false, false, false);
    const auto* dot = FindShape(dc, RecordedShape::Ellipse);
    ASSERT_NE(dot, nullptr);
    // Centre of (5, 20, 20, 40) is (12, 30).
    EXPECT_EQ(dot->rect, CRect(8, 27, 15, 34));
    EXPECT_EQ(dot->brush.colour, RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(dc, 13, 32), RGB(248, 194, 131));
}

TEST(MenuXP, ItemImagesComeFromTheFirstToolbarWithTheCommand) {
    EXPECT_EQ(FindToolbarImage(139), (CImgDesc{128, 0}));
    EXPECT_EQ(FindToolbarImage(145), (CImgDesc{128, 2}));      // the separators take no image
    EXPECT_EQ(FindToolbarImage(185), (CImgDesc{211, 1}));      // 211 is made before 213 and 255
    EXPECT_EQ(FindToolbarImage(204), (CImgDesc{315, 8}));
    EXPECT_EQ(FindToolbarImage(32938), (CImgDesc{275, 5}));    // on 275 only
    EXPECT_EQ(FindToolbarImage(57607), (CImgDesc{312, 0}));
    EXPECT_FALSE(FindToolbarImage(54321).HasImage());
    EXPECT_FALSE(FindToolbarImage(0).HasImage());
}

TEST(MenuXP, MnemonicsMatchTheMarkedLetter) {
    const std::vector<CMenuItemXP> items{Item("&Файл"), Item("Save &as"), Item("R&&D"), Item("End&"), Item("&x&y")};
    EXPECT_EQ(FindMenuMnemonic(items, 'a', 0), (2u << 16) | 1);
    EXPECT_EQ(FindMenuMnemonic(items, 'A', MF_POPUP), (2u << 16) | 1);
    EXPECT_EQ(FindMenuMnemonic(items, 'd', 0), 0u);  // "&&" is an ampersand
    EXPECT_EQ(FindMenuMnemonic(items, 'y', 0), (2u << 16) | 4);
    EXPECT_EQ(FindMenuMnemonic(items, 'x', 0), (2u << 16) | 4);
    EXPECT_EQ(FindMenuMnemonic(items, 'a', MF_POPUP | MF_SYSMENU), 0u);
    EXPECT_EQ(FindMenuMnemonic(items, 'a', 0x1), 0u);
    EXPECT_EQ(FindMenuMnemonic(items, 'q', 0), 0u);
}

TEST(MenuXP, FrameIsADarkLineAndTwoLightOnes) {
    RecordingDC dc;
    PaintMenuFrame(dc, 100, 60, true);
    std::vector<const RecordedShape*> rects;
    for (const auto& s : dc.shapes())
        if (s.kind == RecordedShape::Rect) rects.push_back(&s);
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[0]->rect, CRect(0, 0, 96, 56));
    EXPECT_EQ(rects[0]->pen.colour, GetMenuSysColour(COLOR_3DDKSHADOW));
    EXPECT_EQ(rects[1]->rect, CRect(1, 1, 95, 55));
    EXPECT_EQ(rects[2]->rect, CRect(2, 2, 94, 54));
    const auto light = ShadeColour(GetMenuSysColour(COLOR_3DFACE), 75, 0);
    EXPECT_EQ(rects[1]->pen.colour, light);
    EXPECT_EQ(rects[2]->pen.colour, light);
    for (const auto* r : rects) EXPECT_EQ(r->brush.kind, platform::Brush::Null);
    RecordingDC plain;
    PaintMenuFrame(plain, 100, 60, false);
    EXPECT_EQ(FindShape(plain, RecordedShape::Rect)->rect, CRect(0, 0, 100, 60));
}

TEST(MenuXP, ShadowFadesFromTheMenuOutwards) {
    EXPECT_EQ(MenuShadowPercent(3, 0), 93);
    EXPECT_EQ(MenuShadowPercent(3, 1), 88);
    EXPECT_EQ(MenuShadowPercent(1, 1), 93);
    EXPECT_EQ(MenuShadowPercent(3, 2), 83);
    EXPECT_EQ(MenuShadowPercent(1, 2), 88);
    EXPECT_EQ(MenuShadowPercent(3, 10), 78);
    EXPECT_EQ(MenuShadowPercent(0, 10), 93);

    const int W = 60, H = 40;
    platform::Picture under;
    under.width = W;
    under.height = H;
    under.pixels.assign(static_cast<std::size_t>(W) * H, 0xFF0000FFu | (200u << 16) | (100u << 8));  // RGB(200,100,255)
    RecordingDC dc;
    DrawMenuShadow(under, dc, W, H);
    auto scaled = [](int p) { return RGB(200 * p / 100, 100 * p / 100, 255 * p / 100); };
    // Bottom strip: next to the menu 78 %, outer edge 93 %.
    EXPECT_EQ(PixelAt(dc, 14, H - 4), scaled(78));
    EXPECT_EQ(PixelAt(dc, 14, H - 1), scaled(93));
    // Right strip.
    EXPECT_EQ(PixelAt(dc, W - 4, 14), scaled(78));
    EXPECT_EQ(PixelAt(dc, W - 1, 14), scaled(93));
    // The strips begin 4 pixels in with a rounded start: the corners show the screen unchanged.
    EXPECT_EQ(PixelAt(dc, 0, H - 1), scaled(100));
    EXPECT_EQ(PixelAt(dc, 4, H - 1), scaled(100));
    EXPECT_EQ(PixelAt(dc, 4, H - 4), scaled(93));
    EXPECT_EQ(PixelAt(dc, W - 1, 0), scaled(100));
    EXPECT_EQ(PixelAt(dc, W - 1, 4), scaled(100));
    EXPECT_EQ(PixelAt(dc, W - 4, 4), scaled(93));
    // Nothing lands outside the window, nothing inside the menu.
    for (const auto& s : dc.shapes()) {
        EXPECT_TRUE(CRect(0, 0, W, H).PtInRect({s.rect.left, s.rect.top}));
        EXPECT_FALSE(CRect(0, 0, W - 4, H - 4).PtInRect({s.rect.left, s.rect.top}) &&
                     !(s.rect.left < 8 && s.rect.top >= H - 4) && !(s.rect.left >= W - 4))
            << s.rect.left << "," << s.rect.top;
    }
    // A missing capture counts as white.
    RecordingDC blank;
    DrawMenuShadow(platform::Picture{}, blank, W, H);
    EXPECT_EQ(PixelAt(blank, 14, H - 4), RGB(255 * 78 / 100, 255 * 78 / 100, 255 * 78 / 100));
}

// Images: a fake strip of two 16 x 15 images, the first with two marked pixels.
class MenuXPImages : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The strip file must exist: an empty one in a folder of the suite's own (the staged
        // pictures exist only where the Qt build drew them); what it decodes to is the fake below.
        Folder() = std::filesystem::temp_directory_path() / ("ralvik-menuxp-" + std::to_string(::getpid()));
        std::filesystem::create_directories(Folder() / "Res");
        std::ofstream(Folder() / "Res" / "128.bmp") << "";
        platform::SetProgramFolder(Folder().string());
        platform::SetPictureDecoder([](const std::string& path) -> platform::PicturePtr {
            if (path.find("128.bmp") == std::string::npos) return nullptr;
            auto pic = std::make_shared<platform::Picture>();
            pic->name = "128.bmp";
            pic->width = 32;
            pic->height = 15;
            pic->pixels.assign(32 * 15, 0xFFC0C0C0u);
            pic->pixels[0] = 0xFFFF0000u;            // (0, 0) red
            pic->pixels[5 * 32 + 7] = 0xFF0000FFu;   // (7, 5) blue
            return pic;
        });
    }
    static void TearDownTestSuite() {
        platform::SetPictureDecoder(nullptr);
        platform::SetProgramFolder("");
        std::error_code ec;
        std::filesystem::remove_all(Folder(), ec);
    }
    static std::filesystem::path& Folder() {
        static std::filesystem::path folder;
        return folder;
    }
};

TEST_F(MenuXPImages, ImageIsDrawnLiftedSilhouettedOrInTheCheckBox) {
    struct Case {
        const char* name;
        bool selected, checked, disabled;
        int imageAt;       // offset of the image itself, -1 when not drawn
        int silhouetteAt;  // offset of the silhouette, -1 when not drawn
    } cases[] = {
        {"normal", false, false, false, 3, -1},
        {"selected", true, false, false, 2, 4},
        {"checked", false, true, false, 3, -1},
        {"checked selected", true, true, false, 3, -1},
        {"disabled", false, false, true, -1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDC dc;
        CMenuItemXP item = Item("Новый расчет");
        item.image = FindToolbarImage(139);
        item.checked = c.checked;
        item.disabled = c.disabled;
        const int L = 0, T = 20;
        item.PaintMenuItem(dc, CRect(L, T, 150, T + 20), c.selected, false, false, false, false);
        const auto silhouette = c.selected ? ShadeColour(GetMenuSysColour(COLOR_HIGHLIGHT), 50, -66)
                                           : ShadeColour(GetMenuSysColour(COLOR_3DFACE), -27, 0);
        if (c.silhouetteAt >= 0) {
            EXPECT_EQ(PixelAt(dc, L + c.silhouetteAt + 7, T + c.silhouetteAt + 5), silhouette);
        }
        if (c.imageAt >= 0) {
            EXPECT_EQ(PixelAt(dc, L + c.imageAt, T + c.imageAt), RGB(255, 0, 0));
            EXPECT_EQ(PixelAt(dc, L + c.imageAt + 7, T + c.imageAt + 5), RGB(0, 0, 255));
        }
        // Only the marked pixels are drawn: the button face stays transparent, and a checked
        // item with an image shows no check mark.
        const int perImage = 2;
        EXPECT_EQ(CountShapes(dc, RecordedShape::Pixel),
                  (c.imageAt >= 0 ? perImage : 0) + (c.silhouetteAt >= 0 ? perImage : 0));
    }
}

}  // namespace
}  // namespace ralvik
