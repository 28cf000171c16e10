// Records read from a file keep their texts undecoded until asked (records.h, textsource.h).
// Every way of reading, copying and changing such a record must give exactly what a record read
// whole (ReadRecord over the same bytes) gives, and write the same bytes.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "danbytes.h"
#include "handbook/danfile.h"
#include "platform/archive.h"

using namespace ralvik;
using dan_bytes::Builder;
using platform::Bytes;

namespace {

using R = TransistorRecord;

// A UTF-16 text: the 0xFF 0xFFFE marker, a one-byte count of units, the units.
Builder& Wide(Builder& b, const std::u16string& units) {
    b.Raw({0xFF, 0xFE, 0xFF, static_cast<std::uint8_t>(units.size())});
    for (char16_t u : units) b.Raw({static_cast<std::uint8_t>(u & 0xFF), static_cast<std::uint8_t>(u >> 8)});
    return b;
}

// Three transistors that use every form a text can take in a file: short 1251 texts (Cyrillic
// too), a short text with a 16-bit length, a text longer than 254 bytes, UTF-16 texts (one of
// them the kind that chooses the block), the unassigned byte 0x98, and a kind with no block.
Bytes Fixture() {
    Builder b;
    b.Header("RVK47", "SPECIFIC_DAN_TRANZ", 3, 7);
    b.S("КТ315Б").S("BT").S("R").S("KT-13").S("MM").E(1);
    b.S("Si").Raw({0xFF, 300 & 0xFF, 300 >> 8});  // 6, 7: a text of 300 bytes
    b.bytes.insert(b.bytes.end(), 300, 'x');
    b.Raw({0xFF, 0x03, 0x00, 'a', 'b', 'c'});  // 8: a short text in the long form
    Wide(b, u"Ом");                            // 9
    b.Raw({2, 0x98, 'z'});                     // 10
    b.E(16).S("NP").E(8).S("ES").E(5);         // 11-26, 27, 28-35, 36, 37-41
    b.S("2SK30");
    Wide(b, u"PT").S("E").S("TO-92").S("BM").S("КП303");
    b.Slots(42, 61);
    b.S("odd").S("XX").E(4);
    return b.bytes;
}

// A file big enough to be read in stretches at once (hundreds of kilobytes): records of every
// kind with texts of random lengths, now and then a UTF-16 kind, and, when longTexts, a text of
// more than 254 bytes in about one record of longTexts.
Bytes BigFixture(int records, int longTexts, unsigned seed) {
    std::mt19937 random(seed);
    Builder b;
    b.Header("RVK47", "SPECIFIC_DAN_TRANZ", records, 0);
    const char* const kinds[] = {"BT", "BT", "BT", "PT", "OT", "DIG", "SVCH_GAAS_P", "XX", ""};
    const int blockSizes[] = {36, 36, 36, 20, 20, 6, 7, 0, 0};
    auto text = [&] {
        const int n = static_cast<int>(random() % 12);
        std::string t;
        for (int i = 0; i < n; ++i) t += (random() % 4 == 0) ? "Ж" : std::string(1, static_cast<char>('a' + random() % 26));
        return random() % 3 == 0 ? std::string() : t;
    };
    for (int r = 0; r < records; ++r) {
        const int k = static_cast<int>(random() % std::size(kinds));
        b.S("T" + std::to_string(r));
        if (random() % 50 == 0 && kinds[k][0]) {
            std::u16string wide;
            for (const char* c = kinds[k]; *c; ++c) wide += static_cast<char16_t>(*c);
            Wide(b, wide);
        } else {
            b.S(kinds[k]);
        }
        for (int s = 2; s < 6 + blockSizes[k]; ++s) {
            if (longTexts && random() % static_cast<unsigned>(longTexts * 40) == 0) {
                b.Raw({0xFF, 44, 1});
                b.bytes.insert(b.bytes.end(), 300, 'L');
            } else {
                b.S(text());
            }
        }
    }
    return b.bytes;
}

// The records as the whole-record reader reads them, or false where it finds damage.
bool ReadWhole(const Bytes& bytes, std::vector<R>& out) {
    platform::ArchiveReader in = platform::ArchiveReader::Borrowing(bytes.data(), bytes.size());
    in.ReadString();
    const std::string tag = in.ReadString();
    const std::int32_t n = in.ReadCount(MinRecordBytes(DanKind::Tranz));
    in.ReadInt32();
    if (!in.ok() || !IsTagAcceptable(DanKind::Tranz, tag)) return false;
    for (std::int32_t i = 0; i < n; ++i) {
        R r;
        if (!ReadRecord(in, r)) return false;
        out.push_back(std::move(r));
    }
    return true;
}

void ExpectSameTexts(const R& got, const R& want, const std::string& what) {
    for (int s = 0; s < R::kSlotCount; ++s) EXPECT_EQ(got.Slot(s), want.Slot(s)) << what << ", slot " << s;
}

// The bytes today's records give: the same header, the records read whole.
Bytes WrittenWhole(const TranzBase& like, const std::vector<R>& records) {
    TranzBase db;
    db.version = like.version;
    db.tag = like.tag;
    db.reserved = like.reserved;
    for (const R& r : records) db.records.push_back(std::make_unique<R>(r));
    db.count = static_cast<std::int32_t>(db.records.size());
    return WriteDanBytes(db);
}

TEST(LazyTexts, EveryWayOfReadingGivesTheWholeRecordsTexts) {
    const Bytes file = Fixture();
    std::vector<R> whole;
    ASSERT_TRUE(ReadWhole(file, whole));
    ASSERT_EQ(whole.size(), 3u);
    ASSERT_EQ(whole[0].Slot(7), std::string(300, 'x'));
    ASSERT_EQ(whole[0].Slot(9), "Ом");
    ASSERT_EQ(whole[1].Slot(R::kPtRth), "s61");

    struct Way {
        const char* what;
        std::function<void(R&)> touch;
    };
    const Way ways[] = {
        {"nothing read before", [](R&) {}},
        {"the name first", [](R& r) { (void)r.Name(); }},
        {"a block slot first", [](R& r) { (void)r.Slot(R::kBtH21e); }},
        {"copies only", [](R& r) {
             (void)r.TextOf(3);
             std::string out[3];
             const int wanted[3] = {0, 27, 61};
             r.TextsOf(wanted, 3, out);
         }},
        {"a slot out of range", [](R& r) { (void)r.Slot(-1), (void)r.Slot(R::kSlotCount); }},
        {"a text changed and changed back", [](R& r) {
             const std::string kept = r.Name();
             r[R::kName] = "other";
             r[R::kName] = kept;
         }},
    };
    for (const Way& way : ways) {
        TranzBase db;
        ASSERT_EQ(ReadDanBytes(file, db), DanReadResult::Ok) << way.what;
        for (auto& r : db.records) way.touch(*r);
        // Written first: reading every slot below decodes the records.
        EXPECT_EQ(WriteDanBytes(db), WrittenWhole(db, whole)) << way.what;
        for (std::size_t i = 0; i < whole.size(); ++i) {
            const R& r = *db.records[i];
            ExpectSameTexts(r, whole[i], way.what);
            for (int s = 0; s < R::kSlotCount; ++s) EXPECT_EQ(r.TextOf(s), whole[i].Slot(s)) << way.what << s;
            EXPECT_EQ(r.HeldCount(), whole[i].HeldCount()) << way.what;
        }
        EXPECT_EQ(WriteDanBytes(db), WrittenWhole(db, whole)) << way.what << ", decoded";
    }
}

TEST(LazyTexts, CopiesAndReadListsOutliveTheirFilesBytes) {
    const Bytes file = Fixture();
    std::vector<R> whole;
    ASSERT_TRUE(ReadWhole(file, whole));
    std::vector<R> copies;
    {
        TranzBase db;
        ASSERT_EQ(ReadDanBytes(file, db), DanReadResult::Ok);
        (void)db.records[1]->Name();          // one copied with its name held
        (void)db.records[2]->Slot(R::kKind);  // one copied decoded
        for (const auto& r : db.records) copies.push_back(*r);
    }
    for (std::size_t i = 0; i < whole.size(); ++i) ExpectSameTexts(copies[i], whole[i], "copy");
    // A copy of a copy, and a copy over a record holding texts of its own.
    R again = copies[0];
    R over = copies[2];
    (void)over.Slot(R::kKind);
    over = copies[0];
    copies.clear();
    ExpectSameTexts(again, whole[0], "copy of a copy");
    ExpectSameTexts(over, whole[0], "copy over a decoded record");
    // Records appended to a list (a merge's) from bytes that are gone.
    std::vector<std::unique_ptr<R>> list;
    DanHeader header;
    ASSERT_EQ(ReadDanRecordsInto(Bytes(file), list, header), DanReadResult::Ok);
    ASSERT_EQ(list.size(), 3u);
    R moved = std::move(*list[1]);
    list.clear();
    ExpectSameTexts(moved, whole[1], "moved out of a read list");
}

TEST(LazyTexts, HeldTextsStayWhereTheyAreWhenTheRestIsDecoded) {
    TranzBase db;
    ASSERT_EQ(ReadDanBytes(Fixture(), db), DanReadResult::Ok);
    R& r = *db.records[0];
    const std::string& name = r.Name();
    const std::string* at = &name;
    EXPECT_EQ(r.Slot(R::kBtMaterial), "Si");  // decodes the rest
    EXPECT_EQ(&r.Name(), at);
    EXPECT_EQ(*at, "КТ315Б");
    const std::string& structure = r.Slot(R::kBtStructure);
    r[R::kBtFt] = "новое";  // a slot not held yet
    r[R::kName] = "КТ315В";
    EXPECT_EQ(&r.Slot(R::kBtStructure), &structure);
    EXPECT_EQ(structure, "NP");
    EXPECT_EQ(&r.Name(), at);
    EXPECT_EQ(r.Name(), "КТ315В");
    // The change is what gets written; the records not touched go over as they were.
    std::vector<R> whole;
    ASSERT_TRUE(ReadWhole(Fixture(), whole));
    whole[0][R::kBtFt] = "новое";
    whole[0][R::kName] = "КТ315В";
    EXPECT_EQ(WriteDanBytes(db), WrittenWhole(db, whole));
}

// Every byte of the file cut off or replaced by a length-like value: the lazy reader finds
// damage exactly where the whole-record reader does, and reads the same texts elsewhere.
TEST(LazyTexts, DamageIsFoundWhereTheWholeRecordReaderFindsIt) {
    const Bytes file = Fixture();
    std::vector<Bytes> damaged;
    for (std::size_t n = 0; n < file.size(); ++n) damaged.emplace_back(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(n));
    for (std::size_t at = 0; at < file.size(); ++at) {
        for (std::uint8_t v : {0x00, 0x02, 0x7F, 0xFE, 0xFF}) {
            Bytes b = file;
            b[at] = v;
            damaged.push_back(std::move(b));
        }
    }
    for (std::size_t k = 0; k < damaged.size(); ++k) {
        std::vector<R> whole;
        const bool wholeOk = ReadWhole(damaged[k], whole);
        TranzBase db;
        const DanReadResult result = ReadDanBytes(damaged[k], db);
        ASSERT_EQ(result == DanReadResult::Ok, wholeOk) << "case " << k;
        if (!wholeOk) {
            EXPECT_TRUE(db.records.empty()) << "case " << k;
            continue;
        }
        ASSERT_EQ(db.records.size(), whole.size()) << "case " << k;
        EXPECT_EQ(WriteDanBytes(db), WrittenWhole(db, whole)) << "case " << k;
        for (std::size_t i = 0; i < whole.size(); ++i) ExpectSameTexts(*db.records[i], whole[i], "case " + std::to_string(k));
    }
}

// The same for big files, read in stretches: short texts only, long texts now and then, and
// damage at places spread over the file.
TEST(LazyTexts, BigFilesAreReadAsTheWholeRecordReaderReadsThem) {
    struct Case {
        const char* what;
        int records, longTexts;
    };
    const Case cases[] = {{"short texts only", 2500, 0}, {"long texts now and then", 2500, 300}, {"long texts often", 2000, 5}};
    for (const Case& c : cases) {
        const Bytes file = BigFixture(c.records, c.longTexts, 17);
        ASSERT_GT(file.size(), 64000u) << c.what;
        std::vector<Bytes> damaged{file};
        std::mt19937 random(5);
        for (int k = 0; k < 15; ++k) damaged.emplace_back(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(random() % file.size()));
        for (int k = 0; k < 60; ++k) {
            Bytes b = file;
            b[random() % b.size()] = static_cast<std::uint8_t>(k % 3 == 0 ? 0xFF : random() % 256);
            damaged.push_back(std::move(b));
        }
        for (std::size_t k = 0; k < damaged.size(); ++k) {
            std::vector<R> whole;
            const bool wholeOk = ReadWhole(damaged[k], whole);
            if (k == 0) {
                ASSERT_TRUE(wholeOk) << c.what;
            }
            TranzBase db;
            ASSERT_EQ(ReadDanBytes(damaged[k], db) == DanReadResult::Ok, wholeOk) << c.what << ", case " << k;
            if (!wholeOk) continue;
            ASSERT_EQ(db.records.size(), whole.size()) << c.what << ", case " << k;
            EXPECT_EQ(WriteDanBytes(db), WrittenWhole(db, whole)) << c.what << ", case " << k;
            for (std::size_t i = 0; i < whole.size(); ++i)
                ASSERT_EQ(db.records[i]->Name(), whole[i].Name()) << c.what << ", case " << k << ", record " << i;
        }
    }
}

}  // namespace
