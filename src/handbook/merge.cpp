// The merge of a chosen database file into the program's own database (see merge.h).
#include "handbook/merge.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <unordered_set>

#include "platform/archive.h"
#include "platform/files.h"
#include "platform/notices.h"
#include "platform/notifier.h"
#include "platform/profile.h"
#include "platform/text.h"

namespace ralvik {

namespace {

constexpr const char* kNoticeCaption = "Внимание";
// The chosen database is read whole up to this size (bytes), as the program's own are.
constexpr std::size_t kMaxDatabaseBytes = 256u << 20;
// The skipped-files notice names at most this many files.
constexpr std::size_t kSkippedListed = 10;

// GIF87a / GIF89a block structure (the GIF89a format document, sections 17 to 27).
class GifWalker {
public:
    explicit GifWalker(const platform::Bytes& b) : m_b(b) {}
    bool Valid() {
        if (m_b.size() < 13) return false;
        const std::string sig(m_b.begin(), m_b.begin() + 6);
        if (sig != "GIF87a" && sig != "GIF89a") return false;
        if (Word(6) == 0 || Word(8) == 0) return false;  // logical screen width and height
        m_pos = 13;
        if ((m_b[10] & 0x80) && !Skip(ColourTableBytes(m_b[10]))) return false;
        int images = 0;
        while (m_pos < m_b.size()) {
            const std::uint8_t introducer = m_b[m_pos++];
            if (introducer == 0x3B) return images > 0;  // trailer
            if (introducer == 0x21) {                   // extension: label, then data sub-blocks
                if (!Skip(1) || !SubBlocks()) return false;
            } else if (introducer == 0x2C) {            // image descriptor
                if (m_pos + 9 > m_b.size()) return false;
                if (Word(m_pos + 4) == 0 || Word(m_pos + 6) == 0) return false;
                const std::uint8_t packed = m_b[m_pos + 8];
                m_pos += 9;
                if ((packed & 0x80) && !Skip(ColourTableBytes(packed))) return false;
                if (m_pos >= m_b.size()) return false;
                const std::uint8_t codeSize = m_b[m_pos++];  // LZW minimum code size
                if (codeSize < 1 || codeSize > 11 || !SubBlocks()) return false;
                ++images;
            } else {
                return false;
            }
        }
        // Many writers leave the trailer out; a complete image before the end is enough.
        return images > 0;
    }

private:
    unsigned Word(std::size_t at) const { return m_b[at] | (m_b[at + 1] << 8); }
    static std::size_t ColourTableBytes(std::uint8_t packed) { return 3u << ((packed & 7) + 1); }
    bool Skip(std::size_t n) {
        if (m_b.size() - m_pos < n) return false;
        m_pos += n;
        return true;
    }
    bool SubBlocks() {
        for (;;) {
            if (m_pos >= m_b.size()) return false;
            const std::uint8_t n = m_b[m_pos++];
            if (n == 0) return true;
            if (!Skip(n)) return false;
        }
    }
    const platform::Bytes& m_b;
    std::size_t m_pos = 0;
};

template <class R>
void CopySlots(const R& from, R& to, int first, int last) {
    // Empty texts are not held (records.h), so only the others are copied.
    for (int i = first; i <= last && i < R::kSlotCount; ++i)
        if (!from.Slot(i).empty()) to[static_cast<std::size_t>(i)] = from.Slot(i);
}

struct KindBlock {
    const char* kind;
    int first, last;
};

// Copies slots first..last, then the one block that the kind slot selects (none for another kind).
template <class R>
int NonEmptySlots(const R& r, int first, int last) {
    int n = 0;
    for (int i = first; i <= last && i < R::kSlotCount; ++i) n += r.Slot(i).empty() ? 0 : 1;
    return n;
}

template <class R, std::size_t N>
std::unique_ptr<R> CopyCommonAndBlock(const R& r, int commonLast, int kindSlot, const KindBlock (&blocks)[N]) {
    // A record still reading from its file's bytes holds nothing but what its layout stores
    // there: the copy shares those bytes.
    if (r.Source()) return std::make_unique<R>(r);
    auto out = std::make_unique<R>();
    const KindBlock* chosen = nullptr;
    for (const KindBlock& b : blocks)
        if (r.Slot(kindSlot) == b.kind) {
            chosen = &b;
            break;
        }
    out->Reserve(static_cast<std::size_t>(NonEmptySlots(r, 0, commonLast) + (chosen ? NonEmptySlots(r, chosen->first, chosen->last) : 0)));
    CopySlots(r, *out, 0, commonLast);
    if (chosen) CopySlots(r, *out, chosen->first, chosen->last);
    return out;
}

template <class R>
std::unique_ptr<R> CopyAll(const R& r) {
    if (r.Source()) return std::make_unique<R>(r);  // as above
    auto out = std::make_unique<R>();
    out->Reserve(static_cast<std::size_t>(NonEmptySlots(r, 0, R::kSlotCount - 1)));
    CopySlots(r, *out, 0, R::kSlotCount - 1);
    return out;
}

// The names of a database's first records in a hash set. Holds(name, n) answers as a walk over
// records 0..n-1 that stops at the first one missing would: the set takes the records up to n
// as n (or the database) grows; a smaller n than before builds it afresh. The names are views of the records' own
// texts, which never move while the record lives.
template <class Record>
class MergeNameIndex {
public:
    explicit MergeNameIndex(const DanDatabase<Record>& db) : m_db(db) {}
    bool Holds(const std::string& name, int n) {
        if (n < m_covered) {
            m_names.clear();
            m_covered = 0;
        }
        while (m_covered < n) {
            const Record* r = m_db.At(m_covered);
            if (!r) break;  // the walk stops here; a record added later is taken next time
            m_names.insert(std::string_view(r->Name()));
            ++m_covered;
        }
        return m_names.count(std::string_view(name)) != 0;
    }

private:
    const DanDatabase<Record>& m_db;
    std::unordered_set<std::string_view> m_names;
    int m_covered = 0;
};

MergeEntry Entry(const std::string& name, const std::string& package, const std::string& function = {},
                 const std::string& delay = {}) {
    return MergeEntry{name, package, function, delay};
}

}  // namespace

bool IsGifFile(const platform::Bytes& bytes) { return GifWalker(bytes).Valid(); }

// --- what a merge copies of each record type -------------------------------------------------

std::unique_ptr<TransistorRecord> CopyForMerge(const TransistorRecord& r) {
    static const KindBlock blocks[] = {{"BT", 6, 41}, {"PT", 42, 61}, {"OT", 62, 81}, {"DIG", 82, 87},
                                       {"SVCH_GAAS_P", 88, 94}};
    return CopyCommonAndBlock(r, 5, TransistorRecord::kKind, blocks);
}
std::unique_ptr<DiodeRecord> CopyForMerge(const DiodeRecord& r) {
    static const KindBlock blocks[] = {{"OB", 5, 20}, {"IZ", 21, 35}};
    return CopyCommonAndBlock(r, 4, DiodeRecord::kKind, blocks);
}
std::unique_ptr<ZenerRecord> CopyForMerge(const ZenerRecord& r) { return CopyAll(r); }
std::unique_ptr<VaricapRecord> CopyForMerge(const VaricapRecord& r) { return CopyAll(r); }
std::unique_ptr<RegulatorRecord> CopyForMerge(const RegulatorRecord& r) { return CopyAll(r); }
std::unique_ptr<PackageRecord> CopyForMerge(const PackageRecord& r) { return CopyAll(r); }
std::unique_ptr<FuseHolderRecord> CopyForMerge(const FuseHolderRecord& r) {
    auto out = CopyAll(r);
    out->diameterFlag = r.diameterFlag;
    return out;
}
std::unique_ptr<OptocouplerRecord> CopyForMerge(const OptocouplerRecord& r) {
    static const KindBlock blocks[] = {{"DI", 6, 15}, {"TR", 16, 27}, {"TI", 28, 41}};
    return CopyCommonAndBlock(r, 5, OptocouplerRecord::kKind, blocks);
}
std::unique_ptr<PhotoElementRecord> CopyForMerge(const PhotoElementRecord& r) {
    static const KindBlock blocks[] = {{"F_D", 6, 11}, {"F_T", 12, 17}};
    return CopyCommonAndBlock(r, 5, PhotoElementRecord::kKind, blocks);
}
std::unique_ptr<PinoutRecord> CopyForMerge(const PinoutRecord& r) { return CopyAll(r); }
std::unique_ptr<SwitchRecord> CopyForMerge(const SwitchRecord& r) {
    static const KindBlock blocks[] = {{"DIP", 6, 16}, {"KLAV", 17, 27}};
    return CopyCommonAndBlock(r, 5, SwitchRecord::kKind, blocks);
}

// A microcircuit carries integers and two lists: exactly the parts its file layout holds.
std::unique_ptr<MicrocircuitRecord> CopyForMerge(const MicrocircuitRecord& r) {
    auto out = std::make_unique<MicrocircuitRecord>();
    auto texts = [&](int first, int last) {
        for (int i = first; i <= last; ++i) out->texts[static_cast<std::size_t>(i)] = r.texts[static_cast<std::size_t>(i)];
    };
    auto ints = [&](int first, int last) {
        for (int i = first; i <= last; ++i) out->ints[static_cast<std::size_t>(i)] = r.ints[static_cast<std::size_t>(i)];
    };
    texts(0, 6);
    ints(7, 7);
    const std::string& group = r.texts[MicrocircuitRecord::kGroup];
    if (group == "MS_KSC") {
        texts(41, 41);
        ints(42, 53);
        texts(54, 66);
    }
    if (r.ints[MicrocircuitRecord::kParamsFlag] != 0) {
        if (group == "MS_KSC") {
            ints(8, 9);
            texts(10, 17);
        } else if (group == "MS_UNCH") {
            ints(18, 21);
            texts(22, 28);
        }
    }
    out->functions = r.functions;
    out->pins = r.pins;
    out->SyncCounts();
    return out;
}

template <> MergeEntry MergeEntryOf(const TransistorRecord& r) { return Entry(r.Slot(0), r.Slot(3)); }
template <> MergeEntry MergeEntryOf(const PhotoElementRecord& r) { return Entry(r.Slot(0), r.Slot(0)); }
template <> MergeEntry MergeEntryOf(const SwitchRecord& r) {
    const std::string& kind = r.Slot(SwitchRecord::kKind);
    return Entry(r.Slot(0), kind == "DIP" ? r.Slot(2) : kind == "KLAV" ? r.Slot(5) : std::string());
}
template <> MergeEntry MergeEntryOf(const ZenerRecord& r) { return Entry(r.Slot(0), r.Slot(2)); }
template <> MergeEntry MergeEntryOf(const RegulatorRecord& r) { return Entry(r.Slot(0), r.Slot(8)); }
template <> MergeEntry MergeEntryOf(const DiodeRecord& r) { return Entry(r.Slot(0), r.Slot(4)); }
template <> MergeEntry MergeEntryOf(const FuseHolderRecord& r) { return Entry(r.Slot(0), r.Slot(0)); }
template <> MergeEntry MergeEntryOf(const VaricapRecord& r) { return Entry(r.Slot(0), r.Slot(1)); }
template <> MergeEntry MergeEntryOf(const OptocouplerRecord& r) { return Entry(r.Slot(0), r.Slot(3), r.Slot(5)); }
template <> MergeEntry MergeEntryOf(const PinoutRecord& r) { return Entry(r.Slot(0), r.Slot(3)); }
template <> MergeEntry MergeEntryOf(const PackageRecord& r) { return Entry(r.Slot(0), r.Slot(0)); }
template <> MergeEntry MergeEntryOf(const MicrocircuitRecord& r) {
    const bool delay = r.Slot(MicrocircuitRecord::kGroup) == "MS_KSC";
    return Entry(r.Slot(0), r.Slot(4), r.Slot(5), delay ? r.Slot(41) : std::string());
}

template <> std::vector<MergePicture> MergePicturesOf(const TransistorRecord& r) { return {{r.Slot(3), kMergeKorpus}}; }
template <> std::vector<MergePicture> MergePicturesOf(const PhotoElementRecord& r) { return {{r.Slot(0), kMergeKorpus}}; }
template <> std::vector<MergePicture> MergePicturesOf(const SwitchRecord& r) {
    const std::string& kind = r.Slot(SwitchRecord::kKind);
    if (kind == "DIP") return {{r.Slot(2), kMergeKorpus}};
    if (kind == "KLAV") return {{r.Slot(5), kMergeKorpus}};
    return {};
}
template <> std::vector<MergePicture> MergePicturesOf(const ZenerRecord& r) { return {{r.Slot(2), kMergeKorpus}}; }
template <> std::vector<MergePicture> MergePicturesOf(const RegulatorRecord& r) { return {{r.Slot(8), kMergeKorpus}}; }
template <> std::vector<MergePicture> MergePicturesOf(const DiodeRecord& r) { return {{r.Slot(4), kMergeKorpus}}; }
template <> std::vector<MergePicture> MergePicturesOf(const FuseHolderRecord& r) { return {{r.Slot(0), kMergeKorpus}}; }
template <> std::vector<MergePicture> MergePicturesOf(const VaricapRecord& r) { return {{r.Slot(1), kMergeKorpus}}; }
template <> std::vector<MergePicture> MergePicturesOf(const OptocouplerRecord& r) {
    return {{r.Slot(3), kMergeKorpus}, {r.Slot(5), kMergeFunc}};
}
template <> std::vector<MergePicture> MergePicturesOf(const PinoutRecord& r) {
    const std::string& folder = r.Slot(PinoutRecord::kFolder);
    if (folder == "K") return {{r.Slot(3), kMergeKorpus}};
    if (folder == "P") return {{r.Slot(3), kMergePin}};
    return {};
}
template <> std::vector<MergePicture> MergePicturesOf(const PackageRecord& r) { return {{r.Slot(0), kMergeKorpus}}; }
template <> std::vector<MergePicture> MergePicturesOf(const MicrocircuitRecord& r) {
    std::vector<MergePicture> out;
    if (r.Slot(MicrocircuitRecord::kGroup) == "MS_KSC") out.push_back({r.Slot(41), kMergeTime});
    out.push_back({r.Slot(4), kMergeKorpus});
    out.push_back({r.Slot(5), kMergeFunc});
    out.push_back({r.Slot(6), kMergeKorpus});
    return out;
}

// --- folders and notices ---------------------------------------------------------------------

std::string SourceFolderFromPath(const std::string& path, const std::string& fileName) {
    const std::size_t cut = fileName.size() + 5;
    if (path.size() < cut) return {};
    return path.substr(0, path.size() - cut);
}

std::string OldVersionNotice(DanKind kind, const std::string& version, int* icon) {
    const char* old = InfoOf(kind).oldVersion;
    if (!old || version != old) return {};
    int shown = platform::MB_ICONINFORMATION;
    std::string text;
    switch (kind) {
    case DanKind::Tranz:
    case DanKind::Optp:
        text = "Этот файл от старой версии 4.6.\nБудет произведена автоматическая конвертация\nв новую версию 4.7.";
        if (kind == DanKind::Optp) shown = platform::MB_ICONNONE;
        break;
    case DanKind::Ms:
        text = "Этот файл базы данных 'Микросхемы' от старой версии 1.8.\n"
               "Будет произведена автоматическая конвертация в новую версию 1.9.";
        break;
    case DanKind::Pin:
        text = "Этот файл от старой версии 1.1.\nБудет произведена автоматическая конвертация\nв новую версию 1.2.";
        break;
    default:
        return {};
    }
    if (icon) *icon = shown;
    return text;
}

// --- the merge -------------------------------------------------------------------------------

void CDatabaseMerge::SetChoice(const std::string& typeTag, const std::string& path, const std::string& fileName) {
    m_chosenTag = typeTag;
    m_chosenPath = path;
    m_chosenFileName = fileName;
}

void CDatabaseMerge::SourceFolderFromPath() { m_sourceFolder = ralvik::SourceFolderFromPath(m_chosenPath, m_chosenFileName); }

void CDatabaseMerge::SetPictureFolders() {
    for (int i = 0; i < 4; ++i) {
        m_sourcePictures[static_cast<std::size_t>(i)] = m_sourceFolder + kMergePictureFolderNames[i] + "/";
        m_ownPictures[static_cast<std::size_t>(i)] = platform::JoinPath(m_programFolder, kMergePictureFolderNames[i]) + "/";
    }
}

void CDatabaseMerge::ClearMergeLists() {
    m_entries.clear();
    std::apply([](auto&... list) { (list.clear(), ...); }, m_temp);
}

int& CDatabaseMerge::CountOf(DanKind kind) {
    if (viewCount) return viewCount(kind);
    static int unused = 0;
    return unused;
}

template <class Record>
DanDatabase<Record>& CDatabaseMerge::Own() {
    constexpr DanKind k = KindOfRecord<Record>();
    if constexpr (k == DanKind::Tranz) return m_store.Tranz();
    else if constexpr (k == DanKind::Diod) return m_store.Diod();
    else if constexpr (k == DanKind::Stab) return m_store.Stab();
    else if constexpr (k == DanKind::Var) return m_store.Var();
    else if constexpr (k == DanKind::Stabiliz) return m_store.Stabiliz();
    else if constexpr (k == DanKind::Korpus) return m_store.Korpus();
    else if constexpr (k == DanKind::DergPred) return m_store.DergPred();
    else if constexpr (k == DanKind::Optp) return m_store.Optp();
    else if constexpr (k == DanKind::FotoAlem) return m_store.FotoAlem();
    else if constexpr (k == DanKind::Ms) return m_store.Ms();
    else if constexpr (k == DanKind::Pin) return m_store.Pin();
    else return m_store.Perekl();
}

template <class Record>
void CDatabaseMerge::AddToStore(std::unique_ptr<Record> record) {
    constexpr DanKind k = KindOfRecord<Record>();
    if constexpr (k == DanKind::Tranz) m_store.AddTranzRecord(std::move(record));
    else if constexpr (k == DanKind::Diod) m_store.AddDiodRecord(std::move(record));
    else if constexpr (k == DanKind::Stab) m_store.AddStabRecord(std::move(record));
    else if constexpr (k == DanKind::Var) m_store.AddVarRecord(std::move(record));
    else if constexpr (k == DanKind::Stabiliz) m_store.AddStabilizRecord(std::move(record));
    else if constexpr (k == DanKind::Korpus) m_store.AddKorpusRecord(std::move(record));
    else if constexpr (k == DanKind::DergPred) m_store.AddDergPredRecord(std::move(record));
    else if constexpr (k == DanKind::Optp) m_store.AddOptpRecord(std::move(record));
    else if constexpr (k == DanKind::FotoAlem) m_store.AddFotoAlemRecord(std::move(record));
    else if constexpr (k == DanKind::Ms) m_store.AddMsRecord(std::move(record));
    else if constexpr (k == DanKind::Pin) m_store.AddPinRecord(std::move(record));
    else m_store.AddPereklRecord(std::move(record));
}

template <class Record>
int CDatabaseMerge::IsRecordInBase(const std::string& name) {
    const DanDatabase<Record>& db = Own<Record>();
    const int n = viewCount ? CountOf(KindOfRecord<Record>()) : db.count;
    for (int i = 0; i < n; ++i) {
        const Record* r = db.At(i);
        if (!r) break;
        if (r->Name() == name) return 1;
    }
    return 0;
}

template <class Record>
DanReadResult CDatabaseMerge::ReadMergeSource(const std::string& path) {
    constexpr DanKind kind = KindOfRecord<Record>();
    platform::PlainFileError why = platform::PlainFileError::None;
    const auto bytes = platform::ReadPlainFile(path, kMaxDatabaseBytes, &why);
    if (!bytes) {
        if (why != platform::PlainFileError::Missing) Skip(m_chosenFileName.empty() ? path : m_chosenFileName, why);
        return DanReadResult::Missing;
    }
    // The version decides the layout, so it is read (and an old one announced) first.
    platform::ArchiveReader peek(bytes->data(), bytes->size());
    const std::string version = peek.ReadString();
    if (!peek.ok()) return DanReadResult::Damaged;
    int icon = platform::MB_ICONNONE;
    const std::string notice = OldVersionNotice(kind, version, &icon);
    if (!notice.empty()) platform::MessageBox(notice, kNoticeCaption, icon);
    DanHeader header;
    const DanReadResult result = ReadDanRecordsInto(*bytes, TempList<Record>(), header, !notice.empty());
    if (result == DanReadResult::Ok) m_sourceHeader = header;
    return result;
}

void CDatabaseMerge::CopyPicture(const MergePicture& picture) {
    if (picture.name.empty()) return;
    const std::string fileName = picture.name + ".gif";
    // The name comes from the other installation's file: only a plain name inside its folder. A
    // name that would leave it is refused, as any other file outside the picture folders.
    if (!platform::IsSafeFileName(fileName)) return;
    const std::string& ownFolder = m_ownPictures[static_cast<std::size_t>(picture.folder)];
    // An own picture of that name (in any letter case, as the pictures are looked up) stays.
    if (platform::ResolveInFolder(ownFolder, fileName)) return;
    const std::string& sourceFolder = m_sourcePictures[static_cast<std::size_t>(picture.folder)];
    const auto found = platform::ResolveInFolder(sourceFolder, fileName);
    // Not found as a file: something else of that name (a FIFO, a folder, a dangling link) is
    // still reported below; nothing at all is not.
    const std::string source = found ? *found : platform::JoinPath(sourceFolder, fileName);
    // Only a regular file, never what a link points to (a private file of the user), and only
    // a picture of the kind the folder holds.
    platform::PlainFileError why = platform::PlainFileError::None;
    const auto bytes = platform::ReadPlainFile(source, kMergePictureMaxBytes, &why);
    if (!bytes) {
        if (why != platform::PlainFileError::Missing) Skip(fileName, why);
        return;
    }
    if (!IsGifFile(*bytes)) {
        m_skipped.push_back({fileName, MergeSkip::Reason::NotPicture});
        return;
    }
    std::string error;
    if (platform::SaveFileAtomic(platform::JoinPath(ownFolder, fileName), *bytes, &error)) return;
    // Read but not written here (no such own folder, a full disk): named in the merge's report.
    const std::string shown = std::string(kMergePictureFolderNames[picture.folder]) + "/" + fileName;
    if (!error.empty()) std::fprintf(stderr, "ralvik: %s: %s\n", shown.c_str(), error.c_str());
    if (std::find(m_uncopiedPictures.begin(), m_uncopiedPictures.end(), shown) == m_uncopiedPictures.end())
        m_uncopiedPictures.push_back(shown);
}

void CDatabaseMerge::Skip(const std::string& fileName, platform::PlainFileError why) {
    MergeSkip::Reason reason = MergeSkip::Reason::Unreadable;
    switch (why) {
        case platform::PlainFileError::Link: reason = MergeSkip::Reason::Link; break;
        case platform::PlainFileError::NotRegular: reason = MergeSkip::Reason::NotRegular; break;
        case platform::PlainFileError::TooLarge: reason = MergeSkip::Reason::TooLarge; break;
        default: break;
    }
    m_skipped.push_back({fileName, reason});
}

void CDatabaseMerge::ReportSkipped() const {
    if (m_skipped.empty()) return;
    auto text = [&](const char* key, const char* builtin) {
        const std::string read =
            m_languagePath.empty() ? std::string() : platform::GetPrivateProfileString("MERGE_SKIPPED", key, "", 260, m_languagePath);
        return read.empty() ? std::string(builtin) : read;
    };
    std::string message = text("title", "Эти файлы другой установки не взяты:");
    for (std::size_t i = 0; i < m_skipped.size() && i < kSkippedListed; ++i) {
        const MergeSkip& s = m_skipped[i];
        const char* key = "unreadable";
        const char* builtin = "не читается";
        switch (s.reason) {
            case MergeSkip::Reason::Link: key = "link", builtin = "символическая ссылка"; break;
            case MergeSkip::Reason::NotRegular: key = "notfile", builtin = "не обычный файл"; break;
            case MergeSkip::Reason::TooLarge: key = "toolarge", builtin = "слишком большой файл"; break;
            case MergeSkip::Reason::NotPicture: key = "notpicture", builtin = "не рисунок GIF"; break;
            case MergeSkip::Reason::Unreadable: break;
        }
        // Names come from the other installation: cut so that the box stays on the screen.
        std::string name = s.fileName.size() > 64 ? s.fileName.substr(0, 61) + "..." : s.fileName;
        if (!platform::IsValidUtf8(name)) name = platform::Cp1251ToUtf8(name);
        message += "\n" + name + " - " + text(key, builtin);
    }
    if (m_skipped.size() > kSkippedListed)
        message += "\n" + text("more", "и ещё") + " " + std::to_string(m_skipped.size() - kSkippedListed);
    platform::MessageBox(message, text("caption", kNoticeCaption), platform::MB_ICONWARNING);
}

template <class Record>
void CDatabaseMerge::MergeBase() {
    constexpr DanKind kind = KindOfRecord<Record>();
    auto& list = TempList<Record>();
    list.clear();
    const DanReadResult read = ReadMergeSource<Record>(m_chosenPath);
    if (read == DanReadResult::Damaged) {
        // A file that ends early or is not what its header says adds nothing at all.
        list.clear();
        platform::ReportDamagedFile(m_chosenPath);
        return;
    }
    DanDatabase<Record>& own = Own<Record>();
    const std::string ownPath = platform::JoinPath(platform::JoinPath(m_programFolder, "Base"), InfoOf(kind).fileName);
    // The names IsRecordInBase would walk, looked up in one set: the first viewCount records,
    // grown as each added record raises that count.
    MergeNameIndex<Record> held(own);
    bool added = false;
    for (const auto& record : list) {
        if (held.Holds(record->Name(), viewCount ? CountOf(kind) : own.count)) continue;
        m_addedFlag = 1;
        added = true;
        // Copied first: a copy made before the record's texts are read shares its file's bytes.
        auto copy = CopyForMerge(*record);
        m_entries.push_back(MergeEntryOf(*record));
        for (const MergePicture& picture : MergePicturesOf(*record)) CopyPicture(picture);
        // A database whose own file was missing takes the tag (and version) of what it receives.
        if (own.tag.empty()) own.tag = InfoOf(kind).typeTag;
        if (own.version.empty()) own.version = m_sourceHeader.version;
        AddToStore(std::move(copy));
        if (viewCount) ++CountOf(kind);
    }
    if (!added) return;
    // The file is written once, with every added record: the same bytes as a write after each.
    std::string error;
    const bool saved = SaveDanFile(ownPath, own, &error);
    if (onSave) onSave(kind, saved);
    // One notice per merge, and per file only once a run until a save of it succeeds.
    const bool newFailure = platform::IsNewSaveFailure(ownPath, saved);
    if (newFailure && !m_saveReported) {
        m_saveReported = true;
        platform::MessageBox(platform::FailedSaveNotice("FILE_SAVE_FAILED", ownPath, error, "MERGE_UNTIL_EXIT"),
                             kNoticeCaption, platform::MB_ICONWARNING);
    }
}

void CDatabaseMerge::ReportUncopiedPictures() const {
    if (m_uncopiedPictures.empty()) return;
    // One notice for the whole merge; a long list is cut after the first names.
    constexpr std::size_t kShown = 12;
    std::string text = platform::NoticeText("PICTURES_NOT_COPIED");
    for (std::size_t i = 0; i < m_uncopiedPictures.size() && i < kShown; ++i) text += "\n" + m_uncopiedPictures[i];
    if (m_uncopiedPictures.size() > kShown) text += "\n(+" + std::to_string(m_uncopiedPictures.size() - kShown) + ")";
    platform::MessageBox(text, kNoticeCaption, platform::MB_ICONWARNING);
}

int CDatabaseMerge::MergeChosen() {
    m_addedFlag = 0;
    m_saveReported = false;
    m_uncopiedPictures.clear();
    m_skipped.clear();
    // The order of the comparisons is that of the command; each tag names one database.
    const std::string& t = m_chosenTag;
    if (t == "SPECIFIC_DAN_VAR") MergeBase<VaricapRecord>();
    else if (t == "SPECIFIC_DAN_DERGPRED") MergeBase<FuseHolderRecord>();
    else if (t == "SPECIFIC_DAN_DIOD") MergeBase<DiodeRecord>();
    else if (t == "SPECIFIC_DAN_KORPUS") MergeBase<PackageRecord>();
    else if (t == "SPECIFIC_DAN_MS") MergeBase<MicrocircuitRecord>();
    else if (t == "SPECIFIC_DAN_PIN") MergeBase<PinoutRecord>();
    else if (t == "SPECIFIC_DAN_OPTP") MergeBase<OptocouplerRecord>();
    else if (t == "SPECIFIC_DAN_PEREKL") MergeBase<SwitchRecord>();
    else if (t == "SPECIFIC_DAN_STABILIZ") MergeBase<RegulatorRecord>();
    else if (t == "SPECIFIC_DAN_STAB") MergeBase<ZenerRecord>();
    else if (t == "SPECIFIC_DAN_TRANZ") MergeBase<TransistorRecord>();
    else if (t == "SPECIFIC_DAN_FOTOALEM") MergeBase<PhotoElementRecord>();
    ReportUncopiedPictures();
    ReportSkipped();
    return m_addedFlag;
}

#define RALVIK_INSTANTIATE_MERGE(R)                                                  \
    template void CDatabaseMerge::MergeBase<R>();                                   \
    template int CDatabaseMerge::IsRecordInBase<R>(const std::string&);             \
    template DanReadResult CDatabaseMerge::ReadMergeSource<R>(const std::string&);
RALVIK_INSTANTIATE_MERGE(TransistorRecord)
RALVIK_INSTANTIATE_MERGE(DiodeRecord)
RALVIK_INSTANTIATE_MERGE(ZenerRecord)
RALVIK_INSTANTIATE_MERGE(VaricapRecord)
RALVIK_INSTANTIATE_MERGE(RegulatorRecord)
RALVIK_INSTANTIATE_MERGE(PackageRecord)
RALVIK_INSTANTIATE_MERGE(FuseHolderRecord)
RALVIK_INSTANTIATE_MERGE(OptocouplerRecord)
RALVIK_INSTANTIATE_MERGE(PhotoElementRecord)
RALVIK_INSTANTIATE_MERGE(MicrocircuitRecord)
RALVIK_INSTANTIATE_MERGE(PinoutRecord)
RALVIK_INSTANTIATE_MERGE(SwitchRecord)
#undef RALVIK_INSTANTIATE_MERGE

}  // namespace ralvik
