// The view's merge and information commands, with a scripted host answering as the user would.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "app/mainfrm.h"
#include "handbook/mergedialogs.h"
#include "platform/commands.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/notifier.h"
#include "view/ralvikview.h"
#include "view/viewcommands.h"

using namespace ralvik;
namespace fs = std::filesystem;

namespace {

class ScriptedHost : public platform::Host {
public:
    ScriptedHost() { platform::SetHost(this); }
    ~ScriptedHost() override { platform::SetHost(nullptr); }
    int RunDialog(const std::string& name) override {
        opened.push_back(name);
        if (name == kAddBaseDialogName) {
            CAddBaseModel& m = AddBaseDialogModel();
            m.OnInitDialog("");
            if (!choose.empty()) m.OnFileChosen(choose, fs::path(choose).filename().string());
            return m.mergeEnabled() && pressMerge ? platform::IDOK : platform::IDCANCEL;
        }
        if (name == kAddSpisokDialogName) listed = AddSpisokDialogModel().Rows();
        if (name == kInfoBaseDialogName) info = InfoBaseDialogModel().Rows("");
        return platform::IDOK;
    }
    std::vector<std::string> opened;
    std::string choose;
    bool pressMerge = true;
    std::vector<std::array<std::string, 4>> listed;
    std::vector<InfoBaseRow> info;
};

class MergeCommand : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("ralvik_hbcmd_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        for (const char* d : {"own/Base", "own/Korpus", "old/Base", "old/Korpus"}) fs::create_directories(root / d);
        view.SetFrame(&frame);
        view.m_programFolder = (root / "own").string();
        view.Commands().databases.Register(commands);
    }
    void TearDown() override { fs::remove_all(root); }
    std::string PutTranz(const fs::path& path, std::vector<std::string> names) {
        TranzBase db;
        db.version = "RVK47";
        db.tag = "SPECIFIC_DAN_TRANZ";
        for (const auto& n : names) {
            auto r = std::make_unique<TransistorRecord>();
            (*r)[0] = n;
            (*r)[1] = "BT";
            (*r)[3] = "KT-13";
            db.records.push_back(std::move(r));
        }
        db.count = static_cast<std::int32_t>(db.records.size());
        EXPECT_TRUE(SaveDanFile(path.string(), db));
        return path.string();
    }
    std::string InfoCount(int row) {
        host.info.clear();
        view.Commands().databases.OnInfoBase();
        return host.info.at(static_cast<std::size_t>(row)).count;
    }

    fs::path root;
    platform::RecordingNotifier notes;
    ScriptedHost host;
    CMainFrame frame;
    CRalvikView view;
    platform::CommandTarget commands;
};

TEST_F(MergeCommand, MergeListsAddedElementsRebuildsIndexAndRaisesCounts) {
    PutTranz(root / "own" / "Base" / "Tranz.dan", {"КТ315А"});
    frame.records().LoadAllBasesFrom((root / "own" / "Base").string());
    frame.records().BuildAllElementsIndex();
    view.m_databases[kDbTransistors] = {1, -1, "RVK47"};
    EXPECT_EQ(InfoCount(0), "1");
    EXPECT_EQ(InfoCount(13), "1");

    host.choose = PutTranz(root / "old" / "Base" / "Tranz.dan", {"КТ315А", "КТ361А", "КТ3102А", "КТ3107Б"});
    ASSERT_TRUE(commands.HasCommand(32998));
    commands.Execute(32998);
    EXPECT_EQ(host.opened, (std::vector<std::string>{"CInfoBase", "CInfoBase", "CAddBase", "CAddSpisok"}));
    ASSERT_EQ(host.listed.size(), 3u);
    EXPECT_EQ(host.listed[0], (std::array<std::string, 4>{"КТ361А", "KT-13.gif", "-", "-"}));
    EXPECT_TRUE(notes.messages.empty());
    EXPECT_EQ(frame.records().GetTranzCount(), 4);
    int indexed = 0;
    for (const auto& e : frame.records().Index()) indexed += e.tag == "TRANZ";
    EXPECT_EQ(indexed, 4);  // rebuilt, not appended to
    // The information shows the new counts without a restart.
    EXPECT_EQ(InfoCount(0), "4");
    EXPECT_EQ(InfoCount(13), "4");

    // The same file again: nothing new, the message, no list.
    host.opened.clear();
    commands.Execute(32998);
    EXPECT_EQ(host.opened, (std::vector<std::string>{"CAddBase"}));
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_EQ(notes.messages[0].text, "Для добавления не обнаружино новых элементов!");
    EXPECT_EQ(notes.messages[0].caption, "Внимание");
    EXPECT_EQ(notes.messages[0].icon, platform::MB_ICONINFORMATION);
}

TEST_F(MergeCommand, CancelChangesNothingAndHandbookModeDisables) {
    host.choose = PutTranz(root / "old" / "Base" / "Tranz.dan", {"КТ361А"});
    host.pressMerge = false;
    commands.Execute(32998);
    EXPECT_EQ(frame.records().GetTranzCount(), 0);
    EXPECT_TRUE(notes.messages.empty());

    for (int kind : {kKindResistor, kKindHandbook}) {
        view.m_kind = kind;
        platform::CmdUI ui;
        ui.id = 32998;
        commands.Update(ui);
        EXPECT_EQ(ui.enabled, kind != kKindHandbook);
    }
}

}  // namespace
