// The table dialogs of the reference family without a display: the compiled-in tables, their
// columns and telling cells, the texts they take from the language file, and the modes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "reference/reftabdata.h"
#include "reference/reftables.h"

namespace ralvik {
namespace {

class ReferenceTables : public ::testing::Test {
protected:
    void SetUp() override {
        lang = (std::filesystem::temp_directory_path() / ("ralvik-reftab-" + std::to_string(::getpid()) + ".lng")).string();
        std::ofstream(lang) << "[DLG_TR_CHIP_RC]\ntr=Size\nmass=Mass\nlogo_1=Resistors\nlogo_2=Capacitors\n"
                               "[DLG_CHIP_INDUKT_TIPORAZMER_1210]\nTITLE_1=L\nTITLE_5=I\nlogo=T1210\n"
                               "[DLG_CHIP_INDUKT_TIPORAZMER_1812]\nlogo=T1812\nTITLE_2=not read\n"
                               "[DLG_COLOR_CODE_TKE]\nlogo=TKE\nred=red\nblue1=light blue\nyellow_or_gray=yellow or grey\n"
                               "[DLG_COLOR_CODE_INDUK_IMP_PRIEM]\nKONTUR_3_color=white\nKONTUR_COMENT_2=Bottom view\n"
                               "[DLG_FIL_REG_RU]\nS3=Mark\nred=red\nwhite=white\n"
                               "[DLG_PP_ALEM_GOST]\nlogo=GOST\nTITLE_2=Symbol\nALEM_9_1=Zeners\nExample=GT313A\n";
    }
    void TearDown() override { std::filesystem::remove(lang); }
    std::string lang;
};

std::vector<int> Widths(const ReferenceTable& t) {
    std::vector<int> w;
    for (const auto& c : t.columns) w.push_back(c.width);
    return w;
}

std::vector<std::string> Column(const ReferenceTable& t, std::size_t column) {
    std::vector<std::string> cells;
    for (const auto& r : t.rows) cells.push_back(column < r.size() ? r[column] : "");
    return cells;
}

TEST(ReferenceTableSource, ParsesColumnsRowsAndComments) {
    const TableSource t = ParseTableSource("# note\r\n=@tr\t80\n=L (мм)\t9x\n\n0201\t0.6   \t\n\t\n");
    ASSERT_EQ(t.columns.size(), 2u);
    EXPECT_EQ(t.columns[0].title, "@tr");
    EXPECT_EQ(t.columns[0].width, 80);
    EXPECT_EQ(t.columns[1].width, 0);  // a width that is no number
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.rows[0], (std::vector<std::string>{"0201", "0.6   ", ""}));
    EXPECT_EQ(t.rows[1], (std::vector<std::string>{"", ""}));  // a row of empty cells stays a row
    EXPECT_TRUE(ReferenceTableSource("no_such_table").rows.empty());
}

TEST(ReferenceTableSource, EveryTableIsRectangular) {
    for (const char* name : {"chip_resistors", "chip_capacitors", "inductors_0805", "inductors_1210", "inductors_1812",
                             "tke_colours", "if_coils", "sound_if_filters", "fm_filters", "gost10862"}) {
        SCOPED_TRACE(name);
        const TableSource& t = ReferenceTableSource(name);
        ASSERT_FALSE(t.columns.empty());
        for (const auto& r : t.rows) EXPECT_EQ(r.size(), t.columns.size());
        for (const auto& c : t.columns) EXPECT_GT(c.width, 0);
    }
    // The notch filters have a fifth column that no row fills.
    for (const auto& r : ReferenceTableSource("notch_filters").rows) EXPECT_EQ(r.size(), 4u);
}

TEST_F(ReferenceTables, ChipResistorsAndCapacitors) {
    const ReferenceTable r = BuildChipSizesTable(lang, "R");
    EXPECT_EQ(r.title, "Resistors");
    EXPECT_EQ(r.dialog.caption, "Типоразмеры RC");
    EXPECT_EQ(r.extendedStyle, 0x20u);
    EXPECT_EQ(Widths(r), (std::vector<int>{80, 90, 90, 90, 90, 90, 90, 90}));
    EXPECT_EQ(r.columns[0].title, "Size");
    EXPECT_EQ(r.columns[1].title, "L (мм)");
    EXPECT_EQ(r.columns[6].title, "");  // max_vt is not in the file
    EXPECT_EQ(Column(r, 0), (std::vector<std::string>{"0201", "0402", "0603", "0805", "1206", "1210", "1218", "2010", "2512"}));
    // Trailing blanks belong to the cells.
    EXPECT_EQ(r.rows[0][1], "0.6" + std::string(11, ' '));
    EXPECT_EQ(r.rows[0][3], "0.3" + std::string(12, ' '));
    EXPECT_EQ(r.rows[0][4], "-" + std::string(14, ' '));
    EXPECT_EQ(r.rows[6][3], "0.44" + std::string(9, ' '));
    EXPECT_EQ(r.rows[6][4], "-" + std::string(11, ' '));
    EXPECT_EQ(r.rows[1][6], "0,0625");
    EXPECT_EQ(r.rows[8], (std::vector<std::string>{"2512", "6.35 (+/- 0.1)", "3.2 (+/- 0.15)", "0.5 (+/- 0.2)",
                                                   "0.5 (+/- 0.2)", "4.25", "1", "200"}));

    const ReferenceTable c = BuildChipSizesTable(lang, "C");
    EXPECT_EQ(c.title, "Capacitors");
    EXPECT_EQ(Widths(c), (std::vector<int>{80, 90, 90, 90, 110, 180}));
    EXPECT_EQ(Column(c, 0), (std::vector<std::string>{"0402", "0603", "0805", "1206", "1210", "1812", "2220", "2225"}));
    EXPECT_EQ(c.rows[5][4], "0.8- (+/- 0.3)");
    EXPECT_EQ(c.rows[6][4], "1.0- (+/- 0.3)");
    EXPECT_EQ(c.rows[7][3], "2.5");
    EXPECT_EQ(c.rows[0][5], "16; 25; 50");

    // Another mode, also a lower-case one, shows nothing and keeps the template's caption.
    for (const char* mode : {"", "r", "c", "RC"}) {
        const ReferenceTable t = BuildChipSizesTable(lang, mode);
        EXPECT_TRUE(t.columns.empty()) << mode;
        EXPECT_TRUE(t.rows.empty()) << mode;
        EXPECT_FALSE(t.setsTitle) << mode;
        EXPECT_EQ(t.extendedStyle, 0x20u);
    }
}

TEST_F(ReferenceTables, SmdInductors) {
    const ReferenceTable s0805 = BuildInductorTable(lang, "0805");
    EXPECT_EQ(s0805.dialogClass, "CTiporazmer_0805");
    EXPECT_EQ(s0805.extendedStyle, 0x21u);
    EXPECT_EQ(Widths(s0805), (std::vector<int>{90, 120, 80, 100, 70, 70}));
    ASSERT_EQ(s0805.rows.size(), 24u);
    EXPECT_EQ(s0805.rows.front(), (std::vector<std::string>{"2N5", "2,5", "45", "6000", "0,07", "600"}));
    EXPECT_EQ(s0805.rows.back(), (std::vector<std::string>{"R39", "390", "40", "560", "2,20", "200"}));
    EXPECT_EQ(s0805.rows[22][4], "2,0");

    const ReferenceTable s1210 = BuildInductorTable(lang, "1210");
    EXPECT_EQ(s1210.title, "T1210");
    EXPECT_EQ(Widths(s1210), (std::vector<int>{150, 123, 220, 110, 110}));
    ASSERT_EQ(s1210.rows.size(), 53u);
    EXPECT_EQ(s1210.rows[0][0], "0,01");
    EXPECT_EQ(s1210.rows[41][0], "27");
    EXPECT_EQ(s1210.rows[42][0], "30");
    EXPECT_EQ(s1210.rows[43][0], "39");
    EXPECT_EQ(s1210.rows[52], (std::vector<std::string>{"220", "15", "6", "21", "50"}));
    EXPECT_EQ(s1210.rows[4][3], "0,2");
    EXPECT_EQ(s1210.rows[5][3], "0,22");

    // 1812: its own title, the column titles of the 1210 section.
    const ReferenceTable s1812 = BuildInductorTable(lang, "1812");
    EXPECT_EQ(s1812.title, "T1812");
    EXPECT_EQ(s1812.columns[0].title, "L");
    EXPECT_EQ(s1812.columns[4].title, "I");
    EXPECT_EQ(s1812.columns[1].title, "");  // the 1812 section's own titles are never read
    EXPECT_EQ(Widths(s1812), Widths(s1210));
    ASSERT_EQ(s1812.rows.size(), 60u);
    EXPECT_EQ(s1812.rows[1][0], "0,012");
    EXPECT_EQ(s1812.rows[2][0], "0,018");
    EXPECT_EQ(s1812.rows[59], (std::vector<std::string>{"1000", "30", "2,5", "40", "30"}));

    EXPECT_TRUE(BuildInductorTable(lang, "0603").rows.empty());
}

TEST_F(ReferenceTables, TkeColourCode) {
    const ReferenceTable t = BuildTkeTable(lang);
    EXPECT_EQ(t.title, "TKE");
    EXPECT_TRUE(t.dialog.systemMenu);
    EXPECT_EQ(Widths(t), (std::vector<int>{110, 130, 110, 340}));
    ASSERT_EQ(t.rows.size(), 16u);
    EXPECT_EQ(t.rows[0], (std::vector<std::string>{"light blue", "-", "П120", "120 +/- 30"}));
    EXPECT_EQ(t.rows[7], (std::vector<std::string>{"red", "", "М150", "150 +/- 40"}));  // orange is not in the file
    EXPECT_EQ(t.rows[6][1], "red");
    EXPECT_EQ(t.rows[10][1], "light blue");  // a key used twice is read each time
    EXPECT_EQ(t.rows[15], (std::vector<std::string>{">>", "yellow or grey", "М220", "-2200 + 500/- 300"}));
    EXPECT_EQ(t.rows[8][2], "М220");
    // The group letters are Cyrillic: П is D0 9F, М is D0 9C in UTF-8.
    EXPECT_EQ(t.rows[0][2].substr(0, 2), "\xD0\x9F");
    EXPECT_EQ(t.rows[3][2], "\xD0\x9C\xD0\x9F" "0");
    EXPECT_EQ(Column(t, 2)[11], "М750");
    EXPECT_EQ(Column(t, 2)[12], "М700");
}

TEST_F(ReferenceTables, IfCoilColourCode) {
    const ReferenceTable t = BuildIfCoilTable(lang);
    EXPECT_EQ(t.dialog.caption, "Dialog");
    EXPECT_EQ(Widths(t), (std::vector<int>{110, 210, 150, 130, 70, 50}));
    ASSERT_EQ(t.rows.size(), 7u);
    EXPECT_EQ(Column(t, 5), (std::vector<std::string>{"1", "2", "3", "3", "4", "4", "5,6,7"}));
    EXPECT_EQ(t.rows[2][0], "white");
    EXPECT_EQ(t.rows[0][0], "");
    ASSERT_EQ(t.staticTexts.size(), 3u);
    EXPECT_EQ(t.staticTexts[0].id, 1070);
    EXPECT_EQ(t.staticTexts[1].text, "Bottom view");
    EXPECT_EQ(t.staticTexts[2].text, "");
}

TEST_F(ReferenceTables, FilterTables) {
    const ReferenceTable notch = BuildNotchFilterTable(lang);
    EXPECT_FALSE(notch.setsTitle);
    EXPECT_EQ(Widths(notch), (std::vector<int>{120, 180, 230, 150, 130}));
    EXPECT_EQ(notch.columns[3].title, "Mark");
    ASSERT_EQ(notch.rows.size(), 3u);
    EXPECT_EQ(notch.rows[0], (std::vector<std::string>{"ФП1Р8-63.01", "5,5", "35", "red"}));
    EXPECT_EQ(notch.rows[1][3], "-");
    EXPECT_EQ(notch.rows[2], (std::vector<std::string>{"ФП1Р8-63.05", "5,5 и 6,5", "30", "white"}));

    const ReferenceTable sound = BuildSoundIfFilterTable();
    EXPECT_FALSE(sound.setsTitle);
    EXPECT_TRUE(sound.singleSelection);
    EXPECT_EQ(Widths(sound), (std::vector<int>{90, 180, 235, 245, 180, 240}));
    EXPECT_EQ(sound.columns[5].title, "Затухание в полосе задерживания*, дБ, не менее");
    EXPECT_EQ(Column(sound, 0), (std::vector<std::string>{"ФП1П68-62.01", "ФП1П68-62.02", "ФП1П68-62.03"}));
    EXPECT_EQ(sound.rows[2], (std::vector<std::string>{"ФП1П68-62.03", "6.0", "+/- 80", "600", "6", "25"}));

    const ReferenceTable fm = BuildFmFilterTable();
    EXPECT_EQ(Widths(fm), (std::vector<int>{90, 240, 270, 320, 260, 240, 320, 400}));
    ASSERT_EQ(fm.rows.size(), 6u);
    EXPECT_EQ(Column(fm, 7), (std::vector<std::string>{"-", "-", "300", "500", "-", "-"}));
    EXPECT_EQ(fm.rows[4][1], "10.7 +/- 0.03");
}

TEST_F(ReferenceTables, GostDesignations) {
    const ReferenceTable t = BuildGostTable(lang, "GOST");
    EXPECT_EQ(t.title, "GOST");
    EXPECT_EQ(Widths(t), (std::vector<int>{480, 150}));
    EXPECT_EQ(t.columns[1].title, "Symbol");
    ASSERT_EQ(t.rows.size(), 79u);
    for (int blank : {4, 16, 77}) EXPECT_EQ(t.rows[blank], (std::vector<std::string>{"", ""})) << blank;
    // The letters of element 2 are Cyrillic capitals.
    const std::vector<std::string> letters = {"А", "В", "Д", "И", "Н", "С", "Т", "У", "Ф", "Ц"};
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(t.rows[6 + k][1], letters[static_cast<std::size_t>(k)]);
        EXPECT_EQ(static_cast<unsigned char>(t.rows[6 + k][1][0]), 0xD0u);
    }
    EXPECT_EQ(t.rows[31][1], "210...299");
    EXPECT_EQ(t.rows[44][0], "Zeners");
    EXPECT_EQ(t.rows[46][0], "       0,1...9,9");
    EXPECT_EQ(t.rows[56], (std::vector<std::string>{"       100...199", "901...999"}));
    EXPECT_EQ(t.rows[76][1], "901...999");
    ASSERT_EQ(t.staticTexts.size(), 1u);
    EXPECT_EQ(t.staticTexts[0].id, 1068);
    EXPECT_EQ(t.staticTexts[0].text, "GT313A");

    // Another mode: the column titles are read all the same, no row, caption and static stay.
    const ReferenceTable other = BuildGostTable(lang, "gost");
    EXPECT_EQ(other.columns.size(), 2u);
    EXPECT_EQ(other.columns[1].title, "Symbol");
    EXPECT_TRUE(other.rows.empty());
    EXPECT_FALSE(other.setsTitle);
    EXPECT_TRUE(other.staticTexts.empty());
}

TEST(ReferenceTablesWithoutLanguage, FixedCellsStay) {
    const std::string none = "/nonexistent/Missing.lng";
    const ReferenceTable gost = BuildGostTable(none, "GOST");
    ASSERT_EQ(gost.rows.size(), 79u);
    EXPECT_EQ(gost.title, "");
    EXPECT_EQ(gost.rows[0][0], "");
    EXPECT_EQ(gost.rows[19][1], "101...399");
    const ReferenceTable tke = BuildTkeTable(none);
    ASSERT_EQ(tke.rows.size(), 16u);
    EXPECT_EQ(tke.rows[4], (std::vector<std::string>{">>", "", "М33", "-33 +/- 30"}));
    const ReferenceTable coils = BuildIfCoilTable(none);
    for (const auto& r : coils.rows) {
        for (std::size_t c = 0; c < 5; ++c) EXPECT_EQ(r[c], "");
        EXPECT_FALSE(r[5].empty());
    }
}

// Every text a table reads is one the shipped language files have.
TEST(ReferenceTablesKeys, EveryKeyIsADialogKey) {
    std::set<std::string> keys;
    std::ifstream in(std::string(RALVIK_SOURCE_DIR) + "/data/lang/dialog_keys.txt");
    for (std::string line; std::getline(in, line);) keys.insert(line);
    const struct { const char* table; const char* section; } uses[] = {
        {"chip_resistors", "DLG_TR_CHIP_RC"}, {"chip_capacitors", "DLG_TR_CHIP_RC"},
        {"inductors_0805", "DLG_CHIP_INDUKT_TIPORAZMER_0805"}, {"inductors_1210", "DLG_CHIP_INDUKT_TIPORAZMER_1210"},
        {"tke_colours", "DLG_COLOR_CODE_TKE"}, {"if_coils", "DLG_COLOR_CODE_INDUK_IMP_PRIEM"},
        {"notch_filters", "DLG_FIL_REG_RU"}, {"gost10862", "DLG_PP_ALEM_GOST"},
    };
    for (const auto& u : uses) {
        const TableSource& t = ReferenceTableSource(u.table);
        std::vector<std::string> texts;
        for (const auto& c : t.columns) texts.push_back(c.title);
        for (const auto& r : t.rows) texts.insert(texts.end(), r.begin(), r.end());
        for (const auto& text : texts)
            if (text.size() > 1 && text[0] == '@') {
                EXPECT_TRUE(keys.count(std::string(u.section) + " " + text.substr(1))) << u.section << " " << text;
            }
    }
}

}  // namespace
}  // namespace ralvik
