// What the logic asks of the windowing layer: repaint requests, opening dialogs and files,
// links, printing. The Qt host implements it; tests install a scripted one.
#pragma once
#include <functional>
#include <string>

namespace platform {

class Host {
public:
    virtual ~Host() = default;
    // The view asks for a repaint of the whole canvas (Invalidate(FALSE)).
    virtual void Invalidate() {}
    // Opens a modal dialog by name (for example "CAboutDlg", "CObPreobR"); returns its result (IDOK/IDCANCEL).
    virtual int RunDialog(const std::string& /*name*/) { return 2; }
    // Opens a built-in http, https or mailto link; others are refused by the caller.
    virtual void OpenUrl(const std::string& /*url*/) {}
    // Activates the main frame (the start page's second activation).
    virtual void ActivateFrame() {}
    // Opens the program's help page.
    virtual void OpenHelp() {}
};

Host& GetHost();
void SetHost(Host* host);  // nullptr restores a host that does nothing

// True for the only link schemes the program opens: http, https, mailto.
bool IsAllowedLink(const std::string& url);

}  // namespace platform
