// The Qt side of platform::Host: repaints, modal dialogs by name, links and help.
#pragma once
#include <QPointer>
#include <QWidget>
#include <functional>

#include "platform/host.h"

namespace ralvik {

class QtHost : public platform::Host {
public:
    // window: parent of the dialogs; invalidate and activate are the view's repaint and the
    // frame's activation.
    QtHost(QWidget* window, std::function<void()> invalidate, std::function<void()> activate);
    ~QtHost() override;

    void Invalidate() override;
    int RunDialog(const std::string& name) override;
    void OpenUrl(const std::string& url) override;
    void ActivateFrame() override;
    void OpenHelp() override;

private:
    QPointer<QWidget> m_window;
    std::function<void()> m_invalidate, m_activate;
};

// The help page of the data folder (Help/index.html), or "" when it is missing.
std::string HelpPagePath();

}  // namespace ralvik
