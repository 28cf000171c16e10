#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "app/dlghelpers.h"
#include "app/ralvik.h"
#include "platform/files.h"
#include "platform/notifier.h"
#include "platform/recording_dc.h"
#include "platform/userstore.h"

using namespace ralvik;

TEST(CommaToPoint, ReplacesEveryCommaAndNothingElse) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {{"4,7", "4.7"}, {"1,2,3", "1.2.3"}, {"4.7", "4.7"}, {"", ""}, {" 3,3 ", " 3.3 "}, {"a,b", "a.b"}};
    for (const auto& c : cases) EXPECT_EQ(CommaToPoint(c.in), c.out);
    EXPECT_EQ(ReadNumberField("4,7"), 4.7);
    EXPECT_EQ(ReadNumberField("abc"), 0.0);
}

TEST(ParseNumberField, TakesWholeNumbersOnly) {
    struct Case { const char* text; bool comma; std::optional<double> value; };
    const Case cases[] = {
        {"4,7", true, 4.7},   {" 4.7 ", true, 4.7}, {"-1e3", true, -1000.0}, {"+,5", true, 0.5}, {"5.", true, 5.0},
        {"1E+2", true, 100.0}, {"4,7", false, std::nullopt}, {"4.7", false, 4.7},
        {"", true, std::nullopt}, {" ", true, std::nullopt}, {"abc", true, std::nullopt}, {"4.7k", true, std::nullopt},
        {"1,2,3", true, std::nullopt}, {".", true, std::nullopt}, {"1e", true, std::nullopt}, {"--1", true, std::nullopt},
        {"0x10", true, std::nullopt}, {"inf", true, std::nullopt}, {"nan", true, std::nullopt}, {"1 2", true, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseNumberField(c.text, c.comma), c.value) << "[" << c.text << "]";
}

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

TEST(DialogHeader, BandBitmapAndTextsWhereTheLayoutPutsThem) {
    platform::RecordingDC dc(500, 400);
    platform::Picture bitmap{"338.bmp", 90, 85, std::vector<std::uint32_t>(90 * 85, 0xFF000000u)};
    platform::Picture second{"175.bmp", 128, 95, std::vector<std::uint32_t>(128 * 95, 0xFFFFFFFFu)};
    PaintDialogHeader(dc, HeaderLayoutFor("CCalcParSR"), 480, &bitmap, &second, {"Калькулятор", "Параллельно", ""});
    EXPECT_EQ(dc.FillColourAt(479, 119), platform::RGB(255, 255, 255));
    EXPECT_FALSE(dc.FillColourAt(480, 0));  // the band ends at the client width
    ASSERT_EQ(dc.pictures().size(), 2u);
    EXPECT_EQ(dc.pictures()[0].dest, platform::CRect(0, 0, 90, 85));
    EXPECT_EQ(dc.pictures()[0].rop, platform::SRCCOPY);
    EXPECT_EQ(dc.pictures()[1].dest.left, 10);
    EXPECT_EQ(dc.pictures()[1].dest.top, 130);
    EXPECT_EQ(dc.pictures()[1].rop, platform::SRCAND);
    const auto* title = dc.FindText("Калькулятор");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->x, 140);
    EXPECT_EQ(title->y, 15);
    EXPECT_EQ(title->font.height, 28);
    EXPECT_EQ(title->colour, platform::RGB(0, 0, 255));
    EXPECT_EQ(title->bkMode, platform::TRANSPARENT);
    const auto* sub = dc.FindText("Параллельно");
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->x, 150);
    EXPECT_EQ(sub->font.height, 18);
    EXPECT_EQ(sub->colour, platform::RGB(128, 128, 255));

    const HeaderLayout about = HeaderLayoutFor("CAboutDlg");
    EXPECT_EQ(about.bandHeight, 60);
    EXPECT_EQ(about.titleX, 60);
    const HeaderLayout third = HeaderLayoutFor("CObratOpredRC");
    EXPECT_TRUE(third.hasThirdLine);
    EXPECT_EQ(third.bandHeight, 105);
}

TEST(ProgramFolder, PrefersTheCurrentDirectoryWhenItHoldsTheData) {
    const std::string base = ::testing::TempDir() + "/pf-" + std::to_string(::getpid());
    for (const char* d : {"", "/cwd", "/cwd/LANGUAGE", "/cwd/Base", "/exe", "/exe/LANGUAGE", "/exe/Base", "/bare"})
        ::mkdir((base + d).c_str(), 0755);
    EXPECT_EQ(ChooseProgramFolder(base + "/cwd", base + "/exe"), base + "/cwd");
    EXPECT_EQ(ChooseProgramFolder(base + "/bare", base + "/exe"), base + "/exe");
    EXPECT_EQ(ChooseProgramFolder(base + "/bare", base + "/bare"), base + "/bare");
    EXPECT_EQ(MainWindowTitle(), "Ralvik 9.6");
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
