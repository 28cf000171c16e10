// The update check's logic with a scripted transport: what is asked, through which proxy, and
// what the user is told for each reply.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <filesystem>
#include <fstream>

#include "platform/archive.h"
#include "platform/files.h"
#include "platform/notifier.h"
#include "platform/recording_dc.h"
#include "platform/userstore.h"
#include "test_env.h"
#include "view/ralvikview.h"
#include "platform/settings.h"
#include "view/updatecheck.h"

using namespace ralvik;
namespace fs = std::filesystem;

namespace {

platform::Bytes UpdateFile(std::int32_t version, const std::string& size) {
    platform::ArchiveWriter out;
    out.WriteInt32(version);
    out.WriteString(size);
    return out.Take();
}

const std::string kNoConnection = "Не удалось произвести подключение!!!";

struct ScriptedTransport : UpdateTransport {
    Echo EchoHost(const std::string& host, int timeoutMs) override {
        echoes.push_back(host);
        echoTimeout = timeoutMs;
        if (echoTakesMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(echoTakesMs));
        return echo;
    }
    HttpResult Get(const HttpRequest& request) override {
        requests.push_back(request);
        return reply;
    }
    Echo echo = Echo::Answered;
    int echoTakesMs = 0;
    HttpResult reply;
    std::vector<std::string> echoes;
    int echoTimeout = 0;
    std::vector<HttpRequest> requests;
};

HttpResult Ok(platform::Bytes body, int status = 200) {
    HttpResult r;
    r.outcome = HttpResult::Outcome::Ok;
    r.status = status;
    r.body = std::move(body);
    return r;
}

class UpdateCheck : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("ralvik-upd-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        store = platform::UserStore((dir / "registry.ini").string());
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void SetServer(const std::string& host, const std::string& port = {}) {
        ASSERT_TRUE(store.CreateKey(platform::kSettingsKey));
        ASSERT_TRUE(store.WriteValue(platform::kSettingsKey, kUpdateHostValue, host));
        if (!port.empty()) {
            ASSERT_TRUE(store.WriteValue(platform::kSettingsKey, kUpdatePortValue, port));
        }
    }
    UpdateOutcome Run(int proxySwitch = 0, const std::string& proxyHost = {}, const std::string& proxyPort = {}) {
        return RunUpdateCheck({proxySwitch, proxyHost, proxyPort, ""}, store, transport);
    }

    fs::path dir;
    platform::UserStore store{"/nonexistent/registry.ini"};
    ScriptedTransport transport;
    platform::RecordingNotifier notifier;
};

}  // namespace

TEST(UpdateFile, ReadsVersionAndSizeText) {
    const auto info = ParseUpdateFile(UpdateFile(97, "2,5 МБ"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->version, 97);
    EXPECT_EQ(info->sizeText, "2,5 МБ");
}

TEST(UpdateFile, RefusesWhatIsNotAnUpdateFile) {
    const platform::Bytes good = UpdateFile(97, "1 MB");
    platform::Bytes truncated(good.begin(), good.end() - 1);
    platform::Bytes onlyVersion(good.begin(), good.begin() + 4);
    platform::Bytes trailing = good;
    trailing.push_back(0);
    platform::ArchiveWriter swapped;  // string first, then the int
    swapped.WriteString("1 MB");
    swapped.WriteInt32(97);
    platform::ArchiveWriter twoInts;
    twoInts.WriteInt32(97);
    twoInts.WriteInt32(5);
    const std::string html = "<html><body>Not found</body></html>";
    platform::Bytes page(html.begin(), html.end());
    platform::Bytes lengthTooBig = {97, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};  // 32-bit length, 0x7FFFFFFF
    const platform::Bytes oversized(kUpdateBodyCap + 1, 0);
    platform::Bytes tooLongText = UpdateFile(97, std::string(kUpdateSizeTextMax + 1, 'x'));
    platform::Bytes controlText = UpdateFile(97, "1 MB\r\nУстановите");

    const std::vector<std::pair<const char*, platform::Bytes>> cases = {
        {"empty", {}},
        {"truncated string", truncated},
        {"version only", onlyVersion},
        {"trailing byte", trailing},
        {"string then int", swapped.bytes()},
        {"two ints", twoInts.bytes()},
        {"html page", page},
        {"length beyond the body", lengthTooBig},
        {"oversized body", oversized},
        {"size text too long", tooLongText},
        {"control characters", controlText},
        {"version 0", UpdateFile(0, "1 MB")},
        {"negative version", UpdateFile(-97, "1 MB")},
        {"version 10000", UpdateFile(10000, "1 MB")},
    };
    for (const auto& [name, bytes] : cases) EXPECT_FALSE(ParseUpdateFile(bytes)) << name;
    EXPECT_TRUE(ParseUpdateFile(UpdateFile(97, std::string(kUpdateSizeTextMax, 'x'))));
    EXPECT_TRUE(ParseUpdateFile(UpdateFile(97, "")));
}

TEST(UpdateVersion, ComparesAndFormats) {
    EXPECT_FALSE(IsNewerVersion(95));
    EXPECT_FALSE(IsNewerVersion(96));
    EXPECT_TRUE(IsNewerVersion(97));
    EXPECT_TRUE(IsNewerVersion(100));
    EXPECT_EQ(FormatVersion(96), "9.6");
    EXPECT_EQ(FormatVersion(10), "1.0");
    EXPECT_EQ(FormatVersion(99), "9.9");
    EXPECT_EQ(FormatVersion(100), "10.0");
    EXPECT_EQ(FormatVersion(123), "12.3");
}

TEST(UpdateProxy, NamedOnlyWithSwitchHostAndPort) {
    struct Case {
        int sw;
        const char *host, *port;
        bool named;
    };
    for (const Case& c : {Case{0, "proxy.lan", "3128", false}, Case{1, "proxy.lan", "3128", true},
                          Case{1, "", "3128", false}, Case{1, "proxy.lan", "", false}, Case{2, "10.0.0.1", "8080", true}}) {
        const ProxyChoice p = ChooseProxy(c.sw, c.host, c.port);
        EXPECT_EQ(p.named, c.named) << c.sw << " " << c.host << " " << c.port;
        EXPECT_EQ(p.Named(), c.named ? std::string(c.host) + ":" + c.port : "");
    }
}

TEST(UpdateServerSetting, HostAndPortFromTheStore) {
    EXPECT_FALSE(ParseUpdateServer("", "80"));
    EXPECT_FALSE(ParseUpdateServer("   ", ""));
    for (const char* bad : {"evil.example/x", "user@host", "host name", "host?x", "-host", "host#", "[::1]"})
        EXPECT_FALSE(ParseUpdateServer(bad, "")) << bad;
    for (const char* badPort : {"0", "65536", "80a", "-1", "123456"})
        EXPECT_FALSE(ParseUpdateServer("updates.example", badPort)) << badPort;

    auto s = ParseUpdateServer(" updates.example ", "");
    ASSERT_TRUE(s);
    EXPECT_EQ(UpdateUrl(*s), "http://updates.example/InfoUpdate/InfoVer.dan");
    s = ParseUpdateServer("127.0.0.1", "8080");
    ASSERT_TRUE(s);
    EXPECT_EQ(UpdateUrl(*s), "http://127.0.0.1:8080/InfoUpdate/InfoVer.dan");
    s = ParseUpdateServer("::1", "81");
    ASSERT_TRUE(s);
    EXPECT_EQ(UpdateUrl(*s), "http://[::1]:81/InfoUpdate/InfoVer.dan");
}

TEST_F(UpdateCheck, NoHostDoesNothingAndSaysNothing) {
    EXPECT_EQ(Run(), UpdateOutcome::NoServer);
    SetServer("");
    EXPECT_EQ(Run(), UpdateOutcome::NoServer);
    EXPECT_EQ(Run(1, "proxy.lan", "3128"), UpdateOutcome::NoServer);
    EXPECT_TRUE(transport.echoes.empty());
    EXPECT_TRUE(transport.requests.empty());
    EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(UpdateCheck, DirectPathEchoesFirstAndShowsTheNotice) {
    SetServer("updates.example", "8080");
    transport.reply = Ok(UpdateFile(97, "3,2 МБ"));
    EXPECT_EQ(Run(), UpdateOutcome::NewerShown);
    ASSERT_EQ(transport.echoes, std::vector<std::string>{"updates.example"});
    EXPECT_EQ(transport.echoTimeout, 1000);
    ASSERT_EQ(transport.requests.size(), 1u);
    EXPECT_EQ(transport.requests[0].url, "http://updates.example:8080/InfoUpdate/InfoVer.dan");
    EXPECT_FALSE(transport.requests[0].proxy.named);
    // The request gets what is left of the check's 3 s.
    EXPECT_LE(transport.requests[0].timeoutMs, 3000);
    EXPECT_GT(transport.requests[0].timeoutMs, 2500);
    EXPECT_EQ(transport.requests[0].bodyCap, 64u * 1024u);
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].caption, "Обновление");
    EXPECT_EQ(notifier.messages[0].icon, platform::MB_ICONINFORMATION);
    EXPECT_EQ(notifier.messages[0].text,
              "Ваша версия устарела.\rРекомендуется произвести обновление!!!\r\r"
              "Текущая версия - 9.6\rНовая версия      - 9.7\rРазмер обновления составляет - 3,2 МБ");
}

TEST_F(UpdateCheck, EchoDecidesOnlyTheDirectPath) {
    SetServer("updates.example");
    transport.reply = Ok(UpdateFile(97, "1"));
    transport.echo = UpdateTransport::Echo::NoAnswer;
    EXPECT_EQ(Run(), UpdateOutcome::NoEcho);
    EXPECT_TRUE(transport.requests.empty());
    EXPECT_TRUE(notifier.messages.empty());
    // Where ICMP is not allowed at all the check goes straight to HTTP.
    transport.echo = UpdateTransport::Echo::Unavailable;
    EXPECT_EQ(Run(), UpdateOutcome::NewerShown);
    // With a proxy switch on there is no echo at all, even with an empty proxy host.
    transport.echo = UpdateTransport::Echo::NoAnswer;
    transport.echoes.clear();
    EXPECT_EQ(Run(1, "", "3128"), UpdateOutcome::NewerShown);
    EXPECT_EQ(Run(1, "proxy.lan", "3128"), UpdateOutcome::NewerShown);
    EXPECT_TRUE(transport.echoes.empty());
    ASSERT_EQ(transport.requests.size(), 3u);
    EXPECT_FALSE(transport.requests[1].proxy.named);
    EXPECT_EQ(transport.requests[2].proxy.Named(), "proxy.lan:3128");
}

TEST_F(UpdateCheck, FailuresSpeakOnlyOnTheDirectPath) {
    SetServer("updates.example");
    HttpResult failed;
    HttpResult timedOut;
    timedOut.outcome = HttpResult::Outcome::TimedOut;
    HttpResult tooLarge;
    tooLarge.outcome = HttpResult::Outcome::TooLarge;
    tooLarge.status = 200;
    for (const HttpResult& reply : {failed, timedOut, tooLarge, Ok(UpdateFile(97, "1"), 404)}) {
        transport.reply = reply;
        notifier.messages.clear();
        EXPECT_EQ(Run(), UpdateOutcome::ConnectFailed);
        ASSERT_EQ(notifier.messages.size(), 1u);
        EXPECT_EQ(notifier.messages[0].text, kNoConnection);
        EXPECT_EQ(notifier.messages[0].caption, "Внимание");
        // Proxy switch on but no port: still the direct path, and it says so.
        notifier.messages.clear();
        EXPECT_EQ(Run(1, "proxy.lan", ""), UpdateOutcome::ConnectFailed);
        EXPECT_EQ(notifier.messages.size(), 1u);
        notifier.messages.clear();
        EXPECT_EQ(Run(1, "proxy.lan", "3128"), UpdateOutcome::ConnectFailed);
        EXPECT_TRUE(notifier.messages.empty());
    }
}

TEST_F(UpdateCheck, SilentForCurrentVersionAndBrokenFiles) {
    SetServer("updates.example");
    for (std::int32_t version : {95, 96}) {
        transport.reply = Ok(UpdateFile(version, "1"));
        EXPECT_EQ(Run(), UpdateOutcome::UpToDate) << version;
    }
    const platform::Bytes good = UpdateFile(97, "1 MB");
    transport.reply = Ok(platform::Bytes(good.begin(), good.end() - 2));
    EXPECT_EQ(Run(), UpdateOutcome::BadReply);
    const std::string html = "<html>maintenance</html>";
    transport.reply = Ok(platform::Bytes(html.begin(), html.end()));
    EXPECT_EQ(Run(), UpdateOutcome::BadReply);
    EXPECT_TRUE(notifier.messages.empty());
}

// The echo test and the request share one deadline: the time the echo took is the request's less.
TEST_F(UpdateCheck, EchoAndRequestShareOneDeadline) {
    SetServer("updates.example");
    transport.reply = Ok(UpdateFile(96, "1"));
    transport.echoTakesMs = 600;
    EXPECT_EQ(Run(), UpdateOutcome::UpToDate);
    ASSERT_EQ(transport.requests.size(), 1u);
    EXPECT_LE(transport.requests[0].timeoutMs, kUpdateHttpTimeoutMs - 600);
    EXPECT_GT(transport.requests[0].timeoutMs, 1500);
}

// View creation runs the check exactly when the settings' switch is on, and only with a host.
TEST_F(UpdateCheck, RunsAtViewCreationWhenSwitchedOn) {
    const std::string saved = platform::CurrentDirectory();
    platform::SetCurrentDirectory(dir.string());
    platform::SetUserStorePath(store.path());
    SetUpdateTransport(&transport);
    transport.reply = Ok(UpdateFile(97, "1"));

    auto create = [&](int updateSwitch) {
        SettingsValues v;
        v.updateCheck = updateSwitch;
        v.startPage = 0;
        v.proxy = 1;
        v.proxyHost = "proxy.lan";
        v.proxyPort = "3128";
        EXPECT_TRUE(SaveSettingsFile("Ralvik.ini", v));
        CRalvikView view;
        platform::RecordingDC dc;
        view.OnCreate(dc);
    };
    create(1);  // no host in the store yet
    EXPECT_TRUE(transport.requests.empty());
    SetServer("updates.example");
    create(0);
    EXPECT_TRUE(transport.requests.empty());
    create(1);
    ASSERT_EQ(transport.requests.size(), 1u);
    EXPECT_EQ(transport.requests[0].proxy.Named(), "proxy.lan:3128");
    EXPECT_EQ(notifier.messages.size(), 1u);

    SetUpdateTransport(nullptr);
    platform::SetCurrentDirectory(saved);
}
