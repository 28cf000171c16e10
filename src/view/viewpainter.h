// CViewPainter: the drawing helpers that the screens and the handbook pages share: the bitmap
// buttons in their states, the arrows of the variant grid and of the handbook lists, the
// scrolled strip of body pictures, pictures drawn whole, clipped to the window or at their own
// size, the caption bar and the label box over the strip. Owned by the view, whose buttons,
// grid and pictures it draws; it paints through the device-context interface only.
#pragma once
#include <cstdint>
#include <string>

#include "platform/dc.h"
#include "platform/picture.h"

namespace ralvik {

class CRalvikView;
struct BitmapButton;

class CViewPainter {
public:
    explicit CViewPainter(CRalvikView& view) : m_view(view) {}
    CViewPainter(const CViewPainter&) = delete;
    CViewPainter& operator=(const CViewPainter&) = delete;

    // A button's picture for its state at its place; the start page's check box has its own
    // four states. Nothing for a state without a picture.
    void DrawButton(platform::CDC& dc, const BitmapButton& button) const;
    void DrawNextButton(platform::CDC& dc) const;
    void DrawBackButton(platform::CDC& dc) const;
    // The arrows of the variant grid.
    void DrawListUpButton(platform::CDC& dc) const;
    void DrawListDownButton(platform::CDC& dc) const;
    // The same arrows at the handbook lists' places, in the states the frame keeps (disabled
    // without a frame).
    void DrawPageUpButton(platform::CDC& dc) const;
    void DrawPageDownButton(platform::CDC& dc) const;
    // The label box, then the strip of body pictures from the grid's top row (with the scroll
    // bar and its arrows while the strip is longer than the grid and the marking is not
    // complete) and the frame around the chosen body variant.
    void DrawScrolledPicture(platform::CDC& dc, int lineHeight, int offset, int flag) const;
    void DrawImageAt(const platform::PicturePtr& image, platform::CDC& dc, int x, int y, std::uint32_t rop) const;
    // A picture larger than the client area is cut to what the window shows.
    void DrawImageClipped(const platform::PicturePtr& image, platform::CDC& dc, int x, int y, std::uint32_t rop) const;
    // Copies the bitmap at (x, y) and returns its size (0 x 0 for none).
    platform::CSize DrawBitmapAt(const platform::PicturePtr& bitmap, platform::CDC& dc, int x, int y) const;
    // The bar across the top of the canvas with its title at x; "GREEN" or the blue of the
    // identification screens.
    void DrawCaptionBar(platform::CDC& dc, int lineHeight, int offset, int flag, const std::string& title, int x,
                        const std::string& colourName) const;
    // The grey box with "typebody" above the strip of body pictures.
    void DrawLabelBox(platform::CDC& dc, int lineHeight, int offset, int flag) const;

private:
    CRalvikView& m_view;
};

}  // namespace ralvik
