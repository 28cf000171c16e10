#include "app/mainwindow.h"

#include "view/viewwidget.h"

namespace ralvik {

MainWindow::MainWindow() : m_frame(std::make_unique<CMainFrame>()) {
    // The frame creates the view first, then its own bars.
    m_view = new ViewWidget(this);
    setCentralWidget(m_view);
    m_router.AddTarget(&m_frame->commands());
    setFixedSize(910, 710);
}

MainWindow::~MainWindow() = default;

}  // namespace ralvik
