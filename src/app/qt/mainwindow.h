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

// Sends the requests queued so far (a window's map, a painted picture) to the X server now,
// without waiting for the event loop; other window systems need nothing.
void FlushWindowSystem();
// Gives the heap's free pages back to the system (glibc keeps them otherwise); elsewhere nothing.
void ReturnFreeHeap();

class MainWindow : public QMainWindow, public MenuCommandSource {
    Q_OBJECT
public:
    // Whole: everything is created before the constructor returns (tests, hosts that show the
    // window later). FirstPaintFirst: the constructor creates the window and an empty view
    // window only; the program shows it, then calls CreateView (the view's pictures and its
    // creation) before the event loop runs, and what the first paint does not need (the
    // frame's databases, the bars, the commands) is created right after that paint or at the
    // first input, whichever comes first.
    enum class Creation { Whole, FirstPaintFirst };
    explicit MainWindow(Creation creation = Creation::Whole);
    ~MainWindow() override;

    // The view's pictures and creation (its line height, texts and settings) and, once shown,
    // the first activation; when the first screen is not the start page, also the rest of the
    // creation, since that screen shows the bars. Runs once.
    void CreateView();
    // Creates the frame's part and the commands (the bars follow when needed). Runs once.
    void CompleteCreation();
    bool IsCreationComplete() const { return m_complete; }

    CMainFrame& frame() { return *m_frame; }
    CRalvikView& cview() { return *m_view; }
    ViewWidget* view() const { return m_viewWidget; }
    platform::CommandRouter& router() { return m_router; }
    // The bars are made, hidden, when the frame first shows one of them or a menu (the start
    // page shows none), or when one of them is asked for here once the creation is complete
    // (nullptr before).
    CStatusBarXP* statusBarXP() const;
    QToolBar* toolbar(unsigned resourceId) const;
    QDockWidget* handbookBar() const;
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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PrepareView();
    void InitialActivation();
    void CreateBars();
    // For the accessors: the bars are the window's own, made on first ask.
    void EnsureBars() const {
        if (m_complete) const_cast<MainWindow*>(this)->CreateBars();
    }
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
    bool m_viewPrepared = false;
    bool m_viewCreated = false;
    bool m_activated = false;
    bool m_complete = false;
    bool m_barsCreated = false;
};

}  // namespace ralvik
