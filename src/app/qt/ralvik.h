// The application object: start-up in the program's order and shut-down.
#pragma once
#include <memory>
#include <string>

#include "app/programfolder.h"

class QApplication;

namespace ralvik {

class CRalvikDoc;
class CMainFrame;
class MainWindow;

class CRalvikApp {
public:
    CRalvikApp(int& argc, char** argv);
    ~CRalvikApp();

    // Start-up: data folder, platform services, document, frame (which creates the view),
    // then the window shown with its title. False when the window cannot be created.
    bool InitInstance();
    // Shut-down; returns the exit code.
    int ExitInstance();
    // Runs the message loop until the main window closes.
    int Run();

    // "О программе"
    void OnAppAbout();

    MainWindow* mainWindow() const { return m_window.get(); }
    static CRalvikApp* instance();

private:
    std::unique_ptr<QApplication> m_qapp;
    std::unique_ptr<CRalvikDoc> m_doc;
    std::unique_ptr<MainWindow> m_window;
    int m_exitCode = 0;
};

int RunRalvik(int argc, char** argv);

}  // namespace ralvik
