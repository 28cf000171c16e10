#include "handbook/recordstore.h"

#include <algorithm>

#include "platform/files.h"

namespace ralvik {

CRecordStore::~CRecordStore() { FreeAll(); }

void CRecordStore::FreeAll() {
    ++m_revision;
    FreeIndex();
    FreePereklRecords();
    FreeTranzRecords();
    FreeDiodRecords();
    FreeStabRecords();
    FreeVarRecords();
    FreeStabilizRecords();
    FreeKorpusRecords();
    FreeDergPredRecords();
    FreeOptpRecords();
    FreeFotoAlemRecords();
    FreeMsRecords();
    FreePinRecords();
}

template <class Record>
void CRecordStore::LoadBase(DanDatabase<Record>& db, const std::string& folder) {
    const char* file = InfoOf(KindOfRecord<Record>()).fileName;
    // The damage report names the file in full, so build the path from the current directory.
    const std::string dir = folder.empty() ? platform::CurrentDirectory() : folder;
    LoadDanFile(platform::JoinPath(dir, file), db);
}

template <class Record>
void CRecordStore::AddRecord(DanDatabase<Record>& db, std::unique_ptr<Record> record) {
    if (!record) return;
    // Bounded by what is held, so a count that went astray cannot hide the new record.
    if (db.records.size() > static_cast<std::size_t>(db.count < 0 ? 0 : db.count))
        db.records.resize(static_cast<std::size_t>(db.count < 0 ? 0 : db.count));
    db.records.push_back(std::move(record));
    db.count = static_cast<std::int32_t>(db.records.size());
}

void CRecordStore::LoadAllBasesFrom(const std::string& folder) {
    LoadPereklBase(folder);
    LoadPinBase(folder);
    LoadMsBase(folder);
    LoadStabBase(folder);
    LoadDiodBase(folder);
    LoadTranzBase(folder);
    LoadVarBase(folder);
    LoadStabilizBase(folder);
    LoadKorpusBase(folder);
    LoadDergPredBase(folder);
    LoadOptpBase(folder);
    LoadFotoAlemBase(folder);
}

void CRecordStore::LoadAllBases(const std::string& programFolder) {
    const std::string root = programFolder.empty() ? platform::CurrentDirectory() : programFolder;
    platform::ScopedCurrentDirectory inBase(platform::JoinPath(root, "Base"));
    // When Base cannot be entered, the files are looked for where we are.
    LoadAllBasesFrom("");
}

template <class Record>
void CRecordStore::IndexDatabase(const DanDatabase<Record>& db, const char* tag) {
    const std::size_t n = std::min<std::size_t>(db.count < 0 ? 0 : static_cast<std::size_t>(db.count), db.records.size());
    for (std::size_t i = 0; i < n; ++i) {
        const Record& r = *db.records[i];
        HandbookIndexEntry& e = m_index.emplace_back();
        // Copies decoded for the index alone: the records keep their texts undecoded.
        e.name = r.TextOf(0);
        e.origin = r.TextOf(Record::kOriginSlot);
        e.recordIndex = static_cast<std::int32_t>(i);
        e.tag = tag;
    }
}

void CRecordStore::BuildAllElementsIndex() {
    ++m_revision;
    auto held = [](const auto& db) { return std::min<std::size_t>(db.count < 0 ? 0 : static_cast<std::size_t>(db.count), db.records.size()); };
    m_index.reserve(m_index.size() + held(m_Perekl) + held(m_DergPred) + held(m_FotoAlem) + held(m_Optp) + held(m_Tranz) +
                    held(m_Diod) + held(m_Stab) + held(m_Var) + held(m_Stabiliz));
    IndexDatabase(m_Perekl, "PEREKL");
    IndexDatabase(m_DergPred, "DERGPRED");
    IndexDatabase(m_FotoAlem, "FOTOALEM");
    IndexDatabase(m_Optp, "OPTP");
    IndexDatabase(m_Tranz, "TRANZ");
    IndexDatabase(m_Diod, "DIOD");
    IndexDatabase(m_Stab, "STAB");
    IndexDatabase(m_Var, "VAR");
    IndexDatabase(m_Stabiliz, "STABILIZ");
    m_indexCount = static_cast<int>(m_index.size());
}

void CRecordStore::FreeIndex() {
    ++m_revision;
    m_index.clear();
}

const HandbookIndexEntry* CRecordStore::GetIndexRecord(int index) const {
    if (index < 0 || index >= m_indexCount || static_cast<std::size_t>(index) >= m_index.size()) return nullptr;
    return &m_index[static_cast<std::size_t>(index)];
}

int CRecordStore::FindTranzRecord(const std::string& first, const std::string& second) const {
    return m_Tranz.Find(first + second);
}
int CRecordStore::FindDiodRecord(const std::string& name) const { return m_Diod.Find(name); }
int CRecordStore::FindStabRecord(const std::string& name) const { return m_Stab.Find(name); }
int CRecordStore::FindVarRecord(const std::string& name) const { return m_Var.Find(name); }

}  // namespace ralvik

namespace ralvik {
#define RALVIK_INSTANTIATE_STORE(R)                                                        \
    template void CRecordStore::LoadBase<R>(DanDatabase<R>&, const std::string&);          \
    template void CRecordStore::AddRecord<R>(DanDatabase<R>&, std::unique_ptr<R>);
RALVIK_INSTANTIATE_STORE(TransistorRecord)
RALVIK_INSTANTIATE_STORE(DiodeRecord)
RALVIK_INSTANTIATE_STORE(ZenerRecord)
RALVIK_INSTANTIATE_STORE(VaricapRecord)
RALVIK_INSTANTIATE_STORE(RegulatorRecord)
RALVIK_INSTANTIATE_STORE(PackageRecord)
RALVIK_INSTANTIATE_STORE(FuseHolderRecord)
RALVIK_INSTANTIATE_STORE(OptocouplerRecord)
RALVIK_INSTANTIATE_STORE(PhotoElementRecord)
RALVIK_INSTANTIATE_STORE(MicrocircuitRecord)
RALVIK_INSTANTIATE_STORE(PinoutRecord)
RALVIK_INSTANTIATE_STORE(SwitchRecord)
#undef RALVIK_INSTANTIATE_STORE
}  // namespace ralvik
