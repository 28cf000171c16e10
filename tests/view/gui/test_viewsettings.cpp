// The settings archive Ralvik.ini: its bytes on a first start and after the 9.5 conversion, and
// what an archive that cannot be read gives.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
#include "platform/notices.h"
#include "platform/notifier.h"
#include "view/ralvikview.h"
#include "view/viewsettings.h"
#include "platform/settings.h"

using namespace ralvik;
using platform::Bytes;

namespace {

// Archive bytes written by hand, independent of the archive writer.
struct Raw {
    Bytes b;
    Raw& Str(const std::string& s) {  // short 1251 (here: ASCII) strings only
        b.push_back(static_cast<std::uint8_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    Raw& Int(std::int32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
};

Raw Header(const char* tag, std::int32_t update, std::int32_t start, std::int32_t grouping, std::int32_t proxy,
           const char* host, const char* port) {
    Raw r;
    r.Str(tag).Int(update).Int(start).Int(grouping).Int(proxy).Str(host).Str(port);
    return r;
}

const char* kKeys[] = {"K_PAR_SR", "K_POS_SR", "K_PAR_SC", "K_POS_SC", "K_RSC", "K_RSC_PLUS", "K_RSL", "K_RSL_PLUS",
                       "K_OBRAT_OPRED_PAR_R_POS_C", "K_OPR_L", "K_OPR_C", "K_PROVODNIKI", "K_CIL_ODN_KAT",
                       "K_TOR_KAT_FER_KOL", "K_PROG_DVDF"};

Bytes FirstStartBytes() {
    Raw r = Header("Ralvik 9.6", 0, 1, 0, 0, "", "");
    r.Int(15);
    for (const char* k : kKeys) r.Str(k).Int(0);
    return r.b;
}

class InFolder : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("ralvik-settings-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        saved = platform::CurrentDirectory();
        platform::SetCurrentDirectory(dir.string());
        platform::ResetSaveFailureReports();
    }
    void TearDown() override {
        platform::SetCurrentDirectory(saved);
        std::filesystem::remove_all(dir);
    }
    void Write(const Bytes& b) { ASSERT_TRUE(platform::SaveFileAtomic("Ralvik.ini", b)); }
    Bytes Read() { return platform::ReadFileBytes("Ralvik.ini").value_or(Bytes{}); }
    std::filesystem::path dir;
    std::string saved;
    platform::RecordingNotifier notifier;
};

}  // namespace

TEST_F(InFolder, FirstStartWritesTheDefaultsSilently) {
    CRalvikView view;
    view.Settings().ReadSettings();
    EXPECT_EQ(Read(), FirstStartBytes());
    EXPECT_TRUE(notifier.messages.empty());
    EXPECT_EQ(view.Settings().m_startPageSwitch, 1);
    EXPECT_EQ(view.Settings().m_updateCheckSwitch, 0);
    ASSERT_EQ(view.Settings().m_favourites.size(), 15u);
    EXPECT_EQ(view.Settings().m_favourites[14]->key, "K_PROG_DVDF");
}

TEST_F(InFolder, ConvertsA95ArchiveOnceAndKeepsItsEntries) {
    Raw old = Header("Ralvik 9.5", 1, 0, 1, 1, "proxy.local", "3128");
    old.Int(2).Str("K_OPR_L").Int(1).Str("K_RSC").Int(0);
    Write(old.b);

    CRalvikView view;
    view.Settings().ReadSettings();
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].icon, platform::MB_ICONINFORMATION);

    Raw expected = Header("Ralvik 9.6", 1, 1, 1, 1, "proxy.local", "3128");
    expected.Int(3).Str("K_OPR_L").Int(1).Str("K_RSC").Int(0).Str("K_PROG_DVDF").Int(0);
    EXPECT_EQ(Read(), expected.b);

    CRalvikView next;
    next.Settings().ReadSettings();
    EXPECT_EQ(notifier.messages.size(), 1u) << "the converted archive reads without a notice";
    EXPECT_EQ(Read(), expected.b);
}

TEST_F(InFolder, AnArchiveThatCannotBeReadGivesTheDefaultsAndIsRewritten) {
    Raw good = Header("Ralvik 9.6", 1, 0, 1, 0, "h", "1");
    good.Int(1).Str("K_OPR_C").Int(1);
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"truncated in the favourites", Bytes(good.b.begin(), good.b.end() - 2)},
        {"truncated in the switches", Bytes(good.b.begin(), good.b.begin() + 15)},
        {"unknown tag", Header("Ralvik 8.0", 1, 0, 1, 0, "h", "1").Int(0).b},
        {"a count beyond the end", Header("Ralvik 9.6", 0, 0, 0, 0, "", "").Int(100000).b},
        {"empty file", Bytes{}},
        {"a string length beyond the end", Bytes{0xFF, 0x10, 0x27, 'R'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write(c.bytes);
        notifier.messages.clear();
        CRalvikView view;
        view.Settings().ReadSettings();
        EXPECT_EQ(notifier.messages.size(), 1u);
        EXPECT_EQ(view.Settings().m_startPageSwitch, 1);
        EXPECT_EQ(view.Settings().m_updateCheckSwitch, 0);
        EXPECT_EQ(view.Settings().m_favourites.size(), 15u);
        EXPECT_EQ(Read(), FirstStartBytes());
    }
}

TEST_F(InFolder, AStartPageSwitchOtherThanZeroOrOneReadsAsOne) {
    for (std::int32_t value : {2, -1, 7}) {
        Write(Header("Ralvik 9.6", 0, value, 0, 0, "", "").Int(0).b);
        CRalvikView view;
        view.Settings().ReadSettings();
        EXPECT_EQ(view.Settings().m_startPageSwitch, 1) << value;
        EXPECT_TRUE(view.Settings().m_favourites.empty()) << "a count of 0 is a valid, empty list";
    }
    Write(Header("Ralvik 9.6", 0, 0, 0, 0, "", "").Int(0).b);
    CRalvikView off;
    off.Settings().ReadSettings();
    EXPECT_EQ(off.Settings().m_startPageSwitch, 0);
    EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(InFolder, AFailedSaveTellsTheUserAndKeepsTheOldFile) {
    CRalvikView view;
    view.Settings().ReadSettings();
    const Bytes before = Read();
    // A proxy host that code page 1251 cannot hold cannot be stored.
    view.Settings().m_proxyHost = "代理";
    view.Settings().SaveSettings();
    EXPECT_TRUE(view.Settings().m_lastSaveFailed);
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].icon, platform::MB_ICONWARNING);
    EXPECT_EQ(Read(), before);

    // A folder that cannot take the file: the save fails the same way.
    view.Settings().m_proxyHost = "ok";
    view.Settings().m_settingsFileName = (dir / "missing" / "Ralvik.ini").string();
    view.Settings().SaveSettings();
    EXPECT_TRUE(view.Settings().m_lastSaveFailed);
    EXPECT_EQ(notifier.messages.size(), 2u);
}

// A folder in place of Ralvik.ini: the first failed save is told, the next ones are not, until a
// save has succeeded and a later one fails again. The notice names the file in the user's
// language and leaves the system's (English) reason out.
TEST_F(InFolder, AFailedSaveIsToldOnceUntilASaveSucceeds) {
    CRalvikView view;
    view.Settings().ReadSettings();
    ASSERT_TRUE(notifier.messages.empty());
    auto blockWithAFolder = [&] {
        std::filesystem::remove_all(dir / "Ralvik.ini");
        std::filesystem::create_directories(dir / "Ralvik.ini" / "inside");
    };
    blockWithAFolder();
    for (int attempt = 0; attempt < 3; ++attempt) {
        view.Settings().SaveSettings();
        EXPECT_TRUE(view.Settings().m_lastSaveFailed);
    }
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].text, "Не удалось сохранить настройки в файл:\nRalvik.ini\n"
                                         "Прежний файл сохранён без изменений.");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "Ralvik.ini" / "inside"));

    std::filesystem::remove_all(dir / "Ralvik.ini");
    view.Settings().SaveSettings();
    EXPECT_FALSE(view.Settings().m_lastSaveFailed);
    EXPECT_EQ(notifier.messages.size(), 1u);

    blockWithAFolder();
    view.Settings().SaveSettings();
    view.Settings().SaveSettings();
    EXPECT_EQ(notifier.messages.size(), 2u) << "told again after a save that succeeded";
}

TEST(SettingsArchive, RoundTripsCyrillicAndLongTexts) {
    SettingsValues v = DefaultSettings();
    v.proxyHost = std::string(300, 'h');  // a three-byte length prefix
    v.proxyPort = "порт";
    v.favourites[3].flag = 1;
    const auto r = ReadSettingsArchive(WriteSettingsArchive(v));
    EXPECT_EQ(r.source, SettingsSource::Current);
    EXPECT_EQ(r.values, v);
}
