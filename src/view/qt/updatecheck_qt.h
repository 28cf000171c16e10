// The update check's network side in Qt: the echo through the ICMP helper, the HTTP GET through
// QNetworkAccessManager run to completion in a local event loop.
#pragma once
#include "view/updatecheck.h"

namespace ralvik {

class QtUpdateTransport : public UpdateTransport {
public:
    Echo EchoHost(const std::string& host, int timeoutMs) override;
    HttpResult Get(const HttpRequest& request) override;
};

// Installs the process-wide Qt transport, so that view creation runs the check (call it once,
// after the application object exists and before the view is created).
void InstallQtUpdateCheck();

}  // namespace ralvik
