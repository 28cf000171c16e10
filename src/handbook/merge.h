// Merging the databases of another installation into the program's own ("Объединить базы").
//
// CDatabaseMerge holds the merge state (chosen file, source and own picture folders, the list of
// added elements, one temporary list per database and the header of the chosen file) and merges
// one chosen .dan file into its database of the record store. A record is new when the database
// holds no record of the same name (exact, case-sensitive); each new one is copied slot block by
// slot block, its pictures are copied into the own picture folders (never replacing one) and it
// is appended to the store; once every record of the file is through, the own database file is
// written anew (once, when anything was added). The names are looked up in a hash set built once
// per merge, so a merge takes time in proportion to the records of both files.
//
// Limits: the chosen file is read whole and bounded (a damaged file adds nothing and is reported
// once); a picture name read from the file that is not a plain file name is never copied; only
// regular files that are no symbolic links are read from the other installation (the chosen
// database and its pictures), a picture only up to kMergePictureMaxBytes and only when it is a
// well-formed GIF, and what is skipped so is reported once per merge, by name and reason; the own
// file is rewritten atomically, and a write that fails is reported once per merge, leaving the old
// file whole and the records in memory.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "handbook/danfile.h"
#include "handbook/records.h"
#include "handbook/recordstore.h"
#include "platform/files.h"

namespace ralvik {

// One row of the list of added elements; picture names are without ".gif", empty for none.
struct MergeEntry {
    std::string element;
    std::string package;
    std::string function;
    std::string delay;
};

// A picture larger than this is no picture of a handbook (bytes).
inline constexpr std::size_t kMergePictureMaxBytes = 16u << 20;

// True when bytes hold a well-formed GIF (87a or 89a): its screen and image descriptors, colour
// tables and data sub-blocks in order, at least one image of non-zero size. The pixels are not
// decoded.
bool IsGifFile(const platform::Bytes& bytes);

// A file of the other installation that the merge did not take, and why.
struct MergeSkip {
    enum class Reason { Link, NotRegular, TooLarge, NotPicture, Unreadable };
    std::string fileName;
    Reason reason;
};

// The picture folders of an installation.
enum MergePictureFolder : int { kMergeKorpus = 0, kMergePin = 1, kMergeTime = 2, kMergeFunc = 3 };
inline constexpr const char* kMergePictureFolderNames[4] = {"Korpus", "Pin", "Time", "Func"};

// A picture of a record to copy: the slot's text (no extension) and its folder.
struct MergePicture {
    std::string name;
    int folder = kMergeKorpus;
};

// What a merge copies of a record of each database: the new record, the entry of the list and
// the pictures, in the order they are copied.
std::unique_ptr<TransistorRecord> CopyForMerge(const TransistorRecord& r);
std::unique_ptr<DiodeRecord> CopyForMerge(const DiodeRecord& r);
std::unique_ptr<ZenerRecord> CopyForMerge(const ZenerRecord& r);
std::unique_ptr<VaricapRecord> CopyForMerge(const VaricapRecord& r);
std::unique_ptr<RegulatorRecord> CopyForMerge(const RegulatorRecord& r);
std::unique_ptr<PackageRecord> CopyForMerge(const PackageRecord& r);
std::unique_ptr<FuseHolderRecord> CopyForMerge(const FuseHolderRecord& r);
std::unique_ptr<OptocouplerRecord> CopyForMerge(const OptocouplerRecord& r);
std::unique_ptr<PhotoElementRecord> CopyForMerge(const PhotoElementRecord& r);
std::unique_ptr<MicrocircuitRecord> CopyForMerge(const MicrocircuitRecord& r);
std::unique_ptr<PinoutRecord> CopyForMerge(const PinoutRecord& r);
std::unique_ptr<SwitchRecord> CopyForMerge(const SwitchRecord& r);

template <class Record> MergeEntry MergeEntryOf(const Record& r);
template <class Record> std::vector<MergePicture> MergePicturesOf(const Record& r);

// The other installation's folder from the chosen path: the path without the file name and the
// five characters of "Base" and the separator before it ("/old/Base/Tranz.dan" -> "/old/").
// A path shorter than that gives "".
std::string SourceFolderFromPath(const std::string& path, const std::string& fileName);

// The notice shown before an old file is converted, or "" when version is not the database's
// old version (exact comparison). icon receives the notice's icon.
std::string OldVersionNotice(DanKind kind, const std::string& version, int* icon = nullptr);

class CDatabaseMerge {
public:
    explicit CDatabaseMerge(CRecordStore& store) : m_store(store) {}

    // The view's count of each database (IsRecordInBase looks at that many records, and each
    // added record raises it). Without one the store's count is used.
    std::function<int&(DanKind)> viewCount;
    // Called after every write of an own database file, one per merge that added records (tests
    // count the writes).
    std::function<void(DanKind, bool ok)> onSave;

    // Steps of the command after the choice dialog: the choice, the folders and the merge of the
    // chosen type's database. Returns the added flag (1 when a record was added).
    void SetChoice(const std::string& typeTag, const std::string& path, const std::string& fileName);
    void SetProgramFolder(const std::string& folder) { m_programFolder = folder; }
    // The language file the skipped-files notice reads its texts from ("" : built-in Russian).
    void SetLanguagePath(const std::string& path) { m_languagePath = path; }
    void SourceFolderFromPath();
    void SetPictureFolders();
    int MergeChosen();

    // Merges the chosen file into one database (the chosen type tag is not looked at).
    template <class Record> void MergeBase();
    // 1 when the first viewCount records of the database hold one named name.
    template <class Record> int IsRecordInBase(const std::string& name);
    // Reads the chosen file into the database's temporary list; an old version is announced and
    // converted. The result tells whether it could be opened and read whole.
    template <class Record> DanReadResult ReadMergeSource(const std::string& path);

    // Empties the added-entries list and every temporary list.
    void ClearMergeLists();
    void ClearAddedEntries() { m_entries.clear(); }
    template <class Record> void ClearMergeList() { TempList<Record>().clear(); }

    int addedFlag() const { return m_addedFlag; }
    const std::vector<MergeEntry>& entries() const { return m_entries; }
    // What the last MergeChosen did not take from the other installation.
    const std::vector<MergeSkip>& skipped() const { return m_skipped; }
    const DanHeader& sourceHeader() const { return m_sourceHeader; }
    const std::string& sourceFolder() const { return m_sourceFolder; }
    const std::array<std::string, 4>& sourcePictureFolders() const { return m_sourcePictures; }
    const std::array<std::string, 4>& ownPictureFolders() const { return m_ownPictures; }
    // The pictures ("Folder/name.gif") the last merge could not copy; it reports them once at its end.
    const std::vector<std::string>& uncopiedPictures() const { return m_uncopiedPictures; }
    template <class Record> std::vector<std::unique_ptr<Record>>& TempList() {
        return std::get<std::vector<std::unique_ptr<Record>>>(m_temp);
    }

private:
    template <class Record> DanDatabase<Record>& Own();
    template <class Record> void AddToStore(std::unique_ptr<Record> record);
    int& CountOf(DanKind kind);
    // Copies one picture into its own folder: only a regular GIF file of a bounded size, never a
    // link (what is refused is noted as skipped); one that cannot be written here (no such own
    // folder, a full disk) is noted for the merge's report.
    void CopyPicture(const MergePicture& picture);
    void Skip(const std::string& fileName, platform::PlainFileError why);
    void ReportSkipped() const;
    void ReportUncopiedPictures() const;

    CRecordStore& m_store;
    int m_addedFlag = 0;
    std::string m_chosenTag;
    std::string m_chosenPath;
    std::string m_chosenFileName;
    std::string m_programFolder;
    std::string m_languagePath;
    std::vector<MergeSkip> m_skipped;
    std::string m_sourceFolder;
    std::array<std::string, 4> m_sourcePictures{};
    std::array<std::string, 4> m_ownPictures{};
    std::vector<MergeEntry> m_entries;
    std::tuple<std::vector<std::unique_ptr<TransistorRecord>>, std::vector<std::unique_ptr<DiodeRecord>>,
               std::vector<std::unique_ptr<ZenerRecord>>, std::vector<std::unique_ptr<VaricapRecord>>,
               std::vector<std::unique_ptr<RegulatorRecord>>, std::vector<std::unique_ptr<PackageRecord>>,
               std::vector<std::unique_ptr<FuseHolderRecord>>, std::vector<std::unique_ptr<OptocouplerRecord>>,
               std::vector<std::unique_ptr<PhotoElementRecord>>, std::vector<std::unique_ptr<MicrocircuitRecord>>,
               std::vector<std::unique_ptr<PinoutRecord>>, std::vector<std::unique_ptr<SwitchRecord>>>
        m_temp;
    DanHeader m_sourceHeader;
    bool m_saveReported = false;
    std::vector<std::string> m_uncopiedPictures;
};

}  // namespace ralvik
