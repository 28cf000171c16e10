#include "platform/recording_dc.h"

#include <algorithm>

#include "platform/text.h"

namespace platform {

int ApproxTextWidth(std::string_view text, int cellHeight) {
    const auto chars = Utf8ToUtf32(text).size();
    return static_cast<int>(chars * cellHeight * 55 / 100);
}

RecordingDC::RecordingDC(int width, int height) : m_width(width), m_height(height) {}

Pen RecordingDC::SelectPen(const Pen& pen) { auto old = m_pen; m_pen = pen; return old; }
Brush RecordingDC::SelectBrush(const Brush& brush) { auto old = m_brush; m_brush = brush; return old; }
Font RecordingDC::SelectFont(const Font& font) { auto old = m_font; m_font = font; return old; }
COLORREF RecordingDC::SetTextColor(COLORREF c) { auto old = m_textColour; m_textColour = c; return old; }
COLORREF RecordingDC::SetBkColor(COLORREF c) { auto old = m_bkColour; m_bkColour = c; return old; }
int RecordingDC::SetBkMode(int mode) { auto old = m_bkMode; m_bkMode = mode; return old; }
int RecordingDC::SetROP2(int rop2) { auto old = m_rop2; m_rop2 = rop2; return old; }

CPoint RecordingDC::MoveTo(int x, int y) { auto old = m_pos; m_pos = {x, y}; return old; }

void RecordingDC::LineTo(int x, int y) {
    m_shapes.push_back({RecordedShape::Line, CRect(m_pos.x, m_pos.y, x, y), {}, m_pen, m_brush, m_rop2});
    m_pos = {x, y};
}

void RecordingDC::Rectangle(int l, int t, int r, int b) {
    m_shapes.push_back({RecordedShape::Rect, CRect(l, t, r, b), {}, m_pen, m_brush, m_rop2});
}
void RecordingDC::Ellipse(int l, int t, int r, int b) {
    m_shapes.push_back({RecordedShape::Ellipse, CRect(l, t, r, b), {}, m_pen, m_brush, m_rop2});
}
void RecordingDC::RoundRect(int l, int t, int r, int b, int, int) {
    m_shapes.push_back({RecordedShape::RoundRect, CRect(l, t, r, b), {}, m_pen, m_brush, m_rop2});
}

static CRect Bounds(const std::vector<CPoint>& pts) {
    if (pts.empty()) return {};
    CRect r(pts[0].x, pts[0].y, pts[0].x, pts[0].y);
    for (auto p : pts) {
        r.left = std::min(r.left, p.x); r.top = std::min(r.top, p.y);
        r.right = std::max(r.right, p.x); r.bottom = std::max(r.bottom, p.y);
    }
    return r;
}

void RecordingDC::Polygon(const std::vector<CPoint>& points) {
    m_shapes.push_back({RecordedShape::Polygon, Bounds(points), points, m_pen, m_brush, m_rop2});
}
void RecordingDC::Polyline(const std::vector<CPoint>& points) {
    m_shapes.push_back({RecordedShape::Polyline, Bounds(points), points, m_pen, m_brush, m_rop2});
}
void RecordingDC::SetPixel(int x, int y, COLORREF c) {
    m_shapes.push_back({RecordedShape::Pixel, CRect(x, y, x + 1, y + 1), {}, Pen{PS_SOLID, 1, c}, Brush::SolidBrush(c), m_rop2});
}
void RecordingDC::FillRect(const CRect& r, const Brush& brush) {
    m_shapes.push_back({RecordedShape::Fill, r, {}, Pen{PS_NULL, 0, 0}, brush, R2_COPYPEN});
}
void RecordingDC::FillSolidRect(const CRect& r, COLORREF c) { FillRect(r, Brush::SolidBrush(c)); }
void RecordingDC::FrameRect(const CRect& r, const Brush& brush) {
    m_shapes.push_back({RecordedShape::Frame, r, {}, Pen{PS_SOLID, 1, brush.colour}, Brush::NullBrush(), R2_COPYPEN});
}

void RecordingDC::TextOut(int x, int y, std::string_view text) {
    m_texts.push_back({x, y, std::string(text), m_font, m_textColour, m_bkMode});
}

int RecordingDC::DrawText(std::string_view text, CRect& r, unsigned format) {
    const CSize ext = GetTextExtent(text);
    if (format & DT_CALCRECT) {
        r.right = r.left + ext.cx;
        r.bottom = r.top + ext.cy;
        return ext.cy;
    }
    int x = r.left, y = r.top;
    if (format & DT_CENTER) x = r.left + (r.Width() - ext.cx) / 2;
    else if (format & DT_RIGHT) x = r.right - ext.cx;
    if ((format & DT_SINGLELINE) && (format & DT_VCENTER)) y = r.top + (r.Height() - ext.cy) / 2;
    else if ((format & DT_SINGLELINE) && (format & DT_BOTTOM)) y = r.bottom - ext.cy;
    TextOut(x, y, text);
    return ext.cy;
}

int RecordingDC::GetTextHeight() const {
    if (m_font.height > 0) return m_font.height;
    if (m_font.height < 0) return -m_font.height * 115 / 100;
    return 16;
}

CSize RecordingDC::GetTextExtent(std::string_view text) const {
    return {ApproxTextWidth(text, GetTextHeight()), GetTextHeight()};
}

void RecordingDC::DrawPicture(const Picture& pic, int x, int y, std::uint32_t rop) {
    m_pictures.push_back({pic.name, CRect(x, y, x + pic.width, y + pic.height), CRect(0, 0, pic.width, pic.height), rop});
}

void RecordingDC::StretchPicture(const Picture& pic, const CRect& dest, const CRect& src, std::uint32_t rop) {
    m_pictures.push_back({pic.name, dest, src, rop});
}

std::unique_ptr<CDC> RecordingDC::CreateCompatibleDC(int width, int height) const {
    return std::make_unique<RecordingDC>(width, height);
}

// The recording context keeps no pixels: a snapshot is white, named after its origin.
Picture RecordingDC::Snapshot(const CRect& r) const {
    Picture p;
    p.name = "snapshot";
    p.width = std::max(0, r.Width());
    p.height = std::max(0, r.Height());
    p.pixels.assign(static_cast<std::size_t>(p.width) * p.height, 0xFFFFFFFFu);
    return p;
}

CRect RecordingDC::GetClipBox() const { return CRect(0, 0, m_width, m_height); }
void RecordingDC::ExcludeClipRect(const CRect& r) { m_excluded.push_back(r); }
void RecordingDC::ResetClip() { m_excluded.clear(); }

void RecordingDC::Clear() {
    m_texts.clear();
    m_shapes.clear();
    m_pictures.clear();
}

std::optional<std::string> RecordingDC::TextAt(int x, int y) const {
    for (auto it = m_texts.rbegin(); it != m_texts.rend(); ++it)
        if (it->x == x && it->y == y) return it->text;
    return std::nullopt;
}

const RecordedText* RecordingDC::FindText(std::string_view needle) const {
    for (const auto& t : m_texts)
        if (t.text.find(needle) != std::string::npos) return &t;
    return nullptr;
}

std::string RecordingDC::AllText() const {
    std::string all;
    for (const auto& t : m_texts) {
        if (!all.empty()) all += '\n';
        all += t.text;
    }
    return all;
}

const RecordedPicture* RecordingDC::FindPicture(std::string_view name) const {
    for (const auto& p : m_pictures)
        if (EqualsNoCase(p.name, name)) return &p;
    return nullptr;
}

std::optional<COLORREF> RecordingDC::FillColourAt(int x, int y) const {
    for (auto it = m_shapes.rbegin(); it != m_shapes.rend(); ++it) {
        const bool filled = it->kind == RecordedShape::Fill || it->kind == RecordedShape::Rect ||
                            it->kind == RecordedShape::Ellipse || it->kind == RecordedShape::RoundRect;
        if (filled && it->brush.kind == Brush::Solid && it->rect.PtInRect({x, y})) return it->brush.colour;
    }
    return std::nullopt;
}

}  // namespace platform
