#include "app/qt/mainwindow.h"

#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef RALVIK_HAVE_XCB
#include <QGuiApplication>
#include <xcb/xcb.h>
#endif

#include "app/qt/aboutdlg.h"
#include "app/qt/handbookbar.h"
#include "app/qt/qthost.h"
#include "ui/toolbars.h"
#include "ui/qt/dialogregistry.h"
#include "marking/qt/obpreobr_dialog.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/picture.h"
#include "platform/qt/qtcanvas.h"
#include "ui/qt/statusbarxp.h"
#include "handbook/qt/mergedialogs_qt.h"
#include "view/qt/paramsheet.h"
#include "view/qt/print_qt.h"
#include "view/qt/updatecheck_qt.h"
#include "view/ralvikview.h"
#include "view/viewsettings.h"
#include "view/qt/viewwidget.h"
#include "view/viewpictures.h"

namespace ralvik {

namespace {

constexpr unsigned kAppExit = 57665;
constexpr unsigned kAppAbout = 57664;
constexpr unsigned kHelpFinder = 57667;
constexpr unsigned kHelp = 57670;
constexpr unsigned kContextHelp = 57669;
constexpr unsigned kDefaultHelp = 57671;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// One icon per button from a toolbar's strip; the mask colour becomes transparent. The whole
// strip is masked in one pass, then cut into its buttons.
std::vector<QIcon> StripIcons(unsigned resourceId, int count) {
    std::vector<QIcon> icons(static_cast<std::size_t>(count));
    const auto strip = platform::LoadResourceBitmap(static_cast<int>(resourceId));
    if (!strip || strip->pixels.size() < static_cast<std::size_t>(strip->width) * strip->height) return icons;
    QImage masked(strip->width, strip->height, QImage::Format_ARGB32);
    for (int y = 0; y < strip->height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
        const std::uint32_t* row = &strip->pixels[static_cast<std::size_t>(y) * strip->width];
        for (int x = 0; x < strip->width; ++x) line[x] = (row[x] & 0xFFFFFFu) == kToolbarMaskRgb ? 0u : row[x];
    }
    for (int i = 0; i < count; ++i)
        icons[static_cast<std::size_t>(i)] = QIcon(
            QPixmap::fromImage(masked.copy(i * kToolbarImageWidth, 0, kToolbarImageWidth, kToolbarImageHeight)));
    return icons;
}

// Menu captions hold no mnemonics: a literal '&' stays an ampersand.
QString MenuText(const std::string& caption) { return Q(caption).replace("&", "&&"); }

}  // namespace

void ReturnFreeHeap() {
#ifdef __GLIBC__
    // What the start held only for a while (the read and packed picture files, the decoders'
    // buffers) leaves free pages inside the heap: they go back to the system instead of
    // staying resident.
    malloc_trim(0);
#endif
}

void FlushWindowSystem() {
#ifdef RALVIK_HAVE_XCB
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        if (xcb_connection_t* connection = x11->connection()) xcb_flush(connection);
#endif
}

MainWindow::MainWindow(Creation creation)
    : m_frame(std::make_unique<CMainFrame>()), m_view(std::make_unique<CRalvikView>()) {
    RegisterShellDialogs();
    RegisterCalcDialogs();
    RegisterReferenceDialogs();
    RegisterResistorDialogs();
    RegisterParameterDialogs();
    RegisterDatabaseDialogs();
    m_host = std::make_unique<QtHost>(
        this, [this] { if (m_viewWidget) m_viewWidget->update(); }, [this] { m_frame->ActivateFrame(-1); });

    InstallQtUpdateCheck();
    // The frame creates the view first (its pictures, canvas, texts and settings), then its bars.
    // Started first-paint-first, the window shows with the view's window empty; the pictures
    // follow in CreateView, before the event loop can paint.
    m_view->SetFrame(m_frame.get());
    // Started first-paint-first, the pictures of the screens after the start page wait for it
    // to be left.
    if (creation == Creation::FirstPaintFirst) m_view->Pictures().m_screenPicturesOnLeaving = true;
    if (creation == Creation::Whole) PrepareView();
    m_viewWidget = new ViewWidget(this);
    if (creation == Creation::Whole) m_viewWidget->SetView(m_view.get());
    m_viewWidget->afterInput = [this] { UpdateCommandStates(); };
    setCentralWidget(m_viewWidget);
    setFixedSize(910, 710);
    if (creation == Creation::Whole) {
        CreateView();
        CompleteCreation();
        return;
    }
    // Input never reaches a half-created window; the first paint lets the rest follow (the
    // application's filter sees every widget's events).
    qApp->installEventFilter(this);
}

void MainWindow::PrepareView() {
    if (m_viewPrepared) return;
    m_viewPrepared = true;
    // The icon's picture is read here, after the map when the window is started first-paint-first,
    // by the PNG reader alone.
    const QImage icon = platform::ReadImageFile(platform::JoinPath(platform::CurrentDirectory(), "Res/ralvik.png"));
    if (!icon.isNull()) setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    m_view->PreCreateWindow();
    if (m_viewWidget) m_viewWidget->SetView(m_view.get());
}

void MainWindow::CreateView() {
    if (m_viewCreated) return;
    m_viewCreated = true;
    PrepareView();
    {
        QImage probe(8, 8, QImage::Format_RGB32);
        platform::QtCanvasDC windowDC(probe);
        m_view->OnCreate(windowDC);
    }
    // Leaving the start page before the first paint shows the bars: they must exist by then.
    if (m_view->m_screen != kScreenStart || m_view->Settings().m_startPageSwitch == 0) CompleteCreation();
    if (m_shown) InitialActivation();
}

void MainWindow::CompleteCreation() {
    if (m_complete) return;
    CreateView();
    m_complete = true;
    qApp->removeEventFilter(this);

    // On the start page the databases wait until it is left: the page shows nothing of them.
    const bool onStartPage = m_view->m_screen == kScreenStart && m_view->Settings().m_startPageSwitch != 0;
    m_frame->OnCreate(platform::CurrentDirectory(),
                      onStartPage ? CMainFrame::Databases::WhenNeeded : CMainFrame::Databases::WithFrame);

    m_view->RegisterCommands(m_viewCommands);
    InstallQtPrinting(this);
    // The print command sits only on the general toolbar, which is never shown: Ctrl+P reaches it
    // while a handbook page or a characteristics page is on screen.
    auto* printShortcut = new QAction(this);
    printShortcut->setObjectName("printShortcut");
    printShortcut->setShortcut(QKeySequence::Print);
    connect(printShortcut, &QAction::triggered, this, [this] {
        constexpr unsigned kFilePrint = 57607;
        if (m_router.Update(kFilePrint).enabled) RunCommand(kFilePrint);
    });
    addAction(printShortcut);
    m_appCommands.OnCommand(kAppExit, [this] { close(); });
    m_appCommands.OnCommand(kAppAbout, [] { platform::GetHost().RunDialog("CAboutDlg"); });
    for (unsigned help : {kHelpFinder, kHelp, kContextHelp, kDefaultHelp})
        m_appCommands.OnCommand(help, [] { platform::GetHost().OpenHelp(); });
    m_router.AddTarget(&m_viewCommands);
    m_router.AddTarget(&m_frame->commands());
    m_router.AddTarget(&m_appCommands);

    m_frame->onLayoutChanged = [this] { SyncBars(); };
    SyncBars();
    if (m_activated) UpdateCommandStates();
    m_view->Pictures().CompactDeferredPictures();
    ReturnFreeHeap();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (!m_complete) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            CompleteCreation();
            break;
        case QEvent::Paint:
            // Runs once this paint has been shown.
            if (watched == m_viewWidget)
                QTimer::singleShot(0, this, [this] {
                    FlushWindowSystem();  // the painted picture goes out before the work that follows
                    CompleteCreation();
                });
            break;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

MainWindow::~MainWindow() {
    m_frame->onLayoutChanged = nullptr;
    if (m_viewWidget) m_viewWidget->SetView(nullptr);
    m_view->OnDestroy();
}

void MainWindow::CreateBars() {
    if (m_barsCreated) return;
    m_barsCreated = true;
    for (const auto& layout : ToolbarSpecs()) {
        auto* bar = new QToolBar(this);
        bar->setObjectName(QString("toolbar%1").arg(layout.resourceId));
        bar->setIconSize(QSize(kToolbarImageWidth, kToolbarImageHeight));
        bar->setAllowedAreas(Qt::AllToolBarAreas);
        bar->setFloatable(true);
        int images = 0;
        for (unsigned id : layout.buttons)
            if (id != kToolbarSeparator) ++images;
        const auto icons = StripIcons(layout.resourceId, images);
        int image = 0;
        for (unsigned id : layout.buttons) {
            if (id == kToolbarSeparator) {
                bar->addSeparator();
                continue;
            }
            auto* action = bar->addAction(icons[static_cast<std::size_t>(image++)], QString());
            action->setCheckable(true);
            connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
            connect(action, &QAction::hovered, this, [this, id] { ShowPrompt(id); });
            m_toolActions.emplace(id, action);
        }
        addToolBar(layout.dockLeft ? Qt::LeftToolBarArea : Qt::TopToolBarArea, bar);
        bar->hide();
        m_toolbars[layout.resourceId] = bar;
    }
    m_statusBar = new CStatusBarXP(this);
    m_statusBar->SetIndicators({0, kIndicatorCaps, kIndicatorNum, kIndicatorScroll});
    setStatusBar(m_statusBar);
    m_statusBar->hide();

    // The handbook bar, hidden, along the bottom. Its controls are built when it is first shown
    // (SyncBars): until the handbook opens nobody sees them.
    m_handbookBar = new QDockWidget(this);
    m_handbookBar->setObjectName("handbookBar");
    m_handbookBar->setFeatures(QDockWidget::NoDockWidgetFeatures);
    m_handbookBar->setTitleBarWidget(new QWidget(m_handbookBar));
    m_frame->handbookBar().onInvalidate = [] { platform::GetHost().Invalidate(); };
    addDockWidget(Qt::BottomDockWidgetArea, m_handbookBar);
    m_handbookBar->hide();
    menuBar()->hide();
}

CStatusBarXP* MainWindow::statusBarXP() const {
    EnsureBars();
    return m_statusBar;
}

QDockWidget* MainWindow::handbookBar() const {
    EnsureBars();
    return m_handbookBar;
}

QToolBar* MainWindow::toolbar(unsigned resourceId) const {
    EnsureBars();
    const auto it = m_toolbars.find(resourceId);
    return it == m_toolbars.end() ? nullptr : it->second;
}

QAction* MainWindow::menuAction(unsigned id) const {
    const auto it = m_menuActions.find(id);
    return it == m_menuActions.end() ? nullptr : it->second;
}

void MainWindow::SyncBars() {
    if (!m_barsCreated) {
        bool shown = m_frame->IsStatusBarVisible() || m_frame->IsHandbookBarVisible() || m_frame->menu() != nullptr;
        for (const auto& layout : ToolbarSpecs()) shown = shown || m_frame->IsToolbarVisible(layout.resourceId);
        // Nothing to show: neither bars nor a menu bar are made yet.
        if (!shown) return;
        CreateBars();
    }
    for (auto& [id, bar] : m_toolbars) bar->setVisible(m_frame->IsToolbarVisible(id));
    m_statusBar->setVisible(m_frame->IsStatusBarVisible());
    if (m_frame->IsHandbookBarVisible()) {
        if (auto* bar = dynamic_cast<HandbookBarWidget*>(m_handbookBar->widget()))
            bar->Refresh();
        else {
            auto* barWidget = new HandbookBarWidget(*m_frame, m_handbookBar);  // refreshes itself
            barWidget->afterChoice = [this] { UpdateCommandStates(); };
            m_handbookBar->setWidget(barWidget);
        }
    }
    m_handbookBar->setVisible(m_frame->IsHandbookBarVisible());
    if (m_builtMenuGeneration != m_frame->menuGeneration()) {
        RebuildMenu();
        RetranslateToolTips();
        ShowPrompt(0);
    }
}

void MainWindow::RebuildMenu() {
    m_builtMenuGeneration = m_frame->menuGeneration();
    // clear() only removes the actions: the popups it made are deleted here.
    for (QAction* action : menuBar()->actions())
        if (QMenu* popup = action->menu()) popup->deleteLater();
    menuBar()->clear();
    m_menuActions.clear();
    const platform::Menu* menu = m_frame->menu();
    menuBar()->setVisible(menu != nullptr);
    if (!menu) return;
    for (const auto& popup : menu->popups) {
        QMenu* m = menuBar()->addMenu(MenuText(popup.caption));
        FillMenu(m, popup.items);
    }
}

void MainWindow::FillMenu(QMenu* menu, const std::vector<platform::MenuItem>& items) {
    connect(menu, &QMenu::aboutToShow, this, [this] { UpdateCommandStates(); });
    connect(menu, &QMenu::aboutToHide, this, [this] { ShowPrompt(0); });
    for (const auto& item : items) {
        switch (item.kind) {
        case platform::MenuItem::Separator:
            menu->addSeparator();
            break;
        case platform::MenuItem::Popup:
            FillMenu(menu->addMenu(MenuText(item.caption)), item.items);
            break;
        case platform::MenuItem::Command: {
            const unsigned id = item.id;
            QAction* action = menu->addAction(MenuText(item.caption));
            connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
            connect(action, &QAction::hovered, this, [this, id] { ShowPrompt(id); });
            m_menuActions[id] = action;
            break;
        }
        }
    }
}

void MainWindow::RetranslateToolTips() {
    for (auto& [id, action] : m_toolActions) action->setToolTip(Q(m_frame->ToolTipText(id)));
}

void MainWindow::ShowPrompt(unsigned id) {
    if (!m_statusBar) return;
    m_statusBar->SetMessage(Q(m_frame->MessageString(id ? id : kIdleMessageId, nullptr)));
}

void MainWindow::RunCommand(unsigned id) {
    m_router.Execute(id);
    UpdateCommandStates();
    if (m_viewWidget) m_viewWidget->update();
}

void MainWindow::UpdateCommandStates() {
    if (m_updating) return;
    m_updating = true;
    // The state handlers read the view's handbook category and page, which the paint takes from
    // the frame: take them now, so that no state waits for a paint.
    m_view->SyncHandbookFromFrame();
    std::vector<unsigned> ids;
    for (const auto& [id, action] : m_toolActions) ids.push_back(id);
    for (const auto& [id, action] : m_menuActions) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    for (unsigned id : ids) {
        const platform::CmdUI ui = m_router.Update(id);
        auto apply = [&](QAction* a) {
            a->setEnabled(ui.enabled);
            a->setChecked(ui.checked);
        };
        const auto range = m_toolActions.equal_range(id);
        for (auto it = range.first; it != range.second; ++it) apply(it->second);
        if (QAction* a = menuAction(id)) {
            // A menu item shows a check mark only while it is checked, as the system menus do.
            a->setCheckable(ui.checked);
            apply(a);
        }
    }
    m_updating = false;
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_shown) return;
    m_shown = true;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        move((s.width() - 910) / 2, (s.height() - 710) / 2);
    }
    if (m_viewCreated) InitialActivation();
}

void MainWindow::InitialActivation() {
    if (m_activated) return;
    m_activated = true;
    // The framework's first activation, then the view's first update (before any paint).
    m_frame->ActivateFrame(1);
    m_view->OnInitialUpdate();
    UpdateCommandStates();
}

}  // namespace ralvik
