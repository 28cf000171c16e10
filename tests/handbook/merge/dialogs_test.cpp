// The logic of the merge dialogs and of the database information.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "handbook/mergedialogs.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "platform/notifier.h"
#include "test_env.h"

using namespace ralvik;
namespace fs = std::filesystem;

namespace {

std::string Russian() { return ralvik_test::DataDir() + "/LANGUAGE/Russian.lng"; }

class ChoiceFiles : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("ralvik_hbdlg_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
        platform::ResetDamagedFileReports();
        model.SetVersionDiod("RVK10");
        model.SetVersionTranz("RVK47");
        model.SetVersionVar("RVK03");
        model.OnInitDialog(Russian());
    }
    void TearDown() override { fs::remove_all(root); }
    std::string Header(const std::string& name, const std::string& version, const std::string& tag) {
        platform::ArchiveWriter w;
        w.WriteString(version);
        w.WriteString(tag);
        w.WriteInt32(0);
        w.WriteInt32(0);
        const std::string path = (root / name).string();
        EXPECT_TRUE(platform::SaveFileAtomic(path, w.Take()));
        return path;
    }
    void Choose(const std::string& path) { model.OnFileChosen(path, fs::path(path).filename().string()); }

    fs::path root;
    CAddBaseModel model;
    platform::RecordingNotifier notes;
};

TEST_F(ChoiceFiles, InitialisationReadsTextsAndDisablesMerge) {
    EXPECT_EQ(model.texts().static1, "Выбрана база -");
    EXPECT_EQ(model.texts().add, "Объединить выбранную базу с текущей");
    EXPECT_FALSE(model.mergeEnabled());
    EXPECT_EQ(model.shownPath(), "");
}

TEST_F(ChoiceFiles, VersionRuleDecidesTheMergeButton) {
    struct Case {
        const char* version;
        const char* tag;
        bool enabled;
        const char* typeName;
    } const cases[] = {
        {"RVK10", "SPECIFIC_DAN_DIOD", true, "Диоды"},
        {"RVK09", "SPECIFIC_DAN_DIOD", false, "Диоды"},
        {"rvk10", "SPECIFIC_DAN_DIOD", false, "Диоды"},   // exact, with case
        {"RVK10 ", "SPECIFIC_DAN_DIOD", false, "Диоды"},  // and trailing blank
        {"RVK46", "SPECIFIC_DAN_TRANZ", true, "Транзисторы"},  // converted: any version
        {"RVK03", "SPECIFIC_DAN_VAR", true, "Варикапы"},
    };
    for (const Case& c : cases) {
        Choose(Header("f.dan", c.version, c.tag));
        EXPECT_EQ(model.mergeEnabled(), c.enabled) << c.version << " " << c.tag;
        EXPECT_EQ(model.typeName(), c.typeName);
        EXPECT_EQ(model.fileVersion(), c.version);
        EXPECT_EQ(model.GetBaseType(), c.tag);
    }
}

TEST_F(ChoiceFiles, UnreadableChoiceKeepsPathAndTagTogether) {
    const std::string good = Header("Diod.dan", "RVK10", "SPECIFIC_DAN_DIOD");
    Choose(good);
    ASSERT_TRUE(model.mergeEnabled());
    // A missing file changes nothing and says nothing.
    Choose((root / "gone.dan").string());
    EXPECT_EQ(model.GetBasePath(), good);
    EXPECT_TRUE(notes.messages.empty());
    // A file too short for its header is reported; the previous choice stays whole.
    ASSERT_TRUE(platform::SaveFileAtomic((root / "short.txt").string(), std::string("\x05" "ab")));
    Choose((root / "short.txt").string());
    EXPECT_EQ(model.GetBasePath(), good);
    EXPECT_EQ(model.GetBaseFileName(), "Diod.dan");
    EXPECT_EQ(model.GetBaseType(), "SPECIFIC_DAN_DIOD");
    EXPECT_TRUE(model.mergeEnabled());
    EXPECT_EQ(notes.messages.size(), 1u);
    // An unknown tag keeps the type name and current version, the button follows the comparison.
    Choose(Header("x.dan", "RVK10", "SPECIFIC_DAN_NONE"));
    EXPECT_EQ(model.typeName(), "Диоды");
    EXPECT_EQ(model.currentVersion(), "RVK10");
    EXPECT_TRUE(model.mergeEnabled());
    EXPECT_EQ(model.GetBaseType(), "SPECIFIC_DAN_NONE");
}

TEST(AddedList, RowsShowPictureFilesOrDashes) {
    CAddSpisokModel list;
    list.ClearRecords();
    list.SetCount(2);
    list.AddRecord("К155ЛА3", "DIP-14", "la3", "");
    list.AddRecord("КТ315А", "KT-13", "", "");
    list.AddRecord("never shown", "", "", "");  // beyond the count
    const auto rows = list.Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::array<std::string, 4>{"К155ЛА3", "DIP-14.gif", "la3.gif", "-"}));
    EXPECT_EQ(rows[1], (std::array<std::string, 4>{"КТ315А", "KT-13.gif", "-", "-"}));
    list.SetCount(10);  // never more rows than entries
    EXPECT_EQ(list.Rows().size(), 3u);
}

TEST(DatabaseInfo, RowsCountsAndTotal) {
    CInfoBaseModel info;
    info.counts = {3, 0, 2, 1, 0, 0, 0, 0, 0, 5, 0, 7};
    const auto rows = info.Rows(Russian());
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_EQ(rows[0].name, "Транзисторы");
    EXPECT_EQ(rows[0].count, "3");
    EXPECT_EQ(rows[1].count, "0");
    EXPECT_EQ(rows[3].file, "Var.dan");
    for (int i = 0; i < 12; ++i) EXPECT_EQ(rows[static_cast<std::size_t>(i)].analogue, i == 3 ? "-" : "+");
    EXPECT_EQ(rows[11].file, "Perekl.dan");
    EXPECT_EQ(rows[12].name + rows[12].count + rows[12].file, "");
    EXPECT_EQ(rows[13].name, "Всего элементов");
    EXPECT_EQ(rows[13].count, "18");

    // Without a language file the names are empty; counts, files and marks still show.
    const auto bare = info.Rows("/nonexistent/LANGUAGE/none.lng");
    EXPECT_EQ(bare[0].name, "");
    EXPECT_EQ(bare[0].count, "3");
    EXPECT_EQ(bare[0].file, "Tranz.dan");
    EXPECT_EQ(bare[13].count, "18");
    EXPECT_EQ(CInfoBaseModel::ReadTexts("/nonexistent").headings[0], "");
}

}  // namespace
