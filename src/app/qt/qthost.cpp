#include "app/qt/qthost.h"

#include <QDesktopServices>
#include <QUrl>

#include "ui/qt/dialogregistry.h"
#include "platform/files.h"
#include "platform/notices.h"
#include "platform/notifier.h"
#include "platform/picture.h"

namespace ralvik {

QtHost::QtHost(QWidget* window, std::function<void()> invalidate, std::function<void()> activate)
    : m_window(window), m_invalidate(std::move(invalidate)), m_activate(std::move(activate)) {
    platform::SetHost(this);
}

QtHost::~QtHost() { platform::SetHost(nullptr); }

void QtHost::Invalidate() {
    if (m_invalidate) m_invalidate();
}

int QtHost::RunDialog(const std::string& name) { return RunDialogByName(name, m_window.data()); }

void QtHost::OpenUrl(const std::string& url) {
    // Only the program's own http, https and mailto links are ever opened.
    if (!platform::IsAllowedLink(url)) return;
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

void QtHost::ActivateFrame() {
    if (m_activate) m_activate();
}

std::string HelpPagePath() {
    const std::string folder = platform::ProgramFolder().empty() ? platform::CurrentDirectory() : platform::ProgramFolder();
    const std::string path = platform::JoinPath(folder, "Help/index.html");
    return platform::FileExists(path) ? path : std::string();
}

void QtHost::OpenHelp() {
    const std::string path = HelpPagePath();
    if (path.empty()) {
        platform::MessageBox(platform::NoticeText("HELP_MISSING"), "Ralvik", platform::MB_ICONINFORMATION);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

}  // namespace ralvik
