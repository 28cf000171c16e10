// A device context for tests: it keeps the GDI state like a real one and records every
// text, shape, fill and picture drawn, with the state in force at that moment.
#pragma once
#include <optional>
#include <string>
#include <vector>
#include "platform/dc.h"

namespace platform {

struct RecordedText {
    int x = 0, y = 0;
    std::string text;
    Font font;
    COLORREF colour = 0;
    int bkMode = OPAQUE;
};

struct RecordedShape {
    enum Kind { Line, Rect, Ellipse, RoundRect, Polygon, Polyline, Pixel, Fill, Frame };
    Kind kind = Rect;
    CRect rect;                  // bounds (for a line: from (left, top) to (right, bottom))
    std::vector<CPoint> points;  // polygons and polylines
    Pen pen;
    Brush brush;
    int rop2 = R2_COPYPEN;
};

struct RecordedPicture {
    std::string name;
    CRect dest;  // where it landed
    CRect src;   // the part of the picture drawn
    std::uint32_t rop = SRCCOPY;
};

class RecordingDC : public CDC {
public:
    RecordingDC(int width = 910, int height = 710);

    Pen SelectPen(const Pen& pen) override;
    Brush SelectBrush(const Brush& brush) override;
    Font SelectFont(const Font& font) override;
    Pen GetPen() const override { return m_pen; }
    Brush GetBrush() const override { return m_brush; }
    Font GetFont() const override { return m_font; }
    COLORREF SetTextColor(COLORREF c) override;
    COLORREF GetTextColor() const override { return m_textColour; }
    COLORREF SetBkColor(COLORREF c) override;
    COLORREF GetBkColor() const override { return m_bkColour; }
    int SetBkMode(int mode) override;
    int GetBkMode() const override { return m_bkMode; }
    int SetROP2(int rop2) override;
    int GetROP2() const override { return m_rop2; }

    CPoint MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int l, int t, int r, int b) override;
    void Ellipse(int l, int t, int r, int b) override;
    void RoundRect(int l, int t, int r, int b, int ew, int eh) override;
    void Polygon(const std::vector<CPoint>& points) override;
    void Polyline(const std::vector<CPoint>& points) override;
    void SetPixel(int x, int y, COLORREF c) override;
    void FillRect(const CRect& r, const Brush& brush) override;
    void FillSolidRect(const CRect& r, COLORREF c) override;
    void FrameRect(const CRect& r, const Brush& brush) override;

    void TextOut(int x, int y, std::string_view text) override;
    int DrawText(std::string_view text, CRect& r, unsigned format) override;
    CSize GetTextExtent(std::string_view text) const override;
    int GetTextHeight() const override;

    using CDC::DrawPicture;
    void DrawPicture(const Picture& pic, int x, int y, std::uint32_t rop) override;
    void StretchPicture(const Picture& pic, const CRect& dest, const CRect& src, std::uint32_t rop) override;

    std::unique_ptr<CDC> CreateCompatibleDC(int width, int height) const override;
    Picture Snapshot(const CRect& r) const override;

    CRect GetClipBox() const override;
    void ExcludeClipRect(const CRect& r) override;
    void ResetClip() override;

    // What was drawn.
    const std::vector<RecordedText>& texts() const { return m_texts; }
    const std::vector<RecordedShape>& shapes() const { return m_shapes; }
    const std::vector<RecordedPicture>& pictures() const { return m_pictures; }
    void Clear();

    // Queries for tests.
    // The last text drawn with its top-left at (x, y), or nullopt.
    std::optional<std::string> TextAt(int x, int y) const;
    // The first text that contains needle.
    const RecordedText* FindText(std::string_view needle) const;
    bool HasText(std::string_view needle) const { return FindText(needle) != nullptr; }
    // All texts joined by '\n' in drawing order.
    std::string AllText() const;
    const RecordedPicture* FindPicture(std::string_view name) const;
    // The colour of the last solid fill (Rectangle, Ellipse, FillRect...) covering (x, y).
    std::optional<COLORREF> FillColourAt(int x, int y) const;

private:
    int m_width, m_height;
    Pen m_pen;
    Brush m_brush;
    Font m_font = SystemFont();
    COLORREF m_textColour = RGB(0, 0, 0);
    COLORREF m_bkColour = RGB(255, 255, 255);
    int m_bkMode = OPAQUE;
    int m_rop2 = R2_COPYPEN;
    CPoint m_pos;
    std::vector<CRect> m_excluded;
    std::vector<RecordedText> m_texts;
    std::vector<RecordedShape> m_shapes;
    std::vector<RecordedPicture> m_pictures;
};

// The width the recording context gives a text: deterministic, proportional to the cell
// height (0.55 of it per character) so layout code can be tested without fonts.
int ApproxTextWidth(std::string_view text, int cellHeight);

}  // namespace platform
