// The window opens offscreen with its title and its fixed size.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QToolBar>

#include "app/qt/mainwindow.h"
#include "app/qt/ralvik.h"
#include "view/qt/viewwidget.h"
#include "platform/files.h"
#include "platform/picture.h"
#include "platform/qt/qtcanvas.h"
#include "test_env.h"
#include "ui/toolbars.h"

using namespace ralvik;

TEST(MainWindow, OpensFixedWithTheTitle) {
    MainWindow w;
    w.show();
    w.setWindowTitle(QString::fromStdString(MainWindowTitle()));
    QApplication::processEvents();
    EXPECT_EQ(w.windowTitle(), QString("Ralvik 9.6"));
    EXPECT_EQ(w.minimumSize(), QSize(910, 710));
    EXPECT_EQ(w.maximumSize(), QSize(910, 710));
    ASSERT_NE(w.view(), nullptr);
    EXPECT_EQ(w.view()->canvas().size(), QSize(910, 710));
}

TEST(MainWindow, CtrlPReachesThePrintCommand) {
    MainWindow w;
    QAction* print = w.findChild<QAction*>("printShortcut");
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->shortcut(), QKeySequence(QKeySequence::Print));
}


// Every toolbar button shows its tile of the strip, with the strip's grey mask colour transparent.
TEST(MainWindow, ToolbarIconsAreTheStripTilesWithTheMaskTransparent) {
    platform::InstallQtPictureDecoder();
    platform::SetProgramFolder(ralvik_test::DataDir());
    MainWindow w;
    int checked = 0;
    for (const auto& entry : ToolbarSpecs()) {
        const auto strip = platform::LoadResourceBitmap(static_cast<int>(entry.resourceId));
        ASSERT_TRUE(strip) << entry.resourceId;
        QToolBar* bar = w.toolbar(entry.resourceId);
        ASSERT_NE(bar, nullptr);
        int tile = 0;
        for (QAction* action : bar->actions()) {
            if (action->isSeparator()) continue;
            const QImage icon = action->icon().pixmap(QSize(kToolbarImageWidth, kToolbarImageHeight)).toImage()
                                    .convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(icon.size(), QSize(kToolbarImageWidth, kToolbarImageHeight));
            for (int y = 0; y < kToolbarImageHeight; ++y)
                for (int x = 0; x < kToolbarImageWidth; ++x) {
                    const std::uint32_t want = strip->At(tile * kToolbarImageWidth + x, y);
                    const QRgb got = icon.pixel(x, y);
                    if ((want & 0xFFFFFF) == kToolbarMaskRgb) {
                        EXPECT_EQ(qAlpha(got), 0) << entry.resourceId << " tile " << tile << " " << x << "," << y;
                    } else {
                        EXPECT_EQ(got, want) << entry.resourceId << " tile " << tile << " " << x << "," << y;
                    }
                }
            ++tile;
            ++checked;
        }
    }
    EXPECT_GT(checked, 40);
    platform::SetProgramFolder("");
}
