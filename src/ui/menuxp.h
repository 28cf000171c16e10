// Flat popup menus: the light-blue image band, the green selection box, the coloured check box
// and the toolbar image of the same command in front of the caption; and the menu window's
// three-line border with its fading drop shadow. Measuring and painting are plain code on a
// platform::CDC; the Qt layer (ui/qt/menustyle.*) feeds it the items of a QMenu.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dc.h"
#include "platform/picture.h"

namespace ralvik {

using platform::COLORREF;

// The system colours the menus use, by their Windows index, with the values of the
// Windows XP standard scheme (there is no such scheme to ask on Linux).
enum MenuSysColour {
    COLOR_MENUTEXT = 7,
    COLOR_HIGHLIGHT = 13,
    COLOR_3DFACE = 15,
    COLOR_3DSHADOW = 16,
    COLOR_3DDKSHADOW = 21,
};
COLORREF GetMenuSysColour(int index);

// A menu item's image: a toolbar strip (its resource id) and the button's image index.
// No image: a null strip or index -1.
struct CImgDesc {
    unsigned imageList = 0;
    int index = 0;
    bool HasImage() const { return imageList != 0 && index != -1; }
    friend bool operator==(const CImgDesc&, const CImgDesc&) = default;
};

// The toolbars in the frame's creation order: an item takes the image of the first one that
// carries its command.
inline constexpr std::array<unsigned, 11> kMenuImageToolbars{128, 211, 315, 213, 215, 217,
                                                             242, 255, 275, 314, 312};
CImgDesc FindToolbarImage(unsigned commandId);

// Sizes from the menu font's text height.
struct MenuMetrics {
    int imageHeight = 16;
    int itemHeight = 20;
    int separatorHeight = 8;
};
MenuMetrics MenuMetricsFor(int textHeight);
// With DEFAULT_GUI_FONT selected into dc.
MenuMetrics MeasureMenuMetrics(platform::CDC& dc);

// Item data of a popup item: bits 0-7 height, 8-15 shortcut column (low 8 bits), 16-31 caption
// column; a separator's data is its height alone.
std::uint32_t PackItemData(int itemHeight, int shortcutWidth, int captionWidth);
// Width and height of an item from its data: 30 before the caption, 12 after the shortcut.
platform::CSize MeasureMenuItem(std::uint32_t itemData);

// Colours of the flat menus (the values in the comments are what the shading gives).
COLORREF MenuHighlightColour(bool disabled);  // RGB(255,185,185) / RGB(199,232,199)
COLORREF MenuBandColour();                    // RGB(172,199,237)
COLORREF MenuBackgroundColour();              // RGB(255,255,255)
COLORREF MenuSeparatorColour();               // RGB(65,108,186)
COLORREF MenuDisabledTextColour();            // RGB(115,115,115)
COLORREF MenuCheckColour(bool disabled, bool selected);
inline constexpr int kMenuBandRight = 22;     // the band ends at this x of the menu's client area
inline constexpr int kMenuCaptionLeft = 30;
inline constexpr int kMenuShortcutRightGap = 12;
// The submenu arrow starts this far left of the item's right edge (it is 4 pixels wide).
inline constexpr int kMenuSubmenuArrowLeft = 10;
// The widths above leave the arrow 2 pixels after the caption column, touching the widest
// caption. An item with a submenu is therefore wider by 10 pixels, so that 12 pixels (the gap
// kept after the shortcut column) lie between its caption column and its arrow.
inline constexpr int kMenuSubmenuExtraWidth = 10;

// A snapshot of one popup item.
class CMenuItemXP {
public:
    std::string caption;  // caption, optionally a tab and the shortcut text
    bool separator = false;
    bool checked = false;
    bool radio = false;
    bool disabled = false;
    bool isDefault = false;
    bool submenu = false;  // the system's arrow is drawn at the right
    CImgDesc image{0, -1};


    int GetCaption(std::string& out) const;
    int GetShortcut(std::string& out) const;
    bool IsSeparator() const { return separator; }
    bool IsChecked() const { return checked; }
    bool IsRadio() const { return radio; }
    bool IsDisabled() const { return disabled; }
    bool IsDefault() const { return isDefault; }
    // Text widths in dc's font (bold for the default item); the caption without its first '&'.
    int GetCaptionWidth(platform::CDC& dc) const;
    int GetShortcutWidth(platform::CDC& dc) const;

    // Paints the item into rect r of dc (the menu's client coordinates). Returns false, as the
    // popup items always do.
    bool PaintMenuItem(platform::CDC& dc, const platform::CRect& r, bool selected, bool menuBarItem,
                       bool hotTracked, bool inactive, bool noAccel) const;
};

// The size of one popup item from its data, with the room for the submenu arrow when it has one.
platform::CSize MeasurePopupItem(const CMenuItemXP& item, std::uint32_t itemData);

// The item data of every item of a popup, measured with DEFAULT_GUI_FONT on dc: every ordinary
// item is as wide as the widest caption plus the widest shortcut.
std::vector<std::uint32_t> LayoutPopup(platform::CDC& dc, const std::vector<CMenuItemXP>& items);

// WM_MENUCHAR: (2 << 16) | position of the item whose mnemonic is ch, or 0.
std::uint32_t FindMenuMnemonic(const std::vector<CMenuItemXP>& items, unsigned char ch, unsigned flags);
inline constexpr unsigned MF_POPUP = 0x10;
inline constexpr unsigned MF_SYSMENU = 0x2000;

// --- The menu window

// The shadow strips are 4 pixels wide, right and below; Linux counts as "before XP" here
// (every system but XP itself gets the self-drawn shadow).
inline constexpr int kMenuShadowSize = 4;
inline constexpr int kMenuFrameWidth = 3;
// The three-line border in a window of W x H (the shadow strips excluded when shadowed).
void PaintMenuFrame(platform::CDC& dc, int width, int height, bool withShadow);
// The darkening percentage at depth d (0 outside .. 3 next to the menu) and position a.
int MenuShadowPercent(int depth, int along);
// Darkens the strips right and below of a W x H window: each pixel is read from source (the
// screen under the window, same coordinates; missing pixels count as white) and written to
// target. The three corner pieces are first copied unchanged.
void DrawMenuShadow(const platform::Picture& source, platform::CDC& target, int width, int height);

}  // namespace ralvik
