// The system's HTTP proxy for a URL as Qt's network module finds it (the environment, the
// desktop's settings, a PAC script). Built as a module of its own, which the update check loads
// the first time it asks: the program starts without the network libraries, which only a check
// against an update server needs.
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QUrl>
#include <cstring>

#include "view/qt/systemproxy.h"

extern "C" __attribute__((visibility("default"))) int RalvikSystemHttpProxy(const char* url, char* host,
                                                                           int hostSize, int* port) {
    if (!url || !host || hostSize <= 0 || !port) return 0;
    const QUrl target(QString::fromUtf8(url), QUrl::StrictMode);
    for (const QNetworkProxy& proxy : QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(target)))
        if (proxy.type() == QNetworkProxy::HttpProxy && !proxy.hostName().isEmpty() && proxy.port() != 0) {
            const QByteArray name = proxy.hostName().toUtf8();
            if (name.size() >= hostSize) return 0;
            std::memcpy(host, name.constData(), static_cast<std::size_t>(name.size()) + 1);
            *port = proxy.port();
            return 1;
        }
    return 0;
}
