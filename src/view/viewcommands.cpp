// The view's commands wired into the router, and the view's entry points for them.
#include "view/viewcommands.h"

#include "platform/commands.h"
#include "view/modecommandids.h"
#include "view/ralvikview.h"
#include "view/screens/entry_undo.h"

namespace ralvik {

CViewCommands::CViewCommands(CRalvikView& view)
    : mode(view), dialogs(view), parameters(view), handbook(view), databases(view), print(view), m_view(view) {}

void CViewCommands::Register(platform::CommandTarget& t) {
    mode.Register(t);
    dialogs.Register(t);
    t.OnCommand(cmd::kReverseConversion, [this] { m_view.OnReverseConversion(); });
    t.OnUpdate(cmd::kReverseConversion, [this](platform::CmdUI& ui) {
        ui.Enable(m_view.m_kind == kKindResistor && m_view.m_standard == kStdGost);
    });
    t.OnCommand(cmd::kCancelColour, [this] { m_view.EntryUndo().OnCancelColour(); });
    t.OnUpdate(cmd::kCancelColour, [this](platform::CmdUI& ui) { m_view.EntryUndo().OnUpdateCancelColour(ui); });
    parameters.Register(t);
    databases.Register(t);
    print.Register(t);
    handbook.Register(t);
}

void CRalvikView::RegisterCommands(platform::CommandTarget& target) { m_commands->Register(target); }

void CRalvikView::OnModeCommand(unsigned id) { m_commands->mode.Execute(id); }

}  // namespace ralvik
