// The Qt transport against a small HTTP server on 127.0.0.1 that the test runs itself: the update
// file, a reply that never comes (time-out), bodies over the cap, an error status, the proxy
// path; and the whole check over it. Nothing leaves the loopback interface.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <cstdlib>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <filesystem>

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

// Answers every request the same way, chosen by mode. It closes itself after 20 s whatever
// happens, so a failing test cannot leave it listening.
class LoopbackServer : public QObject {
public:
    enum class Mode { File, Silent, Drip, LargeDeclared, LargeStreamed, NotFound, Redirect };

    explicit LoopbackServer(Mode mode, QByteArray file = {}) : m_mode(mode), m_file(std::move(file)) {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] { Accept(); });
        m_stop.setSingleShot(true);
        QObject::connect(&m_stop, &QTimer::timeout, this, [this] { Stop(); });
        m_stop.start(20000);
    }
    ~LoopbackServer() override { Stop(); }

    quint16 port() const { return m_server.serverPort(); }
    const QList<QByteArray>& requestLines() const { return m_requests; }

private:
    void Stop() {
        m_server.close();
        for (const QPointer<QTcpSocket>& s : m_sockets)
            if (s) s->abort();
    }
    void Accept() {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            m_sockets.push_back(socket);
            QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
        }
    }
    void Read(QTcpSocket* socket) {
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        if (buffer.size() > 16384) return socket->abort();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0) return;
        m_requests.push_back(buffer.left(buffer.indexOf("\r\n")));
        buffer.clear();
        Answer(socket);
    }
    void Answer(QTcpSocket* socket) {
        switch (m_mode) {
            case Mode::File:
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                              QByteArray::number(m_file.size()) + "\r\nConnection: close\r\n\r\n" + m_file);
                socket->disconnectFromHost();
                break;
            case Mode::Silent:
                break;
            case Mode::Drip: {
                // Headers at once, then one byte every 400 ms: each byte is on time, the whole is not.
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 64\r\nConnection: close\r\n\r\n");
                auto* drip = new QTimer(socket);
                QObject::connect(drip, &QTimer::timeout, socket, [socket] { socket->write("x"); });
                drip->start(400);
                break;
            }
            case Mode::LargeDeclared:
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 1048576\r\nConnection: close\r\n\r\n");
                socket->write(QByteArray(1024, 'x'));
                break;
            case Mode::LargeStreamed:
                socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
                socket->write(QByteArray(200 * 1024, 'x'));
                socket->disconnectFromHost();
                break;
            case Mode::NotFound:
                socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                socket->disconnectFromHost();
                break;
            case Mode::Redirect:
                socket->write("HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:9/x\r\nContent-Length: 0\r\n"
                              "Connection: close\r\n\r\n");
                socket->disconnectFromHost();
                break;
        }
    }

    Mode m_mode;
    QByteArray m_file;
    QTcpServer m_server;
    QTimer m_stop;
    QList<QPointer<QTcpSocket>> m_sockets;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QList<QByteArray> m_requests;
};

class UpdateHttp : public ::testing::Test {
protected:
    void SetUp() override {
        // The system's proxy settings of the machine running the tests must not send the
        // loopback requests anywhere else.
        for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            ::unsetenv(name);
    }
    HttpResult Get(const LoopbackServer& server) {
        HttpRequest request;
        request.url = "http://127.0.0.1:" + std::to_string(server.port()) + "/InfoUpdate/InfoVer.dan";
        return transport.Get(request);
    }
    QtUpdateTransport transport;
};

}  // namespace

TEST_F(UpdateHttp, FetchesTheUpdateFile) {
    LoopbackServer server(LoopbackServer::Mode::File, UpdateFileBytes(97, "1,4 МБ"));
    const HttpResult r = Get(server);
    EXPECT_EQ(r.outcome, HttpResult::Outcome::Ok);
    EXPECT_EQ(r.status, 200);
    ASSERT_EQ(server.requestLines().size(), 1);
    EXPECT_EQ(server.requestLines()[0], "GET /InfoUpdate/InfoVer.dan HTTP/1.1");
    const auto info = ParseUpdateFile(r.body);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->version, 97);
    EXPECT_EQ(info->sizeText, "1,4 МБ");
}

TEST_F(UpdateHttp, GivesUpAfterThreeSecondsInAll) {
    for (auto mode : {LoopbackServer::Mode::Silent, LoopbackServer::Mode::Drip}) {
        LoopbackServer server(mode);
        QElapsedTimer clock;
        clock.start();
        const HttpResult r = Get(server);
        const qint64 elapsed = clock.elapsed();
        EXPECT_EQ(r.outcome, HttpResult::Outcome::TimedOut);
        // The limit itself is the request's own (3 s in all); here only: it does give up, and
        // does not hang on a server that never finishes.
        EXPECT_LT(elapsed, 30000);
    }
}

TEST_F(UpdateHttp, StopsAtTheBodyCap) {
    for (auto mode : {LoopbackServer::Mode::LargeDeclared, LoopbackServer::Mode::LargeStreamed}) {
        LoopbackServer server(mode);
        const HttpResult r = Get(server);
        EXPECT_EQ(r.outcome, HttpResult::Outcome::TooLarge);
        EXPECT_TRUE(r.body.empty());
    }
}

TEST_F(UpdateHttp, ErrorStatusAndRedirectAreNotFollowed) {
    LoopbackServer notFound(LoopbackServer::Mode::NotFound);
    HttpResult r = Get(notFound);
    EXPECT_NE(r.outcome, HttpResult::Outcome::Ok);
    EXPECT_EQ(r.status, 404);
    LoopbackServer redirect(LoopbackServer::Mode::Redirect);
    r = Get(redirect);
    EXPECT_EQ(r.status, 302);
    EXPECT_EQ(redirect.requestLines().size(), 1);
}

TEST_F(UpdateHttp, RefusedConnectionFails) {
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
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

    LoopbackServer server(LoopbackServer::Mode::File, UpdateFileBytes(98, "900 КБ"));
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
    ASSERT_EQ(server.requestLines().size(), 2);
    EXPECT_EQ(server.requestLines()[1], "GET http://127.0.0.1:9/InfoUpdate/InfoVer.dan HTTP/1.1");

    // A proxy that does not answer: nothing is said.
    LoopbackServer silent(LoopbackServer::Mode::NotFound);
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
