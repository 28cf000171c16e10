// The Qt transport against small HTTP servers on 127.0.0.1 that the test runs itself: the update
// file, servers that never answer, drip, send endless headers or bodies, bodies over the cap, an
// error status, a redirect, garbage, the proxy path; and the whole check over them. Nothing
// leaves the loopback interface.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <cstdlib>
#include <fstream>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <filesystem>

#include "loopback_http.h"
#include "platform/archive.h"
#include "platform/notifier.h"
#include "platform/userstore.h"
#include "view/icmpecho.h"
#include "view/qt/updatecheck_qt.h"
#include "view/updatecheck.h"

using namespace ralvik;
namespace fs = std::filesystem;

namespace {

QByteArray UpdateFileBytes(std::int32_t version, const std::string& size) {
    platform::ArchiveWriter out;
    out.WriteInt32(version);
    out.WriteString(size);
    const platform::Bytes& b = out.bytes();
    return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
}

using loopback::HttpServer;
using Mode = HttpServer::Mode;

std::string FileBody(std::int32_t version, const std::string& size) {
    const QByteArray b = UpdateFileBytes(version, size);
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

// The process's peak resident memory (kB) since the last ResetPeakMemory.
long PeakMemoryKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}
bool ResetPeakMemory() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    return static_cast<bool>(clear.flush());
}

class UpdateHttp : public ::testing::Test {
protected:
    void SetUp() override {
        // The system's proxy settings of the machine running the tests must not send the
        // loopback requests anywhere else.
        for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            ::unsetenv(name);
    }
    HttpResult Get(const HttpServer& server) {
        HttpRequest request;
        request.url = "http://127.0.0.1:" + std::to_string(server.port()) + "/InfoUpdate/InfoVer.dan";
        return transport.Get(request);
    }
    QtUpdateTransport transport;
};

}  // namespace

TEST_F(UpdateHttp, FetchesTheUpdateFile) {
    for (Mode mode : {Mode::File, Mode::ChunkedFile}) {
        HttpServer server(mode, FileBody(97, "1,4 МБ"));
        const HttpResult r = Get(server);
        EXPECT_EQ(r.outcome, HttpResult::Outcome::Ok);
        EXPECT_EQ(r.status, 200);
        ASSERT_EQ(server.requestLines().size(), 1u);
        EXPECT_EQ(server.requestLines()[0], "GET /InfoUpdate/InfoVer.dan HTTP/1.1");
        const auto info = ParseUpdateFile(r.body);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->version, 97);
        EXPECT_EQ(info->sizeText, "1,4 МБ");
    }
}

// Hostile and broken servers: the whole check, echo test included, ends within its 3 s from its
// start (a little slack for a loaded machine), with the outcome each deserves.
TEST_F(UpdateHttp, EveryServerIsGivenUpWithinTheDeadline) {
    const fs::path dir = fs::temp_directory_path() / ("ralvik-updbound-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    platform::UserStore store((dir / "registry.ini").string());
    ASSERT_TRUE(store.CreateKey(platform::kSettingsKey));
    store.WriteValue(platform::kSettingsKey, kUpdateHostValue, "127.0.0.1");
    platform::RecordingNotifier notifier;
    struct Case { Mode mode; UpdateOutcome outcome; HttpResult::Outcome http; };
    const Case cases[] = {
        {Mode::Silent, UpdateOutcome::ConnectFailed, HttpResult::Outcome::TimedOut},
        {Mode::Drip, UpdateOutcome::ConnectFailed, HttpResult::Outcome::TimedOut},
        {Mode::EndlessHeaders, UpdateOutcome::ConnectFailed, HttpResult::Outcome::Failed},
        {Mode::EndlessChunked, UpdateOutcome::ConnectFailed, HttpResult::Outcome::TooLarge},
        {Mode::HugeLength, UpdateOutcome::ConnectFailed, HttpResult::Outcome::TooLarge},
        {Mode::Redirect, UpdateOutcome::ConnectFailed, HttpResult::Outcome::Ok},
        {Mode::Garbage200, UpdateOutcome::BadReply, HttpResult::Outcome::Ok},
        {Mode::NotHttp, UpdateOutcome::ConnectFailed, HttpResult::Outcome::Failed},
    };
    for (const auto& c : cases) {
        HttpServer server(c.mode);
        store.WriteValue(platform::kSettingsKey, kUpdatePortValue, std::to_string(server.port()));
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(RunUpdateCheck({0, "", "", ""}, store, transport), c.outcome) << static_cast<int>(c.mode);
        RecordProperty("check_ms_mode_" + std::to_string(static_cast<int>(c.mode)), static_cast<int>(clock.elapsed()));
        EXPECT_LE(clock.elapsed(), kUpdateHttpTimeoutMs + 300) << static_cast<int>(c.mode);
        // The transport alone, with the same bound.
        clock.restart();
        EXPECT_EQ(Get(server).outcome, c.http) << static_cast<int>(c.mode);
        EXPECT_LE(clock.elapsed(), kUpdateHttpTimeoutMs + 300) << static_cast<int>(c.mode);
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

TEST_F(UpdateHttp, StopsAtTheBodyCap) {
    for (auto mode : {Mode::HugeLength, Mode::Streamed200KB, Mode::EndlessChunked}) {
        HttpServer server(mode);
        const HttpResult r = Get(server);
        EXPECT_EQ(r.outcome, HttpResult::Outcome::TooLarge);
        EXPECT_TRUE(r.body.empty());
    }
    // A declared length over the cap is refused before its body is read.
    HttpServer declared(Mode::HugeLength);
    EXPECT_EQ(Get(declared).outcome, HttpResult::Outcome::TooLarge);
    EXPECT_LT(declared.bodyBytesSent(), 16u << 20);
}

// A 100 MB chunked reply is read as it arrives and dropped once it passes 64 KiB: the peak
// memory of the process stays within a few MB of what it was before the request.
TEST_F(UpdateHttp, LargeChunkedReplyKeepsThePeakMemory) {
    HttpServer server(Mode::Chunked100MB);
    QCoreApplication::processEvents();
    ASSERT_TRUE(ResetPeakMemory());
    const long before = PeakMemoryKb();
    ASSERT_GT(before, 0);
    const HttpResult r = Get(server);
    const long after = PeakMemoryKb();
    EXPECT_EQ(r.outcome, HttpResult::Outcome::TooLarge);
    RecordProperty("peak_rise_kb", static_cast<int>(after - before));
    EXPECT_LT(after - before, 4 * 1024) << "peak rose by " << (after - before) << " kB";
    // The server was stopped long before its 100 MB: what it wrote is what the socket buffers held.
    EXPECT_LT(server.bodyBytesSent(), 16u << 20);
}

TEST_F(UpdateHttp, ErrorStatusAndRedirectAreNotFollowed) {
    HttpServer notFound(Mode::NotFound);
    HttpResult r = Get(notFound);
    EXPECT_EQ(r.outcome, HttpResult::Outcome::Ok);
    EXPECT_EQ(r.status, 404);
    HttpServer redirect(Mode::Redirect);
    r = Get(redirect);
    EXPECT_EQ(r.status, 302);
    EXPECT_EQ(redirect.requestLines().size(), 1u);
}

TEST_F(UpdateHttp, RefusedConnectionFails) {
    std::uint16_t closedPort = 0;
    {
        HttpServer probe(Mode::Silent);
        closedPort = probe.port();
    }
    HttpRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(closedPort) + "/InfoUpdate/InfoVer.dan";
    EXPECT_EQ(transport.Get(request).outcome, HttpResult::Outcome::Failed);
}

// Loopback always answers an echo; only a process that may open no ICMP socket at all gets
// "unavailable".
TEST_F(UpdateHttp, EchoToLoopbackAnswersOrIsUnavailable) {
    bool icmpAllowed = false;
    for (int type : {SOCK_DGRAM, SOCK_RAW}) {
        const int fd = ::socket(AF_INET, type, IPPROTO_ICMP);
        if (fd >= 0) {
            icmpAllowed = true;
            ::close(fd);
        }
    }
    EXPECT_EQ(SendIcmpEcho("127.0.0.1", 1000), icmpAllowed ? EchoResult::Answered : EchoResult::Unavailable);
}

// The whole check as view creation runs it, with the server named in the per-user store.
TEST_F(UpdateHttp, CheckShowsTheNoticeDirectAndThroughTheProxy) {
    const fs::path dir = fs::temp_directory_path() / ("ralvik-updhttp-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    platform::UserStore store((dir / "registry.ini").string());
    ASSERT_TRUE(store.CreateKey(platform::kSettingsKey));
    platform::RecordingNotifier notifier;

    HttpServer server(Mode::File, FileBody(98, "900 КБ"));
    store.WriteValue(platform::kSettingsKey, kUpdateHostValue, "127.0.0.1");
    store.WriteValue(platform::kSettingsKey, kUpdatePortValue, std::to_string(server.port()));
    EXPECT_EQ(RunUpdateCheck({0, "", "", ""}, store, transport), UpdateOutcome::NewerShown);
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_NE(notifier.messages[0].text.find("Новая версия      - 9.8\rРазмер обновления составляет - 900 КБ"),
              std::string::npos);

    // Through the proxy: the request goes to the proxy with the full URL of a server (port 9)
    // that is never contacted itself.
    store.WriteValue(platform::kSettingsKey, kUpdatePortValue, "9");
    EXPECT_EQ(RunUpdateCheck({1, "127.0.0.1", std::to_string(server.port()), ""}, store, transport),
              UpdateOutcome::NewerShown);
    ASSERT_EQ(server.requestLines().size(), 2u);
    EXPECT_EQ(server.requestLines()[1], "GET http://127.0.0.1:9/InfoUpdate/InfoVer.dan HTTP/1.1");

    // A proxy that does not answer: nothing is said.
    HttpServer silent(Mode::NotFound);
    notifier.messages.clear();
    EXPECT_EQ(RunUpdateCheck({1, "127.0.0.1", std::to_string(silent.port()), ""}, store, transport),
              UpdateOutcome::ConnectFailed);
    EXPECT_TRUE(notifier.messages.empty());
    std::error_code ec;
    fs::remove_all(dir, ec);
}

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

// The notice as the message box of the Qt notifier shows it: every CR starts a new line.
TEST(UpdateNotice, RendersOneLinePerText) {
    UpdateInfo info;
    info.version = 97;
    info.sizeText = "2,5 МБ";
    const UpdateTexts texts = LoadUpdateTexts("");
    QMessageBox box;
    box.setWindowTitle(QString::fromStdString(texts.caption));
    box.setText(QString::fromStdString(UpdateNoticeText(texts, info)));
    box.setIcon(QMessageBox::Information);
    box.setStandardButtons(QMessageBox::Ok);
    box.show();
    QCoreApplication::processEvents();
    const QImage shot = box.grab().toImage();
    shot.save("upd_notice.png");
    // Six lines (one empty): the label holding the text is six lines tall.
    QLabel* label = nullptr;
    for (QLabel* l : box.findChildren<QLabel*>())
        if (l->text() == box.text()) label = l;
    ASSERT_TRUE(label);
    EXPECT_GE(label->height(), 6 * label->fontMetrics().lineSpacing());
    EXPECT_LT(label->height(), 8 * label->fontMetrics().lineSpacing());
}

// The direct path goes through the proxy the system's configuration names (here http_proxy),
// looked up before the request leaves the user interface's thread.
TEST_F(UpdateHttp, DirectPathUsesTheSystemProxy) {
    HttpServer proxy(Mode::File, FileBody(97, "1"));
    ::setenv("http_proxy", ("http://127.0.0.1:" + std::to_string(proxy.port())).c_str(), 1);
    HttpRequest request;
    request.url = "http://127.0.0.1:9/InfoUpdate/InfoVer.dan";
    transport.PrepareRequest(request);
    ::unsetenv("http_proxy");
    ASSERT_EQ(request.systemProxyPort, proxy.port());
    const HttpResult r = transport.Get(request);
    EXPECT_EQ(r.outcome, HttpResult::Outcome::Ok);
    ASSERT_EQ(proxy.requestLines().size(), 1u);
    EXPECT_EQ(proxy.requestLines()[0], "GET http://127.0.0.1:9/InfoUpdate/InfoVer.dan HTTP/1.1");
}
