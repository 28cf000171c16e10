// CViewCommands: every command of the view's message map, in groups of their own, owned by the
// view. The view keeps one entry point for the router (CRalvikView::RegisterCommands) and one
// for the mode commands (CRalvikView::OnModeCommand).
#pragma once
#include "view/dbcommands.h"
#include "view/dialogcommands.h"
#include "view/handbook_commands.h"
#include "view/modecommands.h"
#include "view/paramcommands.h"
#include "view/printcommands.h"

namespace platform {
class CommandTarget;
}

namespace ralvik {

class CRalvikView;

class CViewCommands {
public:
    explicit CViewCommands(CRalvikView& view);
    CViewCommands(const CViewCommands&) = delete;
    CViewCommands& operator=(const CViewCommands&) = delete;

    CModeCommands mode;             // kind, variant, standard, chip kind, capacitor mode
    CDialogCommands dialogs;        // calculators, reference tables, adverts, the language item
    CParameterCommands parameters;  // "Параметры"
    CHandbookCommands handbook;     // "Справочник" and the page commands
    CDatabaseCommands databases;    // merge and information
    CPrintCommands print;           // print, preview, setup

    // Wires every group into target, with the reverse conversion (32992) and the entry undo
    // (33000), whose handlers belong to the screens.
    void Register(platform::CommandTarget& target);

private:
    CRalvikView& m_view;
};

}  // namespace ralvik
