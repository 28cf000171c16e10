#include "view/qt/updatecheck_qt.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QObject>
#include <QPointer>
#include <mutex>

#include "view/httpget.h"
#include "view/icmpecho.h"
#include "view/qt/systemproxy.h"

namespace ralvik {

QtUpdateTransport::QtUpdateTransport() = default;

QtUpdateTransport::~QtUpdateTransport() { Stop(); }

UpdateTransport::Echo QtUpdateTransport::EchoHost(const std::string& host, int timeoutMs) {
    switch (SendIcmpEcho(host, timeoutMs)) {
        case EchoResult::Answered: return Echo::Answered;
        case EchoResult::Unavailable: return Echo::Unavailable;
        case EchoResult::NoAnswer: break;
    }
    return Echo::NoAnswer;
}

SystemProxy SystemHttpProxyFor(const std::string& url) {
    using Lookup = decltype(&RalvikSystemHttpProxy);
    static Lookup lookup = nullptr;
    static std::once_flag loaded;
    std::call_once(loaded, [] {
        // Beside the program first, then in the build's staged folder (the tests run elsewhere).
        QStringList folders{QCoreApplication::applicationDirPath()};
#ifdef RALVIK_MODULE_DIR
        folders << QStringLiteral(RALVIK_MODULE_DIR);
#endif
        for (const QString& folder : folders) {
            QLibrary module(folder + QStringLiteral("/libralvik_systemproxy.so"));
            if (module.load()) {  // stays loaded for the rest of the run
                lookup = reinterpret_cast<Lookup>(module.resolve("RalvikSystemHttpProxy"));
                if (lookup) break;
            }
        }
    });
    SystemProxy proxy;
    char host[256];
    int port = 0;
    if (lookup && lookup(url.c_str(), host, static_cast<int>(sizeof host), &port) == 1 && port > 0 && port <= 65535) {
        proxy.host = host;
        proxy.port = static_cast<std::uint16_t>(port);
    }
    return proxy;
}

void QtUpdateTransport::PrepareRequest(HttpRequest& request) {
    if (request.proxy.named) return;
    const SystemProxy proxy = SystemHttpProxyFor(request.url);
    if (proxy.host.empty()) return;
    request.systemProxyHost = proxy.host;
    request.systemProxyPort = proxy.port;
}

HttpResult QtUpdateTransport::Get(const HttpRequest& request) {
    HttpGetRequest get;
    get.url = request.url;
    get.deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(request.timeoutMs);
    get.bodyCap = request.bodyCap;
    get.cancel = &m_cancel;
    if (request.proxy.named) {
        bool portOk = false;
        const uint port = QString::fromStdString(request.proxy.port).trimmed().toUInt(&portOk);
        const QString host = QString::fromStdString(request.proxy.host).trimmed();
        if (!portOk || port < 1 || port > 65535 || host.isEmpty()) return {};
        get.proxyHost = host.toStdString();
        get.proxyPort = static_cast<std::uint16_t>(port);
    } else {
        // The system's own internet access: the HTTP proxy its configuration names, else none.
        get.proxyHost = request.systemProxyHost;
        get.proxyPort = request.systemProxyPort;
    }
    const HttpGetResult got = HttpGet(get);
    HttpResult result;
    result.status = got.status;
    result.body = got.body;
    switch (got.outcome) {
        case HttpGetResult::Outcome::Ok: result.outcome = HttpResult::Outcome::Ok; break;
        case HttpGetResult::Outcome::Failed: result.outcome = HttpResult::Outcome::Failed; break;
        case HttpGetResult::Outcome::TimedOut: result.outcome = HttpResult::Outcome::TimedOut; break;
        case HttpGetResult::Outcome::TooLarge: result.outcome = HttpResult::Outcome::TooLarge; break;
    }
    return result;
}

void QtUpdateTransport::RunInBackground(std::function<void()> work, std::function<void()> then) {
    if (m_thread.joinable()) m_thread.join();
    if (!m_receiver) {
        // Owned here, not by the application: it is deleted only after the thread is joined
        // (Stop), so the thread never posts to a deleted object.
        m_receiver = new QObject;
        if (QCoreApplication* app = QCoreApplication::instance()) {
            QObject::connect(app, &QCoreApplication::aboutToQuit, m_receiver, [this] { Stop(); });
            QObject::connect(app, &QObject::destroyed, m_receiver, [this] { Stop(); });
        }
    }
    m_cancel = false;
    QObject* receiver = m_receiver;
    // A report posted but not yet delivered when the receiver is deleted is dropped with it.
    m_thread = std::thread([this, work = std::move(work), then = std::move(then), receiver] {
        work();
        if (!m_cancel) QMetaObject::invokeMethod(receiver, then, Qt::QueuedConnection);
    });
}

void QtUpdateTransport::Stop() {
    m_cancel = true;
    if (m_thread.joinable()) m_thread.join();
    delete m_receiver;
    m_receiver = nullptr;
}

void InstallQtUpdateCheck() {
    static QtUpdateTransport transport;
    SetUpdateTransport(&transport);
}

}  // namespace ralvik
