// CHandbookCommands: "Справочник" (204), which switches handbook mode on and off, and the seven
// page commands of "Режим справочника" with their states.
#pragma once

namespace platform {
struct CmdUI;
class CommandTarget;
}  // namespace platform

namespace ralvik {

class CRalvikView;

namespace cmd {
inline constexpr unsigned kHandbook = 204;
inline constexpr unsigned kHandbookTable = 260;
inline constexpr unsigned kHandbookPackage = 261;
inline constexpr unsigned kHandbookSchematic = 32994;
inline constexpr unsigned kHandbookPower = 33015;
inline constexpr unsigned kHandbookDelay = 33018;
inline constexpr unsigned kHandbookAppearance = 33028;
inline constexpr unsigned kHandbookParameters = 33031;
}  // namespace cmd

class CHandbookCommands {
public:
    explicit CHandbookCommands(CRalvikView& view) : m_view(view) {}
    CHandbookCommands(const CHandbookCommands&) = delete;
    CHandbookCommands& operator=(const CHandbookCommands&) = delete;

    // The page command id of page (0..6).
    static unsigned PageCommand(int page);

    // "Справочник": into handbook mode (the kind before it is kept) and back to that kind.
    void OnHandbook();
    void OnUpdateHandbook(platform::CmdUI& ui) const;
    // Shows page (0..6): the frame keeps a copy; the supply page builds its pin list.
    void OnHandbookPageCommand(int page);
    // Whether the page command of page (0..6) is enabled in the current state.
    bool IsHandbookPageEnabled(int page) const;
    void OnUpdateHandbookPage(platform::CmdUI& ui, int page) const;
    // Wires 204 and the seven page commands with their states into target.
    void Register(platform::CommandTarget& target);

private:
    CRalvikView& m_view;
};

}  // namespace ralvik
