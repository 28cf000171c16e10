// Painting: the canvas fill and the paint dispatch, the bitmap buttons, the variant grid, the
// picture primitives, the caption bar, the label box and the palette brushes.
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

void CRalvikView::DrawButton(CDC& dc, const BitmapButton& button) const {
    const int i = BitmapIndex(button, &button == &m_startCheckButton);
    if (i < 0) return;
    const auto& bitmap = button.bitmaps[static_cast<std::size_t>(i)];
    if (bitmap) dc.DrawPicture(*bitmap, button.left, button.top, platform::SRCCOPY);
}

void CRalvikView::DrawNextButton(CDC& dc) { DrawButton(dc, m_nextButton); }
void CRalvikView::DrawBackButton(CDC& dc) { DrawButton(dc, m_backButton); }
void CRalvikView::DrawListUpButton(CDC& dc) { DrawButton(dc, m_upArrow); }
void CRalvikView::DrawListDownButton(CDC& dc) { DrawButton(dc, m_downArrow); }

void CRalvikView::DrawPageUpButton(CDC& dc) {
    BitmapButton arrow = m_upArrow;
    arrow.left = kHandbookUpArrow.x;
    arrow.top = kHandbookUpArrow.y;
    arrow.state = m_frame ? m_frame->functionList().upState : kButtonDisabled;
    DrawButton(dc, arrow);
}

void CRalvikView::DrawPageDownButton(CDC& dc) {
    BitmapButton arrow = m_downArrow;
    arrow.left = kHandbookDownArrow.x;
    arrow.top = kHandbookDownArrow.y;
    arrow.state = m_frame ? m_frame->functionList().downState : kButtonDisabled;
    DrawButton(dc, arrow);
}

void CRalvikView::DrawScrolledPicture(CDC& dc, int lineHeight, int offset, int flag) {
    DrawLabelBox(dc, lineHeight, offset, flag);
    if (!m_appearancePicture || m_appearancePicture->IsNull()) return;
    const int width = m_appearancePicture->width;
    int height = m_appearancePicture->height;
    if (m_grid.rowCount > m_grid.visibleRows) {
        height -= m_grid.lastTopRow * m_grid.cellHeight;
        if (m_markPos != kMarkComplete) {
            DrawImageAt(GrafPicture("scroll.bmp"), dc, 772, 64, platform::SRCAND);
            DrawListUpButton(dc);
            DrawListDownButton(dc);
        }
    }
    const int srcTop = m_grid.topRow * m_grid.cellHeight;
    dc.StretchPicture(*m_appearancePicture, platform::CRect(m_grid.x, m_grid.y, m_grid.x + width, m_grid.y + height),
                      platform::CRect(0, srcTop, width, srcTop + height), platform::SRCAND);
    if (m_bodyVariant >= 0 && m_markPos < kMarkComplete) DrawVariantFrame(dc);
}

void CRalvikView::DrawImageAt(const platform::PicturePtr& image, CDC& dc, int x, int y, std::uint32_t rop) const {
    dc.DrawPicture(image, x, y, rop);
}

void CRalvikView::DrawImageClipped(const platform::PicturePtr& image, CDC& dc, int x, int y, std::uint32_t rop) const {
    if (!image || image->IsNull()) return;
    const int right = m_clientSize.cx;
    const int bottom = m_clientSize.cy;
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

platform::CSize CRalvikView::DrawBitmapAt(const platform::PicturePtr& bitmap, CDC& dc, int x, int y) const {
    if (!bitmap || bitmap->IsNull()) return {0, 0};
    dc.DrawPicture(*bitmap, x, y, platform::SRCCOPY);
    return {bitmap->width, bitmap->height};
}

void CRalvikView::DrawCaptionBar(CDC& dc, int, int, int, const std::string& title, int x,
                                 const std::string& colourName) {
    // Only "BLUE" and "GREEN" are ever passed; anything else takes the identification blue.
    const COLORREF fill = colourName == "GREEN" ? RGB(0, 170, 0) : RGB(0, 0, 190);
    dc.FillRect(platform::CRect(0, 0, kCanvasWidth, 20), platform::Brush::SolidBrush(fill));
    dc.SetTextColor(RGB(255, 255, 255));
    dc.SetBkMode(platform::TRANSPARENT);
    dc.TextOut(x, 1, title);
    dc.SetTextColor(RGB(0, 0, 0));
}

void CRalvikView::DrawLabelBox(CDC& dc, int, int, int) {
    dc.FillRect(platform::CRect(640, 50, 771, 65), platform::Brush::SolidBrush(RGB(192, 192, 192)));
    dc.SetTextColor(RGB(255, 255, 255));
    dc.SetBkMode(platform::TRANSPARENT);
    dc.TextOut(659, 48, m_texts["typebody"]);
    dc.SetTextColor(RGB(0, 0, 0));
}

}  // namespace ralvik
