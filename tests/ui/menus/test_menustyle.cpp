// A popup of the frame rendered offscreen in the flat style: sizes from the kit, the border,
// the band, the selection box, the shadow from the screen under the menu, and the toolbar
// image of the item's command.
#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "app/qt/mainwindow.h"
#include "ui/toolbars.h"
#include "view/qt/viewwidget.h"
#include "platform/notifier.h"
#include "view/gui/datafolder.h"
#include <QTest>
#include "platform/menu.h"
#include "platform/picture.h"
#include <QApplication>
#include <QScreen>
#include "platform/qt/qtcanvas.h"
#include "test_env.h"
#include "ui/draw.h"
#include "ui/menuxp.h"
#include "ui/qt/menustyle.h"

namespace ralvik {
namespace {

QRgb Px(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }
QRgb Q(platform::COLORREF c) { return qRgb(platform::GetRValue(c), platform::GetGValue(c), platform::GetBValue(c)) & 0xFFFFFF; }

class MenuStyleTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::InstallQtPictureDecoder();
        platform::SetProgramFolder(ralvik_test::DataDir());
        InstallMenuHook();
        window = std::make_unique<QMainWindow>();
        menu = window->menuBar()->addMenu("Элементы");
        newCalc = menu->addAction("Новый расчет");
        newCalc->setProperty(kMenuCommandProperty, 139u);
        menu->addSeparator();
        checked = menu->addAction("Стандарт\tCtrl+S");
        checked->setCheckable(true);
        checked->setChecked(true);
        disabled = menu->addAction("Недоступно");
        disabled->setEnabled(false);
        menu->addMenu("Метки")->addAction("1 Метка");
    }
    void TearDown() override {
        window.reset();
        RemoveMenuHook();
    }

    // The menu as it shows: polished by the hook, laid out, with a grey screen under it.
    QImage Render(QAction* active) {
        menu->popup(QPoint(20, 20));
        menu->setActiveAction(active);
        QImage under(menu->size(), QImage::Format_RGB32);
        under.fill(qRgb(200, 100, 40));
        SetCapturedUnderMenu(menu, under);
        QImage shot = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
        menu->hide();
        return shot;
    }

    std::unique_ptr<QMainWindow> window;
    QMenu* menu = nullptr;
    QAction* newCalc = nullptr;
    QAction* checked = nullptr;
    QAction* disabled = nullptr;
};

TEST_F(MenuStyleTest, PopupIsMeasuredByTheKit) {
    Render(nullptr);
    EXPECT_EQ(MenuHookCount(), 1);
    EXPECT_EQ(menu->style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, menu), 3);
    QImage probeImage(1, 1, QImage::Format_RGB32);
    platform::QtCanvasDC probe(probeImage);
    const MenuMetrics m = MeasureMenuMetrics(probe);
    EXPECT_EQ(menu->actionGeometry(newCalc).height(), m.itemHeight);
    EXPECT_EQ(menu->actionGeometry(menu->actions()[1]).height(), m.separatorHeight);
    // Items start inside the three-line border, one under the other.
    EXPECT_EQ(menu->actionGeometry(newCalc).topLeft(), QPoint(3, 3));
    EXPECT_EQ(menu->actionGeometry(menu->actions()[1]).top(), 3 + m.itemHeight);
    // Widest caption + widest shortcut + 42, the border (2 x 3) and the shadow (4).
    GdiFontSelect font(probe, DEFAULT_GUI_FONT);
    CMenuItemXP widest;
    widest.caption = "Новый расчет";
    CMenuItemXP shortcut;
    shortcut.caption = "x\tCtrl+S";
    const int width = widest.GetCaptionWidth(probe) + shortcut.GetShortcutWidth(probe) + 42;
    EXPECT_EQ(menu->actionGeometry(newCalc).width(), width);
    EXPECT_EQ(menu->width(), width + 6 + 4);
}

TEST_F(MenuStyleTest, RenderedPopupShowsBorderBandSelectionAndShadow) {
    const QImage shot = Render(newCalc);
    ASSERT_FALSE(shot.isNull());
    shot.save(QString::fromStdString(ralvik_test::DataDir()) + "/../tests/menuxp_popup.png");
    const int W = shot.width(), H = shot.height();
    // Border: dark outside, two light lines inside.
    EXPECT_EQ(Px(shot, 0, 10), Q(GetMenuSysColour(COLOR_3DDKSHADOW)));
    EXPECT_EQ(Px(shot, W - 5, 10), Q(GetMenuSysColour(COLOR_3DDKSHADOW)));
    EXPECT_EQ(Px(shot, 10, H - 5), Q(GetMenuSysColour(COLOR_3DDKSHADOW)));
    const QRgb light = Q(ShadeColour(GetMenuSysColour(COLOR_3DFACE), 75, 0));
    EXPECT_EQ(Px(shot, 1, 10), light);
    EXPECT_EQ(Px(shot, 2, 10), light);
    // Shadow: the screen under it darkened, 78 % next to the menu, 93 % at the outer edge.
    EXPECT_EQ(Px(shot, W - 4, 30), qRgb(200 * 78 / 100, 100 * 78 / 100, 40 * 78 / 100) & 0xFFFFFF);
    EXPECT_EQ(Px(shot, W - 1, 30), qRgb(200 * 93 / 100, 100 * 93 / 100, 40 * 93 / 100) & 0xFFFFFF);
    EXPECT_EQ(Px(shot, W - 1, 1), qRgb(200, 100, 40) & 0xFFFFFF);
    // The selected first item: a green box with a highlight outline.
    const QRect first = menu->actionGeometry(newCalc);
    EXPECT_EQ(Px(shot, first.x(), first.y() + 5), Q(GetMenuSysColour(COLOR_HIGHLIGHT)));
    EXPECT_EQ(Px(shot, first.x() + 60, first.y() + 1), qRgb(199, 232, 199) & 0xFFFFFF);
    // Other items: band, then white; the checked item's box in its check colour.
    const QRect check = menu->actionGeometry(checked);
    EXPECT_EQ(Px(shot, 3 + 21, check.y() + 1), qRgb(172, 199, 237) & 0xFFFFFF);
    EXPECT_EQ(Px(shot, 3 + 22, check.y() + 1), qRgb(255, 255, 255) & 0xFFFFFF);
    EXPECT_EQ(Px(shot, 3 + 1, check.y() + 1), qRgb(0, 0, 128) & 0xFFFFFF);
    EXPECT_EQ(Px(shot, 3 + 3, check.y() + 3), qRgb(248, 194, 131) & 0xFFFFFF);
    // The separator line.
    const QRect sep = menu->actionGeometry(menu->actions()[1]);
    const int sepY = sep.y() + sep.height() / 2;
    EXPECT_EQ(Px(shot, 3 + 40, sepY), qRgb(65, 108, 186) & 0xFFFFFF);
    EXPECT_EQ(Px(shot, 3 + 10, sepY), qRgb(172, 199, 237) & 0xFFFFFF);
    // The selected item's image of toolbar 128, lifted to (L + 2, T + 2): some of its pixels are
    // neither the box nor its silhouette.
    const auto strip = platform::LoadResourceBitmap(128);
    ASSERT_TRUE(strip);
    int matches = 0, opaque = 0;
    for (int y = 0; y < kToolbarImageHeight; ++y)
        for (int x = 0; x < kToolbarImageWidth; ++x) {
            const auto c = strip->ColourAt(x, y);
            if ((c & 0xFFFFFF) == kToolbarMaskRgb) continue;
            ++opaque;
            matches += Px(shot, first.x() + 2 + x, first.y() + 2 + y) == Q(c);
        }
    EXPECT_GT(opaque, 20);
    EXPECT_EQ(matches, opaque);
}

TEST_F(MenuStyleTest, DisabledItemIsSelectedInRedAndTheHookComesOff) {
    const QImage shot = Render(disabled);
    const QRect r = menu->actionGeometry(disabled);
    EXPECT_EQ(Px(shot, r.x() + 60, r.y() + 1), qRgb(255, 185, 185) & 0xFFFFFF);
    // A second install only counts; the last removal gives the menus their own style back.
    InstallMenuHook();
    RemoveMenuHook();
    EXPECT_EQ(menu->style(), static_cast<const QStyle*>(menu->style()));
    EXPECT_NE(dynamic_cast<MenuStyleXP*>(menu->style()), nullptr);
    RemoveMenuHook();
    EXPECT_EQ(dynamic_cast<MenuStyleXP*>(menu->style()), nullptr);
    EXPECT_EQ(MenuHookCount(), 0);
    RemoveMenuHook();  // with a count of 0: nothing
    EXPECT_EQ(MenuHookCount(), 0);
    InstallMenuHook();  // for TearDown
}

// The frame's own popups: styled by the hook, and an item finds its command (and so its
// toolbar image) through the frame's actions.
TEST(MenuStyleFrame, FramePopupItemShowsItsToolbarImage) {
    testdata::DataFolder data;
    platform::RecordingNotifier notifier;
    InstallMenuHook();
    {
        MainWindow w;
        w.show();
        QApplication::processEvents();
        QTest::mouseClick(w.view(), Qt::LeftButton, {}, QPoint(872, 642) - w.view()->pos());
        QApplication::processEvents();
        QAction* newCalc = w.menuAction(139);
        ASSERT_NE(newCalc, nullptr);
        QMenu* menu = nullptr;
        for (QObject* o : newCalc->associatedObjects())
            if ((menu = qobject_cast<QMenu*>(o))) break;
        ASSERT_NE(menu, nullptr);
        menu->popup(QPoint(30, 30));
        menu->setActiveAction(newCalc);
        ASSERT_NE(dynamic_cast<MenuStyleXP*>(menu->style()), nullptr);
        const QImage shot = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect r = menu->actionGeometry(newCalc);
        const auto strip = platform::LoadResourceBitmap(128);
        ASSERT_TRUE(strip);
        int matches = 0, opaque = 0;
        for (int y = 0; y < kToolbarImageHeight; ++y)
            for (int x = 0; x < kToolbarImageWidth; ++x) {
                const auto c = strip->ColourAt(x, y);
                if ((c & 0xFFFFFF) == kToolbarMaskRgb) continue;
                ++opaque;
                matches += Px(shot, r.x() + 2 + x, r.y() + 2 + y) == Q(c);
            }
        EXPECT_GT(opaque, 20);
        EXPECT_EQ(matches, opaque);
        menu->hide();
    }
    RemoveMenuHook();
}

TEST_F(MenuStyleTest, PopupsOfAWindowSwitchedOffKeepTheirStyle) {
    QMainWindow other;
    EnableXPMenus(&other, false);
    QMenu* plain = other.menuBar()->addMenu("Справка");
    plain->addAction("О программе");
    plain->ensurePolished();
    EXPECT_EQ(dynamic_cast<MenuStyleXP*>(plain->style()), nullptr);
    EXPECT_FALSE(IsXPMenusEnabled(&other));
    EXPECT_TRUE(IsXPMenusEnabled(window.get()));
}

}  // namespace
}  // namespace ralvik

namespace ralvik {
platform::Menu BuildMenu128();
namespace {

void Fill(QMenu* menu, const std::vector<platform::MenuItem>& items) {
    for (const auto& item : items) {
        if (item.kind == platform::MenuItem::Separator) menu->addSeparator();
        else if (item.kind == platform::MenuItem::Popup) Fill(menu->addMenu(QString::fromStdString(item.caption)), item.items);
        else menu->addAction(QString::fromStdString(item.caption))->setProperty(kMenuCommandProperty, item.id);
    }
}

// With MENUXP_SHOT_DIR set (and a real display): the program's own popups open one after the
// other over a window, each grabbed from the screen with its shadow, for a person to look at.
TEST(MenuStyleShots, ProgramPopupsOnScreen) {
    const QByteArray dir = qgetenv("MENUXP_SHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "no MENUXP_SHOT_DIR";
    platform::InstallQtPictureDecoder();
    platform::SetProgramFolder(ralvik_test::DataDir());
    InstallMenuHook();
    QMainWindow window;
    window.setStyleSheet("QMainWindow { background: #0000c0; }");
    window.setFixedSize(700, 600);
    window.move(0, 0);
    const platform::Menu model = BuildMenu128();
    for (const auto& popup : model.popups) Fill(window.menuBar()->addMenu(QString::fromStdString(popup.caption)), popup.items);
    window.show();
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    for (QAction* top : window.menuBar()->actions()) {
        QMenu* menu = top->menu();
        const QString name = top->text();
        if (name != "Элементы" && name != "Сервис" && name != "Справочные данные") continue;
        window.menuBar()->setActiveAction(top);
        for (int i = 0; i < 30; ++i) QApplication::processEvents();
        // The second item selected, and its submenu open when it has one.
        QAction* sub = nullptr;
        for (QAction* a : menu->actions()) if (a->menu()) { sub = a; break; }
        if (sub) { menu->setActiveAction(sub); sub->menu()->popup(menu->mapToGlobal(menu->actionGeometry(sub).topRight())); }
        for (int i = 0; i < 30; ++i) QApplication::processEvents();
        QScreen* screen = window.screen();
        screen->grabWindow(0, 0, 0, 700, 600).save(QString::fromUtf8(dir) + "/" + name + ".png");
        if (sub) sub->menu()->hide();
        menu->hide();
        for (int i = 0; i < 10; ++i) QApplication::processEvents();
    }
    RemoveMenuHook();
}

}  // namespace
}  // namespace ralvik
