// The drawing helpers shared by the screens and the handbook pages.
#include "view/viewpainter.h"

#include "view/ralvikview.h"
#include "view/viewframe.h"
#include "view/screens/entry_palette.h"
#include "view/viewpictures.h"

namespace ralvik {

using platform::CDC;
using platform::COLORREF;
using platform::RGB;

namespace {

// Index into BitmapButton::bitmaps for a state (see PreCreateWindow); -1 for a state without one.
int BitmapIndex(const BitmapButton& b, bool checkBox) {
    if (checkBox) {
        switch (b.state) {
        case kCheckOff: return 0;
        case kCheckOn: return 1;
        case kCheckOnHover: return 2;
        case kCheckOffHover: return 3;
        default: return -1;
        }
    }
    switch (b.state) {
    case kButtonNormal: return 0;
    case kButtonPressed: return 1;
    case kButtonHover: return 2;
    case kButtonDisabled: return 3;
    default: return -1;
    }
}

}  // namespace

void CViewPainter::DrawButton(CDC& dc, const BitmapButton& button) const {
    const int i = BitmapIndex(button, &button == &m_view.m_startCheckButton);
    if (i < 0) return;
    const auto& bitmap = button.bitmaps[static_cast<std::size_t>(i)];
    if (bitmap) dc.DrawPicture(*bitmap, button.left, button.top, platform::SRCCOPY);
}

void CViewPainter::DrawNextButton(CDC& dc) const { DrawButton(dc, m_view.m_nextButton); }
void CViewPainter::DrawBackButton(CDC& dc) const { DrawButton(dc, m_view.m_backButton); }
void CViewPainter::DrawListUpButton(CDC& dc) const { DrawButton(dc, m_view.m_upArrow); }
void CViewPainter::DrawListDownButton(CDC& dc) const { DrawButton(dc, m_view.m_downArrow); }

void CViewPainter::DrawPageUpButton(CDC& dc) const {
    BitmapButton arrow = m_view.m_upArrow;
    arrow.left = CRalvikView::kHandbookUpArrow.x;
    arrow.top = CRalvikView::kHandbookUpArrow.y;
    arrow.state = m_view.m_frame ? m_view.m_frame->functionList().upState : kButtonDisabled;
    DrawButton(dc, arrow);
}

void CViewPainter::DrawPageDownButton(CDC& dc) const {
    BitmapButton arrow = m_view.m_downArrow;
    arrow.left = CRalvikView::kHandbookDownArrow.x;
    arrow.top = CRalvikView::kHandbookDownArrow.y;
    arrow.state = m_view.m_frame ? m_view.m_frame->functionList().downState : kButtonDisabled;
    DrawButton(dc, arrow);
}

void CViewPainter::DrawScrolledPicture(CDC& dc, int lineHeight, int offset, int flag) const {
    DrawLabelBox(dc, lineHeight, offset, flag);
    const platform::PicturePtr& strip = m_view.m_appearancePicture;
    if (!strip || strip->IsNull()) return;
    const VariantGrid& grid = m_view.m_grid;
    const int width = strip->width;
    int height = strip->height;
    if (grid.rowCount > grid.visibleRows) {
        height -= grid.lastTopRow * grid.cellHeight;
        if (m_view.m_markPos != kMarkComplete) {
            DrawImageAt(m_view.Pictures().GrafPicture("scroll.bmp"), dc, 772, 64, platform::SRCAND);
            DrawListUpButton(dc);
            DrawListDownButton(dc);
        }
    }
    const int srcTop = grid.topRow * grid.cellHeight;
    dc.StretchPicture(*strip, platform::CRect(grid.x, grid.y, grid.x + width, grid.y + height),
                      platform::CRect(0, srcTop, width, srcTop + height), platform::SRCAND);
    if (m_view.m_bodyVariant >= 0 && m_view.m_markPos < kMarkComplete) m_view.EntryPalette().DrawVariantFrame(dc);
}

void CViewPainter::DrawImageAt(const platform::PicturePtr& image, CDC& dc, int x, int y, std::uint32_t rop) const {
    dc.DrawPicture(image, x, y, rop);
}

void CViewPainter::DrawImageClipped(const platform::PicturePtr& image, CDC& dc, int x, int y,
                                    std::uint32_t rop) const {
    if (!image || image->IsNull()) return;
    const int right = m_view.m_clientSize.cx;
    const int bottom = m_view.m_clientSize.cy;
    if (image->width <= right && image->height <= bottom) {
        dc.DrawPicture(*image, x, y, rop);
        return;
    }
    const int w = image->width > right ? right - x : image->width - x;
    const int h = image->height > bottom ? bottom - y : image->height - y;
    if (w <= 0 || h <= 0) return;
    dc.StretchPicture(*image, platform::CRect(x, y, x + w, y + h), platform::CRect(0, 0, image->width, image->height),
                      rop);
}

platform::CSize CViewPainter::DrawBitmapAt(const platform::PicturePtr& bitmap, CDC& dc, int x, int y) const {
    if (!bitmap || bitmap->IsNull()) return {0, 0};
    dc.DrawPicture(*bitmap, x, y, platform::SRCCOPY);
    return {bitmap->width, bitmap->height};
}

void CViewPainter::DrawCaptionBar(CDC& dc, int, int, int, const std::string& title, int x,
                                  const std::string& colourName) const {
    // Only "BLUE" and "GREEN" are ever passed; anything else takes the identification blue.
    const COLORREF fill = colourName == "GREEN" ? RGB(0, 170, 0) : RGB(0, 0, 190);
    dc.FillRect(platform::CRect(0, 0, CRalvikView::kCanvasWidth, 20), platform::Brush::SolidBrush(fill));
    dc.SetTextColor(RGB(255, 255, 255));
    dc.SetBkMode(platform::TRANSPARENT);
    dc.TextOut(x, 1, title);
    dc.SetTextColor(RGB(0, 0, 0));
}

void CViewPainter::DrawLabelBox(CDC& dc, int, int, int) const {
    dc.FillRect(platform::CRect(640, 50, 771, 65), platform::Brush::SolidBrush(RGB(192, 192, 192)));
    dc.SetTextColor(RGB(255, 255, 255));
    dc.SetBkMode(platform::TRANSPARENT);
    dc.TextOut(659, 48, m_view.m_texts["typebody"]);
    dc.SetTextColor(RGB(0, 0, 0));
}

}  // namespace ralvik
