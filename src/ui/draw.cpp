#include "ui/draw.h"

namespace ralvik {

using namespace platform;

namespace {

int ToByte(double v) { return static_cast<int>(v) & 0xFF; }

float HueToComponent(float m1, float m2, float t) {
    if (t > 360) t = static_cast<float>(t - 360.0);
    else if (t < 0) t = static_cast<float>(t + 360.0);
    float v;
    if (t < 60) v = static_cast<float>(m1 + (static_cast<double>(m2) - m1) * t / 60);
    else if (t < 180) v = m2;
    else if (t < 240) v = static_cast<float>(m1 + (static_cast<double>(m2) - m1) * (240 - static_cast<double>(t)) / 60);
    else v = m1;
    return v;
}

int Scale(int v, int percent) {
    if (percent > 0) return v + (255 - v) * percent / 100;
    if (percent < 0) return v * (percent + 100) / 100;
    return v;
}

}  // namespace

HLS RgbToHls(COLORREF c) {
    const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
    const int mx = std::max({r, g, b}), mn = std::min({r, g, b});
    const float L = static_cast<float>((mx + mn) / 510.0);
    float H = 0, S = 0;
    if (mx != mn) {
        const double d = mx - mn;
        S = static_cast<float>(L <= 0.5 ? d / (mx + mn) : d / (510 - (mx + mn)));
        const float rc = static_cast<float>((mx - r) / d);
        const float gc = static_cast<float>((mx - g) / d);
        const float bc = static_cast<float>((mx - b) / d);
        if (r == mx) H = static_cast<float>((static_cast<double>(bc) + 6 - gc) * 60);
        if (g == mx) H = static_cast<float>((static_cast<double>(rc) + 2 - bc) * 60);
        if (b == mx) H = static_cast<float>((static_cast<double>(gc) + 4 - rc) * 60);
        if (H > 360) H = static_cast<float>(H - 360.0);
    }
    return MakeHls(ToByte(static_cast<double>(H) * 255 / 360), ToByte(static_cast<double>(L) * 255),
                   ToByte(static_cast<double>(S) * 255));
}

COLORREF HlsToRgb(HLS hls) {
    const int h = HlsHue(hls), l = HlsLuminance(hls), s = HlsSaturation(hls);
    const float hue = static_cast<float>(h * 360.0 / 255);
    const float L = static_cast<float>(l / 255.0);
    const float S = static_cast<float>(s / 255.0);
    if (S == 0) return RGB(l, l, l);
    const float m2 = L <= 0.5 ? static_cast<float>(static_cast<double>(L) * S + L)
                              : static_cast<float>((static_cast<double>(L) + S) - static_cast<double>(L) * S);
    const float m1 = static_cast<float>(static_cast<double>(L) * 2 - m2);
    const float tr = static_cast<float>(hue + 120.0), tg = hue, tb = static_cast<float>(hue - 120.0);
    return RGB(ToByte(HueToComponent(m1, m2, tr) * 255.0), ToByte(HueToComponent(m1, m2, tg) * 255.0),
               ToByte(HueToComponent(m1, m2, tb) * 255.0));
}

COLORREF ShadeColour(COLORREF colour, int lum, int sat) {
    const HLS hls = RgbToHls(colour);
    return HlsToRgb(MakeHls(HlsHue(hls), Scale(HlsLuminance(hls), lum), Scale(HlsSaturation(hls), sat)));
}

CBufferDC::CBufferDC(CDC& target, CRect rect) : m_target(target), m_rect(rect) {
    if (m_rect.IsRectEmpty()) m_rect = target.GetClipBox();
    m_buffer = target.CreateCompatibleDC(m_rect.right, m_rect.bottom);
    m_buffer->SelectFont(target.GetFont());
    if (m_rect.top > 0) m_buffer->ExcludeClipRect(CRect(0, 0, m_rect.right, m_rect.top));
    if (m_rect.left > 0) m_buffer->ExcludeClipRect(CRect(0, m_rect.top, m_rect.left, m_rect.bottom));
}

CBufferDC::~CBufferDC() {
    const Picture part = m_buffer->Snapshot(m_rect);
    m_target.DrawPicture(part, m_rect.left, m_rect.top, SRCCOPY);
}

GdiPenSelect::GdiPenSelect(CDC& dc, COLORREF colour) : m_dc(dc), m_previous(dc.SelectPen(Pen{PS_SOLID, 1, colour})) {}
GdiPenSelect::~GdiPenSelect() { m_dc.SelectPen(m_previous); }
void GdiPenSelect::SetColour(COLORREF colour) { m_dc.SelectPen(Pen{PS_SOLID, 1, colour}); }

GdiBrushSelect::GdiBrushSelect(CDC& dc, COLORREF colour)
    : m_dc(dc), m_previous(dc.SelectBrush(colour == 0xFFFFFFFFu ? Brush::NullBrush() : Brush::SolidBrush(colour))) {}
GdiBrushSelect::~GdiBrushSelect() { m_dc.SelectBrush(m_previous); }

Font StockFontFor(int index) {
    switch (index) {
        case ANSI_FIXED_FONT: return Font{"Liberation Mono", 13, 400};
        case SYSTEM_FONT: return SystemFont();
        case DEFAULT_GUI_FONT:
        case ANSI_VAR_FONT:
        default: return Font{"Arial", 14, 400};  // MS Shell Dlg at 8 points: a 13-14 px cell
    }
}

GdiFontSelect::GdiFontSelect(CDC& dc, int stockFont, COLORREF textColour)
    : m_dc(dc), m_previous(dc.SelectFont(StockFontFor(stockFont))) {
    if (textColour != kKeepTextColour) {
        m_previousColour = dc.SetTextColor(textColour);
        m_colourChanged = true;
    }
}

GdiFontSelect::~GdiFontSelect() {
    m_dc.SelectFont(m_previous);
    if (m_colourChanged) m_dc.SetTextColor(m_previousColour);
}

GdiBoldSelect::GdiBoldSelect(CDC& dc, bool bold) : m_dc(dc), m_previous(dc.GetFont()) {
    if (bold != (m_previous.weight == 700)) {
        Font f = m_previous;
        f.weight = bold ? 700 : 400;
        dc.SelectFont(f);
        m_changed = true;
    }
}

GdiBoldSelect::~GdiBoldSelect() {
    if (m_changed) m_dc.SelectFont(m_previous);
}

}  // namespace ralvik
