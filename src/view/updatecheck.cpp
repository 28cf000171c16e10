// The update check's logic: server and proxy choice, the update file, the notice.
#include "view/updatecheck.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <cstdlib>

#include "i18n/langfile.h"
#include "platform/notifier.h"

namespace ralvik {

namespace {

UpdateTransport* g_transport = nullptr;

constexpr const char* kTextSection = "DLG_INFO_VER";

// A host name (letters, digits, '-', '.'), a dotted address, or an IPv6 literal of hex digits,
// ':' and '.': nothing that could change the URL's meaning (no '/', '@', '?', '#', blanks).
bool IsPlainHost(const std::string& host) {
    if (host.empty() || host.size() > 253) return false;
    bool colon = false;
    for (unsigned char c : host) {
        if (c == ':') colon = true;
        else if (!(std::isalnum(c) || c == '-' || c == '.')) return false;
    }
    if (colon)
        for (unsigned char c : host)
            if (!(std::isxdigit(c) || c == ':' || c == '.')) return false;
    return host.front() != '-' && host.front() != '.';
}

std::optional<std::uint16_t> ParsePort(const std::string& text) {
    if (text.empty() || text.size() > 5) return std::nullopt;
    unsigned value = 0;
    for (unsigned char c : text) {
        if (!std::isdigit(c)) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

std::string Trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

void ReadText(const std::string& path, const char* key, std::string& text) {
    if (path.empty()) return;
    std::string read = ReadLangString(path, kTextSection, key);
    if (!read.empty()) text = std::move(read);
}

}  // namespace

std::optional<UpdateServer> ParseUpdateServer(const std::string& hostValue, const std::string& portValue) {
    const std::string host = Trimmed(hostValue);
    if (!IsPlainHost(host)) return std::nullopt;
    UpdateServer server;
    server.host = host;
    const std::string port = Trimmed(portValue);
    if (!port.empty()) {
        const auto p = ParsePort(port);
        if (!p) return std::nullopt;
        server.port = *p;
    }
    return server;
}

std::optional<UpdateServer> ReadUpdateServer(const platform::UserStore& store) {
    const auto host = store.ReadValue(platform::kSettingsKey, kUpdateHostValue);
    if (!host) return std::nullopt;
    const auto port = store.ReadValue(platform::kSettingsKey, kUpdatePortValue);
    return ParseUpdateServer(*host, port.value_or(std::string()));
}

std::string UpdateUrl(const UpdateServer& server) {
    std::string url = "http://";
    url += server.host.find(':') != std::string::npos ? "[" + server.host + "]" : server.host;
    if (server.port != 80) url += ":" + std::to_string(server.port);
    return url + kUpdateFilePath;
}

ProxyChoice ChooseProxy(int proxySwitch, const std::string& proxyHost, const std::string& proxyPort) {
    ProxyChoice choice;
    if (proxySwitch != 0 && !proxyHost.empty() && !proxyPort.empty()) {
        choice.named = true;
        choice.host = proxyHost;
        choice.port = proxyPort;
    }
    return choice;
}

std::optional<UpdateInfo> ParseUpdateFile(const platform::Bytes& body) {
    if (body.size() > kUpdateBodyCap) return std::nullopt;
    platform::ArchiveReader in(body);
    UpdateInfo info;
    info.version = in.ReadInt32();
    info.sizeText = in.ReadString();
    // Exactly the two fields: anything after them means this is some other file.
    if (!in.ok() || !in.AtEnd()) return std::nullopt;
    if (info.version < 1 || info.version > 9999) return std::nullopt;
    if (info.sizeText.size() > kUpdateSizeTextMax) return std::nullopt;
    for (unsigned char c : info.sizeText)
        if (c < 0x20 || c == 0x7F) return std::nullopt;
    return info;
}

bool IsNewerVersion(std::int32_t published) { return published > kUpdateCurrentVersion; }

std::string FormatVersion(std::int32_t version) {
    if (version < 0) version = 0;
    return std::to_string(version / 10) + "." + std::to_string(version % 10);
}

UpdateTexts LoadUpdateTexts(const std::string& languagePath) {
    UpdateTexts t;
    t.attention = "Внимание";
    t.noConnection = "Не удалось произвести подключение!!!";
    t.caption = "Обновление";
    t.outdated = "Ваша версия устарела.";
    t.recommend = "Рекомендуется произвести обновление!!!";
    t.current = "Текущая версия - ";
    t.next = "Новая версия      - ";
    t.size = "Размер обновления составляет - ";
    ReadText(languagePath, "msg_attention", t.attention);
    ReadText(languagePath, "msg_noconnect", t.noConnection);
    ReadText(languagePath, "msg_caption", t.caption);
    ReadText(languagePath, "msg_outdated", t.outdated);
    ReadText(languagePath, "msg_recommend", t.recommend);
    ReadText(languagePath, "msg_current", t.current);
    ReadText(languagePath, "msg_new", t.next);
    ReadText(languagePath, "msg_size", t.size);
    return t;
}

std::string UpdateNoticeText(const UpdateTexts& t, const UpdateInfo& info) {
    return t.outdated + "\r" + t.recommend + "\r" + "\r" + t.current + FormatVersion(kUpdateCurrentVersion) + "\r" +
           t.next + FormatVersion(info.version) + "\r" + t.size + info.sizeText;
}

UpdateTransport* GetUpdateTransport() { return g_transport; }
void SetUpdateTransport(UpdateTransport* transport) { g_transport = transport; }

std::optional<UpdateJob> PrepareUpdateCheck(const UpdateCheckInput& input, const platform::UserStore& store) {
    // No server configured: the check has nowhere to ask and says nothing.
    const auto server = ReadUpdateServer(store);
    if (!server) return std::nullopt;
    UpdateJob job;
    job.server = *server;
    job.proxySwitch = input.proxySwitch;
    job.request.url = UpdateUrl(*server);
    job.request.proxy = ChooseProxy(input.proxySwitch, input.proxyHost, input.proxyPort);
    return job;
}

UpdateFetch FetchUpdate(UpdateJob job, UpdateTransport& transport) {
    using Clock = std::chrono::steady_clock;
    job.deadline = Clock::now() + std::chrono::milliseconds(kUpdateHttpTimeoutMs);
    auto left = [&] {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(job.deadline - Clock::now()).count();
        return static_cast<int>(ms < 0 ? 0 : ms);
    };
    UpdateFetch fetch;
    fetch.namedProxy = job.request.proxy.named;
    // Only the direct path tests the server with an echo first. Where this process may not send
    // ICMP at all, the test is skipped rather than failing every check.
    if (job.proxySwitch == 0 &&
        transport.EchoHost(job.server.host, std::min(kUpdateEchoTimeoutMs, left())) == UpdateTransport::Echo::NoAnswer)
        return fetch;
    fetch.stage = UpdateFetch::Stage::Answered;
    // The request gets what is left of the check's time.
    job.request.timeoutMs = left();
    if (job.request.timeoutMs <= 0) {
        fetch.http.outcome = HttpResult::Outcome::TimedOut;
        return fetch;
    }
    fetch.http = transport.Get(job.request);
    return fetch;
}

UpdateOutcome ReportUpdate(const UpdateFetch& fetch, const std::string& languagePath) {
    if (fetch.stage == UpdateFetch::Stage::NoEcho) return UpdateOutcome::NoEcho;
    const HttpResult& result = fetch.http;
    const UpdateTexts texts = LoadUpdateTexts(languagePath);
    if (result.outcome != HttpResult::Outcome::Ok || result.status != 200) {
        // Through a named proxy a failure stays silent; the direct path says so.
        if (!fetch.namedProxy) platform::MessageBox(texts.noConnection, texts.attention, platform::MB_ICONINFORMATION);
        return UpdateOutcome::ConnectFailed;
    }
    const auto info = ParseUpdateFile(result.body);
    if (!info) return UpdateOutcome::BadReply;
    if (!IsNewerVersion(info->version)) return UpdateOutcome::UpToDate;
    platform::MessageBox(UpdateNoticeText(texts, *info), texts.caption, platform::MB_ICONINFORMATION, platform::MB_OK);
    return UpdateOutcome::NewerShown;
}

UpdateOutcome RunUpdateCheck(const UpdateCheckInput& input, const platform::UserStore& store,
                             UpdateTransport& transport) {
    auto job = PrepareUpdateCheck(input, store);
    if (!job) return UpdateOutcome::NoServer;
    transport.PrepareRequest(job->request);
    return ReportUpdate(FetchUpdate(*job, transport), input.languagePath);
}

UpdateOutcome RunUpdateCheck(const UpdateCheckInput& input) {
    UpdateTransport* transport = GetUpdateTransport();
    if (!transport) return UpdateOutcome::NoServer;
    return RunUpdateCheck(input, platform::GetUserStore(), *transport);
}

bool StartUpdateCheck(const UpdateCheckInput& input) {
    UpdateTransport* transport = GetUpdateTransport();
    if (!transport) return false;
    auto job = PrepareUpdateCheck(input, platform::GetUserStore());
    if (!job) return false;
    transport->PrepareRequest(job->request);
    auto fetch = std::make_shared<UpdateFetch>();
    transport->RunInBackground([fetch, job = *job, transport] { *fetch = FetchUpdate(job, *transport); },
                               [fetch, languagePath = input.languagePath] { ReportUpdate(*fetch, languagePath); });
    return true;
}

}  // namespace ralvik
