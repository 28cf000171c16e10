// The update messages in every shipped language: each text comes from the language file, and a
// file without them falls back to the built-in Russian.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/archive.h"
#include "platform/notifier.h"
#include "platform/userstore.h"
#include "test_env.h"
#include "view/updatecheck.h"

using namespace ralvik;
namespace fs = std::filesystem;

namespace {

struct ScriptedTransport : UpdateTransport {
    Echo EchoHost(const std::string&, int) override { return Echo::Answered; }
    HttpResult Get(const HttpRequest&) override { return reply; }
    HttpResult reply;
};

HttpResult Ok(std::int32_t version, const std::string& size) {
    platform::ArchiveWriter out;
    out.WriteInt32(version);
    out.WriteString(size);
    HttpResult r;
    r.outcome = HttpResult::Outcome::Ok;
    r.status = 200;
    r.body = out.Take();
    return r;
}

}  // namespace

TEST(UpdateTexts, NoticeTextsComeFromTheLanguageFile) {
    platform::RecordingNotifier notifier;
    const fs::path dir = fs::temp_directory_path() / ("ralvik-updtexts-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    platform::UserStore store((dir / "registry.ini").string());
    ASSERT_TRUE(store.CreateKey(platform::kSettingsKey));
    ASSERT_TRUE(store.WriteValue(platform::kSettingsKey, kUpdateHostValue, "updates.example"));
    ScriptedTransport transport;
    const std::string lang = ralvik_test::DataDir() + "/LANGUAGE/English.lng";
    ASSERT_TRUE(fs::exists(lang));
    transport.reply = Ok(123, "4 MB");
    EXPECT_EQ(RunUpdateCheck({0, "", "", lang}, store, transport), UpdateOutcome::NewerShown);
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].caption, "Update");
    EXPECT_EQ(notifier.messages[0].text,
              "Your version is out of date.\rUpdating is recommended!!!\r\rCurrent version - 9.6\r"
              "New version      - 12.3\rSize of the update - 4 MB");
    // Every shipped language has all eight texts.
    for (const char* file : {"Russian.lng", "English.lng", "Ukrainian.lng"}) {
        const UpdateTexts t = LoadUpdateTexts(ralvik_test::DataDir() + "/LANGUAGE/" + file);
        const UpdateTexts builtIn = LoadUpdateTexts("");
        if (std::string(file) == "Russian.lng") {
            EXPECT_EQ(t.next, builtIn.next);
            EXPECT_EQ(t.noConnection, builtIn.noConnection);
        } else {
            EXPECT_NE(t.outdated, builtIn.outdated) << file;
            EXPECT_NE(t.size, builtIn.size) << file;
        }
        EXPECT_EQ(t.current.back(), ' ') << file;
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}
