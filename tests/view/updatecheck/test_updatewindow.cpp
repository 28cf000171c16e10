// The update check at start does not hold the window: with a server that never answers, the
// main window is built, shown and used at once, and the check's message comes when the check
// gives up; with a server that publishes a newer version, the notice comes when the answer does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include "app/qt/mainwindow.h"
#include "loopback_http.h"
#include "platform/archive.h"
#include "platform/notifier.h"
#include "view/ralvikview.h"
#include "platform/settings.h"
#include "view/updatecheck.h"
#include "view/qt/viewwidget.h"
#include "view/gui/datafolder.h"

using namespace ralvik;
using loopback::HttpServer;

namespace {

void ConfigureCheck(const testdata::DataFolder& data, std::uint16_t port) {
    SettingsValues v = DefaultSettings();
    v.updateCheck = 1;
    v.startPage = 1;
    ASSERT_TRUE(SaveSettingsFile(data.Path("Ralvik.ini"), v));
    auto& store = platform::GetUserStore();
    ASSERT_TRUE(store.CreateKey(platform::kSettingsKey));
    ASSERT_TRUE(store.WriteValue(platform::kSettingsKey, kUpdateHostValue, "127.0.0.1"));
    ASSERT_TRUE(store.WriteValue(platform::kSettingsKey, kUpdatePortValue, std::to_string(port)));
}

// Runs the event loop until the notifier has a message or limitMs passed; the time it took.
qint64 WaitForMessage(const platform::RecordingNotifier& notifier, const QElapsedTimer& since, qint64 limitMs) {
    while (notifier.messages.empty() && since.elapsed() < limitMs) QTest::qWait(20);
    return since.elapsed();
}

}  // namespace

TEST(UpdateAtStart, WindowAppearsAndWorksWhileTheServerIsSilent) {
    HttpServer server(HttpServer::Mode::Silent);
    testdata::DataFolder data;
    ConfigureCheck(data, server.port());
    platform::RecordingNotifier notifier;

    QElapsedTimer clock;
    clock.start();
    MainWindow w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QApplication::processEvents();
    const qint64 shown = clock.elapsed();
    // The window is there long before the check's 3 s are over, and the check has not ended.
    EXPECT_LT(shown, 1500);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(notifier.messages.empty());

    // It works: "next" on the start page leads to the identification screen at once.
    ASSERT_EQ(w.cview().m_screen, kScreenStart);
    const QPoint next = QPoint(872, 642) - w.view()->pos();
    QTest::mousePress(w.view(), Qt::LeftButton, {}, next);
    QTest::mouseRelease(w.view(), Qt::LeftButton, {}, next);
    QApplication::processEvents();
    EXPECT_EQ(w.cview().m_screen, kScreenIdentify);
    EXPECT_TRUE(notifier.messages.empty());

    // The check gives up at its deadline and says so (direct path).
    const qint64 told = WaitForMessage(notifier, clock, 6000);
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].text, "Не удалось произвести подключение!!!");
    EXPECT_LT(told, kUpdateHttpTimeoutMs + 1500);
    EXPECT_GE(told, kUpdateHttpTimeoutMs - 100);
}

TEST(UpdateAtStart, NoticeComesWhenTheAnswerDoes) {
    platform::ArchiveWriter out;
    out.WriteInt32(98);
    out.WriteString("2 МБ");
    HttpServer server(HttpServer::Mode::File, std::string(out.bytes().begin(), out.bytes().end()));
    testdata::DataFolder data;
    ConfigureCheck(data, server.port());
    platform::RecordingNotifier notifier;

    QElapsedTimer clock;
    clock.start();
    MainWindow w;
    w.show();
    // Nothing is shown from inside the window's construction: the notice waits for the event loop.
    EXPECT_TRUE(notifier.messages.empty());
    WaitForMessage(notifier, clock, 5000);
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].caption, "Обновление");
    EXPECT_NE(notifier.messages[0].text.find("9.8"), std::string::npos);
    EXPECT_EQ(server.requestLines().size(), 1u);
}
