// The update check's network side for the Qt program: the echo through the ICMP helper, the GET
// through the bounded HTTP client (with the system's proxy on the direct path), run on a thread
// of its own so that the window appears and works while the server is asked.
#pragma once
#include <atomic>
#include <thread>

#include "view/updatecheck.h"

class QObject;

namespace ralvik {

class QtUpdateTransport : public UpdateTransport {
public:
    QtUpdateTransport();
    ~QtUpdateTransport() override;
    Echo EchoHost(const std::string& host, int timeoutMs) override;
    // The system's HTTP proxy for the direct path (the proxy look-up is not safe off this thread).
    void PrepareRequest(HttpRequest& request) override;
    HttpResult Get(const HttpRequest& request) override;
    // work on a thread; then on the thread of the application object, once its event loop
    // runs. One check at a time: a second one waits for the first.
    void RunInBackground(std::function<void()> work, std::function<void()> then) override;
    // Gives up a running check and waits for its thread (at most a few tens of milliseconds);
    // its report is not shown. Runs when the application quits.
    void Stop();

private:
    std::thread m_thread;
    std::atomic<bool> m_cancel{false};
    QObject* m_receiver = nullptr;  // lives on the application's thread
};

// Installs the process-wide Qt transport, so that view creation runs the check (call it once,
// after the application object exists and before the view is created).
void InstallQtUpdateCheck();

}  // namespace ralvik
