// Entry mechanics shared by every identification screen: palette, keypad, sample-grid and
// variant-grid hit-tests, the hover previews of the resistor, capacitor and chip keypads, the
// frames around the hovered sample and the chosen body variant, and the undo of the last mark.
//
// Hit boxes are open: a point on a box's border lies outside it. Cell arithmetic truncates
// toward zero, as the canvas coordinates are never negative inside a box.
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "platform/host.h"
#include "view/ralvikview.h"
#include "view/screens/resistor_code_screen.h"
#include "view/screens/dsv_screens.h"
#include "view/screens/inductor_screen.h"
#include "view/screens/transistor_screen.h"
#include "view/screens/resistor_screen.h"

namespace ralvik {

// --- hit-tests ----------------------------------------------------------------------------------
void CRalvikView::PaletteHit(int x, int y) {
    const int cell = (x - m_palette.x) / m_palette.cellWidth + ((y - m_palette.y) / m_palette.cellHeight) * m_palette.columns;
    m_palette.hovered = cell;
    if (m_markPos >= 0 && m_markPos < kMarkPositions) m_colour[m_markPos] = cell;
}

platform::CPoint CRalvikView::PaletteCellPoint() const {
    const int c = m_palette.hovered, cols = std::max(1, m_palette.columns);
    return {(c % cols) * m_palette.cellWidth + m_palette.x, (c / cols) * m_palette.cellHeight + m_palette.y};
}

void CRalvikView::GridCellAt(int x, int y) {
    // A screen whose sample picture did not load has no cells to hit.
    if (m_samples.cellWidth <= 0 || m_samples.cellHeight <= 0) {
        m_samples.hovered = -1;
        return;
    }
    m_samples.hovered = (x - m_samples.x) / m_samples.cellWidth + ((y - m_samples.y) / m_samples.cellHeight) * m_samples.columns;
}

platform::CPoint CRalvikView::GridCellPoint() const {
    const int c = m_samples.hovered, cols = std::max(1, m_samples.columns);
    return {(c % cols) * m_samples.cellWidth + m_samples.x, (c / cols) * m_samples.cellHeight + m_samples.y};
}

int CRalvikView::VariantAt(int x, int y) const {
    return (x - m_grid.x) / m_grid.cellWidth + ((y - m_grid.y) / m_grid.cellHeight) * m_grid.columns;
}

// --- hover previews -----------------------------------------------------------------------------
void CRalvikView::HoverResistorPalette(unsigned flags, int x, int y) {
    m_palette.hovered = -1;
    if (m_standard == kStdGostCode) {
        m_resistorCodeScreens->Hover(flags, x, y);
        return;
    }
    m_resistorBandScreen->Hover(flags, x, y);
}

void CRalvikView::PickResistorColour(unsigned flags, int x, int y) {
    if (m_standard == kStdGostCode)
        m_resistorCodeScreens->Pick(flags, x, y);
    else
        m_resistorBandScreen->Pick(flags, x, y);
}

// The band, capacitor-band and inductor palettes share the digit colours.
double CRalvikView::ColourDigit() const {
    const int cell = m_palette.hovered;
    if (cell < 2 || cell > 11) return -1;
    // A leading black band would be a leading zero.
    if (cell == 2 && m_markPos == 0) return -1;
    return cell - 2;
}

// --- frames -------------------------------------------------------------------------------------
void CRalvikView::DrawSampleFrame(platform::CDC& dc) const {
    const platform::CPoint p = GridCellPoint();
    const platform::Brush oldBrush = dc.SelectBrush(platform::Brush::NullBrush());
    const platform::Pen oldPen = dc.SelectPen(platform::Pen{platform::PS_SOLID, 2, platform::RGB(255, 0, 0)});
    dc.Rectangle(p.x, p.y, p.x + m_samples.cellWidth + 2, p.y + m_samples.cellHeight + 2);
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
}

void CRalvikView::DrawVariantFrame(platform::CDC& dc) const {
    // No frame where there is no strip to frame, nor around a cell scrolled out of sight.
    if (!ShowsAppearanceStrip() || m_bodyVariant < 0) return;
    const int i = m_bodyVariant - m_grid.topRow;
    const int cols = std::max(1, m_grid.columns);
    if (i < 0 || i >= m_grid.visibleRows * cols) return;
    const int x = (i % cols) * m_grid.cellWidth + m_grid.x;
    const int y = (i / cols) * m_grid.cellHeight + m_grid.y;
    const platform::Pen oldPen = dc.SelectPen(platform::Pen{platform::PS_SOLID, 1, platform::RGB(255, 0, 0)});
    dc.SetROP2(platform::R2_MASKPEN);  // stays in force after the call
    dc.Rectangle(x, y, x + m_grid.cellWidth + 1, y + m_grid.cellHeight + 1);
    dc.SelectPen(oldPen);
}

// --- undo ---------------------------------------------------------------------------------------
void CRalvikView::OnUpdateCancelColour(platform::CmdUI& ui) {
    m_undoAvailable = (m_kind >= kKindResistor && m_kind <= kKindChip && m_variant != kVarMarks1 && m_markPos >= 1 &&
                       m_markPos <= 6)
                          ? 1
                          : 0;
    ui.Enable(m_undoAvailable != 0);
}

void CRalvikView::OnCancelColour() {
    if (!m_undoAvailable) return;
    switch (m_kind) {
    case kKindResistor:
        if (m_standard == kStdGostCode)
            m_resistorCodeScreens->Undo();
        else
            m_resistorBandScreen->Undo();
        break;
    case kKindCapacitor:
        if (m_capMode == kCapColour)
            UndoCapColourMark();
        else
            UndoCapCodeMark();
        break;
    case kKindTransistor: m_transistorScreen->Undo(); break;
    case kKindDiode:
    case kKindZener: m_dsvScreens->Undo(); break;
    case kKindInductor: m_inductorScreen->Undo(); break;
    case kKindChip: UndoChipMark(); break;
    default: break;  // varicaps have no undo step
    }
    Invalidate();
}

void CRalvikView::OnRButtonDown(unsigned, platform::CPoint) {
    if (m_undoAvailable) OnCancelColour();
    // The framework's default handling of the right button has nothing to do here.
}

// Clears the mark being entered (position p, which holds only the hover preview) and moves
// back to position `to`; the mark at `to` keeps its colour until the next hover.
void CRalvikView::StepBack(int to, bool clearColour, bool clearSlotText, bool clearTransistorText, int keypadY) {
    if (to < 0) return;
    const int p = m_markPos;
    if (p < 0 || p >= kMarkPositions) return;
    if (clearColour) m_colour[p] = -1;
    if (clearSlotText && p <= 3) m_slot[p].text.assign(1, '-');  // not = "-": GCC 12 warns of a bogus overlap there
    if (clearTransistorText) {
        switch (p) {
        case 0: m_typeText.clear(); break;
        case 1: m_groupLetter.clear(); break;
        case 2: m_month.clear(); break;
        case 3: m_year.clear(); break;
        default: break;
        }
    }
    m_markPos = to;
    if (keypadY >= 0) {
        m_palette.x = 10 + 72 * to;
        m_palette.y = keypadY;
    }
}

void CRalvikView::UndoCapColourMark() {
    const int p = m_markPos, b = m_bodyVariant;
    int to = -1;
    switch (m_variant) {
    case kVarMarks3:
        if (b == 0) to = StepTarget(p, {{1, 0}, {3, 1}});
        break;
    case kVarMarks4:
        if (b >= 0 && b <= 3) to = StepTarget(p, {{1, 0}, {3, 1}, {4, 3}});
        else if (b >= 4 && b <= 6) to = StepTarget(p, {{3, 0}, {4, 3}, {6, 4}});
        break;
    case kVarMarks5:
        if (b == 0) to = StepTarget(p, {{1, 0}, {3, 1}, {4, 3}, {5, 4}, {6, 5}});
        else if (b == 1 || b == 2) to = StepTarget(p, {{1, 0}, {2, 1}, {4, 2}, {6, 4}});
        break;
    case kVarMarks6:
        if (b == 0) to = StepTarget(p, {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}});
        break;
    default:
        break;
    }
    StepBack(to, true, false, false, -1);
}

void CRalvikView::UndoCapCodeMark() {
    if (m_variant == kVarMarks3 && m_bodyVariant == 0)
        StepBack(StepTarget(m_markPos, {{1, 0}, {2, 1}}), true, false, false, 84);
}

void CRalvikView::UndoChipMark() {
    const int p = m_markPos;
    int to = -1;
    if (m_chipKind == kChipResistor) {
        m_resistorCodeScreens->Undo();
        return;
    }
    if (m_chipKind == kChipCapacitor && m_standard == kStdSmdCap) {
        if (m_variant == kVarMarks2) to = StepTarget(p, {{2, 1}});
        else if (m_variant == kVarMarks3) to = StepTarget(p, {{1, 0}, {2, 1}});
        else if (m_variant == kVarMarks4) to = StepTarget(p, {{1, 0}, {2, 1}, {3, 2}});
    }
    // The keypad screens keep the picked cell; only the symbol of the position is withdrawn.
    StepBack(to, false, true, false, 84);
}

}  // namespace ralvik
