// CParameterCommands: "Параметры" (33010), the sheet of the view's settings and the language.
#pragma once

namespace platform {
struct CmdUI;
class CommandTarget;
}  // namespace platform

namespace ralvik {

class CRalvikView;
struct ParametersExchange;

class CParameterCommands {
public:
    explicit CParameterCommands(CRalvikView& view) : m_view(view) {}
    CParameterCommands(const CParameterCommands&) = delete;
    CParameterCommands& operator=(const CParameterCommands&) = delete;

    // Opens the sheet with the view's settings and the stored language name; OK goes to
    // ApplyParameters, anything else changes nothing.
    void OnParameters();
    // What OK applies: a changed language (exact comparison) is stored, the view's texts are
    // reloaded without a repaint and the frame is activated again, which translates it; the
    // switches, proxy and grouping option are taken over; the handbook's default category
    // follows the grouping option; the favourites are reread from Ralvik.ini and the whole
    // archive is written.
    void ApplyParameters(const ParametersExchange& values);
    // Disabled in handbook mode (kind 9).
    void OnUpdateParameters(platform::CmdUI& ui) const;
    // Wires 33010 and its state into target.
    void Register(platform::CommandTarget& target);

private:
    CRalvikView& m_view;
};

}  // namespace ralvik
