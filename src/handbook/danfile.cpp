#include "handbook/danfile.h"

#include <climits>
#include <cstring>
#include <initializer_list>

#include "platform/files.h"
#include "platform/notifier.h"

namespace ralvik {
namespace {

using platform::ArchiveReader;
using platform::ArchiveWriter;

constexpr DanKindInfo kInfos[kDanKindCount] = {
    {DanKind::Tranz, "Tranz.dan", "SPECIFIC_DAN_TRANZ", "TRANZ", 2, "RVK46"},
    {DanKind::Diod, "Diod.dan", "SPECIFIC_DAN_DIOD", "DIOD", 3, nullptr},
    {DanKind::Stab, "Stab.dan", "SPECIFIC_DAN_STAB", "STAB", 4, nullptr},
    {DanKind::Var, "Var.dan", "SPECIFIC_DAN_VAR", "VAR", 5, nullptr},
    {DanKind::Stabiliz, "Stabiliz.dan", "SPECIFIC_DAN_STABILIZ", "STABILIZ", 8, nullptr},
    {DanKind::Korpus, "Korpus.dan", "SPECIFIC_DAN_KORPUS", "KORPUS", 10, nullptr},
    {DanKind::DergPred, "DergPred.dan", "SPECIFIC_DAN_DERGPRED", "DERGPRED", 11, nullptr},
    {DanKind::Optp, "Optp.dan", "SPECIFIC_DAN_OPTP", "OPTP", 12, "RVK46"},
    {DanKind::FotoAlem, "FotoAlem.dan", "SPECIFIC_DAN_FOTOALEM", "FOTOALEM", 13, nullptr},
    {DanKind::Ms, "Ms.dan", "SPECIFIC_DAN_MS", "MS", 14, "RVK18"},
    {DanKind::Pin, "Pin.dan", "SPECIFIC_DAN_PIN", "PIN", 15, "RVK11"},
    {DanKind::Perekl, "Perekl.dan", "SPECIFIC_DAN_PEREKL", "PEREKL", 16, nullptr},
};

using TextLayout = SlotLayout;

std::vector<int> Range(int first, int last) {
    std::vector<int> v;
    for (int i = first; i <= last; ++i) v.push_back(i);
    return v;
}

const TextLayout& TranzLayout() {
    static const TextLayout l{Range(0, 5), TransistorRecord::kKind,
                              {{"BT", 6, 41}, {"PT", 42, 61}, {"OT", 62, 81}, {"DIG", 82, 87}, {"SVCH_GAAS_P", 88, 94}}};
    return l;
}
const TextLayout& DiodLayout() {
    static const TextLayout l{{0, 2, 3, 4, 1}, DiodeRecord::kKind, {{"OB", 5, 20}, {"IZ", 21, 35}}};
    return l;
}
const TextLayout& OptpLayout(bool old) {
    static const std::vector<SlotBlock> blocks{{"DI", 6, 15}, {"TR", 16, 27}, {"TI", 28, 41}};
    static const TextLayout current{Range(0, 5), OptocouplerRecord::kKind, blocks};
    static const TextLayout previous{Range(0, 4), OptocouplerRecord::kKind, blocks};
    return old ? previous : current;
}
const TextLayout& FotoLayout() {
    static const TextLayout l{{0, 3, 2, 1, 4, 5}, PhotoElementRecord::kKind, {{"F_D", 6, 11}, {"F_T", 12, 17}}};
    return l;
}
const TextLayout& PereklLayout() {
    static const TextLayout l{Range(0, 5), SwitchRecord::kKind, {{"DIP", 6, 16}, {"KLAV", 17, 27}}};
    return l;
}
template <int N>
const TextLayout& PlainLayout() {
    static const TextLayout l{Range(0, N - 1), -1, {}};
    return l;
}

const SlotBlock* ChosenBlock(const TextLayout& l, const std::string& kind) { return l.Chosen(kind); }

// The layout of a record type made only of texts, which a load reads lazily (textsource.h);
// nullptr for the types with integers, read whole.
template <class R> const TextLayout* LazyLayout(bool) { return nullptr; }
template <> const TextLayout* LazyLayout<TransistorRecord>(bool) { return &TranzLayout(); }
template <> const TextLayout* LazyLayout<DiodeRecord>(bool) { return &DiodLayout(); }
template <> const TextLayout* LazyLayout<ZenerRecord>(bool) { return &PlainLayout<17>(); }
template <> const TextLayout* LazyLayout<VaricapRecord>(bool) { return &PlainLayout<14>(); }
template <> const TextLayout* LazyLayout<RegulatorRecord>(bool) { return &PlainLayout<14>(); }
template <> const TextLayout* LazyLayout<PackageRecord>(bool) { return &PlainLayout<3>(); }
template <> const TextLayout* LazyLayout<OptocouplerRecord>(bool old) { return &OptpLayout(old); }
template <> const TextLayout* LazyLayout<PhotoElementRecord>(bool) { return &FotoLayout(); }
template <> const TextLayout* LazyLayout<PinoutRecord>(bool) { return &PlainLayout<6>(); }
template <> const TextLayout* LazyLayout<SwitchRecord>(bool) { return &PereklLayout(); }

// Reads slot s straight into the record; an empty text takes no room unless the slot is held.
template <class R>
void ReadSlot(ArchiveReader& in, R& r, int s) {
    if (in.SkipEmptyString()) {
        if (!r.Slot(s).empty()) r[static_cast<std::size_t>(s)].clear();
        return;
    }
    in.ReadStringInto(r[static_cast<std::size_t>(s)]);
}

template <class R>
bool ReadText(ArchiveReader& in, R& r, const TextLayout& l) {
    // Room for exactly the texts that follow, counted from their lengths before they are read:
    // the common part, then the block its kind names (found from the kind's text ahead).
    std::size_t held = in.CountNonEmptyStrings(l.common.size());
    const SlotBlock* block = nullptr;
    if (l.kindSlot >= 0) {
        const auto kindAt = std::find(l.common.begin(), l.common.end(), l.kindSlot) - l.common.begin();
        std::string kind;
        if (in.PeekString(static_cast<std::size_t>(kindAt), kind)) block = ChosenBlock(l, kind);
    }
    if (block) held += in.CountNonEmptyStrings(static_cast<std::size_t>(block->last - block->first + 1), l.common.size());
    r.Reserve(held);
    for (int s : l.common) ReadSlot(in, r, s);
    if (!in.ok()) return false;
    if (l.kindSlot >= 0) {
        if (const SlotBlock* b = ChosenBlock(l, r.Slot(l.kindSlot)))
            for (int s = b->first; s <= b->last; ++s) ReadSlot(in, r, s);
    }
    return in.ok();
}

template <class R>
void WriteText(ArchiveWriter& out, const R& r, const TextLayout& l) {
    // Texts still in the bytes they were read from, in this layout, go over as they stand there.
    if (const TextSource* source = r.Source(); source && &source->layout() == &l) {
        WriteSourceTexts(out, *source, r.SourceOffset());
        return;
    }
    for (int s : l.common) out.WriteString(r.Slot(s));
    if (l.kindSlot >= 0) {
        if (const SlotBlock* b = ChosenBlock(l, r.Slot(l.kindSlot)))
            for (int s = b->first; s <= b->last; ++s) out.WriteString(r.Slot(s));
    }
}

void ReadTexts(ArchiveReader& in, MicrocircuitRecord& r, int first, int last) {
    for (int s = first; s <= last; ++s) in.ReadStringInto(r.texts[static_cast<std::size_t>(s)]);
}
void ReadInts(ArchiveReader& in, MicrocircuitRecord& r, int first, int last) {
    for (int s = first; s <= last; ++s) r.ints[static_cast<std::size_t>(s)] = in.ReadInt32();
}
void WriteTexts(ArchiveWriter& out, const MicrocircuitRecord& r, int first, int last) {
    for (int s = first; s <= last; ++s) out.WriteString(r.texts[static_cast<std::size_t>(s)]);
}
void WriteInts(ArchiveWriter& out, const MicrocircuitRecord& r, int first, int last) {
    for (int s = first; s <= last; ++s) out.WriteInt32(r.ints[static_cast<std::size_t>(s)]);
}

template <class Record>
DanReadResult ReadHeader(ArchiveReader& in, DanHeader& header) {
    constexpr DanKind kind = KindOfRecord<Record>();
    header.version = in.ReadString();
    header.tag = in.ReadString();
    // Nothing is allocated from the count: it must fit the bytes left at the smallest record size.
    header.count = in.ReadCount(MinRecordBytes(kind));
    header.reserved = in.ReadInt32();
    if (!in.ok() || !IsTagAcceptable(kind, header.tag)) return DanReadResult::Damaged;
    return DanReadResult::Ok;
}

// Records of texts over the bytes of their file: each one is checked whole (every length fits)
// and keeps where it starts; nothing is decoded.
template <class Record>
DanReadResult ReadLazyBody(const TextSource& source, std::size_t from, std::int32_t count,
                           std::vector<std::unique_ptr<Record>>& list) {
    // The records made take their references in one step, however the loop ends.
    struct Refs {
        const TextSource& source;
        std::size_t made = 0;
        ~Refs() {
            if (made) source.Retain(made);
        }
    } refs{source};
    const std::size_t n = static_cast<std::size_t>(count);
    auto starts = std::make_unique_for_overwrite<std::uint32_t[]>(n ? n : 1);
    const std::size_t whole = ScanRecords(source, from, n, starts.get());
    list.reserve(list.size() + whole);
    for (std::size_t i = 0; i < whole; ++i) {
        auto rec = std::make_unique<Record>();
        rec->AdoptSource(&source, starts[i]);
        ++refs.made;
        list.push_back(std::move(rec));
    }
    return whole == n ? DanReadResult::Ok : DanReadResult::Damaged;
}

// Reads a whole file from source (one reference of which the caller holds).
template <class Record>
DanReadResult ReadBody(const TextSource& source, std::vector<std::unique_ptr<Record>>& list, DanHeader& header,
                       bool oldLayout) {
    ArchiveReader in = ArchiveReader::Borrowing(source.data(), source.size());
    if (ReadHeader<Record>(in, header) != DanReadResult::Ok) return DanReadResult::Damaged;
    // Offsets are kept in 32 bits; a larger file (never a database) is read whole.
    if constexpr (requires(Record& r) { r.AdoptSource(&source, 0u); }) {
        if (LazyLayout<Record>(oldLayout) && source.size() <= UINT32_MAX)
            return ReadLazyBody(source, in.Position(), header.count, list);
    }
    for (std::int32_t i = 0; i < header.count; ++i) {
        auto rec = std::make_unique<Record>();
        if (!ReadRecord(in, *rec, oldLayout)) return DanReadResult::Damaged;
        list.push_back(std::move(rec));
    }
    return DanReadResult::Ok;
}

// The source a record type is read from: the layout it is read in, or any for the types read whole.
template <class Record>
const TextLayout& SourceLayout(bool oldLayout) {
    const TextLayout* l = LazyLayout<Record>(oldLayout);
    return l ? *l : PlainLayout<1>();
}

template <class Record>
TextSource* CopyToSource(const platform::Bytes& bytes, bool oldLayout) {
    TextSource* source = TextSource::Make(bytes.size(), SourceLayout<Record>(oldLayout));
    if (!bytes.empty()) std::memcpy(source->data(), bytes.data(), bytes.size());
    return source;
}

template <class Record>
DanReadResult ReadSourceInto(const TextSource& source, DanDatabase<Record>& db, bool oldLayout) {
    db.FreeRecords();
    DanHeader header;
    if (ReadBody(source, db.records, header, oldLayout) != DanReadResult::Ok) {
        db.Reset();
        return DanReadResult::Damaged;
    }
    db.version = std::move(header.version);
    db.tag = std::move(header.tag);
    db.count = header.count;
    db.reserved = header.reserved;
    return DanReadResult::Ok;
}

}  // namespace

const DanKindInfo& InfoOf(DanKind kind) { return kInfos[static_cast<int>(kind)]; }

const DanKindInfo* FindKindByTag(const std::string& typeTag) {
    for (const auto& info : kInfos)
        if (typeTag == info.typeTag) return &info;
    return nullptr;
}

bool IsTagAcceptable(DanKind kind, const std::string& tag) {
    const DanKindInfo* named = FindKindByTag(tag);
    return named == nullptr || named->kind == kind;
}

std::size_t MinRecordBytes(DanKind kind) {
    switch (kind) {
        case DanKind::Tranz: return 6;
        case DanKind::Diod: return 5;
        case DanKind::Stab: return 17;
        case DanKind::Var: return 14;
        case DanKind::Stabiliz: return 14;
        case DanKind::Korpus: return 3;
        case DanKind::DergPred: return 10 + 4;
        case DanKind::Optp: return 5;  // the old layout's common part
        case DanKind::FotoAlem: return 6;
        case DanKind::Ms: return 7 + 3 * 4;
        case DanKind::Pin: return 6;
        case DanKind::Perekl: return 6;
    }
    return 1;
}

bool ReadRecord(ArchiveReader& in, TransistorRecord& r, bool) { return ReadText(in, r, TranzLayout()); }
bool ReadRecord(ArchiveReader& in, DiodeRecord& r, bool) { return ReadText(in, r, DiodLayout()); }
bool ReadRecord(ArchiveReader& in, ZenerRecord& r, bool) { return ReadText(in, r, PlainLayout<17>()); }
bool ReadRecord(ArchiveReader& in, VaricapRecord& r, bool) { return ReadText(in, r, PlainLayout<14>()); }
bool ReadRecord(ArchiveReader& in, RegulatorRecord& r, bool) { return ReadText(in, r, PlainLayout<14>()); }
bool ReadRecord(ArchiveReader& in, PackageRecord& r, bool) { return ReadText(in, r, PlainLayout<3>()); }
bool ReadRecord(ArchiveReader& in, OptocouplerRecord& r, bool oldLayout) { return ReadText(in, r, OptpLayout(oldLayout)); }
bool ReadRecord(ArchiveReader& in, PhotoElementRecord& r, bool) { return ReadText(in, r, FotoLayout()); }
bool ReadRecord(ArchiveReader& in, PinoutRecord& r, bool) { return ReadText(in, r, PlainLayout<6>()); }
bool ReadRecord(ArchiveReader& in, SwitchRecord& r, bool) { return ReadText(in, r, PereklLayout()); }

bool ReadRecord(ArchiveReader& in, FuseHolderRecord& r, bool) {
    r.Reserve(10);
    for (int s = 0; s <= 6; ++s) r.Set(s, in.ReadString());
    r.diameterFlag = in.ReadInt32();
    for (int s = 8; s <= 10; ++s) r.Set(s, in.ReadString());
    return in.ok();
}

bool ReadRecord(ArchiveReader& in, MicrocircuitRecord& r, bool) {
    ReadTexts(in, r, 0, 6);
    ReadInts(in, r, 7, 7);
    const std::int32_t functions = in.ReadCount(0);
    const std::int32_t pins = in.ReadCount(0);
    if (!in.ok()) return false;
    // Each function line takes at least one byte and each pin two: both counts must fit what is left.
    const std::size_t need = static_cast<std::size_t>(functions) + 2 * static_cast<std::size_t>(pins);
    if (need > in.Remaining()) {
        in.Fail();
        return false;
    }
    r.functions.assign(static_cast<std::size_t>(functions), {});
    for (auto& f : r.functions) in.ReadStringInto(f.text);
    r.pins.assign(static_cast<std::size_t>(pins), {});
    for (auto& p : r.pins) {
        in.ReadStringInto(p.signal);
        in.ReadStringInto(p.description);
    }
    r.SyncCounts();
    const std::string& group = r.texts[MicrocircuitRecord::kGroup];
    if (r.ints[MicrocircuitRecord::kParamsFlag] != 0) {
        if (group == "MS_KSC") {
            ReadInts(in, r, 8, 9);
            ReadTexts(in, r, 10, 17);
        } else if (group == "MS_UNCH") {
            ReadInts(in, r, 18, 21);
            ReadTexts(in, r, 22, 28);
        }
    }
    if (group == "MS_KSC") {
        ReadTexts(in, r, 41, 41);
        ReadInts(in, r, 42, 53);
        ReadTexts(in, r, 54, 66);
    }
    return in.ok();
}

void WriteRecord(ArchiveWriter& out, const TransistorRecord& r) { WriteText(out, r, TranzLayout()); }
void WriteRecord(ArchiveWriter& out, const DiodeRecord& r) { WriteText(out, r, DiodLayout()); }
void WriteRecord(ArchiveWriter& out, const ZenerRecord& r) { WriteText(out, r, PlainLayout<17>()); }
void WriteRecord(ArchiveWriter& out, const VaricapRecord& r) { WriteText(out, r, PlainLayout<14>()); }
void WriteRecord(ArchiveWriter& out, const RegulatorRecord& r) { WriteText(out, r, PlainLayout<14>()); }
void WriteRecord(ArchiveWriter& out, const PackageRecord& r) { WriteText(out, r, PlainLayout<3>()); }
void WriteRecord(ArchiveWriter& out, const OptocouplerRecord& r) { WriteText(out, r, OptpLayout(false)); }
void WriteRecord(ArchiveWriter& out, const PhotoElementRecord& r) { WriteText(out, r, FotoLayout()); }
void WriteRecord(ArchiveWriter& out, const PinoutRecord& r) { WriteText(out, r, PlainLayout<6>()); }
void WriteRecord(ArchiveWriter& out, const SwitchRecord& r) { WriteText(out, r, PereklLayout()); }

void WriteRecord(ArchiveWriter& out, const FuseHolderRecord& r) {
    for (int s = 0; s <= 6; ++s) out.WriteString(r.Slot(s));
    out.WriteInt32(r.diameterFlag);
    for (int s = 8; s <= 10; ++s) out.WriteString(r.Slot(s));
}

void WriteRecord(ArchiveWriter& out, const MicrocircuitRecord& r) {
    WriteTexts(out, r, 0, 6);
    WriteInts(out, r, 7, 7);
    // The counts are the lists' sizes, so what is written can always be read back.
    out.WriteInt32(r.FunctionCount());
    out.WriteInt32(r.PinCount());
    for (const auto& f : r.functions) out.WriteString(f.text);
    for (const auto& p : r.pins) {
        out.WriteString(p.signal);
        out.WriteString(p.description);
    }
    const std::string& group = r.texts[MicrocircuitRecord::kGroup];
    if (r.ints[MicrocircuitRecord::kParamsFlag] != 0) {
        if (group == "MS_KSC") {
            WriteInts(out, r, 8, 9);
            WriteTexts(out, r, 10, 17);
        } else if (group == "MS_UNCH") {
            WriteInts(out, r, 18, 21);
            WriteTexts(out, r, 22, 28);
        }
    }
    if (group == "MS_KSC") {
        WriteTexts(out, r, 41, 41);
        WriteInts(out, r, 42, 53);
        WriteTexts(out, r, 54, 66);
    }
}

template <class Record>
DanReadResult ReadDanRecordsInto(const platform::Bytes& bytes, std::vector<std::unique_ptr<Record>>& list,
                                 DanHeader& header, bool oldLayout) {
    const SourceRef source(CopyToSource<Record>(bytes, oldLayout));
    return ReadBody(*source.get(), list, header, oldLayout);
}

template <class Record>
DanReadResult ReadDanBytes(const platform::Bytes& bytes, DanDatabase<Record>& db, bool oldLayout) {
    const SourceRef source(CopyToSource<Record>(bytes, oldLayout));
    return ReadSourceInto(*source.get(), db, oldLayout);
}

template <class Record>
platform::Bytes WriteDanBytes(const DanDatabase<Record>& db) {
    ArchiveWriter out;
    out.WriteString(db.version);
    out.WriteString(db.tag);
    const std::size_t n = std::min<std::size_t>(db.count < 0 ? 0 : static_cast<std::size_t>(db.count), db.records.size());
    out.WriteInt32(static_cast<std::int32_t>(n));
    out.WriteInt32(db.reserved);
    for (std::size_t i = 0; i < n; ++i) WriteRecord(out, *db.records[i]);
    return out.Take();
}

template <class Record>
DanReadResult LoadDanFile(const std::string& path, DanDatabase<Record>& db) {
    db.FreeRecords();
    auto bytes = platform::ReadFileRaw(path);
    if (!bytes) {
        // As for a missing file: the header fields keep their values, the array is empty.
        db.count = 0;
        return DanReadResult::Missing;
    }
    const SourceRef source(TextSource::Adopt(std::move(bytes->data), bytes->size, SourceLayout<Record>(false)));
    const DanReadResult result = ReadSourceInto(*source.get(), db, false);
    if (result == DanReadResult::Damaged) platform::ReportDamagedFile(path);
    return result;
}

template <class Record>
bool SaveDanFile(const std::string& path, const DanDatabase<Record>& db, std::string* errorText) {
    return platform::SaveFileAtomic(path, WriteDanBytes(db), errorText);
}

#define RALVIK_INSTANTIATE_DAN(R)                                                                              \
    template DanReadResult ReadDanBytes<R>(const platform::Bytes&, DanDatabase<R>&, bool);                     \
    template DanReadResult ReadDanRecordsInto<R>(const platform::Bytes&, std::vector<std::unique_ptr<R>>&,     \
                                                 DanHeader&, bool);                                            \
    template platform::Bytes WriteDanBytes<R>(const DanDatabase<R>&);                                          \
    template DanReadResult LoadDanFile<R>(const std::string&, DanDatabase<R>&);                                \
    template bool SaveDanFile<R>(const std::string&, const DanDatabase<R>&, std::string*);

RALVIK_INSTANTIATE_DAN(TransistorRecord)
RALVIK_INSTANTIATE_DAN(DiodeRecord)
RALVIK_INSTANTIATE_DAN(ZenerRecord)
RALVIK_INSTANTIATE_DAN(VaricapRecord)
RALVIK_INSTANTIATE_DAN(RegulatorRecord)
RALVIK_INSTANTIATE_DAN(PackageRecord)
RALVIK_INSTANTIATE_DAN(FuseHolderRecord)
RALVIK_INSTANTIATE_DAN(OptocouplerRecord)
RALVIK_INSTANTIATE_DAN(PhotoElementRecord)
RALVIK_INSTANTIATE_DAN(MicrocircuitRecord)
RALVIK_INSTANTIATE_DAN(PinoutRecord)
RALVIK_INSTANTIATE_DAN(SwitchRecord)
#undef RALVIK_INSTANTIATE_DAN

}  // namespace ralvik
