// The undo of the last mark: the command, and the step back that the screen families build
// their undo tables on.
#include "view/screens/entry_undo.h"

#include "view/ralvikview.h"
#include "view/screens/capacitor_colour_screen.h"
#include "view/screens/capcode_screen.h"
#include "view/screens/dsv_screens.h"
#include "view/screens/inductor_screen.h"
#include "view/screens/resistor_code_screen.h"
#include "view/screens/resistor_screen.h"
#include "view/screens/smdcap_screen.h"
#include "view/screens/transistor_screen.h"

namespace ralvik {

void CEntryUndo::OnUpdateCancelColour(platform::CmdUI& ui) {
    const CRalvikView& v = m_view;
    m_view.m_undoAvailable =
        (v.m_kind >= kKindResistor && v.m_kind <= kKindChip && v.m_variant != kVarMarks1 && v.m_markPos >= 1 &&
         v.m_markPos <= 6)
            ? 1
            : 0;
    ui.Enable(m_view.m_undoAvailable != 0);
}

void CEntryUndo::OnCancelColour() {
    CRalvikView& v = m_view;
    if (!v.m_undoAvailable) return;
    switch (v.m_kind) {
    case kKindResistor:
        if (v.m_standard == kStdGostCode)
            v.ResistorCodeScreens().Undo();
        else
            v.ResistorBandScreen().Undo();
        break;
    case kKindCapacitor:
        if (v.m_capMode == kCapColour)
            v.CapacitorColourScreen().Undo();
        else
            v.CapCodeScreen().Undo();
        break;
    case kKindTransistor: v.TransistorScreen().Undo(); break;
    case kKindDiode:
    case kKindZener: v.DsvScreens().Undo(); break;
    case kKindInductor: v.InductorScreen().Undo(); break;
    case kKindChip:
        if (v.m_chipKind == kChipResistor) v.ResistorCodeScreens().Undo();
        if (v.m_chipKind == kChipCapacitor) v.SmdCapScreen().Undo();
        break;
    default: break;  // varicaps have no undo step
    }
    platform::GetHost().Invalidate();
}

// Clears the mark being entered (position p, which holds only the hover preview) and moves
// back to position `to`; the mark at `to` keeps its colour until the next hover.
void CIdentScreen::StepBack(int to, bool clearColour, bool clearSlotText, bool clearTransistorText, int keypadY) {
    if (to < 0) return;
    CRalvikView& v = m_view;
    const int p = v.m_markPos;
    if (p < 0 || p >= kMarkPositions) return;
    if (clearColour) v.m_colour[p] = -1;
    if (clearSlotText && p <= 3) v.m_slot[p].text.assign(1, '-');  // not = "-": GCC 12 warns of a bogus overlap there
    if (clearTransistorText) {
        switch (p) {
        case 0: v.m_typeText.clear(); break;
        case 1: v.m_groupLetter.clear(); break;
        case 2: v.m_month.clear(); break;
        case 3: v.m_year.clear(); break;
        default: break;
        }
    }
    v.m_markPos = to;
    if (keypadY >= 0) {
        v.m_palette.x = 10 + 72 * to;
        v.m_palette.y = keypadY;
    }
}

}  // namespace ralvik
