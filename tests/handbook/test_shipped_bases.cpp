// The databases the build stages in Base: they load, write back byte for byte, cover every
// subgroup of the handbook bar, and hold every name the identification screens look up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cmath>
#include <functional>
#include <optional>
#include <set>

#include "handbook/recordstore.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "platform/notifier.h"

using namespace ralvik;

namespace {

std::string DataFolder() {
    const char* d = std::getenv("RALVIK_DATA");
    return d ? d : "";
}

// The type names of the transistor screens, with the group letters each screen appends.
const std::vector<std::string> kFourDotTypes = {"КТ326", "КТ337", "КТ345", "КТ349", "КТ350", "КТ351", "КТ352", "КТ363", "КТ645", "КТ3107"};
const std::vector<std::string> kFourDotLetters = {"К", "Г", "В", "Л", "Б", "И", "А", "Д", "Е", "Ж"};
const std::vector<std::string> kTwoDotTypes = {"КТ203", "КТ502", "КТ3102", "КТ339", "КТ342", "КТ503", "КТ632", "КТ313", "КТ209", "КТ336", "КП364"};
const std::vector<std::string> kCodeTypes = {"КТ203", "КТ208", "КТ209", "КТ313", "КТ326", "КТ339", "КТ342", "КТ502", "КТ503", "КТ3102", "КТ3107", "КТ3157", "КТ3166", "КТ6127", "КТ680", "КТ681", "КТ698", "КП103"};
const std::vector<std::string> kHorizontalTypes = {"КТ208", "КТ306", "КТ325", "КТ337", "КТ342", "КТ350", "КТ373", "КТ375", "КТ645"};
const std::vector<std::string> kVerticalTypes = {"КТ357", "КТ399"};
const std::vector<std::string> kSeries81xTypes = {"КТ814", "КТ815", "КТ816", "КТ817"};
const std::vector<std::string> kSeries3xTypes = {"КТ315", "КТ361"};
const std::vector<std::string> kLetters11 = {"А", "Б", "В", "Г", "Д", "Е", "Ж", "И", "К", "Л", "М"};
const std::vector<std::string> kLetters15 = {"А", "Б", "В", "Г", "Д", "Е", "Ж", "И", "К", "Л", "М", "Н", "О", "П", "Р"};
// Whole names of the sample grids (non-standard colour, non-standard code and mixed marking).
const std::vector<std::string> kSampleNames = {"КТ3117А", "КТ208Е1", "КТ503", "КТ3117А1", "КТ209К", "КТ3102ГМ", "КТ645", "КТ3102ЕМ", "КТ209В", "КТ350А", "КТ645А", "КТ209Б", "КТ683Б", "КТ645Б", "КТ339АМ", "КТ814Г", "КТ399АМ", "КП103Е1", "КТ815А", "КП501А", "КТ3102Г", "КТ816Г", "КТ368БМ", "КТ3157А", "КТ817Б", "КТ368АМ", "КТ209", "КТ9115", "КТ3126Б", "КТ502", "КТ3126А", "КТ306А", "КТ3107Б", "КТ316Б", "КТ3102", "КТ3128А1", "КТ3107", "КТ646А", "КТ646Б", "КТ339", "КТ940", "КТ972А", "КТ972Б", "КТ326АМ", "КТ973А", "КТ326БМ", "КТ973Б", "КТ382", "КТ961А", "КТ660"};

class ShippedBases : public ::testing::Test {
protected:
    void SetUp() override {
        base = platform::JoinPath(DataFolder(), "Base");
        if (!platform::DirectoryExists(base)) GTEST_SKIP() << "no staged Base folder at " << base;
        platform::ResetDamagedFileReports();
        store.LoadAllBases(DataFolder());
        store.BuildAllElementsIndex();
    }
    std::string base;
    CRecordStore store;
};

template <class Record>
void ExpectWritesBackItsFile(const std::string& base, const DanDatabase<Record>& db) {
    const char* file = InfoOf(KindOfRecord<Record>()).fileName;
    const auto bytes = platform::ReadFileBytes(platform::JoinPath(base, file));
    ASSERT_TRUE(bytes.has_value()) << file;
    EXPECT_GT(db.count, 0) << file;
    EXPECT_EQ(db.tag, InfoOf(KindOfRecord<Record>()).typeTag) << file;
    EXPECT_FALSE(db.version.empty()) << file;
    EXPECT_EQ(WriteDanBytes(db), *bytes) << file;
}

template <class Record>
bool Any(const DanDatabase<Record>& db, const std::function<bool(const Record&)>& match) {
    for (const auto& r : db.records)
        if (match(*r)) return true;
    return false;
}

}  // namespace

TEST_F(ShippedBases, LoadWithoutDamageAndWriteBackUnchanged) {
    platform::RecordingNotifier notifier;
    CRecordStore again;
    again.LoadAllBases(DataFolder());
    EXPECT_TRUE(notifier.messages.empty());
    ExpectWritesBackItsFile(base, store.Tranz());
    ExpectWritesBackItsFile(base, store.Diod());
    ExpectWritesBackItsFile(base, store.Stab());
    ExpectWritesBackItsFile(base, store.Var());
    ExpectWritesBackItsFile(base, store.Stabiliz());
    ExpectWritesBackItsFile(base, store.Korpus());
    ExpectWritesBackItsFile(base, store.DergPred());
    ExpectWritesBackItsFile(base, store.Optp());
    ExpectWritesBackItsFile(base, store.FotoAlem());
    ExpectWritesBackItsFile(base, store.Ms());
    ExpectWritesBackItsFile(base, store.Pin());
    ExpectWritesBackItsFile(base, store.Perekl());
    EXPECT_GE(store.GetIndexCount(), 500);
}

TEST_F(ShippedBases, IdentifiedTransistorsResolve) {
    for (const auto& name : kSampleNames) EXPECT_GE(store.FindTranzRecord(name, ""), 0) << name;
    // Each type a screen produces has the records of its real groups: at least one group that
    // the screen can pick resolves through the two-part find.
    auto expectSomeGroup = [&](const std::vector<std::string>& types, const std::vector<std::string>& letters) {
        for (const auto& type : types) {
            int found = 0;
            for (const auto& letter : letters) found += store.FindTranzRecord(type, letter) >= 0;
            EXPECT_GT(found, 0) << type;
        }
    };
    expectSomeGroup(kFourDotTypes, kFourDotLetters);
    expectSomeGroup(kTwoDotTypes, kLetters11);
    expectSomeGroup(kCodeTypes, kLetters11);
    expectSomeGroup(kHorizontalTypes, kLetters11);
    expectSomeGroup(kVerticalTypes, kLetters11);
    expectSomeGroup(kSeries81xTypes, kLetters11);
    expectSomeGroup(kSeries3xTypes, kLetters15);
    // The groups of the best-known series, one by one.
    for (const char* n : {"КТ315А", "КТ315Б", "КТ315В", "КТ315Г", "КТ315Д", "КТ315Е", "КТ315Ж", "КТ315И", "КТ315Н",
                          "КТ315Р", "КТ361А", "КТ361Б", "КТ361В", "КТ361Г", "КТ361Д", "КТ361Е", "КТ3102А", "КТ3102Е",
                          "КТ3107Л", "КТ814А", "КТ815Г", "КТ816В", "КТ817Б", "КП103М"})
        EXPECT_GE(store.FindTranzRecord(n, ""), 0) << n;
    for (const char* n : {"BC547B", "2N2222A", "2N3904", "BD139", "TIP41C", "2N3055", "2N5457", "2N2646", "DTC114EKA"})
        EXPECT_GE(store.FindTranzRecord(n, ""), 0) << n;
    for (const char* n : {"КД522Б", "1N4148", "1N4007", "1N5819", "АЛ307Б"}) EXPECT_GE(store.FindDiodRecord(n), 0) << n;
    for (const char* n : {"Д814А", "КС133А", "BZX55C5V1", "1N4742A", "КС107А"}) EXPECT_GE(store.FindStabRecord(n), 0) << n;
    for (const char* n : {"КВ109А", "BB909A", "MV2109"}) EXPECT_GE(store.FindVarRecord(n), 0) << n;
}

TEST_F(ShippedBases, EverySubgroupOfTheBarHasRecords) {
    using T = TransistorRecord;
    struct Tr { const char* kind; int slotA; const char* a; int slotB; const char* b; };
    const Tr tranz[] = {{"BT", 27, "NP", 36, "ES"}, {"BT", 27, "PN", 36, "ES"}, {"BT", 27, "NP", 36, "SS"},
                        {"BT", 27, "PN", 36, "SS"}, {"BT", 27, "NP", 36, "TS"}, {"BT", 27, "PN", 36, "TS"},
                        {"BT", 27, "NPPN", 36, "TS"}, {"OT", 81, "N", 81, "N"}, {"PT", 58, "PN", 59, "N"},
                        {"PT", 58, "PN", 59, "P"}, {"DIG", 82, "N-P-N", 82, "N-P-N"}, {"DIG", 82, "P-N-P", 82, "P-N-P"},
                        {"SVCH_GAAS_P", 1, "SVCH_GAAS_P", 1, "SVCH_GAAS_P"}};
    for (const auto& t : tranz)
        EXPECT_TRUE(Any<T>(store.Tranz(), [&](const T& r) { return r[1] == t.kind && r[t.slotA] == t.a && r[t.slotB] == t.b; }))
            << t.kind << " " << t.a << " " << t.b;
    using D = DiodeRecord;
    EXPECT_TRUE(Any<D>(store.Diod(), [](const D& r) { return r[2] == "OB"; }));
    EXPECT_TRUE(Any<D>(store.Diod(), [](const D& r) { return r[2] == "IZ" && r[34] == "SV"; }));
    EXPECT_TRUE(Any<D>(store.Diod(), [](const D& r) { return r[2] == "IZ" && r[34] == "IK"; }));
    using Z = ZenerRecord;
    for (const char* cls : {"OB", "PR", "IM", "DA"})
        EXPECT_TRUE(Any<Z>(store.Stab(), [&](const Z& r) { return r[16] == "ST" && r[14] == cls; })) << cls;
    EXPECT_TRUE(Any<Z>(store.Stab(), [](const Z& r) { return r[16] == "SB"; }));
    using R = RegulatorRecord;
    const std::pair<const char*, const char*> reg[] = {{"LIN", "POL"}, {"LIN", "OTR"}, {"REG", "POL"}, {"REG", "OTR"}, {"IMP", "NAP"}};
    for (const auto& kp : reg) {
        const char* k = kp.first;
        const char* p = kp.second;
        EXPECT_TRUE(Any<R>(store.Stabiliz(), [&](const R& r) { return r[9] == k && r[10] == p; })) << k << p;
    }
    using F = FuseHolderRecord;
    for (const char* k : {"OB", "MP", "NP", "AP"}) EXPECT_TRUE(Any<F>(store.DergPred(), [&](const F& r) { return r[6] == k; })) << k;
    using O = OptocouplerRecord;
    for (const char* k : {"DI", "TR", "TI"}) EXPECT_TRUE(Any<O>(store.Optp(), [&](const O& r) { return r[1] == k; })) << k;
    using P = PhotoElementRecord;
    for (const char* k : {"F_D", "F_T"}) EXPECT_TRUE(Any<P>(store.FotoAlem(), [&](const P& r) { return r[3] == k; })) << k;
    using Pi = PinoutRecord;
    for (const char* k : {"T", "D", "S", "V", "FD", "FT", "SD", "TI", "SB", "IND"})
        EXPECT_TRUE(Any<Pi>(store.Pin(), [&](const Pi& r) { return r[4] == k; })) << k;
    using S = SwitchRecord;
    for (const char* k : {"DIP", "KLAV"}) EXPECT_TRUE(Any<S>(store.Perekl(), [&](const S& r) { return r[4] == k; })) << k;
    using M = MicrocircuitRecord;
    // The group without a record yet: MS_DIGITAL_DC_MUSE_NTSC.
    for (const char* g : {"MS_VD", "MS_DC_PAL", "MS_DC_SECAM", "MS_DIGITAL_DC_SECAM", "MS_DC_NTSC", "MS_DC_PAL_NTSC",
                          "MS_KSY", "MS_KSC", "MS_S_CPU", "MS_OUT_K", "MS_IN_IK", "MS_OUT_IK", "MS_SU_IIP_MT",
                          "MS_DIG_LINE_DEL_FROM_1_STR", "MS_UNCH", "MS_SDZS", "MS_PVS", "MS_PAS", "MS_PAVS", "MS_PRGB",
                          "MS_PDSK", "MS_IVS", "MS_DAC", "MS_ADC", "MS_PRG_SCHET"})
        EXPECT_TRUE(Any<M>(store.Ms(), [&](const M& r) { return r.texts[3] == g; })) << g;
    EXPECT_GT(store.GetKorpusCount(), 0);
    EXPECT_GT(store.GetVarCount(), 0);
}

namespace {
template <class Record>
void ExpectUniqueNames(const DanDatabase<Record>& db) {
    std::set<std::string> seen;
    for (const auto& r : db.records)
        EXPECT_TRUE(seen.insert(r->Name()).second) << InfoOf(KindOfRecord<Record>()).fileName << ": " << r->Name();
}
// A number as the pages show it ("4.7", "-5.2"), or nullopt for a range or an empty text.
std::optional<double> Number(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (*end != '\0') return std::nullopt;
    return v;
}
}  // namespace

// A second record of one name would never be reached by the finds, and limits that do not hold
// their nominal value are a typing slip in the sources.
TEST_F(ShippedBases, NamesAreUniqueAndLimitsHoldTheNominal) {
    ExpectUniqueNames(store.Tranz());
    ExpectUniqueNames(store.Diod());
    ExpectUniqueNames(store.Stab());
    ExpectUniqueNames(store.Var());
    ExpectUniqueNames(store.Stabiliz());
    ExpectUniqueNames(store.Korpus());
    ExpectUniqueNames(store.DergPred());
    ExpectUniqueNames(store.Optp());
    ExpectUniqueNames(store.FotoAlem());
    ExpectUniqueNames(store.Ms());
    ExpectUniqueNames(store.Pin());
    ExpectUniqueNames(store.Perekl());
    for (const auto& r : store.Stab().records) {
        const auto nom = Number((*r)[ZenerRecord::kUzNom]), lo = Number((*r)[ZenerRecord::kUzMin]),
                   hi = Number((*r)[ZenerRecord::kUzMax]);
        if (nom && lo) { EXPECT_LT(*lo, *nom) << r->Name(); }
        if (nom && hi) { EXPECT_GT(*hi, *nom) << r->Name(); }
    }
    for (const auto& r : store.Var().records) {
        const auto lo = Number((*r)[VaricapRecord::kCMin]), hi = Number((*r)[VaricapRecord::kCMax]);
        if (lo && hi) { EXPECT_LT(*lo, *hi) << r->Name(); }
    }
    for (const auto& r : store.Stabiliz().records) {
        const auto lo = Number((*r)[RegulatorRecord::kUoutMin]), hi = Number((*r)[RegulatorRecord::kUoutMax]);
        if (lo && hi) { EXPECT_LT(std::abs(*lo), std::abs(*hi)) << r->Name(); }
    }
}

// The types of the colour-code tables (Base/Diod.cod, Stab.cod, Var.cod) lead to their records.
TEST_F(ShippedBases, ColourCodeTypesResolve) {
    struct Table { const char* file; std::function<int(const std::string&)> find; };
    const Table tables[] = {{"Diod.cod", [&](const std::string& n) { return store.FindDiodRecord(n); }},
                            {"Stab.cod", [&](const std::string& n) { return store.FindStabRecord(n); }},
                            {"Var.cod", [&](const std::string& n) { return store.FindVarRecord(n); }}};
    int tablesRead = 0;
    for (const auto& t : tables) {
        const auto bytes = platform::ReadFileBytes(platform::JoinPath(base, t.file));
        if (!bytes) continue;
        ++tablesRead;
        platform::ArchiveReader in(*bytes);
        in.ReadString();
        in.ReadString();
        const int rows = in.ReadCount(9);
        for (int i = 0; i < rows && in.ok(); ++i) {
            const std::string type = in.ReadString();
            for (int k = 0; k < 6; ++k) in.ReadString();
            in.ReadInt32();
            in.ReadString();
            if (in.ok() && !type.empty()) { EXPECT_GE(t.find(type), 0) << t.file << ": " << type; }
        }
        EXPECT_TRUE(in.ok()) << t.file;
    }
    if (tablesRead == 0) GTEST_SKIP() << "no colour-code tables staged yet";
}
