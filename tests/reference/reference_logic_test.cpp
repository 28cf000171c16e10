// Reference-table logic without a display: the value series, the table of CRows, the data
// sheets and the routing of the reference commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/host.h"
#include "reference/datasheets.h"
#include "reference/refcommands.h"
#include "reference/reftable.h"
#include "platform/valueseries.h"

namespace ralvik {
namespace {

TEST(ValueSeries, E96MatchesThePublishedList) {
    // IEC 60063 E96, as printed in the standard's table.
    const std::vector<int> e96 = {
        100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143, 147, 150, 154, 158,
        162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210, 215, 221, 226, 232, 237, 243, 249, 255,
        261, 267, 274, 280, 287, 294, 301, 309, 316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412,
        422, 432, 442, 453, 464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
        681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
    EXPECT_EQ(Series(96), e96);
    const auto e192 = SeriesE192();
    ASSERT_EQ(e192.size(), 192u);
    EXPECT_TRUE(std::is_sorted(e192.begin(), e192.end()));
    EXPECT_NE(std::find(e192.begin(), e192.end(), 920), e192.end());
    EXPECT_EQ(std::find(e192.begin(), e192.end(), 919), e192.end());
    EXPECT_EQ(Series(3), (std::vector<int>{100, 220, 470}));
    EXPECT_EQ(Series(6), (std::vector<int>{100, 150, 220, 330, 470, 680}));
    EXPECT_TRUE(Series(7).empty());
}

TEST(ValueSeries, TellingRows) {
    const auto rows = ValueSeriesRows();
    ASSERT_EQ(rows.size(), 192u);
    const struct { int value; ValueSeriesRow cells; } telling[] = {
        {100, {"100", "100", "100", "100", "100", "100", "100"}},
        {101, {"", "", "", "", "", "", "101"}},
        {102, {"", "", "", "", "", "102", "102"}},
        {105, {"", "", "", "", "105", "105", "105"}},
        {120, {"", "", "120", "120", "", "", "120"}},
        {130, {"", "", "", "130", "", "130", "130"}},
        {150, {"", "150", "150", "150", "", "150", "150"}},
        {218, {"", "", "", "", "", "", "218"}},
        {221, {"220", "220", "220", "220", "", "221", "221"}},
        {332, {"", "330", "330", "330", "332", "332", "332"}},
        {470, {"470", "470", "470", "470", "", "", "470"}},
        {619, {"", "", "", "620", "619", "619", "619"}},
        {816, {"", "", "", "", "", "", "816"}},
        {825, {"", "", "820", "820", "825", "825", "825"}},
        {909, {"", "", "", "910", "909", "909", "909"}},
        {920, {"", "", "", "", "", "", "920"}},
        {988, {"", "", "", "", "", "", "988"}},
    };
    for (const auto& t : telling) {
        SCOPED_TRACE(t.value);
        const auto it = std::find_if(rows.begin(), rows.end(), [&](const ValueSeriesRow& r) { return r[6] == std::to_string(t.value); });
        ASSERT_NE(it, rows.end());
        EXPECT_EQ(*it, t.cells);
    }
    EXPECT_EQ(rows.front()[6], "100");
    EXPECT_EQ(rows.back(), (ValueSeriesRow{"", "", "", "", "", "", "988"}));
}

TEST(ValueSeries, EachColumnListsItsSeriesOnceAscending) {
    const auto rows = ValueSeriesRows();
    const int sizes[] = {3, 6, 12, 24, 48, 96, 192};
    int filled = 0;
    for (int c = 0; c < kValueSeriesColumns; ++c) {
        std::vector<int> column;
        for (const auto& r : rows) {
            const std::string& cell = r[static_cast<std::size_t>(c)];
            if (cell.empty()) continue;
            EXPECT_EQ(cell.size(), 3u);
            EXPECT_TRUE(std::all_of(cell.begin(), cell.end(), [](char ch) { return ch >= '0' && ch <= '9'; }));
            column.push_back(std::stoi(cell));
        }
        EXPECT_EQ(column, Series(sizes[c])) << "column " << c;
        filled += static_cast<int>(column.size());
    }
    EXPECT_EQ(filled, 381);  // and 963 empty cells
}

TEST(ValueSeriesTable, TitleFromTheLanguageFileOnly) {
    const auto dir = std::filesystem::temp_directory_path() / ("ralvik-rows-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string lang = (dir / "T.lng").string();
    std::ofstream(lang) << "[DLG_ROWS]\nlogo=Value series\nTITLE_1=not read\n";
    const ReferenceTable t = BuildValueSeriesTable(lang);
    EXPECT_EQ(t.title, "Value series");
    EXPECT_EQ(t.dialogClass, "CRows");
    EXPECT_EQ(t.listId, 1055);
    EXPECT_EQ(t.extendedStyle, 0x21u);
    EXPECT_TRUE(t.singleSelection);
    ASSERT_EQ(t.columns.size(), 7u);
    EXPECT_EQ(t.columns[0].title, "E3");
    EXPECT_EQ(t.columns[6].title, "E192");
    for (const auto& c : t.columns) EXPECT_EQ(c.width, 65);
    EXPECT_EQ(t.rows.size(), 192u);
    EXPECT_EQ(t.dialog.Find(1055)->kind, ControlKind::ReportList);
    // No language file: an empty title, the table whole.
    const ReferenceTable bare = BuildValueSeriesTable((dir / "missing.lng").string());
    EXPECT_EQ(bare.title, "");
    EXPECT_EQ(bare.rows, t.rows);
    std::filesystem::remove_all(dir);
}

TEST(DataSheets, FourTemplatesWithTheirPictures) {
    const struct { const char* name; int id; std::vector<int> bitmaps; } expected[] = {
        {"CFilter_LT10_7MS3", 352, {353}},
        {"CFilter_XT6_5MB", 354, {355}},
        {"CDiskrem_JT6_5MC", 359, {356, 357}},
        {"CDiskrim_JT10_7MG31", 360, {358}},
    };
    ASSERT_EQ(DataSheets().size(), 4u);
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        const DataSheetSpec* s = FindDataSheet(e.name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->dialog.id, e.id);
        EXPECT_TRUE(s->dialog.hasCaption);
        EXPECT_FALSE(s->dialog.systemMenu);
        ASSERT_NE(s->dialog.Find(1), nullptr);
        EXPECT_EQ(s->dialog.Find(1)->kind, ControlKind::DefaultButton);
        std::vector<int> bitmaps;
        for (const auto& c : s->dialog.controls)
            if (c.kind == ControlKind::Picture) bitmaps.push_back(c.bitmap);
        EXPECT_EQ(bitmaps, e.bitmaps);
    }
    EXPECT_EQ(FindDataSheet("CRows"), nullptr);
    // Trailing blanks are part of two labels.
    const auto& lt = FindDataSheet("CFilter_LT10_7MS3")->dialog.controls;
    EXPECT_EQ(std::count_if(lt.begin(), lt.end(), [](const ControlTemplate& c) { return !c.text.empty() && c.text.back() == ' '; }), 2);
}

class RecordingHost : public platform::Host {
public:
    int RunDialog(const std::string& name) override {
        names.push_back(name);
        return 1;
    }
    std::vector<std::string> names;
};

TEST(ReferenceCommands, EachCommandOpensItsDialogThroughTheHost) {
    RecordingHost host;
    platform::SetHost(&host);
    const std::vector<int> commands = ReferenceCommands();
    EXPECT_EQ(commands.size(), 18u);
    for (int id : commands) EXPECT_TRUE(RunReferenceCommand(id));
    EXPECT_FALSE(RunReferenceCommand(172));
    platform::SetHost(nullptr);
    ASSERT_EQ(host.names.size(), commands.size());
    EXPECT_EQ(std::set<std::string>(host.names.begin(), host.names.end()).size(), host.names.size());
    EXPECT_EQ(ReferenceDialogForCommand(ID_VALUE_SERIES), "CRows");
    EXPECT_EQ(ReferenceDialogForCommand(ID_CHIP_CAPACITOR_SIZES), "CTRChepRC:C");
    EXPECT_EQ(ReferenceDialogForCommand(ID_BAND_FILTERS_FP1P6_1), "CFp1p6");
    EXPECT_EQ(ReferenceDialogForCommand(ID_IF_FILTERS_FP1P8_62), "CFp1p86_2");
    EXPECT_EQ(ReferenceDialogForCommand(ID_ADVERTISERS_INFO), "CInfoReklama");
    EXPECT_EQ(ReferenceDialogForCommand(ID_MAGAZINE_ADVERT), "CRekRadioliga");
    EXPECT_EQ(ReferenceDialogForCommand(32977), "CFilter_LT10_7MS3");
    EXPECT_EQ(ReferenceDialogForCommand(32982), "CDiskrim_JT10_7MG31");
    EXPECT_EQ(ReferenceDialogForCommand(1), "");
}

}  // namespace
}  // namespace ralvik
