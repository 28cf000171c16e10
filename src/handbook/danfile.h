// The twelve handbook database files (Base/*.dan): header and record layouts.
//
// A file is an archive stream: version (text), type tag (text), record count (int32),
// reserved (int32), then count records in their type's layout. There is no magic value,
// checksum or end mark. Reading is bounded: a count or a length larger than what is left of the
// file is damage, never an allocation.
#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "handbook/records.h"
#include "platform/archive.h"

namespace ralvik {

// The twelve databases, in the order of the type tags' table.
enum class DanKind : int {
    Tranz, Diod, Stab, Var, Stabiliz, Korpus, DergPred, Optp, FotoAlem, Ms, Pin, Perekl,
};
inline constexpr int kDanKindCount = 12;

struct DanKindInfo {
    DanKind kind;
    const char* fileName;     // "Tranz.dan"
    const char* typeTag;      // "SPECIFIC_DAN_TRANZ"
    const char* categoryKey;  // "TRANZ"
    int category;             // HandbookCategory
    const char* oldVersion;   // the one old version a merge converts, or nullptr
};

const DanKindInfo& InfoOf(DanKind kind);
const DanKindInfo* FindKindByTag(const std::string& typeTag);

// One database in memory: its header fields and its records (owned, allocated singly).
// count is the number read from the file; it equals records.size() except while a loader runs.
template <class Record>
struct DanDatabase {
    using RecordType = Record;
    std::vector<std::unique_ptr<Record>> records;
    std::string version;
    std::string tag;
    std::int32_t count = 0;
    std::int32_t reserved = 0;

    // Empties the array; the header fields stay (the loader sets them next).
    void FreeRecords() { records.clear(); }
    // Back to the state of a database whose file is missing.
    void Reset() {
        records.clear();
        version.clear();
        tag.clear();
        count = 0;
        reserved = 0;
    }
    // The record at index, or nullptr outside the records actually held.
    const Record* At(int index) const {
        if (index < 0 || index >= count || static_cast<std::size_t>(index) >= records.size()) return nullptr;
        return records[static_cast<std::size_t>(index)].get();
    }
    // Exact, case-sensitive whole-name search from index 0; -1 when none.
    int Find(const std::string& name) const {
        const std::size_t n = std::min<std::size_t>(count < 0 ? 0 : static_cast<std::size_t>(count), records.size());
        for (std::size_t i = 0; i < n; ++i)
            if (records[i]->Name() == name) return static_cast<int>(i);
        return -1;
    }
};

using TranzBase = DanDatabase<TransistorRecord>;
using DiodBase = DanDatabase<DiodeRecord>;
using StabBase = DanDatabase<ZenerRecord>;
using VarBase = DanDatabase<VaricapRecord>;
using StabilizBase = DanDatabase<RegulatorRecord>;
using KorpusBase = DanDatabase<PackageRecord>;
using DergPredBase = DanDatabase<FuseHolderRecord>;
using OptpBase = DanDatabase<OptocouplerRecord>;
using FotoAlemBase = DanDatabase<PhotoElementRecord>;
using MsBase = DanDatabase<MicrocircuitRecord>;
using PinBase = DanDatabase<PinoutRecord>;
using PereklBase = DanDatabase<SwitchRecord>;

// The database kind of each record type.
template <class Record> constexpr DanKind KindOfRecord();
template <> constexpr DanKind KindOfRecord<TransistorRecord>() { return DanKind::Tranz; }
template <> constexpr DanKind KindOfRecord<DiodeRecord>() { return DanKind::Diod; }
template <> constexpr DanKind KindOfRecord<ZenerRecord>() { return DanKind::Stab; }
template <> constexpr DanKind KindOfRecord<VaricapRecord>() { return DanKind::Var; }
template <> constexpr DanKind KindOfRecord<RegulatorRecord>() { return DanKind::Stabiliz; }
template <> constexpr DanKind KindOfRecord<PackageRecord>() { return DanKind::Korpus; }
template <> constexpr DanKind KindOfRecord<FuseHolderRecord>() { return DanKind::DergPred; }
template <> constexpr DanKind KindOfRecord<OptocouplerRecord>() { return DanKind::Optp; }
template <> constexpr DanKind KindOfRecord<PhotoElementRecord>() { return DanKind::FotoAlem; }
template <> constexpr DanKind KindOfRecord<MicrocircuitRecord>() { return DanKind::Ms; }
template <> constexpr DanKind KindOfRecord<PinoutRecord>() { return DanKind::Pin; }
template <> constexpr DanKind KindOfRecord<SwitchRecord>() { return DanKind::Perekl; }

// Record layouts. A reader fills the slots its layout carries and leaves the others as the record
// had them (a new record: empty). oldLayout reads the old layout of a merge source: only Optp.dan
// of version "RVK46" differs (its common part ends at slot 4; slot 5 stays empty).
// The readers return false when the stream failed.
bool ReadRecord(platform::ArchiveReader& in, TransistorRecord& r, bool oldLayout = false);
bool ReadRecord(platform::ArchiveReader& in, DiodeRecord& r, bool oldLayout = false);
bool ReadRecord(platform::ArchiveReader& in, ZenerRecord& r, bool oldLayout = false);
bool ReadRecord(platform::ArchiveReader& in, VaricapRecord& r, bool oldLayout = false);
bool ReadRecord(platform::ArchiveReader& in, RegulatorRecord& r, bool oldLayout = false);
bool ReadRecord(platform::ArchiveReader& in, PackageRecord& r, bool oldLayout = false);
bool ReadRecord(platform::ArchiveReader& in, FuseHolderRecord& r, bool oldLayout = false);
bool ReadRecord(platform::ArchiveReader& in, OptocouplerRecord& r, bool oldLayout = false);
bool ReadRecord(platform::ArchiveReader& in, PhotoElementRecord& r, bool oldLayout = false);
bool ReadRecord(platform::ArchiveReader& in, MicrocircuitRecord& r, bool oldLayout = false);
bool ReadRecord(platform::ArchiveReader& in, PinoutRecord& r, bool oldLayout = false);
bool ReadRecord(platform::ArchiveReader& in, SwitchRecord& r, bool oldLayout = false);

void WriteRecord(platform::ArchiveWriter& out, const TransistorRecord& r);
void WriteRecord(platform::ArchiveWriter& out, const DiodeRecord& r);
void WriteRecord(platform::ArchiveWriter& out, const ZenerRecord& r);
void WriteRecord(platform::ArchiveWriter& out, const VaricapRecord& r);
void WriteRecord(platform::ArchiveWriter& out, const RegulatorRecord& r);
void WriteRecord(platform::ArchiveWriter& out, const PackageRecord& r);
void WriteRecord(platform::ArchiveWriter& out, const FuseHolderRecord& r);
void WriteRecord(platform::ArchiveWriter& out, const OptocouplerRecord& r);
void WriteRecord(platform::ArchiveWriter& out, const PhotoElementRecord& r);
void WriteRecord(platform::ArchiveWriter& out, const MicrocircuitRecord& r);
void WriteRecord(platform::ArchiveWriter& out, const PinoutRecord& r);
void WriteRecord(platform::ArchiveWriter& out, const SwitchRecord& r);

// The fewest bytes a record of the type can take in a file: a count that could not fit in
// what is left of the file is refused before anything is allocated.
std::size_t MinRecordBytes(DanKind kind);

enum class DanReadResult {
    Ok,       // header and every record read
    Missing,  // the file could not be opened (nothing changed)
    Damaged,  // ended early, a length or count beyond the end, or a type tag of another database
};

// The header of a database file, as the merge dialog reads it.
struct DanHeader {
    std::string version;
    std::string tag;
    std::int32_t count = 0;
    std::int32_t reserved = 0;
};

// A type tag is acceptable for a database when it is empty (a merge into a missing database
// writes one) or is not the tag of one of the other eleven databases.
bool IsTagAcceptable(DanKind kind, const std::string& tag);

// Reads a whole database from bytes into db (which is emptied first). On damage db is left
// empty (Reset) and Damaged comes back. oldLayout as for ReadRecord.
template <class Record>
DanReadResult ReadDanBytes(const platform::Bytes& bytes, DanDatabase<Record>& db, bool oldLayout = false);

// Appends the records of a file to a list without emptying it first (the merge's temporary
// lists). header receives the four header fields. On damage, records read before the damage stay
// appended and Damaged comes back.
template <class Record>
DanReadResult ReadDanRecordsInto(const platform::Bytes& bytes, std::vector<std::unique_ptr<Record>>& list,
                                 DanHeader& header, bool oldLayout = false);

// The bytes of a database: its header fields unchanged, then records 0 to count-1 of the array
// (bounded by the records actually held).
template <class Record>
platform::Bytes WriteDanBytes(const DanDatabase<Record>& db);

// Loads a database from a file path. A missing file leaves db as it was apart from its records
// (emptied), as the loaders do; a damaged one leaves it Reset and reports the path once through
// platform::ReportDamagedFile.
template <class Record>
DanReadResult LoadDanFile(const std::string& path, DanDatabase<Record>& db);

// Writes a database to path through platform::SaveFileAtomic. false when it could not be written
// (the old file stays whole); errorText says why.
template <class Record>
bool SaveDanFile(const std::string& path, const DanDatabase<Record>& db, std::string* errorText = nullptr);

}  // namespace ralvik
