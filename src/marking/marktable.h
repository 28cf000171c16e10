// Colour-code tables of domestic diodes, zener diodes and varicaps (Base/Diod.cod, Stab.cod,
// Var.cod): which type a combination of mark colours on a given body variant stands for.
//
// File layout (an archive stream): header 1, header 2 (strings), row count (int32), then per
// row seven strings (type name, mark colours 1..3, three further strings), the body variant
// (int32) and one more string. No magic, no version; the file ends after the last row.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "platform/archive.h"

namespace ralvik {

struct MarkTableEntry {
    MarkTableEntry() = default;  // an empty row; the loader fills every field

    std::string typeName;       // shown as the identification result
    std::string markColour1;    // CCodeTables::DsvColourName names; "" for a mark the body lacks
    std::string markColour2;
    std::string markColour3;
    std::string further1;       // kept, read by nothing
    std::string further2;
    std::string further3;
    std::int32_t bodyVariant = 0;  // the variant-grid cell (0-based) the row applies to
    std::string further4;
};

struct ColourCodeTable {
    std::vector<std::unique_ptr<MarkTableEntry>> rows;  // owned, in file order
    std::string header1;
    std::string header2;
    std::int32_t count = 0;  // the row count read from the file

    void Free();  // deletes every row and empties the table
    bool empty() const { return rows.empty(); }
};

// Reads a whole table from an archive. False when the archive ends early or holds a malformed
// string; the table is then left empty (a half-read table would give wrong answers).
// A count of 0 or below gives an empty table and is not an error.
bool ReadColourCodeTable(platform::ArchiveReader& ar, ColourCodeTable& table);

// Writes a table in the same layout (the data generator and the round-trip tests use it).
void WriteColourCodeTable(platform::ArchiveWriter& ar, const ColourCodeTable& table);

// Loads fileName from the current directory into table (freed first). A file that cannot be
// opened leaves the table empty silently; a damaged one leaves it empty and is reported once
// (platform::ReportDamagedFile). Returns true when rows were read or the file held none.
bool LoadColourCodeFile(const std::string& fileName, ColourCodeTable& table);

// The first row (in file order) of bodyVariant whose first `marks` colour names, joined
// without separator, equal key; nullptr when none matches.
const MarkTableEntry* FindMarkRow(const ColourCodeTable& table, const std::string& key, int bodyVariant,
                                  int marks);

}  // namespace ralvik
