// The device context every painter draws on. Two implementations: the Qt canvas
// (ui side, over a QImage) and RecordingDC (tests), which keeps what was drawn.
// Semantics follow GDI: Rectangle and Ellipse exclude the right and bottom edge, a null
// pen leaves the fill one pixel smaller on those sides, text is anchored at its top-left.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "platform/gdi.h"
#include "platform/picture.h"

namespace platform {

class CDC {
public:
    virtual ~CDC() = default;

    // State. Each setter returns the previous value.
    virtual Pen SelectPen(const Pen& pen) = 0;
    virtual Brush SelectBrush(const Brush& brush) = 0;
    virtual Font SelectFont(const Font& font) = 0;
    virtual Pen GetPen() const = 0;
    virtual Brush GetBrush() const = 0;
    virtual Font GetFont() const = 0;
    virtual COLORREF SetTextColor(COLORREF c) = 0;
    virtual COLORREF GetTextColor() const = 0;
    virtual COLORREF SetBkColor(COLORREF c) = 0;
    virtual COLORREF GetBkColor() const = 0;
    virtual int SetBkMode(int mode) = 0;
    virtual int GetBkMode() const = 0;
    virtual int SetROP2(int rop2) = 0;
    virtual int GetROP2() const = 0;

    // Lines and shapes with the current pen and brush.
    virtual CPoint MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    virtual void Rectangle(int l, int t, int r, int b) = 0;
    virtual void Ellipse(int l, int t, int r, int b) = 0;
    virtual void RoundRect(int l, int t, int r, int b, int ew, int eh) = 0;
    virtual void Polygon(const std::vector<CPoint>& points) = 0;
    virtual void Polyline(const std::vector<CPoint>& points) = 0;
    virtual void SetPixel(int x, int y, COLORREF c) = 0;

    // Fills without outline.
    virtual void FillRect(const CRect& r, const Brush& brush) = 0;
    virtual void FillSolidRect(const CRect& r, COLORREF c) = 0;
    virtual void FrameRect(const CRect& r, const Brush& brush) = 0;

    // Text in UTF-8, with the current font, text colour, background mode and colour.
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    // Returns the height of the drawn text (with DT_CALCRECT: measures into r, draws nothing).
    virtual int DrawText(std::string_view text, CRect& r, unsigned format) = 0;
    virtual CSize GetTextExtent(std::string_view text) const = 0;
    // The current font's cell height (tmHeight).
    virtual int GetTextHeight() const = 0;

    // Pictures: the whole picture at (x, y), or a source rectangle stretched to a destination.
    virtual void DrawPicture(const Picture& pic, int x, int y, std::uint32_t rop) = 0;
    virtual void StretchPicture(const Picture& pic, const CRect& dest, const CRect& src, std::uint32_t rop) = 0;

    // Clipping (CBufferDC uses the exclusions).
    virtual CRect GetClipBox() const = 0;
    virtual void ExcludeClipRect(const CRect& r) = 0;
    virtual void ResetClip() = 0;

    // A memory context of the same kind (width x height, white), and a copy of part of this
    // context's pixels as a picture: what CBufferDC and bitmap blits build on.
    virtual std::unique_ptr<CDC> CreateCompatibleDC(int width, int height) const = 0;
    virtual Picture Snapshot(const CRect& r) const = 0;

    // Convenience: nullptr-safe picture drawing (a missing picture draws nothing).
    void DrawPicture(const PicturePtr& pic, int x, int y, std::uint32_t rop) {
        if (pic && !pic->IsNull()) DrawPicture(*pic, x, y, rop);
    }
};

}  // namespace platform
