// CPrintCommands: print, direct print, print preview and print setup (57606 to 57609), and the
// print override that puts the chosen handbook record on a page.
#pragma once

namespace platform {
class CDC;
struct CmdUI;
class CommandTarget;
}  // namespace platform

namespace ralvik {

class CRalvikView;

class CPrintCommands {
public:
    explicit CPrintCommands(CRalvikView& view) : m_view(view) {}
    CPrintCommands(const CPrintCommands&) = delete;
    CPrintCommands& operator=(const CPrintCommands&) = delete;

    // The chosen handbook record on one page whose printable area is horzRes x vertRes device
    // units, drawn with the context's default font and pen.
    void OnPrint(platform::CDC& dc, int horzRes, int vertRes);
    // Enabled on the characteristics screen and in the handbook.
    bool IsPrintEnabled() const;
    void OnUpdateFilePrint(platform::CmdUI& ui) const;
    // Runs the host's print job for a print command; the end step follows a job that was not
    // cancelled.
    void RunPrintCommand(unsigned command);
    // Wires 57606 to 57609 with their states into target.
    void Register(platform::CommandTarget& target);

private:
    CRalvikView& m_view;
};

}  // namespace ralvik
