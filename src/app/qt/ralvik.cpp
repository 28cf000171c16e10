#include "app/qt/ralvik.h"

#include <QApplication>
#include <QDir>
#include <clocale>

#include "app/qt/mainwindow.h"
#include "app/ralvikdoc.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/notifier.h"
#include "platform/picture.h"
#include "platform/qt/qtcanvas.h"
#include "ui/qt/menustyle.h"

namespace ralvik {

namespace {
CRalvikApp* g_app = nullptr;
}  // namespace

CRalvikApp::CRalvikApp(int& argc, char** argv) : m_qapp(std::make_unique<QApplication>(argc, argv)) {
    g_app = this;
    QApplication::setApplicationName("Ralvik");
    // Numbers are always written and read with a point, whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
}

CRalvikApp::~CRalvikApp() {
    m_window.reset();
    m_doc.reset();
    g_app = nullptr;
}

CRalvikApp* CRalvikApp::instance() { return g_app; }

bool CRalvikApp::InitInstance() {
    // Everything the program reads lies in its data folder, found through the current directory.
    const std::string folder =
        ChooseProgramFolder(platform::CurrentDirectory(), QCoreApplication::applicationDirPath().toStdString());
    platform::SetCurrentDirectory(folder);
    platform::SetProgramFolder(folder);
    platform::InstallQtPictureDecoder();
    platform::InstallQtNotifier();

    InstallMenuHook();
    m_doc = std::make_unique<CRalvikDoc>();
    if (!m_doc->OnNewDocument()) return false;
    // The window maps first; the view's pictures, the first font's measurement, the texts and
    // the settings follow the map, before the first paint, and the rest follows that paint.
    m_window = std::make_unique<MainWindow>(MainWindow::Creation::FirstPaintFirst);
    m_window->show();
    FlushWindowSystem();
    m_window->CreateView();
    m_window->setWindowTitle(QString::fromStdString(MainWindowTitle()));
    return true;
}

int CRalvikApp::ExitInstance() {
    RemoveMenuHook();
    m_window.reset();
    return m_exitCode;
}

int CRalvikApp::Run() {
    m_exitCode = QApplication::exec();
    return m_exitCode;
}

void CRalvikApp::OnAppAbout() { platform::GetHost().RunDialog("CAboutDlg"); }

int RunRalvik(int argc, char** argv) {
    CRalvikApp app(argc, argv);
    if (!app.InitInstance()) return 1;
    app.Run();
    return app.ExitInstance();
}

}  // namespace ralvik
