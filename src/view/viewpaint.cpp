// Painting: the canvas fill and the paint dispatch.
#include <algorithm>

#include "view/viewframe.h"
#include "view/ralvikview.h"
#include "view/viewsettings.h"
#include "view/characteristics.h"
#include "view/startpage.h"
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
            m_frame->SetGroupingOption(m_settings->m_groupingOption);
            m_frame->SelectDefaultCategory(m_settings->m_groupingOption);
        }
        if (m_settings->m_startPageSwitch == 1) {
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
