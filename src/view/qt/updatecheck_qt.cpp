#include "view/qt/updatecheck_qt.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include "view/icmpecho.h"

namespace ralvik {

UpdateTransport::Echo QtUpdateTransport::EchoHost(const std::string& host, int timeoutMs) {
    switch (SendIcmpEcho(host, timeoutMs)) {
        case EchoResult::Answered: return Echo::Answered;
        case EchoResult::Unavailable: return Echo::Unavailable;
        case EchoResult::NoAnswer: break;
    }
    return Echo::NoAnswer;
}

HttpResult QtUpdateTransport::Get(const HttpRequest& request) {
    HttpResult result;
    const QUrl url(QString::fromStdString(request.url), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("http")) return result;

    QNetworkAccessManager manager;
    if (request.proxy.named) {
        bool portOk = false;
        const uint port = QString::fromStdString(request.proxy.port).trimmed().toUInt(&portOk);
        const QString host = QString::fromStdString(request.proxy.host).trimmed();
        if (!portOk || port < 1 || port > 65535 || host.isEmpty()) return result;
        manager.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, host, static_cast<quint16>(port)));
    } else {
        // The system's own internet access: whatever proxy its configuration names, else none.
        const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url));
        manager.setProxy(proxies.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy) : proxies.first());
    }

    QNetworkRequest get(url);
    get.setRawHeader("User-Agent", QByteArray());
    // A redirect is an answer other than 200, not a licence to fetch from elsewhere.
    get.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    get.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QNetworkReply* reply = manager.get(get);
    QByteArray body;
    bool tooLarge = false, timedOut = false;

    auto takeData = [&] {
        if (tooLarge) return;
        const QByteArray chunk = reply->readAll();
        if (static_cast<std::size_t>(body.size()) + static_cast<std::size_t>(chunk.size()) > request.bodyCap) {
            tooLarge = true;
            reply->abort();
            return;
        }
        body += chunk;
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toULongLong() > request.bodyCap) {
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, takeData);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    timer.start(request.timeoutMs);
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();
    if (!tooLarge && !timedOut) takeData();

    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (tooLarge) result.outcome = HttpResult::Outcome::TooLarge;
    else if (timedOut) result.outcome = HttpResult::Outcome::TimedOut;
    else if (reply->error() != QNetworkReply::NoError) result.outcome = HttpResult::Outcome::Failed;
    else {
        result.outcome = HttpResult::Outcome::Ok;
        result.body.assign(body.begin(), body.end());
    }
    delete reply;
    return result;
}

void InstallQtUpdateCheck() {
    static QtUpdateTransport transport;
    SetUpdateTransport(&transport);
}

}  // namespace ralvik
