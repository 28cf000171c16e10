// Colour-code table files: the format through the project's archive writer, damage handling,
// and the look-ups of the diode, zener and varicap screens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "marking/marktable.h"
#include "platform/files.h"
#include "platform/notifier.h"
#include "view/ralvikview.h"
#include "view/screens/dsv_screens.h"

using namespace ralvik;

namespace {

struct Row {
    std::string type, c1, c2, c3;
    int body;
};

platform::Bytes TableBytes(const std::vector<Row>& rows) {
    ColourCodeTable t;
    t.header1 = "Таблица";
    t.header2 = "v1";
    for (const auto& r : rows) {
        auto e = std::make_unique<MarkTableEntry>();
        e->typeName = r.type;
        e->markColour1 = r.c1;
        e->markColour2 = r.c2;
        e->markColour3 = r.c3;
        e->further1 = "x";
        e->bodyVariant = r.body;
        e->further4 = "y";
        t.rows.push_back(std::move(e));
    }
    platform::ArchiveWriter w;
    WriteColourCodeTable(w, t);
    return w.Take();
}

// Offset of the count: after two strings with one-byte prefixes.
std::size_t CountOffset(const platform::Bytes& b) {
    const std::size_t h1 = 1 + b[0];
    return h1 + 1 + b[h1];
}

void SetCount(platform::Bytes& b, std::int32_t n) {
    const std::size_t at = CountOffset(b);
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>((static_cast<std::uint32_t>(n) >> (8 * i)) & 0xFF);
}

class CodFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("ralvik-cod-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        platform::ResetDamagedFileReports();
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    void Write(const std::string& name, const platform::Bytes& b) {
        ASSERT_TRUE(platform::SaveFileAtomic((dir_ / name).string(), b));
    }
    std::filesystem::path dir_;
};

TEST_F(CodFiles, RoundTripKeepsEveryField) {
    ColourCodeTable t;
    t.header1 = "Диоды";
    t.header2 = "9.6";
    auto e = std::make_unique<MarkTableEntry>();
    e->typeName = "КД522Б";
    e->markColour1 = "Черный";
    e->markColour2 = "";
    e->markColour3 = "Белый";
    e->further1 = "a";
    e->further2 = "b";
    e->further3 = "c";
    e->bodyVariant = -3;
    e->further4 = "d";
    t.rows.push_back(std::move(e));
    platform::ArchiveWriter w;
    WriteColourCodeTable(w, t);
    platform::ArchiveReader r(w.Take());
    ColourCodeTable back;
    ASSERT_TRUE(ReadColourCodeTable(r, back));
    EXPECT_TRUE(r.AtEnd());
    ASSERT_EQ(back.rows.size(), 1u);
    EXPECT_EQ(back.header1, "Диоды");
    EXPECT_EQ(back.header2, "9.6");
    EXPECT_EQ(back.count, 1);
    const auto& b = *back.rows[0];
    EXPECT_EQ(b.typeName, "КД522Б");
    EXPECT_EQ(b.markColour1, "Черный");
    EXPECT_EQ(b.markColour2, "");
    EXPECT_EQ(b.markColour3, "Белый");
    EXPECT_EQ(b.further1 + b.further2 + b.further3 + b.further4, "abcd");
    EXPECT_EQ(b.bodyVariant, -3);
}

TEST_F(CodFiles, ByteLayoutIsTheArchiveStream) {
    // Header "", header "", count 1, then 7 strings, int32 and a string.
    const platform::Bytes b = {0, 0, 1, 0, 0, 0, 1, 'A', 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0};
    platform::ArchiveReader r(b);
    ColourCodeTable t;
    ASSERT_TRUE(ReadColourCodeTable(r, t));
    ASSERT_EQ(t.rows.size(), 1u);
    EXPECT_EQ(t.rows[0]->typeName, "A");
    EXPECT_EQ(t.rows[0]->bodyVariant, 2);
}

TEST_F(CodFiles, EmptyNegativeDamagedAndMissingFiles) {
    platform::RecordingNotifier notifier;
    platform::ScopedCurrentDirectory cd(dir_.string());
    ASSERT_TRUE(cd.entered());

    auto zero = TableBytes({});
    Write("Zero.cod", zero);
    ColourCodeTable t;
    EXPECT_TRUE(LoadColourCodeFile("Zero.cod", t));
    EXPECT_TRUE(t.empty());

    auto negative = TableBytes({});
    SetCount(negative, -5);
    Write("Neg.cod", negative);
    EXPECT_TRUE(LoadColourCodeFile("Neg.cod", t));
    EXPECT_TRUE(t.empty());
    EXPECT_TRUE(notifier.messages.empty());

    // Missing: empty, silent.
    EXPECT_FALSE(LoadColourCodeFile("None.cod", t));
    EXPECT_TRUE(notifier.messages.empty());

    // Truncated inside the last row: the whole table is dropped, reported once.
    auto full = TableBytes({{"A", "Синий", "", "", 0}, {"B", "Серый", "", "", 1}});
    auto cut = full;
    cut.resize(full.size() - 3);
    Write("Cut.cod", cut);
    t.rows.push_back(std::make_unique<MarkTableEntry>());  // the loader frees first
    EXPECT_FALSE(LoadColourCodeFile("Cut.cod", t));
    EXPECT_TRUE(t.empty());
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_NE(notifier.messages[0].text.find("Cut.cod"), std::string::npos);
    EXPECT_FALSE(LoadColourCodeFile("Cut.cod", t));
    EXPECT_EQ(notifier.messages.size(), 1u);  // once per file

    // A count far beyond the file's size is damage, not an allocation.
    auto huge = TableBytes({{"A", "Синий", "", "", 0}});
    SetCount(huge, 0x7FFFFFFF);
    Write("Huge.cod", huge);
    EXPECT_FALSE(LoadColourCodeFile("Huge.cod", t));
    EXPECT_TRUE(t.empty());
    EXPECT_EQ(notifier.messages.size(), 2u);

    // A header that claims more bytes than the file holds.
    Write("Bad.cod", platform::Bytes{200, 'x'});
    EXPECT_FALSE(LoadColourCodeFile("Bad.cod", t));
    EXPECT_EQ(notifier.messages.size(), 3u);
}

TEST_F(CodFiles, ViewLooksUpTypesByColoursAndBodyVariant) {
    const std::string blue = "Синий", grey = "Серый", red = "Красный", black = "Черный";
    Write("Stab.cod", TableBytes({
                          {"КС133А", red, blue, "", 0},
                          {"КС139А", red, blue, "", 0},  // same colours and body: the first wins
                          {"КС147А", red, blue, "", 1},  // same colours, other body variant
                          {"КС156А", blue, "", "", 0},
                      }));
    Write("Diod.cod", TableBytes({
                          {"КД102А", black, "", "", 0},
                          {"КД102Б", black, grey, "", 0},
                          {"КД103А", black, grey, red, 0},
                          {"КД104А", "", "", "", 2},  // a row with no marks at all
                      }));
    Write("Var.cod", TableBytes({{"КВ102А", grey, "", "", 0}, {"КВ109А", grey, red, "", 1}}));

    platform::ScopedCurrentDirectory cd(dir_.string());
    CRalvikView v;
    v.DsvScreens().LoadStabCodes();
    v.DsvScreens().LoadDiodCodes();
    v.DsvScreens().LoadVarCodes();
    ASSERT_EQ(v.DsvScreens().CodeTable(kKindZener).rows.size(), 4u);

    // The not-found text comes from the language file.
    const auto lng = dir_ / "Test.lng";
    std::ofstream(lng) << "[MESSAGES_PROGRAM]\nMP_IMPORTANCE_NOT_FOUND=НЕ НАЙДЕНО\n";
    v.m_texts.Load(lng.string());
    ASSERT_EQ(v.DsvScreens().NotFoundText(), "НЕ НАЙДЕНО");

    v.m_bodyVariant = 0;
    v.DsvScreens().MarkColourNames() = {red, blue, ""};
    EXPECT_EQ(v.DsvScreens().FindStabType(), "КС133А");
    v.m_bodyVariant = 1;
    EXPECT_EQ(v.DsvScreens().FindStabType(), "КС147А");
    v.m_bodyVariant = 2;
    EXPECT_EQ(v.DsvScreens().FindStabType(), "НЕ НАЙДЕНО");
    v.m_bodyVariant = 0;
    v.DsvScreens().MarkColourNames() = {blue, red, ""};  // order matters
    EXPECT_EQ(v.DsvScreens().FindStabType(), "НЕ НАЙДЕНО");
    v.DsvScreens().MarkColourNames() = {blue, "", ""};
    EXPECT_EQ(v.DsvScreens().FindStabType(), "КС156А");
    // Joined without a separator: "Красный"+"Синий" matches the row, nothing else does.
    v.DsvScreens().MarkColourNames() = {red + blue, "", ""};
    EXPECT_EQ(v.DsvScreens().FindStabType(), "КС133А");

    // Diodes join three names; empty marks match rows whose remaining colours are empty.
    v.DsvScreens().MarkColourNames() = {black, "", ""};
    EXPECT_EQ(v.DsvScreens().FindDiodType(), "КД102А");
    v.DsvScreens().MarkColourNames() = {black, grey, ""};
    EXPECT_EQ(v.DsvScreens().FindDiodType(), "КД102Б");
    v.DsvScreens().MarkColourNames() = {black, grey, red};
    EXPECT_EQ(v.DsvScreens().FindDiodType(), "КД103А");
    v.DsvScreens().MarkColourNames() = {"", "", ""};
    EXPECT_EQ(v.DsvScreens().FindDiodType(), "НЕ НАЙДЕНО");
    v.m_bodyVariant = 2;
    EXPECT_EQ(v.DsvScreens().FindDiodType(), "КД104А");
    // The zener look-up ignores a third name.
    v.m_bodyVariant = 0;
    v.DsvScreens().MarkColourNames() = {blue, "", red};
    EXPECT_EQ(v.DsvScreens().FindStabType(), "КС156А");

    v.DsvScreens().MarkColourNames() = {grey, red, ""};
    v.m_bodyVariant = 1;
    EXPECT_EQ(v.DsvScreens().FindVarType(), "КВ109А");
    v.m_bodyVariant = -1;
    EXPECT_EQ(v.DsvScreens().FindVarType(), "НЕ НАЙДЕНО");

    v.OnDestroy();
    EXPECT_TRUE(v.DsvScreens().CodeTable(kKindZener).empty());
    EXPECT_TRUE(v.DsvScreens().CodeTable(kKindDiode).empty());
    EXPECT_TRUE(v.DsvScreens().CodeTable(kKindVaricap).empty());
    EXPECT_EQ(v.DsvScreens().FindDiodType(), "НЕ НАЙДЕНО");
}

TEST_F(CodFiles, MissingTablesGiveTheNotFoundTextEvenWithoutLanguage) {
    platform::ScopedCurrentDirectory cd(dir_.string());
    CRalvikView v;
    v.DsvScreens().LoadDiodCodes();
    v.m_bodyVariant = 0;
    v.DsvScreens().MarkColourNames() = {"Черный", "", ""};
    EXPECT_EQ(v.DsvScreens().FindDiodType(), "");  // the not-found text is empty without a language file
}

}  // namespace
