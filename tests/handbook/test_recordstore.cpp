#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "danbytes.h"
#include "handbook/recordstore.h"
#include "platform/files.h"
#include "platform/notifier.h"

using namespace ralvik;
using dan_bytes::Builder;

namespace {

namespace fs = std::filesystem;

// A program folder with a Base of small hand-made databases, removed at the end.
class StoreFolder : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("ralvik_store_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "Base");
        platform::ResetDamagedFileReports();
    }
    void TearDown() override {
        fs::remove_all(root);
        platform::ResetDamagedFileReports();
    }
    void Put(const std::string& file, const platform::Bytes& bytes) {
        ASSERT_TRUE(platform::SaveFileAtomic((root / "Base" / file).string(), bytes));
    }
    // Two records per database for the nine indexed ones, named "<file>-0" and "<file>-1".
    void PutAll(bool withVar = true) {
        auto two = [](const char* tag, auto&& rec) {
            Builder b;
            b.Header("v", tag, 2, 0);
            rec(b, 0);
            rec(b, 1);
            return b.bytes;
        };
        auto name = [](const char* base, int i) { return std::string(base) + "-" + std::to_string(i); };
        Put("Perekl.dan", two("SPECIFIC_DAN_PEREKL", [&](Builder& b, int i) { b.S(name("sw", i)).S("E").E(4); }));
        Put("DergPred.dan", two("SPECIFIC_DAN_DERGPRED", [&](Builder& b, int i) { b.S(name("fh", i)).E(1).S("R").E(4).I(0).E(3); }));
        Put("FotoAlem.dan", two("SPECIFIC_DAN_FOTOALEM", [&](Builder& b, int i) { b.S(name("ph", i)).E(1).S("E").E(3); }));
        Put("Optp.dan", two("SPECIFIC_DAN_OPTP", [&](Builder& b, int i) { b.S(name("op", i)).E(1).S("R").E(3); }));
        Put("Tranz.dan", two("SPECIFIC_DAN_TRANZ", [&](Builder& b, int i) { b.S(name("tr", i)).E(1).S("R").E(3); }));
        Put("Diod.dan", two("SPECIFIC_DAN_DIOD", [&](Builder& b, int i) { b.S(name("di", i)).E(1).S("E").E(2); }));
        Put("Stab.dan", two("SPECIFIC_DAN_STAB", [&](Builder& b, int i) { b.S(name("st", i)).E(14).S("R").E(1); }));
        if (withVar)
            Put("Var.dan", two("SPECIFIC_DAN_VAR", [&](Builder& b, int i) { b.S(name("va", i)).E(12).S("E"); }));
        Put("Stabiliz.dan", two("SPECIFIC_DAN_STABILIZ", [&](Builder& b, int i) { b.S(name("re", i)).E(10).S("R").E(2); }));
        Put("Korpus.dan", two("SPECIFIC_DAN_KORPUS", [&](Builder& b, int i) { b.S(name("ko", i)).E(2); }));
        Put("Pin.dan", two("SPECIFIC_DAN_PIN", [&](Builder& b, int i) { b.S(name("pi", i)).E(5); }));
        Put("Ms.dan", two("SPECIFIC_DAN_MS", [&](Builder& b, int i) { b.S(name("ms", i)).E(6).I(0).I(0).I(0); }));
    }
    fs::path root;
};

}  // namespace

TEST_F(StoreFolder, LoadsFromBaseAndRestoresTheDirectory) {
    PutAll();
    const std::string before = platform::CurrentDirectory();
    CRecordStore store;
    store.LoadAllBases(root.string());
    EXPECT_EQ(platform::CurrentDirectory(), before);
    EXPECT_EQ(store.GetTranzCount(), 2);
    EXPECT_EQ(store.GetMsCount(), 2);
    EXPECT_EQ(store.GetKorpusVersion(), "v");
    ASSERT_NE(store.GetPinRecord(1), nullptr);
    EXPECT_EQ(store.GetPinRecord(1)->Name(), "pi-1");
    EXPECT_EQ(store.GetPinRecord(2), nullptr);
    EXPECT_EQ(store.GetPinRecord(-1), nullptr);

    // The same from the current directory, as the frame's creation does it.
    CRecordStore here;
    {
        platform::ScopedCurrentDirectory cd((root / "Base").string());
        ASSERT_TRUE(cd.entered());
        here.LoadTranzBase();
    }
    EXPECT_EQ(here.GetTranzCount(), 2);
}

TEST_F(StoreFolder, IndexOrderOriginsAndRecordIndices) {
    PutAll(/*withVar=*/false);
    CRecordStore store;
    store.LoadAllBases(root.string());
    store.BuildAllElementsIndex();
    // Var.dan is missing: empty group, no entries, finds give -1.
    EXPECT_EQ(store.GetVarCount(), 0);
    EXPECT_EQ(store.GetVarVersion(), "");
    EXPECT_EQ(store.FindVarRecord("va-0"), -1);
    const char* expected[][3] = {{"sw-0", "E", "PEREKL"}, {"sw-1", "E", "PEREKL"}, {"fh-0", "R", "DERGPRED"},
                                 {"fh-1", "R", "DERGPRED"}, {"ph-0", "E", "FOTOALEM"}, {"ph-1", "E", "FOTOALEM"},
                                 {"op-0", "R", "OPTP"}, {"op-1", "R", "OPTP"}, {"tr-0", "R", "TRANZ"},
                                 {"tr-1", "R", "TRANZ"}, {"di-0", "E", "DIOD"}, {"di-1", "E", "DIOD"},
                                 {"st-0", "R", "STAB"}, {"st-1", "R", "STAB"}, {"re-0", "R", "STABILIZ"},
                                 {"re-1", "R", "STABILIZ"}};
    ASSERT_EQ(store.GetIndexCount(), 16);
    for (int i = 0; i < 16; ++i) {
        const HandbookIndexEntry* e = store.GetIndexRecord(i);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->name, expected[i][0]);
        EXPECT_EQ(e->origin, expected[i][1]) << e->name;
        EXPECT_EQ(e->tag, expected[i][2]);
        EXPECT_EQ(e->recordIndex, i % 2);
    }
    EXPECT_EQ(store.GetIndexRecord(16), nullptr);

    // A merge adds a diode: it becomes the last diode, and the rebuilt index holds it after the
    // older diodes and before the zener diodes.
    auto d = std::make_unique<DiodeRecord>();
    (*d)[DiodeRecord::kName] = "di-new";
    store.AddDiodRecord(std::move(d));
    EXPECT_EQ(store.GetDiodCount(), 3);
    EXPECT_EQ(store.GetDiodRecord(2)->Name(), "di-new");
    store.FreeIndex();
    store.BuildAllElementsIndex();
    ASSERT_EQ(store.GetIndexCount(), 17);
    EXPECT_EQ(store.GetIndexRecord(12)->name, "di-new");
    EXPECT_EQ(store.GetIndexRecord(12)->recordIndex, 2);
    EXPECT_EQ(store.GetIndexRecord(13)->name, "st-0");
}

TEST_F(StoreFolder, DamagedFileLeavesOnlyItsDatabaseEmpty) {
    PutAll();
    // Tranz.dan cut in the middle of its second record; Diod.dan tagged as another database.
    Put("Tranz.dan", Builder().Header("v", "SPECIFIC_DAN_TRANZ", 2, 0).S("a").E(5).S("b").bytes);
    Put("Diod.dan", Builder().Header("v", "SPECIFIC_DAN_STAB", 1, 0).S("d").E(4).bytes);
    platform::RecordingNotifier notifier;
    CRecordStore store;
    store.LoadAllBases(root.string());
    EXPECT_EQ(store.GetTranzCount(), 0);
    EXPECT_EQ(store.GetTranzVersion(), "");
    EXPECT_EQ(store.GetDiodCount(), 0);
    EXPECT_EQ(store.GetStabCount(), 2);
    EXPECT_EQ(store.FindTranzRecord("a", ""), -1);
    ASSERT_EQ(notifier.messages.size(), 2u);
    EXPECT_NE(notifier.messages[0].text.find("Diod.dan"), std::string::npos);  // Diod loads before Tranz
    EXPECT_NE(notifier.messages[1].text.find("Tranz.dan"), std::string::npos);
    // Loading again reports nothing new.
    store.LoadAllBases(root.string());
    EXPECT_EQ(notifier.messages.size(), 2u);
}

TEST(RecordStoreFind, DuplicatesCaseAndJoinedNames) {
    CRecordStore store;
    auto addTranz = [&](const std::string& name) {
        auto r = std::make_unique<TransistorRecord>();
        (*r)[0] = name;
        store.AddTranzRecord(std::move(r));
    };
    for (const char* n : {"КТ315А", "КТ315 Б", "КТ315Б", "кт315в", "КТ315А", "BC547B"}) addTranz(n);
    auto addDiod = [&](const std::string& name) {
        auto r = std::make_unique<DiodeRecord>();
        (*r)[0] = name;
        store.AddDiodRecord(std::move(r));
    };
    for (const char* n : {"1N4148", "1n4148", "1N4148"}) addDiod(n);
    struct Case { const char* first; const char* second; int found; };
    const Case tranz[] = {
        {"КТ315", "А", 0},   // the lower of two equal names
        {"КТ315", "Б", 2},   // not the name with a blank between the parts
        {"КТ315", "В", -1},  // a name in other letter case is another name
        {"кт315", "в", 3},  {"КТ315А", "", 0}, {"", "КТ315А", 0}, {"BC547", "B", 5},
        {"BC547", "b", -1}, {"КТ315", "", -1}, {"КТ315А ", "", -1}, {"", "", -1},
    };
    for (const auto& c : tranz) EXPECT_EQ(store.FindTranzRecord(c.first, c.second), c.found) << c.first << c.second;
    EXPECT_EQ(store.FindDiodRecord("1N4148"), 0);
    EXPECT_EQ(store.FindDiodRecord("1n4148"), 1);
    EXPECT_EQ(store.FindDiodRecord("1N414"), -1);
    EXPECT_EQ(store.FindStabRecord("1N4148"), -1);
    EXPECT_EQ(store.FindVarRecord(""), -1);
}

TEST(RecordStoreFind, BoundedByTheRecordsHeld) {
    CRecordStore store;
    auto r = std::make_unique<ZenerRecord>();
    (*r)[0] = "Д814А";
    store.AddStabRecord(std::move(r));
    // A count larger than the array (as after FreeStabRecords) never reaches past the array.
    store.Stab().count = 5;
    EXPECT_EQ(store.FindStabRecord("Д814А"), 0);
    EXPECT_EQ(store.GetStabRecord(3), nullptr);
    store.FreeStabRecords();
    EXPECT_EQ(store.GetStabCount(), 5);  // freeing leaves the count to the loader
    EXPECT_EQ(store.FindStabRecord("Д814А"), -1);
    EXPECT_EQ(store.GetStabRecord(0), nullptr);
    store.BuildAllElementsIndex();
    EXPECT_EQ(store.GetIndexCount(), 0);
}
