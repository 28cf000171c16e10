// The main frame: bars and menu by activation, kind toolbars by command state, the whole window
// from the start page to the identification screen, the about box and its links.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QListView>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QDockWidget>
#include <filesystem>

#include "app/qt/aboutdlg.h"
#include "app/qt/handbookbar.h"
#include "app/links.h"
#include "app/mainfrm.h"
#include "app/qt/mainwindow.h"
#include "i18n/langfile.h"
#include "ui/toolbars.h"
#include "datafolder.h"
#include "platform/host.h"
#include "platform/notifier.h"
#include "platform/recording_dc.h"
#include "ui/qt/statusbarxp.h"
#include "view/ralvikview.h"
#include "view/viewsettings.h"
#include "view/viewpictures.h"
#include "view/qt/viewwidget.h"

using namespace ralvik;

namespace {

// Screens for a look by eye go to screens/ in the folder the tests start in (the data folders
// of the tests are temporary).
const QString kShotDir = QDir::currentPath() + "/screens";
void SaveShot(QWidget& w, const char* name) {
    QDir().mkpath(kShotDir);
    w.grab().save(QString("%1/%2.png").arg(kShotDir, name));
}

std::vector<unsigned> VisibleToolbars(const CMainFrame& f) {
    std::vector<unsigned> shown;
    for (const auto& layout : ToolbarSpecs())
        if (f.IsToolbarVisible(layout.resourceId)) shown.push_back(layout.resourceId);
    return shown;
}

struct RecordingHost : platform::Host {
    RecordingHost() { platform::SetHost(this); }
    ~RecordingHost() override { platform::SetHost(nullptr); }
    void OpenUrl(const std::string& url) override { urls.push_back(url); }
    std::vector<std::string> urls;
};

}  // namespace

TEST(MainFrame, BarsAndMenuAppearOnlyAtTheSecondActivation) {
    testdata::DataFolder data;
    CMainFrame f;
    f.OnCreate(data.dir());
    EXPECT_TRUE(VisibleToolbars(f).empty());
    f.ActivateFrame(1);
    EXPECT_TRUE(VisibleToolbars(f).empty());
    EXPECT_FALSE(f.IsStatusBarVisible());
    EXPECT_EQ(f.menu(), nullptr);
    f.ActivateFrame(-1);
    EXPECT_EQ(VisibleToolbars(f), (std::vector<unsigned>{128, 315}));
    EXPECT_TRUE(f.IsStatusBarVisible());
    ASSERT_NE(f.menu(), nullptr);
    ASSERT_EQ(f.menu()->popups.size(), 7u);
    // Translated from Russian.lng; the item captions are the file's.
    EXPECT_FALSE(f.menu()->popups[1].caption.empty());
    EXPECT_NE(f.menu()->Find(142), nullptr);
}

// Read when the start page is left, the databases give the handbook bar the very state it has
// when they are read with the frame, whatever the start page's paints chose for grouping.
TEST(MainFrame, DatabasesReadOnLeavingTheStartPageGiveTheSameBar) {
    testdata::DataFolder data;
    for (int grouping : {0, 1}) {
        CMainFrame whole, later;
        whole.OnCreate(data.dir());
        later.OnCreate(data.dir(), CMainFrame::Databases::WhenNeeded);
        EXPECT_FALSE(later.databasesLoaded());
        EXPECT_EQ(later.records().GetTranzCount(), 0);
        for (CMainFrame* f : {&whole, &later}) {
            f->ActivateFrame(1);
            // What every paint of the start page does.
            f->SetGroupingOption(grouping);
            f->SelectDefaultCategory(grouping);
            f->ActivateFrame(-1);
        }
        ASSERT_TRUE(later.databasesLoaded()) << grouping;
        const HandbookBar& a = whole.handbookBar();
        const HandbookBar& b = later.handbookBar();
        EXPECT_GT(later.records().GetTranzCount(), 0);
        EXPECT_EQ(later.records().GetIndexCount(), whole.records().GetIndexCount());
        EXPECT_EQ(b.category(), a.category()) << grouping;
        EXPECT_EQ(b.page(), a.page());
        EXPECT_EQ(b.selectedIndex(), a.selectedIndex());
        EXPECT_EQ(b.categoryCount(), a.categoryCount());
        EXPECT_EQ(b.subgroupText(), a.subgroupText());
        EXPECT_EQ(b.originText(), a.originText());
        EXPECT_EQ(b.functionRowsPerPage(), a.functionRowsPerPage());
        const auto items = [](const BarList& l) { return std::vector<std::string>(l.Items().begin(), l.Items().end()); };
        EXPECT_EQ(items(b.categories()), items(a.categories()));
        EXPECT_EQ(items(b.subgroups()), items(a.subgroups()));
        EXPECT_EQ(items(b.elements()), items(a.elements()));
        EXPECT_EQ(b.elements().Selected(), a.elements().Selected());
    }
}

// The handbook bar's first show reads them too; OnCreate not yet run reads nothing.
TEST(MainFrame, HandbookBarReadsTheDatabasesLeftForLater) {
    testdata::DataFolder data;
    CMainFrame f;
    f.LoadDatabases();
    EXPECT_FALSE(f.databasesLoaded());
    f.OnCreate(data.dir(), CMainFrame::Databases::WhenNeeded);
    f.ShowHandbookBar(true);
    EXPECT_TRUE(f.databasesLoaded());
    EXPECT_GT(f.handbookBar().categoryCount(), 0);
}

TEST(MainFrame, MenuHoldsEveryCommandOnce) {
    const platform::Menu menu = BuildMenu128();
    std::vector<unsigned> ids;
    std::function<void(const std::vector<platform::MenuItem>&)> walk = [&](const auto& items) {
        for (const auto& i : items) {
            if (i.kind == platform::MenuItem::Command) ids.push_back(i.id);
            if (i.kind == platform::MenuItem::Popup) walk(i.items);
        }
    };
    walk(menu.popups);
    EXPECT_EQ(ids.size(), 79u);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());
    EXPECT_EQ(menu.popups[1].caption, "Элементы");
    EXPECT_EQ(menu.Find(33041)->caption, "Радиолюбитель");
}

TEST(MainFrame, KindToolbarsFollowTheCurrentKind) {
    testdata::DataFolder data;
    CMainFrame f;
    f.OnCreate(data.dir());
    f.ActivateFrame(1);
    f.ActivateFrame(-1);
    const struct {
        int mode;
        unsigned toolbar;
    } cases[] = {{0, 128}, {1, 275}, {2, 211}, {3, 213}, {4, 215}, {5, 217}, {6, 242}, {7, 255}, {9, 314}};
    for (const auto& c : cases) {
        f.OnUpdateKindCommand(c.mode);
        EXPECT_EQ(VisibleToolbars(f), (std::vector<unsigned>{c.toolbar, 315})) << c.mode;
    }
    // 219 hides the kind toolbar; the next state pass shows it again.
    f.OnToggleKindToolbar();
    EXPECT_EQ(VisibleToolbars(f), (std::vector<unsigned>{315}));
    f.OnUpdateKindCommand(9);
    EXPECT_TRUE(f.IsToolbarVisible(314));
    EXPECT_FALSE(f.IsToolbarVisible(312));
}

TEST(MainWindow, FromTheStartPageToTheKindScreens) {
    testdata::DataFolder data;
    platform::RecordingNotifier notifier;
    MainWindow w;
    w.setWindowTitle("Ralvik 9.6");
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.cview().m_screen, kScreenStart);
    EXPECT_FALSE(w.menuBar()->isVisible());
    EXPECT_FALSE(w.toolbar(128)->isVisible());
    EXPECT_FALSE(w.statusBarXP()->isVisible());
    SaveShot(w, "start_page");

    QTest::mousePress(w.view(), Qt::LeftButton, {}, QPoint(872, 642) - w.view()->pos() + QPoint(0, 0));
    QTest::mouseRelease(w.view(), Qt::LeftButton, {}, QPoint(872, 642) - w.view()->pos() + QPoint(0, 0));
    QApplication::processEvents();
    // The start page sits at the window's top left before any bar exists.
    ASSERT_EQ(w.cview().m_screen, kScreenIdentify);
    EXPECT_TRUE(w.menuBar()->isVisible());
    EXPECT_EQ(w.menuBar()->actions().size(), 7);
    EXPECT_TRUE(w.toolbar(128)->isVisible());
    EXPECT_TRUE(w.toolbar(315)->isVisible());
    EXPECT_TRUE(w.statusBarXP()->isVisible());
    EXPECT_FALSE(w.toolbar(312)->isVisible());
    EXPECT_FALSE(w.handbookBar()->isVisible());
    EXPECT_EQ(w.statusBarXP()->paneCount(), 4);
    SaveShot(w, "resistor_screen");

    // "Транзисторы" from the menu "Элементы".
    ASSERT_NE(w.menuAction(181), nullptr);
    w.menuAction(181)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(w.cview().m_kind, kKindTransistor);
    EXPECT_TRUE(w.toolbar(211)->isVisible());
    EXPECT_FALSE(w.toolbar(128)->isVisible());
    EXPECT_TRUE(w.menuAction(181)->isChecked());
    SaveShot(w, "transistor_screen");

    w.RunCommand(254);
    EXPECT_TRUE(w.toolbar(255)->isVisible());
    EXPECT_FALSE(w.toolbar(211)->isVisible());
    EXPECT_EQ(w.handbookBar()->widget(), nullptr) << "the handbook bar's controls wait for its first show";
    w.RunCommand(204);
    EXPECT_TRUE(w.toolbar(314)->isVisible());
    EXPECT_TRUE(w.handbookBar()->isVisible());
    EXPECT_NE(dynamic_cast<HandbookBarWidget*>(w.handbookBar()->widget()), nullptr);
    EXPECT_TRUE(w.toolbar(315)->isVisible());
    w.RunCommand(204);
    EXPECT_TRUE(w.toolbar(255)->isVisible());
    EXPECT_FALSE(w.handbookBar()->isVisible());
    w.RunCommand(142);
    EXPECT_TRUE(w.toolbar(128)->isVisible());
    EXPECT_TRUE(notifier.messages.empty());
}

// The buttons of the handbook toolbar (314) by command id, in the order of its layout.
std::map<unsigned, QAction*> HandbookButtons(MainWindow& w) {
    std::vector<unsigned> ids;
    for (const auto& layout : ToolbarSpecs())
        if (layout.resourceId == 314)
            for (unsigned id : layout.buttons)
                if (id != kToolbarSeparator) ids.push_back(id);
    std::map<unsigned, QAction*> buttons;
    std::size_t next = 0;
    for (QAction* a : w.toolbar(314)->actions())
        if (!a->isSeparator() && next < ids.size()) buttons[ids[next++]] = a;
    return buttons;
}

// The row of the list that shows text, or -1.
int RowOf(QListView* list, const std::string& text) {
    QAbstractItemModel* model = list->model();
    for (int i = 0; i < model->rowCount(); ++i)
        if (model->index(i, 0).data().toString().toStdString() == text) return i;
    return -1;
}

// Picks a row of the list, as a click on it would.
void PickRow(QListView* list, int row) { list->setCurrentIndex(list->model()->index(row, 0)); }

// Picks the row of the list that shows text.
void PickText(QListView* list, const std::string& text) {
    const int row = RowOf(list, text);
    ASSERT_GE(row, 0) << "no row " << text;
    PickRow(list, row);
}

// A choice in the handbook bar brings the toolbar's states at once, with no paint and no menu
// opened in between: microcircuits after the transistor table enable their pages, and the
// table button, not the package button, shows pressed.
TEST(MainWindow, HandbookToolbarFollowsEveryChoiceInTheBar) {
    testdata::DataFolder data;
    platform::RecordingNotifier notifier;
    MainWindow w;
    w.show();
    QApplication::processEvents();
    QTest::mouseClick(w.view(), Qt::LeftButton, {}, QPoint(872, 642) - w.view()->pos());
    QApplication::processEvents();
    ASSERT_EQ(w.cview().m_screen, kScreenIdentify);
    w.RunCommand(204);
    auto* bar = dynamic_cast<HandbookBarWidget*>(w.handbookBar()->widget());
    ASSERT_NE(bar, nullptr);
    auto buttons = HandbookButtons(w);
    ASSERT_EQ(buttons.size(), 7u);
    const auto& names = w.frame().handbookNames();

    PickText(bar->categoryList(), names.CategoryName(10));
    ASSERT_EQ(w.frame().GetHandbookCategory(), 10);
    EXPECT_FALSE(buttons[260]->isEnabled()) << "no table page for packages";
    EXPECT_TRUE(buttons[261]->isChecked());

    PickText(bar->categoryList(), names.CategoryName(2));
    ASSERT_EQ(w.frame().GetHandbookCategory(), 2);
    EXPECT_TRUE(buttons[260]->isEnabled());
    w.RunCommand(260);
    EXPECT_TRUE(buttons[260]->isChecked());
    EXPECT_FALSE(buttons[33015]->isEnabled());

    PickText(bar->categoryList(), names.CategoryName(14));
    ASSERT_EQ(w.frame().GetHandbookCategory(), 14);
    for (unsigned id : {260u, 261u, 32994u, 33015u, 33028u, 33031u})
        EXPECT_TRUE(buttons[id]->isEnabled()) << id;
    EXPECT_TRUE(buttons[260]->isChecked());
    EXPECT_FALSE(buttons[261]->isChecked());

    // An element with a delay diagram (group MS_KSC) enables "Время задержки" at once.
    EXPECT_FALSE(buttons[33018]->isEnabled());
    const int ksc = RowOf(bar->elementList(), "TDA4565");
    ASSERT_GE(ksc, 0);
    PickRow(bar->elementList(), ksc);
    EXPECT_TRUE(buttons[33018]->isEnabled());
    PickRow(bar->elementList(), ksc == 0 ? 1 : 0);
    EXPECT_FALSE(buttons[33018]->isEnabled());

    buttons[33015]->trigger();
    EXPECT_EQ(w.cview().m_handbookPage, kPageSupply);
    EXPECT_TRUE(buttons[33015]->isChecked());
    EXPECT_FALSE(buttons[260]->isChecked());

    // Back to transistors: the supply page is left for the table.
    PickText(bar->categoryList(), names.CategoryName(2));
    EXPECT_FALSE(buttons[33015]->isEnabled());
    EXPECT_TRUE(buttons[260]->isChecked());
    EXPECT_FALSE(buttons[33015]->isChecked());
    EXPECT_TRUE(notifier.messages.empty());
}

TEST(MainWindow, AStartPageSwitchedOffIsLeftBeforeTheFirstPaint) {
    testdata::DataFolder data;
    {
        CRalvikView v;
        v.PreCreateWindow();
        platform::RecordingDC dc;
        v.OnCreate(dc);
        v.Settings().m_startPageSwitch = 0;
        v.Settings().SaveSettings();
    }
    MainWindow w;
    EXPECT_EQ(w.cview().m_screen, kScreenStart);
    w.show();
    EXPECT_EQ(w.cview().m_screen, kScreenIdentify) << "left at the show, before a paint";
    QApplication::processEvents();
    EXPECT_TRUE(w.toolbar(128)->isVisible());
    w.view()->RenderCanvas();
    EXPECT_EQ(w.view()->canvas().pixelColor(450, 600), QColor(255, 255, 255));
}

TEST(AboutBox, TextsHeaderRuleAndLinks) {
    testdata::DataFolder data;
    RecordingHost host;
    CAboutDlg dlg;
    const std::string path = LanguageFilePath();
    EXPECT_EQ(dlg.ControlText(1041).toStdString(), ReadLangString(path, "DLG_ABOUTPROGRAM", "STATIC1") + " 9.6");
    EXPECT_EQ(dlg.ControlText(1042).toStdString(), ReadLangString(path, "DLG_ABOUTPROGRAM", "STATIC2"));
    EXPECT_EQ(dlg.Button(1015)->toolTip(), "E-MAIL");
    EXPECT_EQ(dlg.size(), QSize(439, 477));
    const QImage header = dlg.HeaderImage();
    EXPECT_EQ(header.pixelColor(5, 60), QColor(255, 69, 5));
    const int w = dlg.width(), h = w / 2, q = h / 2, e = q / 2;
    EXPECT_EQ(header.pixelColor(h + 3, 60), QColor(20, 160, 0));
    EXPECT_EQ(header.pixelColor(h + q + 3, 60), QColor(240, 197, 19));
    EXPECT_EQ(header.pixelColor(h + q + e + 23, 60), QColor(42, 106, 255));
    EXPECT_EQ(header.pixelColor(w - 2, 60), QColor(42, 106, 255));
    EXPECT_EQ(header.pixelColor(300, 30), QColor(255, 255, 255));
    dlg.show();
    QApplication::processEvents();
    SaveShot(dlg, "about_box");

    // No address set: the links open nothing.
    dlg.OnEmail();
    dlg.OnWebSite();
    EXPECT_TRUE(host.urls.empty());
    platform::GetUserStore().CreateKey(platform::kSettingsKey);
    platform::GetUserStore().WriteValue(platform::kSettingsKey, kMakerMailSetting, "autor@example.org");
    platform::GetUserStore().WriteValue(platform::kSettingsKey, kMakerSiteSetting, "javascript:alert(1)");
    platform::GetUserStore().WriteValue(platform::kSettingsKey, kMakerForumSetting, "https://example.org/forum");
    dlg.OnEmail();
    dlg.OnWebSite();
    dlg.OnForum();
    ASSERT_EQ(host.urls.size(), 2u);
    EXPECT_EQ(host.urls[0].rfind("mailto:autor@example.org?subject=", 0), 0u);
    EXPECT_NE(host.urls[0].find("9.6"), std::string::npos) << "the about box's subject carries the version";
    EXPECT_EQ(host.urls[1], "https://example.org/forum");

    CInfoReklama advert;
    advert.OnMailAdvertising();
    ASSERT_EQ(host.urls.size(), 3u);
    EXPECT_EQ(host.urls[2].find("9.6"), std::string::npos) << "the advertising subject has no version";
    advert.show();
    QApplication::processEvents();
    SaveShot(advert, "advert_info");
    CRekRadioliga magazine;
    magazine.show();
    QApplication::processEvents();
    SaveShot(magazine, "advert_magazine");
    EXPECT_EQ(magazine.SiteButton()->toolTip(), "Сайт журнала");
}

TEST(AboutBox, OneLineStaticsOfTheThreeDialogsShowTheirWholeText) {
    // A static one text line high (8 dialog units) must hold its text in the dialog's font;
    // the taller statics of the magazine advert wrap.
    testdata::DataFolder data;
    CAboutDlg about;
    CInfoReklama advertisers;
    CRekRadioliga magazine;
    for (QDialog* dlg : std::initializer_list<QDialog*>{&about, &advertisers, &magazine}) {
        int checked = 0;
        for (QLabel* label : dlg->findChildren<QLabel*>()) {
            if (label->text().isEmpty() || label->wordWrap() || !label->pixmap().isNull()) continue;
            ++checked;
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                << dlg->metaObject()->className() << ": " << label->text().toStdString();
        }
        EXPECT_GT(checked, 0) << dlg->metaObject()->className();
    }
}

TEST(Links, OnlyPlainAddressesBecomeLinks) {
    EXPECT_EQ(MailUrl("a@b.org", "x y"), "mailto:a@b.org?subject=x%20y");
    EXPECT_EQ(MailUrl("a@b.org"), "mailto:a@b.org");
    for (const char* bad : {"", "a", "a@b", "a@b.org?cc=x@y.z", "a b@c.org", "@b.org"}) EXPECT_EQ(MailUrl(bad), "") << bad;
    EXPECT_EQ(WebUrl("http://example.org/"), "http://example.org/");
    for (const char* bad : {"", "file:///etc/passwd", "ftp://x.org", "http://a b", "https://"}) EXPECT_EQ(WebUrl(bad), "") << bad;
}

// The program's start: the window shows with only the view's first-paint needs, the view is
// created after the show, and the rest follows the first paint or the first input.
TEST(MainWindow, StartedFirstPaintFirstCompletesAfterThePaintOrAtTheFirstInput) {
    for (const bool byInput : {false, true}) {
        testdata::DataFolder data;
        platform::RecordingNotifier notifier;
        MainWindow w(MainWindow::Creation::FirstPaintFirst);
        EXPECT_EQ(w.toolbar(128), nullptr);
        w.show();
        w.CreateView();
        EXPECT_EQ(w.cview().m_screen, kScreenStart);
        EXPECT_FALSE(w.IsCreationComplete()) << "the start page needs no bars";
        EXPECT_EQ(w.toolbar(128), nullptr);
        if (byInput) {
            // A press on the next button completes the window before the view sees it.
            QTest::mousePress(w.view(), Qt::LeftButton, {}, QPoint(872, 642));
            EXPECT_TRUE(w.IsCreationComplete());
            QTest::mouseRelease(w.view(), Qt::LeftButton, {}, QPoint(872, 642));
            QApplication::processEvents();
            EXPECT_EQ(w.cview().m_screen, kScreenIdentify);
            EXPECT_TRUE(w.toolbar(128)->isVisible());
            EXPECT_TRUE(w.statusBarXP()->isVisible());
        } else {
            // The first paint, then the rest from the event loop.
            for (int i = 0; i < 100 && !w.IsCreationComplete(); ++i) QTest::qWait(10);
            EXPECT_TRUE(w.IsCreationComplete());
            ASSERT_NE(w.toolbar(128), nullptr);
            EXPECT_FALSE(w.toolbar(128)->isVisible());
            EXPECT_NE(w.findChild<QAction*>("printShortcut"), nullptr);
            EXPECT_EQ(w.cview().m_screen, kScreenStart);
        }
        w.CompleteCreation();  // runs once
        EXPECT_TRUE(notifier.messages.empty());
    }
}

// Started on the start page the window makes no bars, nor a menu bar, and reads no pictures of
// the later screens until the page is left; then they come out as in a window made whole.
TEST(MainWindow, TheStartPageMakesNoBarsAndReadsNoScreenPicturesUntilItIsLeft) {
    testdata::DataFolder data;
    platform::RecordingNotifier notifier;
    MainWindow w(MainWindow::Creation::FirstPaintFirst);
    w.show();
    w.CreateView();
    for (int i = 0; i < 100 && !w.IsCreationComplete(); ++i) QTest::qWait(10);
    ASSERT_TRUE(w.IsCreationComplete());
    EXPECT_TRUE(w.findChildren<QToolBar*>().isEmpty());
    EXPECT_EQ(w.findChild<CStatusBarXP*>(), nullptr);
    EXPECT_EQ(w.findChild<QMenuBar*>(), nullptr);
    EXPECT_EQ(w.findChild<QDockWidget*>(), nullptr);
    EXPECT_TRUE(w.cview().Pictures().m_deferredGrafPictures.empty());
    EXPECT_TRUE(w.cview().Pictures().m_deferredBitmaps.empty());

    MainWindow whole;
    whole.show();
    QApplication::processEvents();
    for (MainWindow* m : {&w, &whole}) {
        QTest::mousePress(m->view(), Qt::LeftButton, {}, QPoint(872, 642));
        QTest::mouseRelease(m->view(), Qt::LeftButton, {}, QPoint(872, 642));
        QApplication::processEvents();
        ASSERT_EQ(m->cview().m_screen, kScreenIdentify);
    }
    EXPECT_EQ(w.findChildren<QToolBar*>().size(), whole.findChildren<QToolBar*>().size());
    for (unsigned id : {128u, 315u}) {
        EXPECT_TRUE(w.toolbar(id)->isVisible()) << id;
        EXPECT_EQ(w.toolbar(id)->geometry(), whole.toolbar(id)->geometry()) << id;
    }
    EXPECT_TRUE(w.menuBar()->isVisible());
    EXPECT_EQ(w.menuBar()->actions().size(), whole.menuBar()->actions().size());
    EXPECT_EQ(w.statusBarXP()->geometry(), whole.statusBarXP()->geometry());
    EXPECT_EQ(w.view()->geometry(), whole.view()->geometry());
    const auto names = [](const auto& pictures) {
        std::vector<std::string> keys;
        for (const auto& [key, picture] : pictures) keys.push_back(key);
        return keys;
    };
    EXPECT_FALSE(w.cview().Pictures().m_deferredGrafPictures.empty());
    EXPECT_EQ(names(w.cview().Pictures().m_deferredGrafPictures), names(whole.cview().Pictures().m_deferredGrafPictures));
    EXPECT_EQ(w.cview().Pictures().m_deferredBitmaps.size(), whole.cview().Pictures().m_deferredBitmaps.size());
    EXPECT_EQ(w.cview().m_titleParamsHeight, whole.cview().m_titleParamsHeight);
    EXPECT_EQ(w.cview().m_tableParamsHeight, whole.cview().m_tableParamsHeight);
    EXPECT_TRUE(notifier.messages.empty());
}

TEST(MainWindow, StartedFirstPaintFirstWithoutTheStartPageHasItsBarsBeforeThePaint) {
    testdata::DataFolder data;
    {
        CRalvikView v;
        v.PreCreateWindow();
        platform::RecordingDC dc;
        v.OnCreate(dc);
        v.Settings().m_startPageSwitch = 0;
        v.Settings().SaveSettings();
    }
    MainWindow w(MainWindow::Creation::FirstPaintFirst);
    w.show();
    w.CreateView();
    EXPECT_TRUE(w.IsCreationComplete());
    EXPECT_EQ(w.cview().m_screen, kScreenIdentify) << "left before a paint";
    QApplication::processEvents();
    EXPECT_TRUE(w.toolbar(128)->isVisible());
}
