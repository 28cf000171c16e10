// The Parameters sheet's logic: the language list, and what OK and Cancel do to the view, the
// stored language, the frame's translation, the handbook category and Ralvik.ini.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "i18n/langfile.h"
#include "app/mainfrm.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/notifier.h"
#include "platform/recording_dc.h"
#include "platform/userstore.h"
#include "view/parameters.h"
#include "view/ralvikview.h"
#include "view/viewcommands.h"
#include "view/viewsettings.h"
#include "platform/settings.h"

using namespace ralvik;
namespace fs = std::filesystem;

namespace {

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The sheet as a user drives it: the script gets the exchange the view filled in and answers
// IDOK or IDCANCEL.
struct ScriptedHost : platform::Host {
    ScriptedHost() { platform::SetHost(this); }
    ~ScriptedHost() override { platform::SetHost(nullptr); }
    int RunDialog(const std::string& name) override {
        dialogs.push_back(name);
        return script ? script(ParametersSheetExchange()) : platform::IDCANCEL;
    }
    void Invalidate() override { ++invalidations; }
    std::function<int(ParametersExchange&)> script;
    std::vector<std::string> dialogs;
    int invalidations = 0;
};

// A program folder of its own: LANGUAGE with four language files (one without a display name,
// one in code page 1251), a folder and a text file that are no language files; an empty Base;
// the store naming Russian.lng.
class Parameters : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("ralvik-params-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "LANGUAGE" / "folder.lng");
        fs::create_directories(dir / "Base");
        const fs::path lang = dir / "LANGUAGE";
        WriteFile(lang / "Russian.lng",
                  "[GENERAL]\nlanguage=Русский\n[MENU_FILE]\nfile=Файл\n[MENU_ELEMENTS]\nelements=Элементы\n"
                  "[STARTING_PAGE]\nnewpossibilities=Что нового\n[MESSAGES_STATUSBAR]\nSB_REZ=Резисторы\n"
                  "[MESSAGES_TOOLBAR]\nTB_REZ=Резисторы\n");
        // No MENU_FILE: the popup "Файл" then reads an empty caption.
        WriteFile(lang / "B_second.lng",
                  "[GENERAL]\nlanguage=Beta\n[MENU_ELEMENTS]\nelements=Elements B\n"
                  "[STARTING_PAGE]\nnewpossibilities=News B\n[MESSAGES_STATUSBAR]\nSB_REZ=Prompt B\n"
                  "[MESSAGES_TOOLBAR]\nTB_REZ=Tip B\n");
        WriteFile(lang / "a_first.lng", "[general]\nLANGUAGE = \"Alpha\"\n");
        WriteFile(lang / "c_nokey.lng", "[GENERAL]\nname=Gamma\n");
        WriteFile(lang / "d_1251.lng", "[GENERAL]\nlanguage=\xCC\xEE\xE2\xE0\n");  // "Мова" in 1251
        WriteFile(lang / "readme.txt", "[GENERAL]\nlanguage=Not a language file\n");

        saved = platform::CurrentDirectory();
        platform::SetCurrentDirectory(dir.string());
        platform::SetUserStorePath((dir / "registry.ini").string());
        platform::GetUserStore().CreateKey(platform::kLanguageKey);
        WriteLanguageName("Russian.lng");
    }
    void TearDown() override {
        platform::SetCurrentDirectory(saved);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // The frame after the start page (second activation) and the view created in it.
    void CreateWindow() {
        frame.OnCreate(dir.string());
        view.SetFrame(&frame);
        platform::RecordingDC dc;
        view.OnCreate(dc);
        frame.ActivateFrame(1);
        frame.ActivateFrame(-1);
    }

    // Picks the line of the language page that shows fileName, as a click would.
    static void PickLanguage(ParametersExchange& ex, const std::string& fileName) {
        LanguageChoice page;
        page.SetCurrentFile(ex.currentLanguage);
        page.Initialise(platform::JoinPath(platform::CurrentDirectory(), "LANGUAGE"));
        for (std::size_t i = 0; i < page.entries().size(); ++i)
            if (page.entries()[i].fileName == fileName) page.OnSelChangeLanguage(static_cast<int>(i));
        ex.chosenLanguage = page.GetChosenFile();
    }

    fs::path dir;
    std::string saved;
    platform::RecordingNotifier notifier;
    ScriptedHost host;
    CMainFrame frame;
    CRalvikView view;
};

TEST_F(Parameters, ListsLanguageFilesByNameWithTheirDisplayNames) {
    const auto entries = ListLanguageFiles((dir / "LANGUAGE").string());
    std::vector<std::pair<std::string, std::string>> got;
    for (const auto& e : entries) got.emplace_back(e.fileName, e.displayName);
    // Sorted without regard to case; no folder, no other suffix; a file without the key shows an
    // empty name; a 1251 file reads as Cyrillic.
    const std::vector<std::pair<std::string, std::string>> want = {{"a_first.lng", "Alpha"},
                                                                    {"B_second.lng", "Beta"},
                                                                    {"c_nokey.lng", ""},
                                                                    {"d_1251.lng", "Мова"},
                                                                    {"Russian.lng", "Русский"}};
    EXPECT_EQ(got, want);
    EXPECT_TRUE(ListLanguageFiles((dir / "missing").string()).empty());
}

TEST_F(Parameters, LanguagePagePreselectsWithoutRegardToCaseAndHandsBackThePick) {
    const std::string folder = (dir / "LANGUAGE").string();
    LanguageChoice page;
    page.SetCurrentFile("RUSSIAN.LNG");
    page.Initialise(folder);
    EXPECT_EQ(page.selectedIndex(), 4);
    EXPECT_EQ(page.GetChosenFile(), "RUSSIAN.LNG") << "nothing picked: the current file";
    page.OnSelChangeLanguage(2);
    EXPECT_EQ(page.GetChosenFile(), "c_nokey.lng") << "a line without a name can be chosen";
    page.OnSelChangeLanguage(-1);
    page.OnSelChangeLanguage(99);
    EXPECT_EQ(page.GetChosenFile(), "c_nokey.lng");

    LanguageChoice none;
    none.SetCurrentFile("Klingon.lng");
    none.Initialise(folder);
    EXPECT_EQ(none.selectedIndex(), -1);

    LanguageChoice empty;
    empty.SetCurrentFile("Russian.lng");
    empty.Initialise((dir / "missing").string());
    empty.OnSelChangeLanguage(0);
    EXPECT_TRUE(empty.entries().empty());
    EXPECT_EQ(empty.GetChosenFile(), "Russian.lng");
}

TEST_F(Parameters, OkWithAnotherLanguageStoresItAndRetranslatesViewAndFrame) {
    CreateWindow();
    ASSERT_EQ(frame.menu()->popups[1].caption, "Элементы");
    ASSERT_EQ(view.m_texts["newpossibilities"], "Что нового");
    const int generation = frame.menuGeneration();

    host.script = [](ParametersExchange& ex) {
        EXPECT_EQ(ex.currentLanguage, "Russian.lng");
        PickLanguage(ex, "B_second.lng");
        return platform::IDOK;
    };
    view.Commands().parameters.OnParameters();

    ASSERT_EQ(host.dialogs, std::vector<std::string>{kParametersDialogName});
    EXPECT_EQ(ReadLanguageName(), "B_second.lng");
    EXPECT_EQ(view.m_language.fileName, "B_second.lng");
    EXPECT_EQ(view.m_texts["newpossibilities"], "News B");
    EXPECT_EQ(host.invalidations, 0) << "the view is not repainted by the change";
    EXPECT_EQ(frame.menuGeneration(), generation + 1);
    ASSERT_NE(frame.menu(), nullptr);
    EXPECT_EQ(frame.menu()->popups[1].caption, "Elements B");
    EXPECT_EQ(frame.menu()->popups[0].caption, "") << "a key the new file lacks";
    EXPECT_EQ(frame.ToolTipText(142), "Tip B");
    EXPECT_EQ(frame.MessageString(142, nullptr), "Prompt B");
    EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(Parameters, OnlyAnExactlyEqualNameCountsAsNoChange) {
    CreateWindow();
    const int generation = frame.menuGeneration();
    // The file in use stays selected: nothing is reloaded.
    host.script = [](ParametersExchange& ex) {
        PickLanguage(ex, "Russian.lng");
        return platform::IDOK;
    };
    view.Commands().parameters.OnParameters();
    EXPECT_EQ(frame.menuGeneration(), generation);

    // A stored name in other letter case preselects the file; picking it stores the folder's
    // spelling and reloads.
    WriteLanguageName("russian.lng");
    host.script = [](ParametersExchange& ex) {
        EXPECT_EQ(ex.currentLanguage, "russian.lng");
        PickLanguage(ex, "Russian.lng");
        return platform::IDOK;
    };
    view.Commands().parameters.OnParameters();
    EXPECT_EQ(ReadLanguageName(), "Russian.lng");
    EXPECT_EQ(frame.menuGeneration(), generation + 1);
}

TEST_F(Parameters, CancelChangesNothing) {
    CreateWindow();
    view.Settings().m_proxyHost = "proxy.example";
    view.Settings().SaveSettings();
    const std::string archive = ReadAll(dir / "Ralvik.ini");
    const int generation = frame.menuGeneration();
    host.script = [](ParametersExchange& ex) {
        PickLanguage(ex, "B_second.lng");
        ex.updateCheck = 1;
        ex.useProxy = 1;
        ex.proxyHost = "other";
        ex.grouping = 1;
        return platform::IDCANCEL;
    };
    view.Commands().parameters.OnParameters();
    EXPECT_EQ(ReadLanguageName(), "Russian.lng");
    EXPECT_EQ(view.m_language.fileName, "Russian.lng");
    EXPECT_EQ(view.m_texts["newpossibilities"], "Что нового");
    EXPECT_EQ(frame.menuGeneration(), generation);
    EXPECT_EQ(view.Settings().m_updateCheckSwitch, 0);
    EXPECT_EQ(view.Settings().m_proxySwitch, 0);
    EXPECT_EQ(view.Settings().m_proxyHost, "proxy.example");
    EXPECT_EQ(view.Settings().m_groupingOption, 0);
    EXPECT_EQ(ReadAll(dir / "Ralvik.ini"), archive);
}

TEST_F(Parameters, OkRewritesTheArchiveWithTheNewSwitchesAndItsOwnFavourites) {
    CreateWindow();
    host.script = [](ParametersExchange& ex) {
        EXPECT_EQ(ex.grouping, 0);
        EXPECT_EQ(ex.proxyHost, "");
        ex.updateCheck = 1;
        ex.useProxy = 0;
        ex.proxyHost = "10.0.0.1";  // kept although the proxy is off
        ex.proxyPort = "3128";
        ex.grouping = 1;
        return platform::IDOK;
    };
    // The favourites page wrote the archive meanwhile: its favourites are the ones kept.
    SettingsValues onDisk = view.Settings().CurrentSettings();
    onDisk.favourites = {{"K_RSC", 1}, {"K_OPR_L", 0}};
    ASSERT_TRUE(SaveSettingsFile("Ralvik.ini", onDisk));
    view.Commands().parameters.OnParameters();

    const SettingsReadResult r = LoadSettingsFile((dir / "Ralvik.ini").string());
    ASSERT_EQ(r.source, SettingsSource::Current);
    EXPECT_EQ(r.values.updateCheck, 1);
    EXPECT_EQ(r.values.proxy, 0);
    EXPECT_EQ(r.values.proxyHost, "10.0.0.1");
    EXPECT_EQ(r.values.proxyPort, "3128");
    EXPECT_EQ(r.values.grouping, 1);
    EXPECT_EQ(r.values.startPage, 1);
    EXPECT_EQ(r.values.favourites, onDisk.favourites);
    EXPECT_EQ(frame.GetHandbookCategory(), 17);

    host.script = [](ParametersExchange& ex) {
        ex.grouping = 0;
        return platform::IDOK;
    };
    fs::remove(dir / "Ralvik.ini");
    view.Commands().parameters.OnParameters();
    EXPECT_EQ(frame.GetHandbookCategory(), 2);
    const SettingsReadResult again = LoadSettingsFile((dir / "Ralvik.ini").string());
    EXPECT_EQ(again.source, SettingsSource::Current);
    EXPECT_TRUE(again.values.favourites.empty()) << "no archive to reread: no favourites";
    EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(Parameters, ADamagedArchiveIsReportedAndLeftAsItIs) {
    CreateWindow();
    std::string archive = ReadAll(dir / "Ralvik.ini");
    archive.resize(archive.size() - 3);  // cut inside the last favourite
    WriteFile(dir / "Ralvik.ini", archive);
    host.script = [](ParametersExchange& ex) {
        ex.updateCheck = 1;
        return platform::IDOK;
    };
    view.Commands().parameters.OnParameters();
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_NE(notifier.messages[0].text.find("Ralvik.ini"), std::string::npos);
    EXPECT_EQ(ReadAll(dir / "Ralvik.ini"), archive);
    EXPECT_EQ(view.Settings().m_updateCheckSwitch, 1) << "the settings were taken over before the read";
    EXPECT_EQ(view.Settings().m_favourites.size(), 14u) << "the pairs read before the damage";
}

TEST_F(Parameters, WithoutTheStoreKeyTheNewNameIsNotStoredNorRead) {
    CreateWindow();
    // A store without the key: the name is not written, and every loader reads the stored one.
    platform::SetUserStorePath((dir / "other.ini").string());
    const int generation = frame.menuGeneration();
    host.script = [](ParametersExchange& ex) {
        ex.chosenLanguage = "B_second.lng";
        return platform::IDOK;
    };
    view.Commands().parameters.OnParameters();
    EXPECT_EQ(ReadLanguageName(), "");
    EXPECT_EQ(view.m_language.fileName, "") << "back to the stored name";
    EXPECT_NE(view.m_texts["newpossibilities"], "News B");
    EXPECT_EQ(frame.menuGeneration(), generation + 1);
    EXPECT_NE(frame.menu()->popups[1].caption, "Elements B");
}

TEST_F(Parameters, CommandIsDisabledInTheHandbook) {
    platform::CommandTarget target;
    view.Commands().parameters.Register(target);
    platform::CommandRouter router;
    router.AddTarget(&target);
    for (int kind : {kKindResistor, kKindTransistor, kKindChip, kKindHandbook}) {
        view.m_kind = kind;
        EXPECT_EQ(router.Update(cmd::kParameters).enabled, kind != kKindHandbook) << kind;
    }
    view.m_kind = kKindResistor;
    EXPECT_TRUE(router.Execute(cmd::kParameters));
    EXPECT_EQ(host.dialogs, std::vector<std::string>{kParametersDialogName});
}

TEST(ArchiveFavourites, ReadsAnyTagAndStopsAtDamage) {
    platform::ArchiveWriter w;
    w.WriteString("Ralvik 1.0");
    for (int i = 0; i < 4; ++i) w.WriteInt32(i);
    w.WriteString("h");
    w.WriteString("p");
    w.WriteInt32(2);
    w.WriteString("K_RSC");
    w.WriteInt32(1);
    w.WriteString("K_RSL");
    w.WriteInt32(0);
    const platform::Bytes bytes = w.Take();
    const ArchiveFavourites whole = ReadArchiveFavourites(bytes);
    EXPECT_TRUE(whole.ok);
    EXPECT_EQ(whole.favourites, (std::vector<SettingsFavourite>{{"K_RSC", 1}, {"K_RSL", 0}}));

    const ArchiveFavourites cut = ReadArchiveFavourites(platform::Bytes(bytes.begin(), bytes.end() - 2));
    EXPECT_FALSE(cut.ok);
    EXPECT_EQ(cut.favourites, (std::vector<SettingsFavourite>{{"K_RSC", 1}}));

    // A count larger than the bytes left is damage, not an allocation.
    platform::ArchiveWriter big;
    big.WriteString("Ralvik 9.6");
    for (int i = 0; i < 4; ++i) big.WriteInt32(0);
    big.WriteString("");
    big.WriteString("");
    big.WriteInt32(1 << 30);
    const ArchiveFavourites huge = ReadArchiveFavourites(big.Take());
    EXPECT_FALSE(huge.ok);
    EXPECT_TRUE(huge.favourites.empty());
    EXPECT_FALSE(ReadArchiveFavourites({}).ok);
}

}  // namespace
