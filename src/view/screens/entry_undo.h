// CEntryUndo: "Отменить цвет" (33000) and its command state: one step back in the entry of the
// current screen, handed to the screen family that owns the screen. The right button runs it
// too while it is enabled.
#pragma once
#include "platform/commands.h"

namespace ralvik {

class CRalvikView;

class CEntryUndo {
public:
    explicit CEntryUndo(CRalvikView& view) : m_view(view) {}
    CEntryUndo(const CEntryUndo&) = delete;
    CEntryUndo& operator=(const CEntryUndo&) = delete;

    // Enabled for kinds 0..7 at mark positions 1..6, except on one-mark screens; the view keeps
    // the answer (m_undoAvailable) for the command and the right button.
    void OnUpdateCancelColour(platform::CmdUI& ui);
    // The step back of the current screen's family, then a repaint; nothing while disabled.
    // Varicaps have no undo step.
    void OnCancelColour();

private:
    CRalvikView& m_view;
};

}  // namespace ralvik
