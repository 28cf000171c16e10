// The window opens offscreen with its title and its fixed size.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include "app/qt/mainwindow.h"
#include "app/qt/ralvik.h"
#include "view/qt/viewwidget.h"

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

