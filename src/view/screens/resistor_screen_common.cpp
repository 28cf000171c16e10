#include "view/screens/resistor_screen_common.h"

#include "view/ralvikview.h"
#include "view/screens/entry_palette.h"

namespace ralvik {

void FillRing(CRalvikView& view, platform::CDC& dc, const platform::CRect& rect, int colour) {
    if (colour < 0 || colour > 11) return;
    view.EntryPalette().SetBrushRez(colour);
    const platform::Brush old = dc.SelectBrush(view.EntryPalette().m_paletteBrush);
    dc.Rectangle(rect.left, rect.top, rect.right, rect.bottom);
    dc.SelectBrush(old);
    view.EntryPalette().m_paletteBrush = platform::Brush::NullBrush();
}

void HatchHoveredCell(const CRalvikView& view, platform::CDC& dc) {
    const platform::CPoint p = view.EntryPalette().PaletteCellPoint();
    const platform::Pen oldPen = dc.SelectPen(platform::Pen{platform::PS_NULL, 1, 0});
    const platform::Brush old =
        dc.SelectBrush(platform::Brush::HatchBrush(platform::HS_DIAGCROSS, platform::RGB(128, 128, 128)));
    dc.SetBkMode(platform::TRANSPARENT);
    dc.SetROP2(platform::R2_XORPEN);
    dc.Rectangle(p.x, p.y, p.x + view.m_palette.cellWidth + 1, p.y + view.m_palette.cellHeight + 1);
    dc.SelectBrush(old);
    dc.SelectPen(oldPen);
}

void DrawResultLine(const CRalvikView& view, platform::CDC& dc, const std::string& text) {
    dc.TextOut(10, 480, view.m_texts["MP_RESULT"] + " " + text);
}

}  // namespace ralvik
