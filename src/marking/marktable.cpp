#include "marking/marktable.h"

#include "platform/files.h"
#include "platform/notifier.h"

namespace ralvik {
namespace {

// Smallest row on disk: eight one-byte empty strings and the int32 body variant.
constexpr std::size_t kMinRowBytes = 8 + 4;

}  // namespace

void ColourCodeTable::Free() {
    rows.clear();
    header1.clear();
    header2.clear();
    count = 0;
}

bool ReadColourCodeTable(platform::ArchiveReader& ar, ColourCodeTable& table) {
    table.Free();
    table.header1 = ar.ReadString();
    table.header2 = ar.ReadString();
    const std::int32_t count = ar.ReadInt32();
    if (ar.failed()) {
        table.Free();
        return false;
    }
    table.count = count;
    if (count <= 0) return true;  // no rows follow
    // A count that cannot fit in the bytes left is damage, not a reason to allocate.
    if (static_cast<std::uint64_t>(count) * kMinRowBytes > ar.Remaining()) {
        table.Free();
        return false;
    }
    table.rows.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        auto row = std::make_unique<MarkTableEntry>();
        row->typeName = ar.ReadString();
        row->markColour1 = ar.ReadString();
        row->markColour2 = ar.ReadString();
        row->markColour3 = ar.ReadString();
        row->further1 = ar.ReadString();
        row->further2 = ar.ReadString();
        row->further3 = ar.ReadString();
        row->bodyVariant = ar.ReadInt32();
        row->further4 = ar.ReadString();
        if (ar.failed()) {
            table.Free();
            return false;
        }
        table.rows.push_back(std::move(row));
    }
    return true;
}

void WriteColourCodeTable(platform::ArchiveWriter& ar, const ColourCodeTable& table) {
    ar.WriteString(table.header1);
    ar.WriteString(table.header2);
    ar.WriteInt32(static_cast<std::int32_t>(table.rows.size()));
    for (const auto& row : table.rows) {
        ar.WriteString(row->typeName);
        ar.WriteString(row->markColour1);
        ar.WriteString(row->markColour2);
        ar.WriteString(row->markColour3);
        ar.WriteString(row->further1);
        ar.WriteString(row->further2);
        ar.WriteString(row->further3);
        ar.WriteInt32(row->bodyVariant);
        ar.WriteString(row->further4);
    }
}

bool LoadColourCodeFile(const std::string& fileName, ColourCodeTable& table) {
    table.Free();
    auto bytes = platform::ReadFileBytes(fileName);
    if (!bytes) return false;  // a missing table is not reported
    platform::ArchiveReader ar(std::move(*bytes));
    if (!ReadColourCodeTable(ar, table)) {
        platform::ReportDamagedFile(platform::JoinPath(platform::CurrentDirectory(), fileName));
        return false;
    }
    return true;
}

const MarkTableEntry* FindMarkRow(const ColourCodeTable& table, const std::string& key, int bodyVariant,
                                  int marks) {
    for (const auto& row : table.rows) {
        if (row->bodyVariant != bodyVariant) continue;
        std::string colours = row->markColour1 + row->markColour2;
        if (marks >= 3) colours += row->markColour3;
        if (colours == key) return row.get();
    }
    return nullptr;
}

}  // namespace ralvik
