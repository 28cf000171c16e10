// The fixed 910 x 710 main window: menu, toolbars and status bar around the view widget.
#pragma once
#include <QMainWindow>
#include <memory>

#include "app/mainfrm.h"
#include "platform/commands.h"

namespace ralvik {

class ViewWidget;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    CMainFrame& frame() { return *m_frame; }
    ViewWidget* view() const { return m_view; }
    platform::CommandRouter& router() { return m_router; }

private:
    std::unique_ptr<CMainFrame> m_frame;
    ViewWidget* m_view = nullptr;
    platform::CommandRouter m_router;
};

}  // namespace ralvik
