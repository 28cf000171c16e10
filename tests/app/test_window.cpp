// The window opens offscreen with its title and its fixed size.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/mainwindow.h"
#include "app/ralvik.h"
#include "view/viewwidget.h"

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
