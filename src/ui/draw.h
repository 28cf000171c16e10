// Drawing helpers of the menus and the status bar: colour shading in hue, luminance and
// saturation, an off-screen context that copies itself back, and scoped selectors that
// restore the previous pen, brush, font or text colour when they go out of scope.
#pragma once
#include <cstdint>
#include <algorithm>
#include <memory>

#include "platform/dc.h"

namespace ralvik {

using platform::COLORREF;

// Packed HLS: bits 0-7 hue (0..255 for 0..360 degrees), 8-15 luminance, 16-23 saturation.
using HLS = std::uint32_t;
constexpr HLS MakeHls(int h, int l, int s) {
    return static_cast<HLS>((h & 0xFF) | ((l & 0xFF) << 8) | ((s & 0xFF) << 16));
}
constexpr int HlsHue(HLS v) { return static_cast<int>(v & 0xFF); }
constexpr int HlsLuminance(HLS v) { return static_cast<int>((v >> 8) & 0xFF); }
constexpr int HlsSaturation(HLS v) { return static_cast<int>((v >> 16) & 0xFF); }

// The arithmetic is single-precision floats with every expression evaluated in double and
// rounded on storing, and truncating byte conversions: the menu colours depend on it.
HLS RgbToHls(COLORREF colour);
COLORREF HlsToRgb(HLS hls);
// Luminance and saturation change by percent, -100..100 (towards 255 for positive, 0 for negative).
COLORREF ShadeColour(COLORREF colour, int luminancePercent, int saturationPercent);

// Composes drawing off screen and copies the rectangle back to the target when destroyed.
// The buffer covers the origin to the rectangle's far corner, so callers draw in the
// target's own coordinates.
class CBufferDC {
public:
    CBufferDC(platform::CDC& target, platform::CRect rect = {});
    ~CBufferDC();
    platform::CDC& dc() { return *m_buffer; }
    platform::CDC* operator->() { return m_buffer.get(); }
    const platform::CRect& rect() const { return m_rect; }
    CBufferDC(const CBufferDC&) = delete;
    CBufferDC& operator=(const CBufferDC&) = delete;

private:
    platform::CDC& m_target;
    platform::CRect m_rect;
    std::unique_ptr<platform::CDC> m_buffer;
};

class GdiPenSelect {
public:
    GdiPenSelect(platform::CDC& dc, COLORREF colour);
    ~GdiPenSelect();
    void SetColour(COLORREF colour);
private:
    platform::CDC& m_dc;
    platform::Pen m_previous;
};

// Colour 0xFFFFFFFF (-1) selects the null brush.
class GdiBrushSelect {
public:
    GdiBrushSelect(platform::CDC& dc, COLORREF colour);
    ~GdiBrushSelect();
private:
    platform::CDC& m_dc;
    platform::Brush m_previous;
};

// Stock fonts by their Windows index.
enum StockFont { ANSI_FIXED_FONT = 11, ANSI_VAR_FONT = 12, SYSTEM_FONT = 13, DEFAULT_GUI_FONT = 17 };
platform::Font StockFontFor(int index);

// The text colour 0xFF000000 (the default) leaves the text colour alone.
inline constexpr COLORREF kKeepTextColour = 0xFF000000u;
class GdiFontSelect {
public:
    GdiFontSelect(platform::CDC& dc, int stockFont, COLORREF textColour = kKeepTextColour);
    ~GdiFontSelect();
private:
    platform::CDC& m_dc;
    platform::Font m_previous;
    bool m_colourChanged = false;
    COLORREF m_previousColour = 0;
};

class GdiBoldSelect {
public:
    GdiBoldSelect(platform::CDC& dc, bool bold);
    ~GdiBoldSelect();
    bool changed() const { return m_changed; }
private:
    platform::CDC& m_dc;
    platform::Font m_previous;
    bool m_changed = false;
};

}  // namespace ralvik
