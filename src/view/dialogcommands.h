// CDialogCommands: the view's commands that only open a dialog (the calculators, the reference
// tables and the adverts) and the language menu item, as one table of command id -> dialog.
#pragma once
#include <span>
#include <string>

namespace platform {
class CommandTarget;
}

namespace ralvik {

class CRalvikView;

class CDialogCommands {
public:
    // A command that opens a dialog: the dialog's class name, with its mode setter after a colon
    // ("CTRChepRC:R"); stateless commands stay enabled (their state handlers do nothing).
    struct Dialog {
        unsigned id;
        const char* dialogClass;
        bool stateless;  // wired with a state handler that does nothing
    };
    // Every dialog command, in the order of the view's message map.
    static std::span<const Dialog> Table();

    explicit CDialogCommands(CRalvikView& view) : m_view(view) {}
    CDialogCommands(const CDialogCommands&) = delete;
    CDialogCommands& operator=(const CDialogCommands&) = delete;

    // Runs the dialog command id modally through the host; the result is ignored. The favourite
    // calculators hand the settings they read back to the view while they are open. False when id
    // is no dialog command.
    bool Execute(unsigned id);
    // Opens a dialog by its class name through the host.
    static void OpenReferenceDialog(const std::string& dialogClass);
    // Wires every dialog command and the language menu item (32913) into target.
    void Register(platform::CommandTarget& target);

private:
    CRalvikView& m_view;
};

}  // namespace ralvik
