// The handbook record store: the twelve databases in memory and the all-elements index.
//
// CMainFrame holds one CRecordStore and forwards its record-store members to it. The store is
// filled once when the frame is created (LoadAllBases), grows only by a merge (Add...Record), and
// is emptied when the frame goes.
//
// For each database Name in {Perekl, Pin, Ms, Stab, Diod, Tranz, Var, Stabiliz, Korpus, DergPred,
// Optp, FotoAlem} the store has:
//   void Load<Name>Base();                          // reads "<Name>.dan" from the current directory
//   void Load<Name>Base(const std::string& folder); // reads folder/<Name>.dan
//   bool Save<Name>Base(const std::string& path, std::string* errorText = nullptr) const;
//   void Free<Name>Records();                       // empties the array, leaves the count
//   const <Record>* Get<Name>Record(int index) const; // nullptr outside the records held
//   void Add<Name>Record(std::unique_ptr<<Record>>);  // appends, count + 1 (merge only)
//   int Get<Name>Count() const;  std::string Get<Name>Version() const;
//   <Name>Base& <Name>();  const <Name>Base& <Name>() const;  // the database group itself
//
// Limits: a damaged file (ends early, a count or length beyond the end, a type tag of another
// database) leaves its database empty and is reported once through platform::ReportDamagedFile;
// the other databases load as usual.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "handbook/danfile.h"
#include "handbook/records.h"

namespace ralvik {

#define RALVIK_RECORD_STORE_MEMBERS(Name, RecordT)                                                     \
public:                                                                                               \
    void Load##Name##Base() { Load##Name##Base(""); }                                                 \
    void Load##Name##Base(const std::string& folder) {                                                \
        ++m_revision;                                                                                 \
        LoadBase(m_##Name, folder);                                                                   \
    }                                                                                                 \
    bool Save##Name##Base(const std::string& path, std::string* errorText = nullptr) const {          \
        return SaveDanFile(path, m_##Name, errorText);                                                \
    }                                                                                                 \
    void Free##Name##Records() {                                                                      \
        ++m_revision;                                                                                 \
        m_##Name.FreeRecords();                                                                       \
    }                                                                                                 \
    const RecordT* Get##Name##Record(int index) const { return m_##Name.At(index); }                   \
    void Add##Name##Record(std::unique_ptr<RecordT> record) {                                         \
        ++m_revision;                                                                                 \
        AddRecord(m_##Name, std::move(record));                                                       \
    }                                                                                                 \
    int Get##Name##Count() const { return m_##Name.count; }                                           \
    std::string Get##Name##Version() const { return m_##Name.version; }                               \
    DanDatabase<RecordT>& Name() {                                                                    \
        ++m_revision; /* the caller may change what it is given */                                    \
        return m_##Name;                                                                              \
    }                                                                                                 \
    const DanDatabase<RecordT>& Name() const { return m_##Name; }                                      \
                                                                                                      \
private:                                                                                              \
    DanDatabase<RecordT> m_##Name;

class CRecordStore {
    std::uint64_t m_revision = 0;

    RALVIK_RECORD_STORE_MEMBERS(Perekl, SwitchRecord)
    RALVIK_RECORD_STORE_MEMBERS(Pin, PinoutRecord)
    RALVIK_RECORD_STORE_MEMBERS(Ms, MicrocircuitRecord)
    RALVIK_RECORD_STORE_MEMBERS(Stab, ZenerRecord)
    RALVIK_RECORD_STORE_MEMBERS(Diod, DiodeRecord)
    RALVIK_RECORD_STORE_MEMBERS(Tranz, TransistorRecord)
    RALVIK_RECORD_STORE_MEMBERS(Var, VaricapRecord)
    RALVIK_RECORD_STORE_MEMBERS(Stabiliz, RegulatorRecord)
    RALVIK_RECORD_STORE_MEMBERS(Korpus, PackageRecord)
    RALVIK_RECORD_STORE_MEMBERS(DergPred, FuseHolderRecord)
    RALVIK_RECORD_STORE_MEMBERS(Optp, OptocouplerRecord)
    RALVIK_RECORD_STORE_MEMBERS(FotoAlem, PhotoElementRecord)

public:
    CRecordStore() = default;
    CRecordStore(const CRecordStore&) = delete;
    CRecordStore& operator=(const CRecordStore&) = delete;
    // Frees the index, then the records of Perekl, Tranz, Diod, Stab, Var, Stabiliz, Korpus,
    // DergPred, Optp, FotoAlem, Ms and Pin.
    ~CRecordStore();

    // The frame's creation: makes programFolder/Base current (not tested: when it fails the files
    // are looked for in the current directory), loads the twelve databases in the order Perekl,
    // Pin, Ms, Stab, Diod, Tranz, Var, Stabiliz, Korpus, DergPred, Optp, FotoAlem, and makes the
    // previous directory current again. An empty programFolder means the current directory.
    void LoadAllBases(const std::string& programFolder = "");
    // Loads the twelve databases from one folder without changing the current directory.
    void LoadAllBasesFrom(const std::string& baseFolder);

    // All-elements index (category 17).
    // Appends one entry per record of Perekl, DergPred, FotoAlem, Optp, Tranz, Diod, Stab, Var and
    // Stabiliz, in that order, and sets the entry count. It does not empty the index first.
    void BuildAllElementsIndex();
    void FreeIndex();
    const HandbookIndexEntry* GetIndexRecord(int index) const;
    int GetIndexCount() const { return m_indexCount; }
    const std::vector<HandbookIndexEntry>& Index() const { return m_index; }

    // Exact, case-sensitive, whole-name finds over the records held; the first match from 0, or -1.
    // FindTranzRecord looks for first followed directly by second (type name and group letter).
    int FindTranzRecord(const std::string& first, const std::string& second) const;
    int FindDiodRecord(const std::string& name) const;
    int FindStabRecord(const std::string& name) const;
    int FindVarRecord(const std::string& name) const;

    // Frees every record of every database and the index (the destructor's work).
    void FreeAll();

    // Changes with every change of the records or the index: loading, adding, freeing, rebuilding
    // the index, and every handing out of a database for changing (Tranz() and the like, not
    // const). What is kept from the records (the bar's sorted names) is kept for one revision.
    std::uint64_t Revision() const { return m_revision; }

private:
    template <class Record>
    static void LoadBase(DanDatabase<Record>& db, const std::string& folder);
    template <class Record>
    static void AddRecord(DanDatabase<Record>& db, std::unique_ptr<Record> record);
    template <class Record>
    void IndexDatabase(const DanDatabase<Record>& db, const char* tag);

    std::vector<HandbookIndexEntry> m_index;
    int m_indexCount = 0;
};

#undef RALVIK_RECORD_STORE_MEMBERS

}  // namespace ralvik
