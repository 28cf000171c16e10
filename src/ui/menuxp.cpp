#include "ui/menuxp.h"

#include <algorithm>
#include <map>

#include "ui/toolbars.h"
#include "ui/draw.h"

namespace ralvik {

using platform::Brush;
using platform::CDC;
using platform::CRect;
using platform::CSize;
using platform::Pen;
using platform::RGB;

COLORREF GetMenuSysColour(int index) {
    switch (index) {
        case COLOR_MENUTEXT: return RGB(0, 0, 0);
        case COLOR_HIGHLIGHT: return RGB(49, 106, 197);
        case COLOR_3DFACE: return RGB(236, 233, 216);
        case COLOR_3DSHADOW: return RGB(172, 168, 153);
        case COLOR_3DDKSHADOW: return RGB(113, 111, 100);
        default: return RGB(0, 0, 0);
    }
}

CImgDesc FindToolbarImage(unsigned commandId) {
    if (commandId == 0) return {0, -1};
    for (unsigned bar : kMenuImageToolbars) {
        const ToolbarSpec* layout = FindToolbarSpec(bar);
        if (!layout) continue;
        int image = 0;  // separators take no image in the strip
        for (unsigned id : layout->buttons) {
            if (id == kToolbarSeparator) continue;
            if (id == commandId) return {bar, image};
            ++image;
        }
    }
    return {0, -1};
}

MenuMetrics MenuMetricsFor(int textHeight) {
    MenuMetrics m;
    m.imageHeight = std::max(textHeight + 2, 16);
    m.itemHeight = m.imageHeight + 4;
    m.separatorHeight = textHeight / 2 + 2;
    return m;
}

MenuMetrics MeasureMenuMetrics(CDC& dc) {
    GdiFontSelect font(dc, DEFAULT_GUI_FONT);
    return MenuMetricsFor(dc.GetTextHeight());
}

std::uint32_t PackItemData(int itemHeight, int shortcutWidth, int captionWidth) {
    return (static_cast<std::uint32_t>(itemHeight) & 0xFF) | ((static_cast<std::uint32_t>(shortcutWidth) & 0xFF) << 8) |
           ((static_cast<std::uint32_t>(captionWidth) & 0xFFFF) << 16);
}

CSize MeasureMenuItem(std::uint32_t itemData) {
    const int height = static_cast<int>(itemData & 0xFF);
    const int caption = static_cast<int>(itemData >> 16);
    if (height == 0) return {caption + 4, 0};  // a menu-bar item
    return {caption + static_cast<int>((itemData >> 8) & 0xFF) + 42, height};
}

platform::CSize MeasurePopupItem(const CMenuItemXP& item, std::uint32_t itemData) {
    platform::CSize size = MeasureMenuItem(itemData);
    if (item.submenu && !item.IsSeparator() && (itemData & 0xFF) != 0) size.cx += kMenuSubmenuExtraWidth;
    return size;
}

// ShadeColour of the fixed inputs; the results are listed in the header.
COLORREF MenuHighlightColour(bool disabled) {
    return disabled ? ShadeColour(RGB(255, 0, 0), 73, 0) : ShadeColour(RGB(0, 255, 0), 70, -57);
}
COLORREF MenuBandColour() { return ShadeColour(RGB(153, 187, 234), 20, 0); }
COLORREF MenuBackgroundColour() { return ShadeColour(RGB(255, 255, 255), 75, 0); }
COLORREF MenuSeparatorColour() { return ShadeColour(RGB(106, 140, 203), -18, 0); }
COLORREF MenuDisabledTextColour() { return ShadeColour(RGB(141, 141, 141), -18, 0); }
COLORREF MenuCheckColour(bool disabled, bool selected) {
    if (disabled) return ShadeColour(GetMenuSysColour(COLOR_3DFACE), 73, 0);
    if (selected) return ShadeColour(RGB(254, 128, 62), 20, -20);
    return ShadeColour(RGB(255, 192, 111), 10, -10);
}

int CMenuItemXP::GetCaption(std::string& out) const {
    out = caption.substr(0, caption.find('\t'));
    return static_cast<int>(out.size());
}

int CMenuItemXP::GetShortcut(std::string& out) const {
    const auto tab = caption.find('\t');
    out = tab == std::string::npos ? std::string() : caption.substr(tab + 1);
    return static_cast<int>(out.size());
}

int CMenuItemXP::GetCaptionWidth(CDC& dc) const {
    if (separator) return 0;
    std::string text;
    GetCaption(text);
    if (const auto amp = text.find('&'); amp != std::string::npos) text.erase(amp, 1);
    GdiBoldSelect bold(dc, isDefault);
    return dc.GetTextExtent(text).cx;
}

int CMenuItemXP::GetShortcutWidth(CDC& dc) const {
    if (separator) return 0;
    std::string text;
    GetShortcut(text);
    GdiBoldSelect bold(dc, isDefault);
    return dc.GetTextExtent(text).cx;
}

namespace {

// The toolbar strips, loaded once; a strip that does not load gives no images.
const platform::Picture* ToolbarStrip(unsigned id) {
    static std::map<unsigned, platform::PicturePtr> strips;
    auto it = strips.find(id);
    if (it == strips.end()) it = strips.emplace(id, platform::LoadResourceBitmap(static_cast<int>(id))).first;
    return it->second && !it->second->IsNull() ? it->second.get() : nullptr;
}

// Every pixel of a strip image that is not the strip's mask colour (the button face).
template <class Fn>
void ForEachImagePixel(const CImgDesc& image, Fn&& fn) {
    const platform::Picture* strip = ToolbarStrip(image.imageList);
    if (!strip) return;
    const int x0 = image.index * kToolbarImageWidth;
    if (image.index < 0 || x0 + kToolbarImageWidth > strip->width) return;
    const int h = std::min(kToolbarImageHeight, strip->height);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < kToolbarImageWidth; ++x) {
            const COLORREF c = strip->ColourAt(x0 + x, y);
            if ((((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF)) != kToolbarMaskRgb) fn(x, y, c);
        }
}

// The image as a one-colour silhouette (DrawState with DSS_MONO).
void DrawImageSilhouette(CDC& dc, const CImgDesc& image, int left, int top, COLORREF colour) {
    ForEachImagePixel(image, [&](int x, int y, COLORREF) { dc.SetPixel(left + x, top + y, colour); });
}

// The image with its button face transparent (ImageList_Draw, ILD_TRANSPARENT).
void DrawImage(CDC& dc, const CImgDesc& image, int left, int top) {
    ForEachImagePixel(image, [&](int x, int y, COLORREF c) { dc.SetPixel(left + x, top + y, c); });
}

// The system's check-mark glyph (7 x 7), drawn in the menu text colour.
constexpr const char* kCheckGlyph[7] = {
    "......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#....",
};

void DrawCheckMark(CDC& dc, int left, int top, int right, int bottom) {
    const int x0 = left + (right - left - 7) / 2;
    const int y0 = top + (bottom - top - 7) / 2;
    const COLORREF ink = GetMenuSysColour(COLOR_MENUTEXT);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x)
            if (kCheckGlyph[y][x] == '#') dc.SetPixel(x0 + x, y0 + y, ink);
}

// The system's submenu arrow (the system draws it beside an owner-drawn item): a triangle 4
// wide and 7 high in the current pen, in the 12 pixels right of the columns.
void DrawSubmenuArrow(CDC& dc, const CRect& r) {
    const int cy = (r.top + r.bottom) / 2;
    const int x = r.right - kMenuSubmenuArrowLeft;
    for (int i = 0; i < 4; ++i) {
        dc.MoveTo(x + i, cy - 3 + i);
        dc.LineTo(x + i, cy + 4 - i);
    }
}

}  // namespace

bool CMenuItemXP::PaintMenuItem(CDC& dc, const CRect& r, bool selected, bool menuBarItem, bool hotTracked,
                                bool inactive, bool noAccel) const {
    (void)menuBarItem;  // the program converts no menu bar
    (void)noAccel;      // keyboard cues are always on here: mnemonics stay underlined
    const int L = r.left, T = r.top, R = r.right, B = r.bottom;
    const bool lit = selected || (hotTracked && !inactive);

    // 1. Background: the selection box, or the band and the white.
    if (lit) {
        GdiPenSelect pen(dc, GetMenuSysColour(COLOR_HIGHLIGHT));
        GdiBrushSelect brush(dc, MenuHighlightColour(disabled));
        dc.Rectangle(L, T, R, B);
    } else {
        dc.FillSolidRect(CRect(L, T, kMenuBandRight, B), MenuBandColour());
        dc.FillSolidRect(CRect(kMenuBandRight, T, R, B), MenuBackgroundColour());
    }

    // 2. Separator: one line from the caption column to the right edge.
    if (separator) {
        GdiPenSelect pen(dc, MenuSeparatorColour());
        dc.MoveTo(L + kMenuCaptionLeft, (T + B) / 2);
        dc.LineTo(R - 1, (T + B) / 2);
        return false;
    }

    // 3. Caption, shortcut, check box and image.
    std::string text;
    if (GetCaption(text) == 0) return false;
    const COLORREF textColour = inactive   ? GetMenuSysColour(COLOR_3DSHADOW)
                                : disabled ? MenuDisabledTextColour()
                                           : RGB(0, 0, 0);
    const COLORREF oldColour = dc.SetTextColor(textColour);
    const int oldMode = dc.SetBkMode(platform::TRANSPARENT);
    {
        GdiBoldSelect bold(dc, isDefault);
        CRect captionRect(kMenuCaptionLeft, T, R, B);
        dc.DrawText(text, captionRect, platform::DT_LEFT | platform::DT_VCENTER | platform::DT_SINGLELINE);
        std::string shortcut;
        if (GetShortcut(shortcut) > 0) {
            CRect shortcutRect(kMenuCaptionLeft, T, R - kMenuShortcutRightGap, B);
            dc.DrawText(shortcut, shortcutRect,
                        platform::DT_RIGHT | platform::DT_VCENTER | platform::DT_SINGLELINE | platform::DT_NOPREFIX);
        }
    }
    dc.SetBkMode(oldMode);
    dc.SetTextColor(oldColour);

    const COLORREF checkColour = MenuCheckColour(disabled, selected);
    if (checked) {
        const Pen oldPen = dc.SelectPen(Pen{platform::PS_SOLID, 1, RGB(0, 0, 128)});
        const Brush oldBrush = dc.SelectBrush(Brush::SolidBrush(checkColour));
        dc.Rectangle(L + 1, T + 1, L + 20, B - 1);
        dc.SelectBrush(oldBrush);
        dc.SelectPen(oldPen);
    }

    const bool hasImage = image.HasImage() && ToolbarStrip(image.imageList) != nullptr;
    if (hasImage) {
        const bool raised = !disabled && selected;
        if (disabled || (selected && !checked)) {
            const COLORREF shade = raised ? ShadeColour(GetMenuSysColour(COLOR_HIGHLIGHT), 50, -66)
                                          : ShadeColour(GetMenuSysColour(COLOR_3DFACE), -27, 0);
            DrawImageSilhouette(dc, image, raised ? L + 4 : L + 3, raised ? T + 4 : T + 3, shade);
        }
        if (!disabled) {
            const bool lifted = selected && !checked;
            DrawImage(dc, image, lifted ? L + 2 : L + 3, lifted ? T + 2 : T + 3);
        }
    } else if (checked) {
        const CRect box(L + 5, T, L + 20, B);
        if (radio) {
            const int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
            const COLORREF dot =
                disabled ? ShadeColour(GetMenuSysColour(COLOR_3DFACE), -27, 0) : GetMenuSysColour(COLOR_MENUTEXT);
            GdiPenSelect pen(dc, dot);
            GdiBrushSelect brush(dc, dot);
            dc.Ellipse(cx - 4, cy - 3, cx + 3, cy + 4);
            dc.SetPixel(cx + 1, cy + 2, checkColour);
        } else {
            // The check bitmap sits at (L + 5, T + 3) in a cell of the box's size.
            DrawCheckMark(dc, L + 5, T + 3, box.right, box.bottom - 3);
        }
    }

    if (submenu) {
        GdiPenSelect pen(dc, textColour);
        DrawSubmenuArrow(dc, r);
    }
    return false;
}

std::vector<std::uint32_t> LayoutPopup(CDC& dc, const std::vector<CMenuItemXP>& items) {
    GdiFontSelect font(dc, DEFAULT_GUI_FONT);
    const MenuMetrics m = MenuMetricsFor(dc.GetTextHeight());
    int captionWidth = 0, shortcutWidth = 0;
    for (const auto& item : items) {
        captionWidth = std::max(captionWidth, item.GetCaptionWidth(dc));
        shortcutWidth = std::max(shortcutWidth, item.GetShortcutWidth(dc));
    }
    std::vector<std::uint32_t> data;
    data.reserve(items.size());
    for (const auto& item : items)
        data.push_back(item.IsSeparator() ? static_cast<std::uint32_t>(m.separatorHeight)
                                          : PackItemData(m.itemHeight, shortcutWidth, captionWidth));
    return data;
}

std::uint32_t FindMenuMnemonic(const std::vector<CMenuItemXP>& items, unsigned char ch, unsigned flags) {
    if (flags != 0 && !((flags & MF_POPUP) && !(flags & MF_SYSMENU))) return 0;
    auto upper = [](unsigned char c) { return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 32) : c; };
    const unsigned char typed = upper(ch);
    for (std::size_t pos = 0; pos < items.size(); ++pos) {
        std::string text;
        const int len = items[pos].GetCaption(text);
        for (int j = len - 2; j >= 0; --j) {
            if (text[static_cast<std::size_t>(j)] != '&') continue;
            if (upper(static_cast<unsigned char>(text[static_cast<std::size_t>(j) + 1])) != typed) continue;
            if (j == 0 || text[static_cast<std::size_t>(j) - 1] != '&')
                return (2u << 16) | (static_cast<std::uint32_t>(pos) & 0xFFFF);
        }
    }
    return 0;
}

// --- The menu window

void PaintMenuFrame(CDC& dc, int width, int height, bool withShadow) {
    CRect r(0, 0, width, height);
    if (withShadow) {
        r.right -= kMenuShadowSize;
        r.bottom -= kMenuShadowSize;
    }
    GdiBrushSelect brush(dc, 0xFFFFFFFFu);
    GdiPenSelect pen(dc, GetMenuSysColour(COLOR_3DDKSHADOW));
    dc.Rectangle(r.left, r.top, r.right, r.bottom);
    pen.SetColour(ShadeColour(GetMenuSysColour(COLOR_3DFACE), 75, 0));
    for (int i = 0; i < 2; ++i) {
        ++r.left, ++r.top, --r.right, --r.bottom;
        dc.Rectangle(r.left, r.top, r.right, r.bottom);
    }
}

int MenuShadowPercent(int depth, int along) {
    int s = 0;
    if (along == 1) s = depth >= 2 ? 1 : 0;
    else if (along == 2) s = std::min(depth, 2);
    else if (along >= 3) s = depth;
    return 93 - 5 * s;
}

void DrawMenuShadow(const platform::Picture& source, CDC& target, int W, int H) {
    auto read = [&](int x, int y) -> COLORREF {
        if (x < 0 || y < 0 || x >= source.width || y >= source.height) return RGB(255, 255, 255);
        return source.ColourAt(x, y);
    };
    auto copy = [&](int left, int top, int w, int h) {
        for (int y = top; y < top + h; ++y)
            for (int x = left; x < left + w; ++x) target.SetPixel(x, y, read(x, y));
    };
    auto shade = [&](int x, int y, int percent) {
        const COLORREF c = read(x, y);
        target.SetPixel(x, y,
                        RGB(platform::GetRValue(c) * percent / 100, platform::GetGValue(c) * percent / 100,
                            platform::GetBValue(c) * percent / 100));
    };
    // The corners outside the rounded strip ends show the screen as it was.
    copy(0, H - 4, 8, 4);
    copy(W - 4, H - 4, 4, 4);
    copy(W - 4, 0, 4, 8);
    // Bottom strip.
    for (int a = 0; a <= W - 2; ++a) {
        const int start = a < 2 ? 2 - a : (a > W - 7 ? a - W + 7 : 0);
        const int end = a > W - 8 ? W - 4 - a : 4;
        for (int d = start; d < end; ++d) shade(a + 4, H - 1 - d, MenuShadowPercent(d, a));
    }
    // Right strip.
    for (int d = 0; d < 4; ++d) {
        const int first = d < 2 ? 2 - d : 0;
        const int last = H - d - 4 - (d == 0 ? 2 : 1);
        for (int a = first; a < last; ++a) shade(W - 1 - d, a + 4, MenuShadowPercent(d, a));
    }
}

}  // namespace ralvik
