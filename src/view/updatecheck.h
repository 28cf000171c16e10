// The update check at start-up: does the maker's server publish a newer version?
//
// The logic (where to ask, through which proxy, reading the reply, comparing versions, the
// notice) is plain C++ here. The network itself (an ICMP echo and one HTTP GET) is reached through
// an UpdateTransport that the windowing layer installs; without one the check does nothing.
#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/archive.h"
#include "platform/userstore.h"

namespace ralvik {

// The version this program compares with: 9.6, times ten.
inline constexpr std::int32_t kUpdateCurrentVersion = 96;
// Where the server publishes the update file.
inline constexpr const char* kUpdateFilePath = "/InfoUpdate/InfoVer.dan";
// The whole check, echo test, connection, headers and body, ends within this time from its start
// (milliseconds): one deadline for all of it.
inline constexpr int kUpdateHttpTimeoutMs = 3000;
// The echo test waits this long for its answer at most (milliseconds), within the deadline.
inline constexpr int kUpdateEchoTimeoutMs = 1000;
// The update file is two small fields; a longer body is not an update file.
inline constexpr std::size_t kUpdateBodyCap = 64 * 1024;
// Longest size text shown in the notice.
inline constexpr std::size_t kUpdateSizeTextMax = 255;

// Names of the values of the per-user store (key platform::kSettingsKey) that give the server.
inline constexpr const char* kUpdateHostValue = "UpdateHost";
inline constexpr const char* kUpdatePortValue = "UpdatePort";

// The update server: a host name or address, and the HTTP port (80 unless the store says).
struct UpdateServer {
    std::string host;
    std::uint16_t port = 80;
};

// The server from the store's values; nullopt when no host is set, or the host or port is not a
// plain host name / address and a number 1..65535 (a bad value never reaches a URL).
std::optional<UpdateServer> ParseUpdateServer(const std::string& host, const std::string& port);
std::optional<UpdateServer> ReadUpdateServer(const platform::UserStore& store);

// "http://host[:port]/InfoUpdate/InfoVer.dan" (IPv6 literals in brackets).
std::string UpdateUrl(const UpdateServer& server);

// Named proxy "host:port" when the proxy switch is on and both host and port are set; otherwise
// the system's own internet access (direct path).
struct ProxyChoice {
    bool named = false;
    std::string host;
    std::string port;
    std::string Named() const { return named ? host + ":" + port : std::string(); }
};
ProxyChoice ChooseProxy(int proxySwitch, const std::string& proxyHost, const std::string& proxyPort);

// The update file: the published version times ten and the update's size as text.
struct UpdateInfo {
    std::int32_t version = 0;
    std::string sizeText;
};
// Reads the reply body as an update file. nullopt for anything that is not exactly one int32 in
// 1..9999 followed by one string of at most kUpdateSizeTextMax bytes without control characters
// (an error page served with status 200, a truncated or oversized body, other field types).
std::optional<UpdateInfo> ParseUpdateFile(const platform::Bytes& body);

// True when the published version is newer than this program's.
bool IsNewerVersion(std::int32_t published);
// A version times ten as "9.6" ("10.0" from 100 on).
std::string FormatVersion(std::int32_t version);

// Texts of the two messages (language file, section DLG_INFO_VER).
struct UpdateTexts {
    std::string attention, noConnection;                      // the failure message
    std::string caption, outdated, recommend, current, next, size;  // the notice
};
// Reads the texts from the language file at path; a text the file lacks keeps its built-in Russian.
UpdateTexts LoadUpdateTexts(const std::string& languagePath);
// The notice text: outdated CR recommend CR CR current 9.6 CR next X.Y CR size <size text>.
std::string UpdateNoticeText(const UpdateTexts& texts, const UpdateInfo& info);

// What the windowing layer does on the network.
struct HttpRequest {
    std::string url;
    ProxyChoice proxy;
    // On the direct path: the HTTP proxy the system's configuration names (empty: none), found
    // by UpdateTransport::PrepareRequest on the user interface's thread.
    std::string systemProxyHost;
    std::uint16_t systemProxyPort = 0;
    int timeoutMs = kUpdateHttpTimeoutMs;
    std::size_t bodyCap = kUpdateBodyCap;
};
struct HttpResult {
    enum class Outcome { Ok, Failed, TimedOut, TooLarge };
    Outcome outcome = Outcome::Failed;
    int status = 0;  // HTTP status when the server answered
    platform::Bytes body;
};

class UpdateTransport {
public:
    enum class Echo { Answered, NoAnswer, Unavailable };
    virtual ~UpdateTransport() = default;
    // One ICMP echo to host within timeoutMs. Unavailable: the system offers no ICMP socket to
    // this process, so the check goes on without the echo test.
    virtual Echo EchoHost(const std::string& host, int timeoutMs) = 0;
    // One HTTP GET, run to completion within request.timeoutMs, body at most request.bodyCap.
    virtual HttpResult Get(const HttpRequest& request) = 0;
    // Completes the request on the thread that prepares the check (the user interface's), with
    // what only that thread may ask (the system's proxy configuration).
    virtual void PrepareRequest(HttpRequest& request) { (void)request; }
    // Runs work away from the user interface and then, back on the user interface's thread,
    // then. By default both run at once, one after the other (tests, programs without an event
    // loop); the windowing layer runs work on a thread of its own so that the window never
    // waits for the network.
    virtual void RunInBackground(std::function<void()> work, std::function<void()> then) {
        work();
        then();
    }
};

// The transport the check uses (nullptr: none installed, the check does nothing).
UpdateTransport* GetUpdateTransport();
void SetUpdateTransport(UpdateTransport* transport);

// What a run of the check came to (for tests; the start goes on whatever it is).
enum class UpdateOutcome {
    NoServer,       // no host in the store (or no transport): nothing done, nothing shown
    NoEcho,         // the echo test failed: nothing shown
    ConnectFailed,  // no connection, status other than 200, time-out, oversized body
    BadReply,       // status 200 but not an update file: nothing shown
    UpToDate,       // published version not newer: nothing shown
    NewerShown      // the notice was shown
};

struct UpdateCheckInput {
    int proxySwitch = 0;
    std::string proxyHost, proxyPort;
    std::string languagePath;  // for the texts
};

// The check in its three steps. Prepare reads the server from the store (nullopt: no server);
// Fetch does the network part against one deadline and touches nothing else, so it may run on
// any thread; Report shows the notice or the failure message through the notifier (user
// interface thread).
struct UpdateJob {
    UpdateServer server;
    HttpRequest request;
    int proxySwitch = 0;
    std::chrono::steady_clock::time_point deadline;  // set by FetchUpdate when it starts
};
struct UpdateFetch {
    enum class Stage { NoEcho, Answered } stage = Stage::NoEcho;
    bool namedProxy = false;
    HttpResult http;
};
std::optional<UpdateJob> PrepareUpdateCheck(const UpdateCheckInput& input, const platform::UserStore& store);
UpdateFetch FetchUpdate(UpdateJob job, UpdateTransport& transport);
UpdateOutcome ReportUpdate(const UpdateFetch& fetch, const std::string& languagePath);

// The check at once: echo test on the direct path, HTTP GET, notice or failure message (through
// the notifier). The caller runs it only when the settings' update-check switch is on.
UpdateOutcome RunUpdateCheck(const UpdateCheckInput& input, const platform::UserStore& store,
                             UpdateTransport& transport);
// The same with the process-wide store and the installed transport; NoServer without a transport.
UpdateOutcome RunUpdateCheck(const UpdateCheckInput& input);
// The check as the start runs it: prepared here, fetched through the installed transport's
// RunInBackground, reported when the answer is in. Returns at once; false when nothing was
// started (no transport or no server).
bool StartUpdateCheck(const UpdateCheckInput& input);

}  // namespace ralvik
