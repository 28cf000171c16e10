// Mouse input: presses, releases and moves over the canvas's buttons, arrows, grids and palettes.
// Every box is open: a point on its border lies outside. A button acts only when the press and
// the release both fall on it: a drag that starts elsewhere and ends on a button does nothing.
#include "view/viewframe.h"
#include "platform/notifier.h"
#include "view/ralvikview.h"
#include "view/startpage.h"
#include "view/screens/entry_palette.h"
#include "view/screens/entry_undo.h"
#include "view/viewpictures.h"
#include "view/screens/resistor_screen.h"
#include "view/screens/sod_screen.h"
#include "view/screens/dsv_screens.h"
#include "view/screens/inductor_screen.h"
#include "view/screens/capacitor_colour_screen.h"
#include "view/screens/capcode_screen.h"
#include "view/screens/smdcap_screen.h"
#include "view/screens/resistor_code_screen.h"
#include "view/screens/transistor_screen.h"

namespace ralvik {

using platform::CPoint;
using platform::CRect;

namespace {

bool InBox(int x, int y, int left, int right, int top, int bottom) {
    return x > left && x < right && y > top && y < bottom;
}

// The 17 x 17 list arrows of the microcircuit pages.
bool InListUp(CPoint p) { return InBox(p.x, p.y, 846, 846 + 17, 320, 320 + 17); }
bool InListDown(CPoint p) { return InBox(p.x, p.y, 845, 845 + 17, 474, 474 + 17); }

// The hover rule of a button: neither pressed nor disabled becomes normal, then hover inside.
void Hover(BitmapButton& b, bool inside) {
    if (b.state == kButtonPressed || b.state == kButtonDisabled) return;
    b.state = inside ? kButtonHover : kButtonNormal;
}
void Hover(int& state, bool inside) {
    if (state == kButtonPressed || state == kButtonDisabled) return;
    state = inside ? kButtonHover : kButtonNormal;
}

}  // namespace

bool CRalvikView::InButton(const BitmapButton& b, CPoint p) {
    return CRect(b.left, b.top, b.left + b.width, b.top + b.height).ContainsOpen(p);
}

bool CRalvikView::ShowsNextButton() const {
    return m_kind == kKindTransistor || m_kind == kKindDiode || m_kind == kKindVaricap ||
           (m_kind == kKindZener && m_standard == kStdDomestic);
}

bool CRalvikView::HasVariantGrid() const {
    switch (m_kind) {
    case kKindCapacitor:
    case kKindDiode:
    case kKindVaricap:
    case kKindInductor:
    case kKindZener:
        return true;
    case kKindTransistor:
        return m_variant == kVarSeries3x;
    case kKindResistor:
        return (m_standard == kStdGost && m_variant == kVarMarks5) ||
               (m_standard == kStdPhilips && m_variant == kVarMarks4) ||
               (m_standard == kStdCorning && m_variant == kVarMarks3) ||
               (m_standard == kStdPanasonic && m_variant == kVarMarks4);
    default:
        return false;
    }
}

CRect CRalvikView::VariantGridBox() const {
    return CRect(m_grid.x, m_grid.y, m_grid.x + m_grid.cellWidth, m_grid.y + m_grid.clickableHeight);
}

void CRalvikView::OnLButtonDown(unsigned flags, CPoint point) {
    const int x = point.x;
    const int y = point.y;
    const bool scrollable = m_grid.rowCount > m_grid.visibleRows;

    // 1. The variant grid, on every screen.
    if (m_markPos != kMarkComplete) {
        m_grid.clickableHeight = scrollable ? m_grid.pictureHeight - m_grid.lastTopRow * m_grid.cellHeight
                                            : m_grid.pictureHeight;
        if (VariantGridBox().ContainsOpen(point) && HasVariantGrid()) {
            if (m_kind == kKindZener) m_markPos = 0;
            m_bodyVariant = m_entryPalette->VariantAt(x, y) + m_grid.topRow;
            Invalidate();
        }
    }
    // 2. The marking picture is read afresh on every press.
    m_pictures->LoadMarkingPicture();

    // 3. Characteristics page.
    if (m_screen == kScreenCharacteristics) {
        if (m_backButton.state != kButtonDisabled && InButton(m_backButton, point)) m_backButton.state = kButtonPressed;
        Invalidate();
    }
    // 4. Start page.
    if (m_screen == kScreenStart) {
        if (InButton(m_nextButton, point)) {
            m_nextButton.state = kButtonPressed;
            Invalidate();
        }
        if (InButton(m_startCheckButton, point)) {
            const int s = m_startCheckButton.state;
            m_startCheckButton.state = s == kCheckOn || s == kCheckOnHover ? kCheckOffHover : kCheckOnHover;
            Invalidate();
        }
    }
    if (m_screen != kScreenIdentify) return;

    // 5a. Grid arrows.
    if (m_markPos != kMarkComplete && scrollable) {
        for (BitmapButton* arrow : {&m_downArrow, &m_upArrow})
            if (arrow->state != kButtonPressed && arrow->state != kButtonDisabled && InButton(*arrow, point))
                arrow->state = kButtonPressed;
        Invalidate();
    }
    // 5b. The next button of a complete marking.
    if (m_markPos == kMarkComplete && ShowsNextButton()) {
        if (m_nextButton.state != kButtonDisabled && InButton(m_nextButton, point)) m_nextButton.state = kButtonPressed;
        Invalidate();
    }
    // 5c. Zener body variant 3 carries a fixed black first mark.
    if (m_kind == kKindZener && m_bodyVariant == 3 && m_markPos != kMarkComplete) {
        m_markPos = 1;
        m_dsvScreens->MarkColourNames()[0] = Codes().DsvColourName(5);
    }
    // 5d. The microcircuit lists of the handbook.
    if (m_kind == kKindHandbook && m_handbookCategory == 14 && m_frame) {
        auto step = [&](ListScrollState& list) {
            if (list.lastFirstRow <= 0) return;
            if (InListUp(point) && (list.upState == kButtonNormal || list.upState == kButtonHover)) {
                if (list.firstRow > 0) {
                    list.upState = kButtonPressed;
                    --list.firstRow;
                    Invalidate();
                } else {
                    platform::Beep();
                }
            }
            if (InListDown(point)) {
                if (list.firstRow < list.lastFirstRow) {
                    list.downState = kButtonPressed;
                    list.upState = kButtonNormal;
                    ++list.firstRow;
                } else {
                    platform::Beep();
                    list.upState = kButtonNormal;
                    list.downState = kButtonDisabled;
                }
                Invalidate();
            }
        };
        if (m_handbookPage == kPageSupply) step(m_frame->supplyList());
        if (m_handbookPage == kPageTable) step(m_frame->functionList());
    }
    // 5e. The pick, unless the press fell on the grid or its arrows.
    if (VariantGridBox().ContainsOpen(point) || InButton(m_downArrow, point) || InButton(m_upArrow, point)) return;
    switch (m_kind) {
    case kKindChip:
        if (m_chipKind == kChipResistor) m_resistorCodeScreens->Pick(flags, x, y);
        if (m_chipKind == kChipCapacitor) m_smdCapScreen->Pick(flags, x, y);
        if (m_chipKind == kChipDiode) m_sodScreen->Pick(flags, x, y);
        break;
    case kKindInductor: m_inductorScreen->Pick(flags, x, y); break;
    case kKindVaricap:
    case kKindZener:
    case kKindDiode: m_dsvScreens->Pick(flags, x, y); break;
    case kKindTransistor: m_transistorScreen->Pick(flags, x, y); break;
    case kKindResistor:
        // Colour bands of standards 0..3, the code keypad of standard 5.
        if (m_standard == kStdGostCode)
            m_resistorCodeScreens->Pick(flags, x, y);
        else
            m_resistorBandScreen->Pick(flags, x, y);
        break;
    case kKindCapacitor:
        if (m_capMode == kCapColour) m_capacitorColourScreen->Pick(flags, x, y);
        if (m_capMode == kCapCode) m_capCodeScreen->Pick(flags, x, y);
        break;
    default: break;
    }
}

void CRalvikView::OnRButtonDown(unsigned, CPoint) {
    if (m_undoAvailable) m_entryUndo->OnCancelColour();
    // The framework's default handling of the right button has nothing to do here.
}

void CRalvikView::OnLButtonUp(unsigned, CPoint point) {
    // 1. Grid arrows act only on a release that follows a press on them.
    if (m_screen == kScreenIdentify && m_markPos != kMarkComplete && m_grid.rowCount > m_grid.visibleRows) {
        if (m_downArrow.state == kButtonPressed) {
            m_downArrow.state = kButtonNormal;
            if (InButton(m_downArrow, point)) {
                ++m_grid.topRow;
                ++m_bodyVariant;
                m_pictures->LoadMarkingPicture();
            }
        }
        if (m_upArrow.state == kButtonPressed) {
            m_upArrow.state = kButtonNormal;
            if (InButton(m_upArrow, point)) {
                --m_grid.topRow;
                --m_bodyVariant;
                m_pictures->LoadMarkingPicture();
            }
        }
        if (m_grid.topRow == 0) {
            m_upArrow.state = kButtonDisabled;
            m_downArrow.state = kButtonNormal;
        } else {
            m_upArrow.state = kButtonNormal;
            if (m_grid.topRow == m_grid.lastTopRow) m_downArrow.state = kButtonDisabled;
        }
        Invalidate();
    }
    // 2. Back from the characteristics page.
    if (m_screen == kScreenCharacteristics) {
        if (m_backButton.state != kButtonDisabled) {
            const bool pressed = m_backButton.state == kButtonPressed;
            m_backButton.state = kButtonNormal;
            if (pressed && InButton(m_backButton, point)) {
                m_screen = kScreenIdentify;
                m_backButton.state = kButtonDisabled;
                m_nextButton.state = kButtonNormal;
            }
        }
        Invalidate();
    } else if (m_screen == kScreenIdentify && m_markPos == kMarkComplete && ShowsNextButton()) {
        // 3. On to the characteristics page of the identified part.
        if (m_nextButton.state != kButtonDisabled) {
            const bool pressed = m_nextButton.state == kButtonPressed;
            m_nextButton.state = kButtonNormal;
            if (pressed && InButton(m_nextButton, point)) {
                m_screen = kScreenCharacteristics;
                m_nextButton.state = kButtonDisabled;
                m_backButton.state = kButtonNormal;
            }
        }
        Invalidate();
    } else if (m_screen == kScreenStart) {
        // 4. Leaving the start page.
        const bool pressed = m_nextButton.state == kButtonPressed;
        m_nextButton.state = kButtonNormal;
        if (pressed && InButton(m_nextButton, point)) m_startPage->Leave();
        Invalidate();
    }
    // 5. Handbook.
    if (m_kind == kKindHandbook) {
        Invalidate();
        if (m_handbookCategory == 14 && m_frame) {
            auto release = [&](ListScrollState& list) {
                if (list.lastFirstRow <= 0) return;
                if (InListUp(point) && list.upState != kButtonDisabled) {
                    list.downState = kButtonNormal;
                    list.upState = kButtonNormal;
                }
                if (InListDown(point) && list.downState != kButtonDisabled) list.downState = kButtonNormal;
            };
            if (m_handbookPage == kPageSupply) release(m_frame->supplyList());
            if (m_handbookPage == kPageTable) release(m_frame->functionList());
        }
    }
}

void CRalvikView::OnMouseMove(unsigned flags, CPoint point) {
    const int x = point.x;
    const int y = point.y;
    // 1. Microcircuit lists.
    if (m_kind == kKindHandbook && m_handbookCategory == 14 && m_frame) {
        auto hover = [&](ListScrollState& list) {
            if (list.lastFirstRow <= 0) return;
            for (auto [state, inside] : {std::pair<int*, bool>{&list.upState, InListUp(point)},
                                         std::pair<int*, bool>{&list.downState, InListDown(point)}}) {
                if (*state == kButtonPressed || *state == kButtonDisabled) continue;
                Hover(*state, inside);
                Invalidate();
            }
        };
        if (m_handbookPage == kPageSupply) hover(m_frame->supplyList());
        if (m_handbookPage == kPageTable) hover(m_frame->functionList());
    }
    // 2. Grid arrows.
    if (m_screen == kScreenIdentify && m_markPos != kMarkComplete && m_grid.rowCount > m_grid.visibleRows) {
        Hover(m_downArrow, InButton(m_downArrow, point));
        Hover(m_upArrow, InButton(m_upArrow, point));
        Invalidate();
    }
    // 3. Back button of the characteristics page.
    if (m_screen == kScreenCharacteristics) {
        Hover(m_backButton, InButton(m_backButton, point));
        Invalidate();
    }
    // 4. Next button of a complete marking.
    if (m_screen == kScreenIdentify && m_markPos == kMarkComplete && ShowsNextButton()) {
        Hover(m_nextButton, InButton(m_nextButton, point));
        Invalidate();
    }
    // 5, 6. Start page.
    if (m_screen == kScreenStart) {
        if (m_nextButton.state != kButtonPressed)
            m_nextButton.state = InButton(m_nextButton, point) ? kButtonHover : kButtonNormal;
        const bool inCheck = InButton(m_startCheckButton, point);
        int& s = m_startCheckButton.state;
        if (s == kCheckOnHover) s = kCheckOn;
        if (s == kCheckOn && inCheck) s = kCheckOnHover;
        if (s == kCheckOffHover) s = kCheckOff;
        if (s == kCheckOff && inCheck) s = kCheckOffHover;
        Invalidate();
    }
    if (m_screen != kScreenIdentify) return;

    // 7. Previews of the identification screens.
    switch (m_kind) {
    case kKindChip:
        if (m_chipKind == kChipResistor) m_resistorCodeScreens->Hover(flags, x, y);
        if (m_chipKind == kChipCapacitor) m_smdCapScreen->Hover(flags, x, y);
        if (m_chipKind == kChipDiode) m_sodScreen->Hover(flags, x, y);
        break;
    case kKindInductor: m_inductorScreen->Hover(flags, x, y); break;
    case kKindVaricap:
    case kKindZener:
    case kKindDiode: m_dsvScreens->Hover(flags, x, y); break;
    case kKindResistor:
        m_palette.hovered = -1;
        if (m_standard == kStdGostCode)
            m_resistorCodeScreens->Hover(flags, x, y);
        else
            m_resistorBandScreen->Hover(flags, x, y);
        break;
    case kKindCapacitor:
        if (m_capMode == kCapColour) m_capacitorColourScreen->Hover(flags, x, y);
        if (m_capMode == kCapCode) m_capCodeScreen->Hover(flags, x, y);
        break;
    case kKindTransistor: m_transistorScreen->Hover(flags, x, y); break;
    default: break;
    }
}

}  // namespace ralvik
