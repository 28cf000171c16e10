// Favourites without a display: the archive bytes the editor reads and writes, its moves, and
// which pages the favourites sheet holds.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "calc/favourites.h"
#include "platform/files.h"

namespace ralvik {
namespace {

// Archive bytes by hand, so the layout is checked against something other than its writer:
// strings with a one-byte length prefix, integers little-endian.
struct Bytes {
    platform::Bytes b;
    Bytes& Str(const std::string& s) {
        b.push_back(static_cast<std::uint8_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& Int(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
        return *this;
    }
};

// tag, update check 1, start page 0, grouping 2, proxy 1, host, port, then the entries.
Bytes Archive(const std::string& tag, const std::vector<std::pair<std::string, int>>& entries) {
    Bytes a;
    a.Str(tag).Int(1).Int(0).Int(2).Int(1).Str("proxy.local").Str("3128").Int(static_cast<int>(entries.size()));
    for (const auto& [key, flag] : entries) a.Str(key).Int(flag);
    return a;
}

std::vector<std::string> Names() {
    std::vector<std::string> n;
    for (int i = 1; i <= 15; ++i) n.push_back("Расчёт " + std::to_string(i));
    return n;
}

class FavFiles : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("ralvik-fav-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        path = (folder / "Ralvik.ini").string();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    void Write(const platform::Bytes& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    platform::Bytes Read() const { return platform::ReadFileBytes(path).value_or(platform::Bytes{}); }
    std::filesystem::path folder;
    std::string path;
};

TEST_F(FavFiles, EditorReadsTheArchiveAndAMoveRewritesItWholeWithTheCurrentTag) {
    // An old tag, a flag other than 0 and 1, and a key of no calculator.
    Write(Archive("Ralvik 9.5", {{"K_PAR_SR", 0}, {"K_POS_SR", 7}, {"K_NONE", 1}, {"K_RSC", 0}}).b);
    FavouritesEditorModel m;
    m.Load(Names(), path);
    ASSERT_TRUE(m.opened());
    EXPECT_EQ(m.settings().proxyHost, "proxy.local");
    // The 9.5 reader's conversion appends the divider (flag 0) and switches the start page on.
    EXPECT_EQ(m.CurrentNames(), (std::vector<std::string>{"Расчёт 1", "Расчёт 5", "Расчёт 15"}));
    EXPECT_EQ(m.FavouriteNames(), (std::vector<std::string>{"Расчёт 2", ""}));

    ASSERT_TRUE(m.Move("Расчёт 5", 1));
    Bytes expected;
    expected.Str("Ralvik 9.6").Int(1).Int(1).Int(2).Int(1).Str("proxy.local").Str("3128").Int(5);
    expected.Str("K_PAR_SR").Int(0).Str("K_POS_SR").Int(7).Str("K_NONE").Int(1).Str("K_RSC").Int(1);
    expected.Str("K_PROG_DVDF").Int(0);
    EXPECT_EQ(Read(), expected.b);

    ASSERT_TRUE(m.Move("Расчёт 2", 0));
    EXPECT_EQ(m.FavouriteNames(), (std::vector<std::string>{"", "Расчёт 5"}));
    // Nothing but the archive is left in the folder: the temporary file was renamed over it.
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(FavFiles, CurrentArchiveRoundTripsByteForByteAndAMoveOfNoRecordStillRewrites) {
    const Bytes original = Archive("Ralvik 9.6", {{"K_PAR_SR", 1}, {"K_OPR_C", 0}});
    platform::Bytes withTail = original.b;
    withTail.push_back(0xAB);  // bytes after the last entry are no part of the archive
    Write(withTail);
    FavouritesEditorModel m;
    m.Load(Names(), path);
    ASSERT_TRUE(m.Move("no such name", 1));  // the empty key: no record moves
    EXPECT_EQ(Read(), original.b);
}

TEST_F(FavFiles, SharedNameMovesTheLaterCalculatorAndAnEmptyNameMovesTheEmptyKey) {
    Write(Archive("Ralvik 9.6", {{"K_PAR_SR", 0}, {"K_RSC", 0}, {"", 0}, {"K_NONE", 0}}).b);
    std::vector<std::string> names = Names();
    names[4] = names[0];  // calc_5 reads as calc_1
    FavouritesEditorModel m;
    m.Load(names, path);
    EXPECT_EQ(m.CalcNameToKey("Расчёт 1"), "K_RSC");
    m.Move("Расчёт 1", 1);
    EXPECT_EQ(m.favourites()[0]->flag, 0);
    EXPECT_EQ(m.favourites()[1]->flag, 1);
    // No calculator has an empty name, so the empty line stands for the empty key: the record
    // with the empty key moves, the unknown key never does.
    m.Move("", 1);
    EXPECT_EQ(m.favourites()[2]->flag, 1);
    EXPECT_EQ(m.favourites()[3]->flag, 0);
    const SettingsReadResult back = LoadSettingsFile(path);
    ASSERT_EQ(back.source, SettingsSource::Current);
    EXPECT_EQ(back.values.favourites[1], (SettingsFavourite{"K_RSC", 1}));
    EXPECT_EQ(back.values.favourites[2], (SettingsFavourite{"", 1}));
}

TEST_F(FavFiles, MissingArchiveGivesEmptyListsAndIsNeverCreated) {
    FavouritesEditorModel m;
    m.Load(Names(), path);
    EXPECT_FALSE(m.opened());
    EXPECT_TRUE(m.CurrentNames().empty());
    EXPECT_TRUE(m.FavouriteNames().empty());
    EXPECT_FALSE(m.SaveSettings());
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(PlanFavouriteSheet(path).opened);
}

TEST_F(FavFiles, FailedRewriteReportsAndKeepsTheChangeInThePage) {
    Write(Archive("Ralvik 9.6", {{"K_PAR_SR", 0}}).b);
    FavouritesEditorModel m;
    m.Load(Names(), path);
    std::filesystem::remove_all(folder);  // the folder went away while the page was open
    std::string error;
    EXPECT_FALSE(m.Move("Расчёт 1", 1, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(m.FavouriteNames(), std::vector<std::string>{"Расчёт 1"});
}

TEST_F(FavFiles, DamagedArchiveOpensWithTheDefaultsButGivesTheViewNothing) {
    platform::Bytes cut = Archive("Ralvik 9.6", {{"K_PAR_SR", 1}, {"K_POS_SR", 1}}).b;
    cut.resize(cut.size() - 3);
    Write(cut);
    const FavouriteSheetPlan plan = PlanFavouriteSheet(path);
    EXPECT_TRUE(plan.opened);
    EXPECT_FALSE(plan.settingsValid);
    EXPECT_TRUE(plan.pageKeys.empty());

    Write(Archive("Ralvik 9.6", {{"K_OPR_C", 1}, {"K_POS_SR", -1}}).b);
    const FavouriteSheetPlan good = PlanFavouriteSheet(path);
    EXPECT_TRUE(good.settingsValid);
    EXPECT_EQ(good.settings.proxyPort, "3128");
    EXPECT_EQ(good.pageKeys, (std::vector<std::string>{"K_OPR_C", "K_POS_SR"}));
}

TEST(FavouritePageKeys, FlaggedKnownKeysInArchiveOrderEachOnce) {
    struct Case {
        std::vector<SettingsFavourite> entries;
        std::vector<std::string> keys;
    } cases[] = {
        {{}, {}},
        {DefaultSettings().favourites, {}},
        {{{"K_OPR_C", 1}, {"K_POS_SR", 1}}, {"K_OPR_C", "K_POS_SR"}},
        {{{"K_POS_SR", 2}, {"K_NONE", 1}, {"k_opr_c", 1}, {"K_OPR_C", -5}}, {"K_POS_SR", "K_OPR_C"}},
        {{{"K_RSC", 1}, {"K_RSC", 1}, {"K_RSL", 0}}, {"K_RSC"}},
    };
    for (const Case& c : cases) EXPECT_EQ(FavouritePageKeys(c.entries), c.keys);
}

TEST(FavouritesMessage, ThreeLinesEachEndedByACarriageReturn) {
    EXPECT_EQ(NoFavouritesMessage(),
              "Не было установлено ни одного избранного расчета!\r"
              "Для установки избранных расчетов, произведите настройки\r"
              "в меню 'Калькулятор->Установка избранных расчетов'\r");
    EXPECT_STREQ(kNoFavouritesCaption, "Внимание");
}

}  // namespace
}  // namespace ralvik
