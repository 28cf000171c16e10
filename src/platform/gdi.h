// GDI-like value types for the device-context interface: colours, points, rectangles,
// pens, brushes, fonts and raster operations. No Qt here.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

// 0x00BBGGRR as Windows packs it.
using COLORREF = std::uint32_t;
constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }

struct CPoint {
    int x = 0, y = 0;
    friend bool operator==(const CPoint&, const CPoint&) = default;
};
struct CSize {
    int cx = 0, cy = 0;
    friend bool operator==(const CSize&, const CSize&) = default;
};

// A rectangle whose right and bottom edges lie outside it, as in GDI.
struct CRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    constexpr CRect() = default;
    constexpr CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    // GDI's PtInRect: left/top inclusive, right/bottom exclusive.
    constexpr bool PtInRect(CPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    // Open box: a point on any border lies outside (the canvas hit boxes).
    constexpr bool ContainsOpen(CPoint p) const { return p.x > left && p.x < right && p.y > top && p.y < bottom; }
    friend bool operator==(const CRect&, const CRect&) = default;
};

enum PenStyle { PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_NULL = 5 };
enum HatchStyle { HS_HORIZONTAL = 0, HS_VERTICAL = 1, HS_FDIAGONAL = 2, HS_BDIAGONAL = 3, HS_CROSS = 4, HS_DIAGCROSS = 5 };
enum BkMode { TRANSPARENT = 1, OPAQUE = 2 };
// Line raster operations (SetROP2).
enum Rop2 { R2_BLACK = 1, R2_NOT = 6, R2_XORPEN = 7, R2_MASKPEN = 9, R2_NOP = 11, R2_COPYPEN = 13, R2_WHITE = 16 };
// Blit raster operations.
enum RasterOp : std::uint32_t {
    SRCCOPY = 0x00CC0020,
    SRCAND = 0x008800C6,
    SRCPAINT = 0x00EE0086,
    SRCINVERT = 0x00660046,
    NOTSRCCOPY = 0x00330008,
};

struct Pen {
    int style = PS_SOLID;
    int width = 1;
    COLORREF colour = RGB(0, 0, 0);
    friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
    enum Kind { Solid, Null, Hatched };
    Kind kind = Solid;
    COLORREF colour = RGB(255, 255, 255);
    int hatch = HS_DIAGCROSS;
    static Brush SolidBrush(COLORREF c) { return Brush{Solid, c, 0}; }
    static Brush NullBrush() { return Brush{Null, 0, 0}; }
    static Brush HatchBrush(int style, COLORREF c) { return Brush{Hatched, c, style}; }
    friend bool operator==(const Brush&, const Brush&) = default;
};

// A font as CreateFont describes it. height > 0 is the cell height in pixels,
// height < 0 the character height (cell less internal leading), 0 the default size.
struct Font {
    std::string face = "Arial";
    int height = 16;
    int weight = 700;  // 400 normal, 700 bold
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    friend bool operator==(const Font&, const Font&) = default;
};

// The canvas's default ("system") font.
inline Font SystemFont() { return Font{"Arial", 16, 700}; }

// DrawText format flags.
enum DrawTextFormat : unsigned {
    DT_LEFT = 0x0, DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4, DT_BOTTOM = 0x8,
    DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20, DT_NOCLIP = 0x100, DT_CALCRECT = 0x400,
    DT_NOPREFIX = 0x800, DT_HIDEPREFIX = 0x100000,
};

}  // namespace platform
