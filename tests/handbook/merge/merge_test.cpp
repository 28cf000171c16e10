// Merging a folder of .dan files written with the project's writer into a program folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "full_disk.h"
#include "handbook/merge.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "platform/notices.h"
#include "platform/notifier.h"

using namespace ralvik;
namespace fs = std::filesystem;

namespace {

template <class R>
std::unique_ptr<R> Rec(std::initializer_list<std::pair<int, const char*>> slots) {
    auto r = std::make_unique<R>();
    for (const auto& [i, text] : slots) (*r)[static_cast<std::size_t>(i)] = text;
    return r;
}

template <class R>
platform::Bytes Dan(const char* version, std::vector<std::unique_ptr<R>> records) {
    DanDatabase<R> db;
    db.version = version;
    db.tag = InfoOf(KindOfRecord<R>()).typeTag;
    db.records = std::move(records);
    db.count = static_cast<std::int32_t>(db.records.size());
    return WriteDanBytes(db);
}

// A 1 x 1 GIF carrying text in a comment extension: the pictures of the fixtures are told apart
// by their comments.
platform::Bytes GifWith(const std::string& text) {
    std::string g = std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13) + std::string("\0\0\0\xff\xff\xff", 6);
    g += "\x21\xfe";
    for (std::size_t i = 0; i < text.size(); i += 255) {
        const std::string part = text.substr(i, 255);
        g += static_cast<char>(part.size());
        g += part;
    }
    g += '\0';
    g += std::string("\x2c\0\0\0\0\x01\0\x01\0\0\x02\x02\x44\x01\0\x3b", 17);
    return platform::Bytes(g.begin(), g.end());
}

// The comment of a GIF made by GifWith, or the bytes as they are.
std::string GifText(const std::string& bytes) {
    if (bytes.size() < 22 || bytes.compare(0, 6, "GIF89a") != 0 || bytes.compare(19, 2, "\x21\xfe") != 0) return bytes;
    std::string text;
    for (std::size_t pos = 21; pos < bytes.size() && bytes[pos] != '\0';) {
        const std::size_t n = static_cast<unsigned char>(bytes[pos]);
        text += bytes.substr(pos + 1, n);
        pos += 1 + n;
    }
    return text;
}

// An own program folder ("own") and the other installation ("old"), both with Base and the
// four picture folders.
class MergeFolders : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("ralvik_hbmerge_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        for (const char* side : {"own", "old"})
            for (const char* sub : {"Base", "Korpus", "Pin", "Time", "Func"}) fs::create_directories(root / side / sub);
        platform::ResetDamagedFileReports();
        merge.viewCount = [this](DanKind k) -> int& { return counts[static_cast<std::size_t>(k)]; };
        merge.onSave = [this](DanKind, bool ok) { (ok ? saves : failedSaves)++; };
        merge.SetProgramFolder((root / "own").string());
    }
    void TearDown() override {
        fs::remove_all(root);
        platform::ResetDamagedFileReports();
    }
    void Put(const fs::path& path, const platform::Bytes& bytes) { ASSERT_TRUE(platform::SaveFileAtomic(path.string(), bytes)); }
    // A picture (.gif) is written as a real GIF that carries the text; Text reads it back.
    void PutText(const fs::path& path, const std::string& text) {
        if (path.extension() == ".gif") return Put(path, GifWith(text));
        ASSERT_TRUE(platform::SaveFileAtomic(path.string(), text));
    }
    std::string Text(const fs::path& path) {
        const auto b = platform::ReadFileBytes(path.string());
        return b ? GifText(std::string(b->begin(), b->end())) : std::string("<missing>");
    }
    // Loads the own database from its file and syncs the view's count, as the frame does at start.
    template <class R>
    void LoadOwn(DanDatabase<R>& db) {
        LoadDanFile((root / "own" / "Base" / InfoOf(KindOfRecord<R>()).fileName).string(), db);
        counts[static_cast<std::size_t>(KindOfRecord<R>())] = db.count;
    }
    int Merge(const char* tag, const fs::path& chosen) {
        merge.SetChoice(tag, chosen.string(), chosen.filename().string());
        merge.SourceFolderFromPath();
        merge.SetPictureFolders();
        merge.ClearAddedEntries();
        return merge.MergeChosen();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& e : merge.entries()) out.push_back(e.element);
        return out;
    }

    fs::path root;
    CRecordStore store;
    CDatabaseMerge merge{store};
    std::array<int, kDanKindCount> counts{};
    int saves = 0, failedSaves = 0;
    platform::RecordingNotifier notes;
};

TEST(MergeRules, SourceFolderCutsNameAndBase) {
    EXPECT_EQ(SourceFolderFromPath("/mnt/old/Base/Tranz.dan", "Tranz.dan"), "/mnt/old/");
    // Nothing checks the folder's name: five characters go whatever they are.
    EXPECT_EQ(SourceFolderFromPath("/mnt/old/Data/Tranz.dan", "Tranz.dan"), "/mnt/old/");
    EXPECT_EQ(SourceFolderFromPath("Base/T.dan", "T.dan"), "");
    EXPECT_EQ(SourceFolderFromPath("x.dan", "x.dan"), "");
}

TEST(MergeRules, CopiesOnlyTheBlockOfTheKind) {
    // A transistor of an unknown kind keeps slots 0-5 only; "DIG" keeps its own block.
    TransistorRecord t;
    for (int i = 0; i < TransistorRecord::kSlotCount; ++i) t[static_cast<std::size_t>(i)] = "s" + std::to_string(i);
    t[1] = "XX";
    auto plain = CopyForMerge(t);
    EXPECT_EQ((*plain)[5], "s5");
    EXPECT_EQ((*plain)[6], "");
    EXPECT_EQ((*plain)[82], "");
    t[1] = "DIG";
    auto dig = CopyForMerge(t);
    EXPECT_EQ((*dig)[82], "s82");
    EXPECT_EQ((*dig)[87], "s87");
    EXPECT_EQ((*dig)[81], "");
    EXPECT_EQ((*dig)[88], "");

    // A microcircuit of group MS_UNCH with the parameters flag: its block, its lists, no delay.
    MicrocircuitRecord m;
    m.texts[0] = "К155ЛА3";
    m.texts[3] = "MS_UNCH";
    m.ints[7] = 1;
    m.ints[18] = 5;
    m.texts[22] = "p";
    m.texts[41] = "never";
    m.functions = {{"4 И-НЕ"}};
    m.pins = {{"1", "вход"}, {"2", "вход"}};
    auto mc = CopyForMerge(m);
    EXPECT_EQ(mc->ints[18], 5);
    EXPECT_EQ(mc->texts[22], "p");
    EXPECT_EQ(mc->texts[41], "");
    EXPECT_EQ(mc->FunctionCount(), 1);
    EXPECT_EQ(mc->ints[MicrocircuitRecord::kPinCount], 2);
}

TEST(MergeRules, EntriesAndPicturesPerDatabase) {
    SwitchRecord dip, key, other;
    dip[4] = "DIP"; dip[2] = "DIP-8"; dip[5] = "k";
    key[4] = "KLAV"; key[2] = "d"; key[5] = "PB-6";
    other[4] = "ROT"; other[2] = "d";
    EXPECT_EQ(MergeEntryOf(dip).package, "DIP-8");
    EXPECT_EQ(MergeEntryOf(key).package, "PB-6");
    EXPECT_EQ(MergeEntryOf(other).package, "");
    EXPECT_TRUE(MergePicturesOf(other).empty());

    MicrocircuitRecord ksc;
    ksc.texts[3] = "MS_KSC";
    ksc.texts[4] = "DIP-14"; ksc.texts[5] = "f"; ksc.texts[6] = "o"; ksc.texts[41] = "t";
    const auto pics = MergePicturesOf(ksc);
    ASSERT_EQ(pics.size(), 4u);
    EXPECT_EQ(pics[0].name, "t");
    EXPECT_EQ(pics[0].folder, kMergeTime);
    EXPECT_EQ(pics[2].folder, kMergeFunc);
    EXPECT_EQ(MergeEntryOf(ksc).delay, "t");
    ksc.texts[3] = "MS_UNCH";
    EXPECT_EQ(MergeEntryOf(ksc).delay, "");
}

TEST_F(MergeFolders, AddsNewRecordsSkipsDuplicatesAndCopiesPictures) {
    {
        std::vector<std::unique_ptr<TransistorRecord>> own;
        own.push_back(Rec<TransistorRecord>({{0, "КТ315А"}, {1, "BT"}, {3, "KT-13"}, {6, "Si"}}));
        Put(root / "own" / "Base" / "Tranz.dan", Dan("RVK47", std::move(own)));
    }
    std::vector<std::unique_ptr<TransistorRecord>> old;
    old.push_back(Rec<TransistorRecord>({{0, "КТ315А"}, {1, "BT"}, {3, "KT-13"}}));        // already held
    old.push_back(Rec<TransistorRecord>({{0, "КТ361Б"}, {1, "BT"}, {3, "KT-13"}, {7, "100"}}));
    old.push_back(Rec<TransistorRecord>({{0, "КТ361Б"}, {1, "BT"}, {3, "KT-13"}}));        // twice in the file
    old.push_back(Rec<TransistorRecord>({{0, "кт361б"}, {1, "BT"}, {3, "../../escape"}}));  // other case: new
    old.push_back(Rec<TransistorRecord>({{0, "2N3904"}, {1, "BT"}, {3, "TO-92"}}));
    Put(root / "old" / "Base" / "Tranz.dan", Dan("RVK47", std::move(old)));
    PutText(root / "old" / "Korpus" / "KT-13.gif", "GIF89a-source-kt13");
    PutText(root / "own" / "Korpus" / "KT-13.gif", "GIF89a-own-kt13");
    PutText(root / "old" / "Korpus" / "TO-92.gif", "GIF89a-to92");
    PutText(root / "escape.gif", "must stay where it is");

    LoadOwn(store.Tranz());
    EXPECT_EQ(Merge("SPECIFIC_DAN_TRANZ", root / "old" / "Base" / "Tranz.dan"), 1);

    EXPECT_EQ(Names(), (std::vector<std::string>{"КТ361Б", "кт361б", "2N3904"}));
    EXPECT_EQ(store.GetTranzCount(), 4);
    EXPECT_EQ(counts[static_cast<int>(DanKind::Tranz)], 4);
    EXPECT_EQ(saves, 1);  // once, with all three added records
    EXPECT_EQ(store.GetTranzRecord(1)->Slot(7), "100");
    // An own picture is never replaced; a new one is copied; a name leaving its folder is not.
    EXPECT_EQ(Text(root / "own" / "Korpus" / "KT-13.gif"), "GIF89a-own-kt13");
    EXPECT_EQ(Text(root / "own" / "Korpus" / "TO-92.gif"), "GIF89a-to92");
    EXPECT_FALSE(fs::exists(root / "own" / "escape.gif"));
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "own" / "Korpus"), fs::directory_iterator{}), 2);

    // The rewritten own file holds all four, with the own version.
    TranzBase reread;
    ASSERT_EQ(LoadDanFile((root / "own" / "Base" / "Tranz.dan").string(), reread), DanReadResult::Ok);
    ASSERT_EQ(reread.count, 4);
    EXPECT_EQ(reread.version, "RVK47");
    EXPECT_EQ(reread.At(3)->Name(), "2N3904");
    EXPECT_TRUE(notes.messages.empty());

    // The index built afresh holds the new records.
    store.FreeIndex();
    store.BuildAllElementsIndex();
    int found = 0;
    for (const auto& e : store.Index()) found += e.name == "2N3904" && e.tag == "TRANZ";
    EXPECT_EQ(found, 1);
}

// A picture that cannot be copied (no own Time folder, a folder in place of the picture) is
// named in one notice at the end of the merge; the records are merged all the same.
TEST_F(MergeFolders, PicturesThatCannotBeCopiedAreReported) {
    std::vector<std::unique_ptr<MicrocircuitRecord>> old;
    for (const char* name : {"К155ЛА3", "К155ЛА4"}) {
        auto r = std::make_unique<MicrocircuitRecord>();
        r->texts[0] = name;
        r->texts[3] = "MS_KSC";
        r->texts[4] = "DIP-14";
        r->texts[41] = std::string("t_") + (name[std::strlen(name) - 1] == '3' ? "la3" : "la4");
        old.push_back(std::move(r));
    }
    Put(root / "old" / "Base" / "Ms.dan", Dan("RVK35", std::move(old)));
    PutText(root / "old" / "Time" / "t_la3.gif", "GIF89a-la3");
    PutText(root / "old" / "Time" / "t_la4.gif", "GIF89a-la4");
    PutText(root / "old" / "Korpus" / "DIP-14.gif", "GIF89a-dip14");
    fs::remove_all(root / "own" / "Time");
    fs::create_directories(root / "own" / "Korpus" / "DIP-14.gif" / "keep");  // a folder in its place

    EXPECT_EQ(Merge("SPECIFIC_DAN_MS", root / "old" / "Base" / "Ms.dan"), 1);
    EXPECT_EQ(store.GetMsCount(), 2);
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_EQ(notes.messages[0].icon, platform::MB_ICONWARNING);
    EXPECT_EQ(notes.messages[0].text, platform::NoticeText("PICTURES_NOT_COPIED") +
                                          "\nTime/t_la3.gif\nKorpus/DIP-14.gif\nTime/t_la4.gif");
    EXPECT_TRUE(fs::exists(root / "own" / "Korpus" / "DIP-14.gif" / "keep"));

}

// Every picture folder that the merge copies into and the pages read stands in the staged data
// folder, an empty one too: a merged delay diagram has its Time folder.
TEST(ShippedFolders, EveryPictureFolderIsShipped) {
    const char* data = std::getenv("RALVIK_DATA");
    ASSERT_TRUE(data && *data);
    for (const char* folder : kMergePictureFolderNames)
        EXPECT_TRUE(fs::is_directory(fs::path(data) / folder)) << folder;
    for (const char* folder : {"Graf", "Res"}) EXPECT_TRUE(fs::is_directory(fs::path(data) / folder)) << folder;
}

TEST_F(MergeFolders, OwnFileAddsNothingAndIsNotWritten) {
    std::vector<std::unique_ptr<PinoutRecord>> own;
    own.push_back(Rec<PinoutRecord>({{0, "ГУ-50"}, {3, "g50"}, {5, "P"}}));
    Put(root / "own" / "Base" / "Pin.dan", Dan("RVK12", std::move(own)));
    const auto before = fs::last_write_time(root / "own" / "Base" / "Pin.dan");
    LoadOwn(store.Pin());
    EXPECT_EQ(Merge("SPECIFIC_DAN_PIN", root / "own" / "Base" / "Pin.dan"), 0);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(fs::last_write_time(root / "own" / "Base" / "Pin.dan"), before);
    // A tag of none of the twelve merges nothing.
    EXPECT_EQ(Merge("SPECIFIC_DAN_OTHER", root / "own" / "Base" / "Pin.dan"), 0);
}

TEST_F(MergeFolders, PinoutPicturesComeFromTheirFolderCode) {
    std::vector<std::unique_ptr<PinoutRecord>> old;
    old.push_back(Rec<PinoutRecord>({{0, "a"}, {3, "pa"}, {5, "K"}}));
    old.push_back(Rec<PinoutRecord>({{0, "b"}, {3, "pb"}, {5, "P"}}));
    old.push_back(Rec<PinoutRecord>({{0, "c"}, {3, "pc"}, {5, "X"}}));
    Put(root / "old" / "Base" / "Pin.dan", Dan("RVK12", std::move(old)));
    for (const char* sub : {"Korpus", "Pin"})
        for (const char* n : {"pa", "pb", "pc"}) PutText(root / "old" / sub / (std::string(n) + ".gif"), std::string(sub) + n);
    EXPECT_EQ(Merge("SPECIFIC_DAN_PIN", root / "old" / "Base" / "Pin.dan"), 1);
    EXPECT_EQ(store.GetPinCount(), 3);
    EXPECT_EQ(Text(root / "own" / "Korpus" / "pa.gif"), "Korpuspa");
    EXPECT_EQ(Text(root / "own" / "Pin" / "pb.gif"), "Pinpb");
    EXPECT_FALSE(fs::exists(root / "own" / "Korpus" / "pb.gif"));
    EXPECT_FALSE(fs::exists(root / "own" / "Korpus" / "pc.gif"));
    EXPECT_FALSE(fs::exists(root / "own" / "Pin" / "pc.gif"));
    // A database whose own file was missing gets its type tag in the file written.
    PinBase reread;
    EXPECT_EQ(LoadDanFile((root / "own" / "Base" / "Pin.dan").string(), reread), DanReadResult::Ok);
    EXPECT_EQ(reread.tag, "SPECIFIC_DAN_PIN");
}

// Old versions: the notice (text and icon) and the conversion of the old optocoupler layout.
TEST_F(MergeFolders, OldVersionsAreAnnouncedAndConverted) {
    // Optp.dan of RVK46: the common part ends at slot 4.
    platform::ArchiveWriter w;
    w.WriteString("RVK46");
    w.WriteString("SPECIFIC_DAN_OPTP");
    w.WriteInt32(1);
    w.WriteInt32(0);
    for (const char* s : {"АОТ128А", "TR", "R", "DIP-6", "4N35"}) w.WriteString(s);
    for (int i = 16; i <= 27; ++i) w.WriteString("t" + std::to_string(i));
    Put(root / "old" / "Base" / "Optp.dan", w.Take());
    EXPECT_EQ(Merge("SPECIFIC_DAN_OPTP", root / "old" / "Base" / "Optp.dan"), 1);
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_EQ(notes.messages[0].caption, "Внимание");
    EXPECT_EQ(notes.messages[0].icon, platform::MB_ICONNONE);
    EXPECT_NE(notes.messages[0].text.find("Этот файл от старой версии 4.6."), std::string::npos);
    const OptocouplerRecord* r = store.GetOptpRecord(0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Slot(4), "4N35");
    EXPECT_EQ(r->Slot(5), "");
    EXPECT_EQ(r->Slot(16), "t16");
    EXPECT_EQ(r->Slot(27), "t27");
    EXPECT_EQ(merge.sourceHeader().version, "RVK46");

    // Tranz RVK46: the same layout, the notice with the information icon; "rvk46" is current.
    std::vector<std::unique_ptr<TransistorRecord>> old;
    old.push_back(Rec<TransistorRecord>({{0, "П416Б"}, {1, "BT"}, {6, "Ge"}}));
    Put(root / "old" / "Base" / "Tranz.dan", Dan("RVK46", std::move(old)));
    notes.messages.clear();
    EXPECT_EQ(Merge("SPECIFIC_DAN_TRANZ", root / "old" / "Base" / "Tranz.dan"), 1);
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_EQ(notes.messages[0].icon, platform::MB_ICONINFORMATION);
    EXPECT_EQ(store.GetTranzRecord(0)->Slot(6), "Ge");
    EXPECT_EQ(OldVersionNotice(DanKind::Tranz, "rvk46"), "");
    EXPECT_EQ(OldVersionNotice(DanKind::Tranz, "RVK46 "), "");
    EXPECT_NE(OldVersionNotice(DanKind::Ms, "RVK18").find("'Микросхемы'"), std::string::npos);
    EXPECT_EQ(OldVersionNotice(DanKind::Diod, "RVK46"), "");
}

TEST_F(MergeFolders, DamagedFileIsRefusedAndReported) {
    std::vector<std::unique_ptr<DiodeRecord>> old;
    old.push_back(Rec<DiodeRecord>({{0, "КД522Б"}, {2, "OB"}}));
    old.push_back(Rec<DiodeRecord>({{0, "КД521А"}, {2, "OB"}}));
    platform::Bytes bytes = Dan("RVK10", std::move(old));
    bytes.resize(bytes.size() - 3);  // the last record ends early
    Put(root / "old" / "Base" / "Diod.dan", bytes);
    EXPECT_EQ(Merge("SPECIFIC_DAN_DIOD", root / "old" / "Base" / "Diod.dan"), 0);
    EXPECT_EQ(store.GetDiodCount(), 0);
    EXPECT_TRUE(merge.TempList<DiodeRecord>().empty());
    EXPECT_EQ(saves + failedSaves, 0);
    EXPECT_FALSE(fs::exists(root / "own" / "Base" / "Diod.dan"));
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_NE(notes.messages[0].text.find("Diod.dan"), std::string::npos);

    // A file that is gone by the time of the merge adds nothing and says nothing.
    notes.messages.clear();
    EXPECT_EQ(Merge("SPECIFIC_DAN_DIOD", root / "old" / "Base" / "Gone.dan"), 0);
    EXPECT_TRUE(notes.messages.empty());
}

TEST_F(MergeFolders, FailedWriteIsReportedOnceAndKeepsTheOldFile) {
    std::vector<std::unique_ptr<VaricapRecord>> old;
    old.push_back(Rec<VaricapRecord>({{0, "КВ109А"}}));
    old.push_back(Rec<VaricapRecord>({{0, "КВ109Б"}}));
    Put(root / "old" / "Base" / "Var.dan", Dan("RVK03", std::move(old)));
    // The own "file" is a folder: every write fails, and nothing there is touched.
    fs::create_directories(root / "own" / "Base" / "Var.dan" / "keep");
    EXPECT_EQ(Merge("SPECIFIC_DAN_VAR", root / "old" / "Base" / "Var.dan"), 1);
    EXPECT_EQ(failedSaves, 1);  // one write for the whole merge
    EXPECT_EQ(store.GetVarCount(), 2);  // the records stay in memory
    EXPECT_TRUE(fs::exists(root / "own" / "Base" / "Var.dan" / "keep"));
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_EQ(notes.messages[0].icon, platform::MB_ICONWARNING);
    EXPECT_NE(notes.messages[0].text.find("Var.dan"), std::string::npos);
}

// A large merge against the rule it has always had, applied record by record: a record is added
// when none of the first viewCount records (raised by each one added) carries its exact name. The
// own file written once at the end holds the same bytes as the file that rule writes last.
struct BulkCase {
    const char* what;
    int own;        // records in the own file
    int incoming;   // records of the chosen file
    int viewShort;  // the view's count is this much below the store's
};

class MergeBulk : public MergeFolders, public ::testing::WithParamInterface<BulkCase> {};

// Names in two letter cases: the own file's (salt 1) are 2000 different ones, so that every
// record of it counts; the chosen file's (salt 2) are among 2500, repeating within the file and
// with the own file.
std::string BulkName(int i, int salt) {
    const int n = (i * 7919 + salt) % (salt == 1 ? 2000 : 2500);
    return (n % 3 == 0 ? "кт" : "КТ") + std::to_string(n / 3) + (n % 2 ? "А" : "");
}

TEST_P(MergeBulk, SameFileAsARecordByRecordMerge) {
    const BulkCase c = GetParam();
    auto make = [](int count, int salt) {
        std::vector<std::unique_ptr<TransistorRecord>> v;
        for (int i = 0; i < count; ++i)
            v.push_back(Rec<TransistorRecord>({{0, ""}, {1, i % 2 ? "BT" : "PT"}, {3, "KT-13"}, {7, "100"}, {43, "25"}}));
        for (int i = 0; i < count; ++i) (*v[static_cast<std::size_t>(i)])[0] = BulkName(i, salt);
        return v;
    };
    Put(root / "own" / "Base" / "Tranz.dan", Dan("RVK47", make(c.own, 1)));
    Put(root / "old" / "Base" / "Tranz.dan", Dan("RVK47", make(c.incoming, 2)));

    // The reference: the linear walk of IsRecordInBase, one record at a time, on a store of its own.
    CRecordStore refStore;
    CDatabaseMerge ref{refStore};
    std::array<int, kDanKindCount> refCounts{};
    ref.viewCount = [&](DanKind k) -> int& { return refCounts[static_cast<std::size_t>(k)]; };
    LoadDanFile((root / "own" / "Base" / "Tranz.dan").string(), refStore.Tranz());
    refCounts[0] = refStore.Tranz().count - c.viewShort;
    TranzBase incoming;
    ASSERT_EQ(LoadDanFile((root / "old" / "Base" / "Tranz.dan").string(), incoming), DanReadResult::Ok);
    std::vector<std::string> refNames;
    for (const auto& r : incoming.records) {
        if (ref.IsRecordInBase<TransistorRecord>(r->Name())) continue;
        refNames.push_back(r->Name());
        refStore.AddTranzRecord(CopyForMerge(*r));
        ++refCounts[0];
    }
    ASSERT_FALSE(refNames.empty()) << c.what;

    LoadOwn(store.Tranz());
    counts[0] -= c.viewShort;
    EXPECT_EQ(Merge("SPECIFIC_DAN_TRANZ", root / "old" / "Base" / "Tranz.dan"), 1) << c.what;
    EXPECT_EQ(Names(), refNames) << c.what;
    EXPECT_EQ(counts[0], refCounts[0]) << c.what;
    EXPECT_EQ(saves, 1) << c.what;
    const auto written = platform::ReadFileBytes((root / "own" / "Base" / "Tranz.dan").string());
    ASSERT_TRUE(written) << c.what;
    EXPECT_TRUE(*written == WriteDanBytes(refStore.Tranz())) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, MergeBulk,
                         ::testing::Values(BulkCase{"into an empty database", 0, 3000, 0},
                                           BulkCase{"into a held database", 2000, 3000, 0},
                                           BulkCase{"view behind the store", 2000, 3000, 1000},
                                           BulkCase{"few incoming", 2000, 20, 0}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// A write that fails part way (the disk fills while the new file is written) keeps the old file
// byte for byte, is reported once, and keeps the merged records in memory.
TEST_F(MergeFolders, WriteFailingPartWayKeepsTheOldFileWhole) {
    std::vector<std::unique_ptr<DiodeRecord>> own, old;
    for (int i = 0; i < 200; ++i) own.push_back(Rec<DiodeRecord>({{0, ""}, {2, "OB"}, {6, "0.1"}}));
    for (int i = 0; i < 200; ++i) (*own[static_cast<std::size_t>(i)])[0] = "КД" + std::to_string(i);
    for (int i = 0; i < 400; ++i) old.push_back(Rec<DiodeRecord>({{0, ""}, {2, "OB"}, {6, "0.3"}}));
    for (int i = 0; i < 400; ++i) (*old[static_cast<std::size_t>(i)])[0] = "КД" + std::to_string(i);
    const platform::Bytes before = Dan("RVK10", std::move(own));
    Put(root / "own" / "Base" / "Diod.dan", before);
    Put(root / "old" / "Base" / "Diod.dan", Dan("RVK10", std::move(old)));
    LoadOwn(store.Diod());
    int added = 0;
    {
        ralvik_test::FullDisk disk(before.size() + 100);  // the new file does not fit, the old did
        ASSERT_TRUE(disk.active());
        added = Merge("SPECIFIC_DAN_DIOD", root / "old" / "Base" / "Diod.dan");
    }
    EXPECT_EQ(added, 1);
    EXPECT_EQ(merge.entries().size(), 200u);
    EXPECT_EQ(store.GetDiodCount(), 400);
    EXPECT_EQ(failedSaves, 1);
    EXPECT_EQ(saves, 0);
    const auto kept = platform::ReadFileBytes((root / "own" / "Base" / "Diod.dan").string());
    ASSERT_TRUE(kept);
    EXPECT_TRUE(*kept == before);
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_NE(notes.messages[0].text.find("Diod.dan"), std::string::npos);
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "own" / "Base"), fs::directory_iterator{}), 1);
}

}  // namespace

// The other installation's picture folder holds links, a private file under a picture's name, a
// FIFO and an oversized file: none of them reaches the own folder, the records are still added,
// and one notice names each file skipped and why.
TEST_F(MergeFolders, CopiesOnlyRegularGifPicturesAndReportsTheRest) {
    const fs::path secret = root / "id_rsa";
    PutText(secret, "-----BEGIN OPENSSH PRIVATE KEY-----\nb3BlbnNzaC1rZXktdjEAAAAA\n");
    PutText(root / "elsewhere.gif", "a real picture, but not in the folder");
    const fs::path korpus = root / "old" / "Korpus";
    fs::create_symlink(secret, korpus / "LINK.gif");
    fs::create_symlink(root / "elsewhere.gif", korpus / "GIFLINK.gif");
    PutText(korpus / "KEY.gif", "");  // replaced below by the key's bytes under a picture name
    Put(korpus / "KEY.gif", *platform::ReadFileBytes(secret.string()));
    ASSERT_EQ(::mkfifo((korpus / "FIFO.gif").c_str(), 0600), 0);
    {
        platform::Bytes big = GifWith("big");
        big.resize(kMergePictureMaxBytes + 1, 0);
        Put(korpus / "BIG.gif", big);
    }
    PutText(korpus / "GOOD.gif", "good");

    std::vector<std::unique_ptr<TransistorRecord>> old;
    for (const char* package : {"LINK", "GIFLINK", "KEY", "FIFO", "BIG", "GOOD"})
        old.push_back(Rec<TransistorRecord>({{0, package}, {1, "BT"}, {3, package}}));
    Put(root / "old" / "Base" / "Tranz.dan", Dan("RVK47", std::move(old)));
    merge.SetLanguagePath("");
    EXPECT_EQ(Merge("SPECIFIC_DAN_TRANZ", root / "old" / "Base" / "Tranz.dan"), 1);

    EXPECT_EQ(Names().size(), 6u);
    EXPECT_EQ(Text(root / "own" / "Korpus" / "GOOD.gif"), "good");
    for (const char* n : {"LINK.gif", "GIFLINK.gif", "KEY.gif", "FIFO.gif", "BIG.gif"})
        EXPECT_FALSE(fs::exists(root / "own" / "Korpus" / n)) << n;
    std::vector<std::pair<std::string, MergeSkip::Reason>> skipped;
    for (const auto& s : merge.skipped()) skipped.emplace_back(s.fileName, s.reason);
    using R = MergeSkip::Reason;
    EXPECT_EQ(skipped, (std::vector<std::pair<std::string, R>>{{"LINK.gif", R::Link}, {"GIFLINK.gif", R::Link},
                                                                {"KEY.gif", R::NotPicture}, {"FIFO.gif", R::NotRegular},
                                                                {"BIG.gif", R::TooLarge}}));
    ASSERT_EQ(notes.messages.size(), 1u);
    const std::string& text = notes.messages[0].text;
    EXPECT_NE(text.find("LINK.gif - символическая ссылка"), std::string::npos) << text;
    EXPECT_NE(text.find("KEY.gif - не рисунок GIF"), std::string::npos) << text;
    EXPECT_NE(text.find("FIFO.gif - не обычный файл"), std::string::npos) << text;
    EXPECT_NE(text.find("BIG.gif - слишком большой файл"), std::string::npos) << text;
    EXPECT_EQ(text.find("GOOD"), std::string::npos);
}

// A chosen database that is a link is not read at all: nothing is added, and the notice says why.
TEST_F(MergeFolders, ChosenDatabaseBehindALinkIsNotRead) {
    std::vector<std::unique_ptr<TransistorRecord>> old;
    old.push_back(Rec<TransistorRecord>({{0, "КТ361Б"}, {1, "BT"}, {3, "KT-13"}}));
    Put(root / "Tranz-real.dan", Dan("RVK47", std::move(old)));
    fs::create_symlink(root / "Tranz-real.dan", root / "old" / "Base" / "Tranz.dan");
    EXPECT_EQ(Merge("SPECIFIC_DAN_TRANZ", root / "old" / "Base" / "Tranz.dan"), 0);
    EXPECT_TRUE(Names().empty());
    ASSERT_EQ(merge.skipped().size(), 1u);
    EXPECT_EQ(merge.skipped()[0].fileName, "Tranz.dan");
    EXPECT_EQ(merge.skipped()[0].reason, MergeSkip::Reason::Link);
    ASSERT_EQ(notes.messages.size(), 1u);
}

TEST(MergeRules, GifStructureIsChecked) {
    const platform::Bytes good = GifWith("x");
    auto with = [&](std::size_t at, std::uint8_t value) {
        platform::Bytes b = good;
        b[at] = value;
        return b;
    };
    struct Case { const char* what; platform::Bytes bytes; bool gif; };
    const Case cases[] = {
        {"well-formed", good, true},
        {"87a signature", with(4, '7'), true},
        {"without the trailer", platform::Bytes(good.begin(), good.end() - 1), true},
        {"cut inside the image data", platform::Bytes(good.begin(), good.end() - 4), false},
        {"cut inside the colour table", platform::Bytes(good.begin(), good.begin() + 16), false},
        {"other signature", with(3, '9'), false},
        {"zero screen width", with(6, 0), false},
        {"zero image width", with(28 + 3, 0), false},
        {"unknown block", with(19, 0x55), false},
        {"empty", {}, false},
        {"a BMP", platform::Bytes{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsGifFile(c.bytes), c.gif) << c.what;
}
