// Painting: the canvas fill and the paint dispatch, and the palette brushes.
#include <algorithm>
#include <array>

#include "view/viewframe.h"
#include "view/ralvikview.h"
#include "view/characteristics.h"
#include "view/startpage.h"
#include "marking/bandcolours.h"
#include "view/screens/sod_screen.h"
#include "view/screens/dsv_screens.h"
#include "view/screens/inductor_screen.h"
#include "view/screens/capacitor_colour_screen.h"
#include "view/screens/capcode_screen.h"
#include "view/screens/smdcap_screen.h"
#include "view/screens/resistor_code_screen.h"
#include "view/screens/resistor_screen.h"
#include "view/screens/transistor_screen.h"

namespace ralvik {

using platform::CDC;
using platform::COLORREF;
using platform::RGB;

namespace {

// The palettes' colours, for the whole program.
constexpr std::array<COLORREF, 12> kRgbRez = [] {
    std::array<COLORREF, 12> rgb{};
    for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = RGB(kBandColours[i].r, kBandColours[i].g, kBandColours[i].b);
    return rgb;
}();
constexpr std::array<COLORREF, 9> kRgbDsv{RGB(0, 0, 255),   RGB(192, 192, 192), RGB(255, 255, 0),
                                          RGB(255, 255, 255), RGB(0, 255, 0),   RGB(0, 0, 0),
                                          RGB(255, 128, 64), RGB(255, 0, 0),    RGB(0, 128, 255)};
constexpr std::array<COLORREF, 14> kRgbTranz4{
    RGB(128, 0, 0),   RGB(255, 0, 0),     RGB(255, 255, 196), RGB(0, 0, 255),  RGB(192, 192, 192),
    RGB(255, 255, 0), RGB(0, 255, 0),     RGB(255, 128, 255), RGB(255, 255, 255), RGB(0, 128, 255),
    RGB(255, 128, 64), RGB(0, 128, 128),  RGB(100, 132, 15),  RGB(0, 255, 255)};
constexpr std::array<COLORREF, 13> kRgbTranz2{
    RGB(236, 0, 0),   RGB(255, 255, 0),   RGB(0, 128, 0),   RGB(0, 128, 255), RGB(0, 0, 255),
    RGB(255, 255, 255), RGB(128, 0, 0),   RGB(238, 238, 238), RGB(255, 128, 64), RGB(244, 183, 94),
    RGB(192, 192, 192), RGB(164, 0, 0),   RGB(219, 133, 78)};
constexpr std::array<COLORREF, 6> kRgbSod{RGB(0, 0, 0),     RGB(255, 0, 0),     RGB(255, 255, 0),
                                          RGB(0, 255, 0), RGB(192, 192, 192), RGB(255, 255, 255)};

template <std::size_t N>
platform::Brush PaletteBrush(const std::array<COLORREF, N>& palette, int index) {
    // Callers test for -1 first; anything else outside the palette gives no brush at all.
    if (index < 0 || index >= static_cast<int>(N)) return platform::Brush::NullBrush();
    return platform::Brush::SolidBrush(palette[static_cast<std::size_t>(index)]);
}

}  // namespace

void CRalvikView::SetBrushRez(int index) { m_paletteBrush = PaletteBrush(kRgbRez, index); }
void CRalvikView::SetBrushDsv(int index) { m_paletteBrush = PaletteBrush(kRgbDsv, index); }
void CRalvikView::SetBrushTranz4(int index) { m_paletteBrush = PaletteBrush(kRgbTranz4, index); }
void CRalvikView::SetBrushTranz2(int index) { m_paletteBrush = PaletteBrush(kRgbTranz2, index); }
void CRalvikView::SetBrushSod(int index) { m_paletteBrush = PaletteBrush(kRgbSod, index); }

void CRalvikView::OnDraw(CDC& dc) {
    const COLORREF background = m_screen == kScreenStart ? RGB(0, 0, 190) : RGB(255, 255, 255);
    dc.FillRect(platform::CRect(0, 0, kCanvasWidth, kCanvasHeight), platform::Brush::SolidBrush(background));
    DrawAll(dc, m_lineHeight, 0);
}

void CRalvikView::DrawAll(CDC& dc, int lineHeight, int flag) {
    const int offset = 0;
    dc.SetTextColor(RGB(0, 0, 0));
    if (m_screen == kScreenStart) {
        if (m_frame) {
            m_frame->SetGroupingOption(m_groupingOption);
            m_frame->SelectDefaultCategory(m_groupingOption);
        }
        if (m_startPageSwitch == 1) {
            m_startPage->Draw(dc, lineHeight, 0);
        } else {
            // The page was to be left before the first paint (OnInitialUpdate); a paint never
            // changes the screen, it only measures what the leaving needs.
            m_startPage->m_lineHeight = dc.GetTextHeight();
        }
    }
    if (m_screen == kScreenCharacteristics) m_characteristics->Draw(dc, lineHeight, offset, flag);
    if (m_kind == kKindHandbook) {
        if (m_frame) m_handbookCategory = m_frame->GetHandbookCategory();
        DrawHandbook(dc, lineHeight, offset, flag);
    }
    if (m_screen != kScreenIdentify) return;
    switch (m_kind) {
    case kKindResistor:
        if (m_standard == kStdGostCode)
            m_resistorCodeScreens->Draw(dc, lineHeight, offset, flag);
        else
            m_resistorBandScreen->Draw(dc, lineHeight, offset, flag);
        break;
    case kKindCapacitor:
        if (m_capMode == kCapColour) m_capacitorColourScreen->Draw(dc, lineHeight, offset, flag);
        if (m_capMode == kCapCode) m_capCodeScreen->Draw(dc, lineHeight, offset, flag);
        break;
    case kKindTransistor: m_transistorScreen->Draw(dc, lineHeight, offset, flag); break;
    case kKindDiode:
    case kKindZener:
    case kKindVaricap: m_dsvScreens->Draw(dc, lineHeight, offset, flag); break;
    case kKindInductor: m_inductorScreen->Draw(dc, lineHeight, offset, flag); break;
    case kKindChip:
        if (m_chipKind == kChipResistor) m_resistorCodeScreens->Draw(dc, lineHeight, offset, flag);
        if (m_chipKind == kChipCapacitor) m_smdCapScreen->Draw(dc, lineHeight, offset, flag);
        if (m_chipKind == kChipDiode) m_sodScreen->Draw(dc, lineHeight, offset, flag);
        break;
    default: break;
    }
}

}  // namespace ralvik
