// The chip-diode screens: glass diodes in SOD-123 packages, picked from a grid of package
// drawings, and in SOD-80 packages, picked by the colour of their one band. One pick gives the
// list of types that share the marking; there is no handbook look-up and no next button.
#include <string>

#include "view/screens/resistor_screen_common.h"
#include "view/ralvikview.h"

namespace ralvik {

using platform::CDC;
using platform::CRect;
using platform::RGB;

namespace {

bool Inside(int x, int y, int left, int top, int right, int bottom) {
    return x > left && x < right && y > top && y < bottom;
}

// The SOD-80 palette column: six rows of 19 pixels in rgb_sod order.
constexpr int kSodLeft = 118, kSodTop = 109, kSodRight = 190, kSodBottom = 223;

}  // namespace

void CRalvikView::DrawChipDiodeScreen(CDC& dc, int lineHeight, int offset, int flag) {
    const bool sod80 = m_standard == kStdSod80;
    const std::string title = sod80 ? m_texts["DETERMINATION_TYPE_DIODE_SOD_80"] + " " + m_texts["MARKING_1_O"] + " " +
                                          m_texts["COLOUR_MARKING"]
                                    : m_texts["DETERMINATION_TYPE_DIODE_SOD_123"];
    DrawCaptionBar(dc, lineHeight, offset, flag, title, 150, "BLUE");
    const int p = m_markPos;

    if (sod80) {
        if (p == 0) dc.FillRect(CRect{118, 50, 190, 109}, platform::Brush::SolidBrush(RGB(200, 200, 200)));
        DrawImageAt(GrafPicture("SOD_80_1.bmp"), dc, 10, 50, platform::SRCAND);
        DrawImageAt(m_markingPicture, dc, 10, 340, platform::SRCAND);
        if (m_colour[0] != -1) {
            SetBrushSod(m_colour[0]);
            const platform::Brush old = dc.SelectBrush(m_paletteBrush);
            dc.Rectangle(50, 340, 59, 371);
            dc.SelectBrush(old);
            m_paletteBrush = platform::Brush::NullBrush();
        }
        if (m_palette.hovered > -1 && p < kMarkComplete) {
            HatchHoveredCell(*this, dc);
            dc.SetROP2(platform::R2_COPYPEN);
        }
    } else {
        DrawImageAt(GrafPicture("dsod_123.gif"), dc, m_samples.x, m_samples.y, platform::SRCAND);
        if (m_samples.hovered > -1) DrawSampleFrame(dc);
    }

    std::string line = m_texts[p == kMarkComplete ? "MP_RESULT" : "MP_DETERMINATION"] + " ";
    if (!m_typeText.empty()) line += m_typeText;
    m_result = line;
    dc.SetTextColor(RGB(0, 0, 0));
    dc.TextOut(10, 480, line);
}

void CRalvikView::PickSodKey(unsigned, int x, int y) {
    if (m_markPos != 0) return;
    if (m_standard == kStdSod123) {
        if (!Inside(x, y, m_samples.x, m_samples.y, m_samples.x + m_sod123Sample.width,
                    m_samples.y + m_sod123Sample.height))
            return;
        GridCellAt(x, y);
        m_typeText = Codes().Sod123TypeNames(m_samples.hovered);
    } else if (m_standard == kStdSod80) {
        if (!Inside(x, y, kSodLeft, kSodTop, kSodRight, kSodBottom)) return;
        PaletteHit(x, y);
        m_typeText = Codes().Sod80TypeNames(m_palette.hovered);
    } else {
        return;
    }
    m_markPos = kMarkComplete;
    Invalidate();
}

void CRalvikView::HoverSodScreen(unsigned, int x, int y) {
    if (m_markPos != 0) return;
    if (m_standard == kStdSod123) {
        if (!Inside(x, y, m_samples.x, m_samples.y, m_samples.x + m_sod123Sample.width,
                    m_samples.y + m_sod123Sample.height))
            return;
        GridCellAt(x, y);
        m_typeText = Codes().Sod123TypeNames(m_samples.hovered);
        Invalidate();
    } else if (m_standard == kStdSod80) {
        if (!Inside(x, y, kSodLeft, kSodTop, kSodRight, kSodBottom)) return;
        // The hover previews the colour as well: PaletteHit stores the row as the chosen colour
        // of position 0, so the band shows it before the click.
        PaletteHit(x, y);
        m_typeText = Codes().Sod80TypeNames(m_palette.hovered);
        Invalidate();
    }
}

}  // namespace ralvik
