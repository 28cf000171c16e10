// The fixed 910 x 710 main window: it hosts the frame's logic (CMainFrame) and the view
// (CRalvikView in a ViewWidget), builds the menu bar, the eleven toolbars, the flat status bar
// and the hidden handbook bar, and mirrors what CMainFrame says is shown.
#pragma once
#include <QDockWidget>
#include <QMainWindow>
#include <QToolBar>
#include <map>
#include <memory>

#include "app/mainfrm.h"
#include "platform/commands.h"
#include "ui/qt/menustyle.h"

class QAction;
class QMenu;

namespace ralvik {

class CRalvikView;
class CStatusBarXP;
class QtHost;
class ViewWidget;

class MainWindow : public QMainWindow, public MenuCommandSource {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    CMainFrame& frame() { return *m_frame; }
    CRalvikView& cview() { return *m_view; }
    ViewWidget* view() const { return m_viewWidget; }
    platform::CommandRouter& router() { return m_router; }
    CStatusBarXP* statusBarXP() const { return m_statusBar; }
    QToolBar* toolbar(unsigned resourceId) const;
    QDockWidget* handbookBar() const { return m_handbookBar; }
    // The menu-bar action of a command (nullptr before the menu exists).
    QAction* menuAction(unsigned id) const override;

    // Runs a command as the menu or a toolbar button does, then the command-state pass.
    void RunCommand(unsigned id);
    // The framework's idle-time pass: every command's state into its actions; the kind commands'
    // state handlers switch the kind toolbars.
    void UpdateCommandStates();
    // Shows the status prompt of a command (0: the idle prompt).
    void ShowPrompt(unsigned id);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateBars();
    void SyncBars();
    void RebuildMenu();
    void FillMenu(QMenu* menu, const std::vector<platform::MenuItem>& items);
    void RetranslateToolTips();

    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<CRalvikView> m_view;
    std::unique_ptr<QtHost> m_host;
    ViewWidget* m_viewWidget = nullptr;
    CStatusBarXP* m_statusBar = nullptr;
    QDockWidget* m_handbookBar = nullptr;
    platform::CommandRouter m_router;
    platform::CommandTarget m_viewCommands;
    platform::CommandTarget m_appCommands;
    std::map<unsigned, QToolBar*> m_toolbars;
    std::multimap<unsigned, QAction*> m_toolActions;  // toolbar buttons by command id
    std::map<unsigned, QAction*> m_menuActions;       // menu items by command id
    int m_builtMenuGeneration = -1;
    bool m_shown = false;
    bool m_updating = false;
};

}  // namespace ralvik
