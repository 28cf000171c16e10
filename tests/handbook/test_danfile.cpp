#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>
#include <filesystem>

#include "danbytes.h"
#include "handbook/danfile.h"
#include "platform/files.h"
#include "platform/notifier.h"

using namespace ralvik;
using dan_bytes::Builder;
using platform::Bytes;

namespace {

template <class R, class Check>
void ExpectRoundTrip(const Bytes& file, Check check) {
    DanDatabase<R> db;
    ASSERT_EQ(ReadDanBytes(file, db), DanReadResult::Ok);
    check(db);
    EXPECT_EQ(WriteDanBytes(db), file);
}

// Every slot of a record whose text is "s<slot>" lies in [first, last]; every other is empty.
template <class R>
void ExpectOnly(const R& r, std::initializer_list<std::pair<int, int>> ranges, std::initializer_list<int> fixed = {}) {
    for (int s = 0; s < R::kSlotCount; ++s) {
        bool inRange = false;
        for (auto [a, b] : ranges) inRange = inRange || (s >= a && s <= b);
        bool isFixed = false;
        for (int f : fixed) isFixed = isFixed || f == s;
        if (isFixed) continue;
        if (inRange)
            EXPECT_EQ(r.Slot(s), "s" + std::to_string(s)) << "slot " << s;
        else
            EXPECT_EQ(r.Slot(s), "") << "slot " << s;
    }
}

}  // namespace

TEST(DanGolden, Transistors) {
    Builder b;
    b.Header("RVK47", "SPECIFIC_DAN_TRANZ", 6, 7);
    b.S("КТ315А").S("BT").S("R").S("KT-13").S("MM").S("BC847").Slots(6, 41);
    b.S("КП303Е").S("PT").S("R").S("KT-1-12").S("MM").E(1).Slots(42, 61);
    b.S("КТ117А").S("OT").S("R").S("KT-1-7").S("MM").E(1).Slots(62, 81);
    b.S("DTC114E").S("DIG").S("E").S("SOT-23").E(2).Slots(82, 87);
    b.S("3П602А").S("SVCH_GAAS_P").S("R").S("KT-30").E(2).Slots(88, 94);
    b.S("X1").S("XX").S("E").S("p").S("m").S("a");  // a kind with no block: the common part alone
    ExpectRoundTrip<TransistorRecord>(b.bytes, [](const TranzBase& db) {
        EXPECT_EQ(db.version, "RVK47");
        EXPECT_EQ(db.tag, "SPECIFIC_DAN_TRANZ");
        EXPECT_EQ(db.count, 6);
        EXPECT_EQ(db.reserved, 7);
        ASSERT_EQ(db.records.size(), 6u);
        const auto& bt = *db.records[0];
        EXPECT_EQ(bt.Name(), "КТ315А");
        EXPECT_EQ(bt[TransistorRecord::kOrigin], "R");
        EXPECT_EQ(bt[TransistorRecord::kAnalogue], "BC847");
        ExpectOnly(bt, {{6, 41}}, {0, 1, 2, 3, 4, 5});
        ExpectOnly(*db.records[1], {{42, 61}}, {0, 1, 2, 3, 4, 5});
        ExpectOnly(*db.records[2], {{62, 81}}, {0, 1, 2, 3, 4, 5});
        ExpectOnly(*db.records[3], {{82, 87}}, {0, 1, 2, 3, 4, 5});
        ExpectOnly(*db.records[4], {{88, 94}}, {0, 1, 2, 3, 4, 5});
        ExpectOnly(*db.records[5], {}, {0, 1, 2, 3, 4, 5});
        EXPECT_EQ(db.records[5]->Slot(5), "a");
    });
}

TEST(DanGolden, DiodesStoreNameKindOriginPackageAnalogue) {
    Builder b;
    b.Header("V1", "SPECIFIC_DAN_DIOD", 2, 0);
    b.S("КД522Б").S("OB").S("R").S("KD-3").S("1N4148").Slots(5, 20);
    b.S("АЛ307Б").S("IZ").S("R").S("KIPD").E(1).Slots(21, 35);
    ExpectRoundTrip<DiodeRecord>(b.bytes, [](const DiodBase& db) {
        const auto& ob = *db.records[0];
        EXPECT_EQ(ob[DiodeRecord::kName], "КД522Б");
        EXPECT_EQ(ob[DiodeRecord::kAnalogue], "1N4148");
        EXPECT_EQ(ob[DiodeRecord::kKind], "OB");
        EXPECT_EQ(ob[DiodeRecord::kOrigin], "R");
        EXPECT_EQ(ob[DiodeRecord::kPackage], "KD-3");
        ExpectOnly(ob, {{5, 20}}, {0, 1, 2, 3, 4});
        ExpectOnly(*db.records[1], {{21, 35}}, {0, 1, 2, 3, 4});
    });
}

TEST(DanGolden, PlainTypes) {
    {
        Builder b;
        b.Header("S", "SPECIFIC_DAN_STAB", 1, 0).Slots(0, 16);
        ExpectRoundTrip<ZenerRecord>(b.bytes, [](const StabBase& db) { ExpectOnly(*db.records[0], {{0, 16}}); });
    }
    {
        Builder b;
        b.Header("V", "SPECIFIC_DAN_VAR", 1, 0).Slots(0, 13);
        ExpectRoundTrip<VaricapRecord>(b.bytes, [](const VarBase& db) { ExpectOnly(*db.records[0], {{0, 13}}); });
    }
    {
        Builder b;
        b.Header("R", "SPECIFIC_DAN_STABILIZ", 1, 0).Slots(0, 13);
        ExpectRoundTrip<RegulatorRecord>(b.bytes, [](const StabilizBase& db) { ExpectOnly(*db.records[0], {{0, 13}}); });
    }
    {
        Builder b;
        b.Header("K", "SPECIFIC_DAN_KORPUS", 2, 0).Slots(0, 2).S("HC-49/U").S("E").E(1);
        ExpectRoundTrip<PackageRecord>(b.bytes, [](const KorpusBase& db) {
            ExpectOnly(*db.records[0], {{0, 2}});
            EXPECT_EQ(db.records[1]->Name(), "HC-49/U");
        });
    }
    {
        Builder b;
        b.Header("RVK12", "SPECIFIC_DAN_PIN", 1, 0).Slots(0, 5);
        ExpectRoundTrip<PinoutRecord>(b.bytes, [](const PinBase& db) { ExpectOnly(*db.records[0], {{0, 5}}); });
    }
}

TEST(DanGolden, FuseHoldersCarryTheDiameterFlagAsInteger) {
    Builder b;
    b.Header("D", "SPECIFIC_DAN_DERGPRED", 2, 0);
    b.Slots(0, 6).I(1).Slots(8, 10);
    b.Slots(0, 6).I(-1).E(3);
    ExpectRoundTrip<FuseHolderRecord>(b.bytes, [](const DergPredBase& db) {
        ExpectOnly(*db.records[0], {{0, 6}, {8, 10}});
        EXPECT_EQ(db.records[0]->diameterFlag, 1);
        EXPECT_EQ(db.records[1]->diameterFlag, -1);
        EXPECT_EQ(db.records[1]->Slot(10), "");
    });
}

TEST(DanGolden, OptocouplersPhotoElementsSwitches) {
    {
        Builder b;
        b.Header("O", "SPECIFIC_DAN_OPTP", 3, 0);
        b.S("АОД101А").S("DI").S("R").S("pk").E(1).S("circ").Slots(6, 15);
        b.S("PC817").S("TR").S("E").S("DIP-4").S("").S("c").Slots(16, 27);
        b.S("MOC3021").S("TI").S("E").S("DIP-6").S("").S("c").Slots(28, 41);
        ExpectRoundTrip<OptocouplerRecord>(b.bytes, [](const OptpBase& db) {
            EXPECT_EQ(db.records[0]->Slot(5), "circ");
            ExpectOnly(*db.records[0], {{6, 15}}, {0, 1, 2, 3, 4, 5});
            ExpectOnly(*db.records[1], {{16, 27}}, {0, 1, 2, 3, 4, 5});
            ExpectOnly(*db.records[2], {{28, 41}}, {0, 1, 2, 3, 4, 5});
        });
    }
    {
        // Stored name, kind, origin, analogue, housing, first parameter.
        Builder b;
        b.Header("F", "SPECIFIC_DAN_FOTOALEM", 2, 0);
        b.S("ФД-256").S("F_D").S("R").S("BPW34").S("P").S("s5").Slots(6, 11);
        b.S("BPW85").S("F_T").S("E").E(1).S("B").S("s5").Slots(12, 17);
        ExpectRoundTrip<PhotoElementRecord>(b.bytes, [](const FotoAlemBase& db) {
            const auto& fd = *db.records[0];
            EXPECT_EQ(fd[PhotoElementRecord::kKind], "F_D");
            EXPECT_EQ(fd[PhotoElementRecord::kOrigin], "R");
            EXPECT_EQ(fd[PhotoElementRecord::kAnalogue], "BPW34");
            EXPECT_EQ(fd[PhotoElementRecord::kHousing], "P");
            ExpectOnly(fd, {{5, 11}}, {0, 1, 2, 3, 4});
            ExpectOnly(*db.records[1], {{5, 5}, {12, 17}}, {0, 1, 2, 3, 4});
        });
    }
    {
        Builder b;
        b.Header("P", "SPECIFIC_DAN_PEREKL", 2, 0);
        b.S("SWD1-4").S("E").S("DIP-8").E(1).S("DIP").S("pic").Slots(6, 16);
        b.S("KCD1-101").S("E").E(2).S("KLAV").S("pic").Slots(17, 27);
        ExpectRoundTrip<SwitchRecord>(b.bytes, [](const PereklBase& db) {
            ExpectOnly(*db.records[0], {{6, 16}}, {0, 1, 2, 3, 4, 5});
            ExpectOnly(*db.records[1], {{17, 27}}, {0, 1, 2, 3, 4, 5});
        });
    }
}

TEST(DanGolden, Microcircuits) {
    Builder b;
    b.Header("RVK19", "SPECIFIC_DAN_MS", 4, 3);
    // MS_KSC with parameters: marks 8-9 and texts 10-17, then the delay block.
    b.S("m0").S("m1").S("R").S("MS_KSC").S("m4").S("m5").S("m6").I(1).I(2).I(3);
    b.S("f1").S("f2").S("VCC").S("питание").S("GND").S("общий").S("IN").S("вход");
    b.I(1).I(0).Slots(10, 17).S("s41");
    for (int s = 42; s <= 53; ++s) b.I(s % 2);
    b.Slots(54, 66);
    // MS_UNCH with parameters: marks 18-21, texts 22-28; no delay block.
    b.S("TDA2003").E(1).S("E").S("MS_UNCH").E(3).I(5).I(0).I(0).I(1).I(0).I(1).I(0).Slots(22, 28);
    // MS_KSC without parameters still stores its delay block.
    b.S("k").E(2).S("MS_KSC").E(3).I(0).I(0).I(0).E(1);
    for (int s = 42; s <= 53; ++s) b.I(-1);
    b.E(13);
    // Another group with the flag set stores no parameter block at all.
    b.S("TDA8361").E(1).S("E").S("MS_DC_PAL").E(3).I(1).I(1).I(0).S("декодер");
    ExpectRoundTrip<MicrocircuitRecord>(b.bytes, [](const MsBase& db) {
        ASSERT_EQ(db.records.size(), 4u);
        const auto& ksc = *db.records[0];
        EXPECT_EQ(ksc.FunctionCount(), 2);
        EXPECT_EQ(ksc.Int(MicrocircuitRecord::kFunctionCount), 2);
        EXPECT_EQ(ksc.Int(MicrocircuitRecord::kPinCount), 3);
        EXPECT_EQ(ksc.pins[1].signal, "GND");
        EXPECT_EQ(ksc.pins[1].description, "общий");
        EXPECT_EQ(ksc.Int(8), 1);
        EXPECT_EQ(ksc.Slot(17), "s17");
        EXPECT_EQ(ksc.Slot(41), "s41");
        EXPECT_EQ(ksc.Int(43), 1);
        EXPECT_EQ(ksc.Slot(66), "s66");
        const auto& unch = *db.records[1];
        EXPECT_EQ(unch.Int(18), 1);
        EXPECT_EQ(unch.Int(20), 1);
        EXPECT_EQ(unch.Slot(28), "s28");
        EXPECT_EQ(unch.Slot(10), "");
        const auto& bare = *db.records[2];
        EXPECT_EQ(bare.Int(MicrocircuitRecord::kParamsFlag), 0);
        EXPECT_EQ(bare.Int(53), -1);
        EXPECT_EQ(db.records[3]->functions.at(0).text, "декодер");
    });
}

TEST(DanSlots, OnlyTheKindsBlockIsStored) {
    // A record filled in every slot keeps, after a write and a read, its common part and the block
    // its kind names; everything else comes back empty.
    struct Case { const char* kind; int first, last; };
    const Case cases[] = {{"BT", 6, 41}, {"PT", 42, 61}, {"OT", 62, 81}, {"DIG", 82, 87},
                          {"SVCH_GAAS_P", 88, 94}, {"bt", 0, -1}, {"", 0, -1}};
    for (const auto& c : cases) {
        TranzBase db;
        auto r = std::make_unique<TransistorRecord>();
        for (int s = 0; s < TransistorRecord::kSlotCount; ++s) (*r)[s] = "s" + std::to_string(s);
        (*r)[TransistorRecord::kKind] = c.kind;
        db.records.push_back(std::move(r));
        db.count = 1;
        TranzBase back;
        ASSERT_EQ(ReadDanBytes(WriteDanBytes(db), back), DanReadResult::Ok);
        ExpectOnly(*back.records[0], {{0, 0}, {2, 5}, {c.first, c.last}}, {1});
        // only the texts read take room: the common part (the kind when not empty) and the block
        const int common = c.kind[0] ? 6 : 5;
        EXPECT_EQ(back.records[0]->HeldCount(), common + (c.last - c.first + 1)) << c.kind;
    }
}

TEST(DanSlots, EmptyTextsTakeNoRoomAndLaterWritesKeepTheOtherSlots) {
    TranzBase db;
    auto r = std::make_unique<TransistorRecord>();
    (*r)[TransistorRecord::kName] = "КТ315Б";
    (*r)[TransistorRecord::kKind] = "BT";
    (*r)[TransistorRecord::kBtStructure] = "NP";
    (*r)[TransistorRecord::kAnalogue] = "";  // held but empty: written as an empty text
    db.records.push_back(std::move(r));
    db.count = 1;
    const Bytes file = WriteDanBytes(db);
    TranzBase back;
    ASSERT_EQ(ReadDanBytes(file, back), DanReadResult::Ok);
    TransistorRecord& read = *back.records[0];
    EXPECT_EQ(read.HeldCount(), 3);
    EXPECT_EQ(WriteDanBytes(back), file);
    // Writing slots not held yet, one taking another's text, keeps every text where it was.
    read[TransistorRecord::kBtFt] = read[TransistorRecord::kBtStructure];
    read[TransistorRecord::kBtDeltaUbe] = read[TransistorRecord::kBtGain];
    read[TransistorRecord::kBtGain] = "long enough to live outside the string object itself";
    const struct {
        int slot;
        const char* text;
    } kCases[] = {{0, "КТ315Б"}, {1, "BT"}, {27, "NP"}, {21, "NP"}, {41, ""}, {5, ""},
                  {37, "long enough to live outside the string object itself"}, {94, ""}, {95, ""}, {-1, ""}};
    for (const auto& c : kCases) EXPECT_EQ(read.Slot(c.slot), c.text) << c.slot;
}

TEST(DanSlots, MicrocircuitParameterBlockNeedsFlagAndGroup) {
    struct Case { const char* group; int flag; bool ksc, unch, delay; };
    const Case cases[] = {{"MS_KSC", 1, true, false, true}, {"MS_KSC", 0, false, false, true},
                          {"MS_UNCH", 2, false, true, false}, {"MS_UNCH", 0, false, false, false},
                          {"MS_VD", 1, false, false, false}};
    for (const auto& c : cases) {
        MsBase db;
        auto r = std::make_unique<MicrocircuitRecord>();
        for (int s = 0; s < MicrocircuitRecord::kSlotCount; ++s) {
            r->texts[s] = "t" + std::to_string(s);
            r->ints[s] = 100 + s;
        }
        r->texts[MicrocircuitRecord::kGroup] = c.group;
        r->ints[MicrocircuitRecord::kParamsFlag] = c.flag;
        r->SyncCounts();
        db.records.push_back(std::move(r));
        db.count = 1;
        MsBase back;
        ASSERT_EQ(ReadDanBytes(WriteDanBytes(db), back), DanReadResult::Ok) << c.group;
        const auto& m = *back.records[0];
        EXPECT_EQ(m.Slot(6), "t6");
        EXPECT_EQ(m.Int(8), c.ksc ? 108 : 0) << c.group << c.flag;
        EXPECT_EQ(m.Slot(17), c.ksc ? "t17" : "") << c.group << c.flag;
        EXPECT_EQ(m.Int(21), c.unch ? 121 : 0) << c.group << c.flag;
        EXPECT_EQ(m.Slot(22), c.unch ? "t22" : "") << c.group << c.flag;
        EXPECT_EQ(m.Slot(41), c.delay ? "t41" : "") << c.group << c.flag;
        EXPECT_EQ(m.Int(53), c.delay ? 153 : 0) << c.group << c.flag;
        EXPECT_EQ(m.Slot(66), c.delay ? "t66" : "") << c.group << c.flag;
        EXPECT_EQ(m.Slot(31), "");  // unused numbers are never stored
    }
}

TEST(DanHeader, EmptyDatabaseKeepsItsHeader) {
    Builder b;
    b.Header("RVK47", "SPECIFIC_DAN_VAR", 0, -5);
    ExpectRoundTrip<VaricapRecord>(b.bytes, [](const VarBase& db) {
        EXPECT_EQ(db.count, 0);
        EXPECT_EQ(db.reserved, -5);
        EXPECT_EQ(db.version, "RVK47");
    });
}

TEST(DanHeader, TypeTags) {
    struct Case { const char* tag; bool ok; };
    // Another database's tag is damage; an empty tag (a merge into a missing database) or a tag
    // that names no database is read.
    const Case cases[] = {{"SPECIFIC_DAN_STAB", true}, {"", true}, {"SPECIFIC_DAN_DIOD", false},
                          {"SPECIFIC_DAN_TRANZ", false}, {"specific_dan_diod", true}, {"Something else", true}};
    for (const auto& c : cases) {
        Builder b;
        b.Header("v", c.tag, 1, 0).Slots(0, 16);
        StabBase db;
        EXPECT_EQ(ReadDanBytes(b.bytes, db), c.ok ? DanReadResult::Ok : DanReadResult::Damaged) << c.tag;
        EXPECT_EQ(db.records.size(), c.ok ? 1u : 0u) << c.tag;
    }
}

TEST(DanDamage, EveryTruncationLeavesTheDatabaseEmpty) {
    Builder b;
    b.Header("RVK19", "SPECIFIC_DAN_MS", 2, 0);
    b.S("m").E(2).S("MS_KSC").E(3).I(1).I(1).I(1).S("f").S("VCC").S("d").I(1).I(1).Slots(10, 17).S("x");
    for (int s = 42; s <= 53; ++s) b.I(0);
    b.Slots(54, 66);
    b.S("n").E(2).S("MS_UNCH").E(3).I(0).I(0).I(0);
    MsBase full;
    ASSERT_EQ(ReadDanBytes(b.bytes, full), DanReadResult::Ok);
    for (std::size_t n = 0; n < b.bytes.size(); ++n) {
        MsBase db;
        ASSERT_EQ(ReadDanBytes(b.bytes, db), DanReadResult::Ok);
        const Bytes cut(b.bytes.begin(), b.bytes.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_EQ(ReadDanBytes(cut, db), DanReadResult::Damaged) << n;
        EXPECT_TRUE(db.records.empty()) << n;
        EXPECT_EQ(db.count, 0) << n;
        EXPECT_EQ(db.version, "") << n;
    }
}

TEST(DanDamage, CountsAndLengthsBeyondTheEnd) {
    struct Case { const char* what; Bytes bytes; };
    std::vector<Case> cases;
    cases.push_back({"record count larger than the file", Builder().Header("v", "", 1000000, 0).Slots(0, 2).bytes});
    cases.push_back({"count of records one too many", Builder().Header("v", "", 2, 0).Slots(0, 2).bytes});
    cases.push_back({"negative count", Builder().Header("v", "", -1, 0).bytes});
    cases.push_back({"string longer than the rest", Builder().Header("v", "", 1, 0).S("a").Raw({200, 'x', 'y'}).bytes});
    cases.push_back({"16-bit length beyond the end", Builder().Header("v", "", 1, 0).Raw({0xFF, 0x00, 0x10, 'x'}).bytes});
    cases.push_back({"32-bit length beyond the end",
                     Builder().Header("v", "", 1, 0).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}).bytes});
    for (const auto& c : cases) {
        KorpusBase db;
        EXPECT_EQ(ReadDanBytes(c.bytes, db), DanReadResult::Damaged) << c.what;
        EXPECT_TRUE(db.records.empty()) << c.what;
    }
    // A microcircuit whose pin count exceeds the file is refused before anything is allocated.
    MsBase ms;
    Builder m;
    m.Header("v", "", 1, 0).E(7).I(0).I(0).I(0x7FFFFFFF).S("a").S("b");
    EXPECT_EQ(ReadDanBytes(m.bytes, ms), DanReadResult::Damaged);
    Builder f;
    f.Header("v", "", 1, 0).E(7).I(0).I(-3).I(0);
    EXPECT_EQ(ReadDanBytes(f.bytes, ms), DanReadResult::Damaged);
}

TEST(DanMerge, OldOptocouplerLayoutLeavesTheCircuitEmpty) {
    Builder b;
    b.Header("RVK46", "SPECIFIC_DAN_OPTP", 1, 0);
    b.S("АОТ101А").S("TR").S("R").S("pk").S("").Slots(16, 27);
    std::vector<std::unique_ptr<OptocouplerRecord>> list;
    DanHeader header;
    ASSERT_EQ(ReadDanRecordsInto(b.bytes, list, header, true), DanReadResult::Ok);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(header.version, "RVK46");
    EXPECT_EQ(list[0]->Slot(5), "");
    ExpectOnly(*list[0], {{16, 27}}, {0, 1, 2, 3, 4, 5});
    // Read in the current layout, the same bytes are damaged (one text short).
    list.clear();
    EXPECT_EQ(ReadDanRecordsInto(b.bytes, list, header, false), DanReadResult::Damaged);
    // The merge's lists are appended to, not emptied.
    Builder c;
    c.Header("RVK47", "SPECIFIC_DAN_OPTP", 1, 0).S("x").S("XX").E(4);
    ASSERT_EQ(ReadDanRecordsInto(c.bytes, list, header, false), DanReadResult::Ok);
    ASSERT_EQ(ReadDanRecordsInto(c.bytes, list, header, false), DanReadResult::Ok);
    EXPECT_EQ(list.size(), 2u);
}

TEST(DanFiles, DamagedFileIsReportedOnceMissingFileNever) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("ralvik_dan_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    platform::ResetDamagedFileReports();
    platform::RecordingNotifier notifier;
    const std::string bad = (dir / "Var.dan").string();
    ASSERT_TRUE(platform::SaveFileAtomic(bad, Builder().Header("v", "SPECIFIC_DAN_VAR", 3, 0).Slots(0, 13).bytes));
    VarBase db;
    EXPECT_EQ(LoadDanFile(bad, db), DanReadResult::Damaged);
    EXPECT_EQ(LoadDanFile(bad, db), DanReadResult::Damaged);
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_NE(notifier.messages[0].text.find(bad), std::string::npos);
    EXPECT_EQ(db.count, 0);
    EXPECT_EQ(LoadDanFile((dir / "None.dan").string(), db), DanReadResult::Missing);
    EXPECT_EQ(notifier.messages.size(), 1u);
    // Saving and loading again gives the same bytes.
    VarBase good;
    ASSERT_EQ(ReadDanBytes(Builder().Header("v", "SPECIFIC_DAN_VAR", 1, 0).Slots(0, 13).bytes, good), DanReadResult::Ok);
    ASSERT_TRUE(SaveDanFile(bad, good));
    EXPECT_EQ(LoadDanFile(bad, db), DanReadResult::Ok);
    EXPECT_EQ(WriteDanBytes(db), WriteDanBytes(good));
    fs::remove_all(dir);
    platform::ResetDamagedFileReports();
}
