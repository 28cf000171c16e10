// The colour-code table sources: the checks that keep every row reachable from its screen, and
// the round trip through the archive writer and the view's loader.
#include <gtest/gtest.h>

#include "codsource.h"
#include "platform/archive.h"
#include "platform/files.h"

namespace {

using codgen::TableKind;

std::vector<codgen::SourceError> Errors(TableKind kind, const std::string& rows) {
    ralvik::ColourCodeTable table;
    std::vector<codgen::SourceError> errors;
    codgen::ParseCodSource(kind, "header: a\nheader: b\n" + rows, table, errors);
    return errors;
}

TEST(CodSource, ParsesRowsAndRoundTrips) {
    ralvik::ColourCodeTable table;
    std::vector<codgen::SourceError> errors;
    ASSERT_TRUE(codgen::ParseCodSource(TableKind::Diodes,
                                       "# comment\nheader: Ralvik\nheader: Diod\n\n"
                                       "КД521А | Синий | Синий | Синий | 0\nД9Б | Красный | | | 0\n",
                                       table, errors));
    platform::ArchiveWriter out;
    ralvik::WriteColourCodeTable(out, table);
    platform::ArchiveReader in(out.bytes());
    ralvik::ColourCodeTable back;
    ASSERT_TRUE(ralvik::ReadColourCodeTable(in, back));
    ASSERT_EQ(back.rows.size(), 2u);
    EXPECT_EQ(back.header2, "Diod");
    EXPECT_EQ(back.rows[0]->typeName, "КД521А");
    EXPECT_EQ(back.rows[0]->markColour3, "Синий");
    EXPECT_EQ(back.rows[1]->markColour2, "");
    EXPECT_EQ(ralvik::FindMarkRow(back, "Красный", 0, 3)->typeName, "Д9Б");
}

TEST(CodSource, RefusesRowsNoScreenCanReach) {
    struct Case {
        TableKind kind;
        const char* row;
    };
    const Case cases[] = {
        {TableKind::Diodes, "X | Пурпурный | | | 0\n"},              // no palette colour
        {TableKind::Diodes, "X | | Синий | | 0\n"},                   // gap before a mark
        {TableKind::Diodes, "X | Синий | | | 4\n"},                   // one mark: variants 0..3
        {TableKind::Diodes, "X | Синий | Серый | Синий | 0\n"},        // three marks are one colour
        {TableKind::Diodes, "X | Синий | Синий | | 1\n"},              // two marks: variant 0 only
        {TableKind::Diodes, "X | Синий | | | zero\n"},                // no number
        {TableKind::Diodes, "X | Синий | | 0\n"},                     // four cells
        {TableKind::Zeners, "X | Красный | Синий | | 3\n"},           // variant 3 starts black
        {TableKind::Zeners, "X | Синий | | | 1\n"},                   // one mark: variant 0 only
        {TableKind::Zeners, "X | Синий | Синий | Синий | 0\n"},        // two marks at most
        {TableKind::Varicaps, "X | Синий | Желтый | | 0\n"},          // two marks start red
        {TableKind::Diodes, "X | Синий | | | 0\nY | Синий | | | 0\n"},  // hidden by the first
    };
    for (const Case& c : cases) EXPECT_FALSE(Errors(c.kind, c.row).empty()) << c.row;
    EXPECT_TRUE(Errors(TableKind::Zeners, "X | Черный | Синий | | 3\n").empty());
    EXPECT_TRUE(Errors(TableKind::Varicaps, "X | Красный | Желтый | | 0\n").empty());
}

TEST(CodSource, ShippedSourcesAreClean) {
    const std::pair<const char*, TableKind> files[] = {
        {"Diod.txt", TableKind::Diodes}, {"Stab.txt", TableKind::Zeners}, {"Var.txt", TableKind::Varicaps}};
    for (const auto& [name, kind] : files) {
        const auto bytes = platform::ReadFileBytes(platform::JoinPath(RALVIK_SOURCE_DIR "/data/cod", name));
        ASSERT_TRUE(bytes) << name;
        ralvik::ColourCodeTable table;
        std::vector<codgen::SourceError> errors;
        EXPECT_TRUE(codgen::ParseCodSource(kind, std::string(bytes->begin(), bytes->end()), table, errors)) << name;
        for (const auto& e : errors) ADD_FAILURE() << name << ":" << e.line << ": " << e.text;
    }
}

}  // namespace
