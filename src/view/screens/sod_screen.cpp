// The chip-diode screens: glass diodes in SOD-123 packages, picked from a grid of package
// drawings, and in SOD-80 packages, picked by the colour of their one band. One pick gives the
// list of types that share the marking; there is no handbook look-up and no next button.
#include "view/screens/sod_screen.h"

#include <string>

#include "view/screens/resistor_screen_common.h"
#include "view/viewpainter.h"
#include "view/screens/entry_palette.h"
#include "view/viewpictures.h"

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

bool CSodScreen::InSod123Grid(int x, int y) const {
    const SampleGrid& s = m_view.m_samples;
    return Inside(x, y, s.x, s.y, s.x + m_sod123Sample.width, s.y + m_sod123Sample.height);
}

void CSodScreen::Draw(CDC& dc, int lineHeight, int offset, int flag) {
    CRalvikView& v = m_view;
    const bool sod80 = v.m_standard == kStdSod80;
    const std::string title = sod80 ? v.m_texts["DETERMINATION_TYPE_DIODE_SOD_80"] + " " + v.m_texts["MARKING_1_O"] +
                                          " " + v.m_texts["COLOUR_MARKING"]
                                    : v.m_texts["DETERMINATION_TYPE_DIODE_SOD_123"];
    v.Painter().DrawCaptionBar(dc, lineHeight, offset, flag, title, 150, "BLUE");
    const int p = v.m_markPos;

    if (sod80) {
        if (p == 0) dc.FillRect(CRect{118, 50, 190, 109}, platform::Brush::SolidBrush(RGB(200, 200, 200)));
        v.Painter().DrawImageAt(v.Pictures().GrafPicture("SOD_80_1.bmp"), dc, 10, 50, platform::SRCAND);
        v.Painter().DrawImageAt(v.m_markingPicture, dc, 10, 340, platform::SRCAND);
        if (v.m_colour[0] != -1) {
            v.EntryPalette().SetBrushSod(v.m_colour[0]);
            const platform::Brush old = dc.SelectBrush(v.EntryPalette().m_paletteBrush);
            dc.Rectangle(50, 340, 59, 371);
            dc.SelectBrush(old);
            v.EntryPalette().m_paletteBrush = platform::Brush::NullBrush();
        }
        if (v.m_palette.hovered > -1 && p < kMarkComplete) {
            HatchHoveredCell(v, dc);
            dc.SetROP2(platform::R2_COPYPEN);
        }
    } else {
        v.Painter().DrawImageAt(v.Pictures().GrafPicture("dsod_123.gif"), dc, v.m_samples.x, v.m_samples.y,
                                platform::SRCAND);
        if (v.m_samples.hovered > -1) v.EntryPalette().DrawSampleFrame(dc);
    }

    std::string line = v.m_texts[p == kMarkComplete ? "MP_RESULT" : "MP_DETERMINATION"] + " ";
    if (!v.m_typeText.empty()) line += v.m_typeText;
    v.m_result = line;
    dc.SetTextColor(RGB(0, 0, 0));
    dc.TextOut(10, 480, line);
}

void CSodScreen::Pick(unsigned, int x, int y) {
    CRalvikView& v = m_view;
    if (v.m_markPos != 0) return;
    if (v.m_standard == kStdSod123) {
        if (!InSod123Grid(x, y)) return;
        v.EntryPalette().GridCellAt(x, y);
        v.m_typeText = v.Codes().Sod123TypeNames(v.m_samples.hovered);
    } else if (v.m_standard == kStdSod80) {
        if (!Inside(x, y, kSodLeft, kSodTop, kSodRight, kSodBottom)) return;
        v.EntryPalette().PaletteHit(x, y);
        v.m_typeText = v.Codes().Sod80TypeNames(v.m_palette.hovered);
    } else {
        return;
    }
    v.m_markPos = kMarkComplete;
    Invalidate();
}

void CSodScreen::Hover(unsigned, int x, int y) {
    CRalvikView& v = m_view;
    if (v.m_markPos != 0) return;
    if (v.m_standard == kStdSod123) {
        if (!InSod123Grid(x, y)) return;
        v.EntryPalette().GridCellAt(x, y);
        v.m_typeText = v.Codes().Sod123TypeNames(v.m_samples.hovered);
        Invalidate();
    } else if (v.m_standard == kStdSod80) {
        if (!Inside(x, y, kSodLeft, kSodTop, kSodRight, kSodBottom)) return;
        // The hover previews the colour as well: PaletteHit stores the row as the chosen colour
        // of position 0, so the band shows it before the click.
        v.EntryPalette().PaletteHit(x, y);
        v.m_typeText = v.Codes().Sod80TypeNames(v.m_palette.hovered);
        Invalidate();
    }
}

}  // namespace ralvik
