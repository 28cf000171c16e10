#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "i18n/langfile.h"
#include "platform/files.h"
#include "platform/notifier.h"
#include "platform/userstore.h"

using namespace ralvik;

class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = ::testing::TempDir() + "/lang-" + std::to_string(::getpid());
        ::mkdir(dir.c_str(), 0755);
        store = dir + "/registry.ini";
        ::unlink(store.c_str());
        platform::SetUserStorePath(store);
    }
    void TearDown() override { platform::SetUserStorePath(""); }
    std::string dir, store;
};

TEST_F(LanguageTest, KeyIsCreatedOnceWithRussianAndWritesNeverCreateIt) {
    EXPECT_EQ(ReadLanguageName(), "");
    WriteLanguageName("English.lng");  // no key: nothing written
    EXPECT_EQ(ReadLanguageName(), "");
    EnsureLanguageKey();
    EXPECT_EQ(ReadLanguageName(), "Russian.lng");
    WriteLanguageName("English.lng");
    EnsureLanguageKey();  // an existing key is left alone
    EXPECT_EQ(ReadLanguageName(), "English.lng");

    const std::string longest(255, 'x');
    WriteLanguageName(longest + ".lng");  // 259 characters: read back whole
    EXPECT_EQ(ReadLanguageName(), longest + ".lng");
    WriteLanguageName(longest + "y.lng");  // 260: does not fit the buffer, reads as empty
    EXPECT_EQ(ReadLanguageName(), "");
}

TEST_F(LanguageTest, TextsFromTheChosenFile) {
    ::mkdir((dir + "/LANGUAGE").c_str(), 0755);
    ASSERT_TRUE(platform::SaveFileAtomic(dir + "/LANGUAGE/Russian.lng",
                                         std::string_view("[DLG_ABOUT]\nlogo=Ralvik\nempty=\n")));
    platform::ScopedCurrentDirectory cd(dir);
    EnsureLanguageKey();
    const std::string path = LanguageFilePath();
    EXPECT_EQ(path, platform::CurrentDirectory() + "/LANGUAGE/Russian.lng");
    EXPECT_EQ(ReadLangString(path, "dlg_about", "LOGO"), "Ralvik");
    EXPECT_EQ(ReadLangString(path, "DLG_ABOUT", "empty"), "");
    EXPECT_EQ(ReadLangString(path, "DLG_ABOUT", "missing"), "");
    WriteLanguageName("../../etc/passwd");  // never leaves the LANGUAGE folder
    EXPECT_EQ(ReadLangString(LanguageFilePath(), "DLG_ABOUT", "logo"), "");
}

// A folder where the store belongs: the user is told once, the language is Russian, and the
// folder is left as it is.
TEST_F(LanguageTest, BrokenStoreIsToldOnceAndRussianIsUsed) {
    const std::string broken = dir + "/registry-folder.ini";
    ::mkdir(broken.c_str(), 0755);
    platform::SetUserStorePath(broken);
    platform::RecordingNotifier notifier;
    EnsureLanguageKey();
    EnsureLanguageKey();
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_NE(notifier.messages[0].text.find(broken), std::string::npos) << notifier.messages[0].text;
    EXPECT_EQ(notifier.messages[0].icon, platform::MB_ICONWARNING);
    EXPECT_EQ(ReadLanguageName(), "Russian.lng");
    WriteLanguageName("English.lng");
    EXPECT_EQ(ReadLanguageName(), "Russian.lng");
    EXPECT_TRUE(platform::DirectoryExists(broken));
}

// A store that cannot be created (here: on a file system that holds no files) gives Russian too.
TEST_F(LanguageTest, StoreThatCannotBeCreatedGivesRussian) {
    platform::SetUserStorePath("/proc/ralvik-no-such-folder/registry.ini");
    ASSERT_EQ(platform::GetUserStore().GetState(), platform::UserStore::State::Missing);
    EnsureLanguageKey();
    EXPECT_EQ(ReadLanguageName(), "Russian.lng");
}
