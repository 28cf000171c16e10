#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <csignal>
#include <unistd.h>

#include "full_disk.h"
#include "platform/files.h"
#include "platform/userstore.h"

using namespace platform;

// Read at the size the file has, the bytes take no more room than they need; the limit holds to
// the byte, and a file whose size the system does not know (zero) is read whole.
TEST(Files, ReadFileBytesKeepsTheFileSizeAndTheLimit) {
    const std::string dir = ::testing::TempDir() + "/readbytes";
    ::mkdir(dir.c_str(), 0755);
    const struct {
        std::size_t size, limit;
        bool reads;
    } cases[] = {{0, 100, true}, {5000, 5000, true}, {5001, 5000, false}, {70000, 1u << 20, true}, {4096, 4095, false}};
    for (const auto& c : cases) {
        const std::string path = dir + "/f" + std::to_string(c.size);
        std::string bytes(c.size, '\0');
        for (std::size_t i = 0; i < c.size; ++i) bytes[i] = static_cast<char>(i * 7 + 3);
        ASSERT_TRUE(SaveFileAtomic(path, std::string_view(bytes)));
        const auto read = ReadFileBytes(path, c.limit);
        ASSERT_EQ(read.has_value(), c.reads) << c.size << " of " << c.limit;
        if (!read) continue;
        EXPECT_EQ(std::string(read->begin(), read->end()), bytes) << c.size;
        EXPECT_EQ(read->capacity(), c.size) << c.size;
    }
    const auto status = ReadFileBytes("/proc/self/status");
    ASSERT_TRUE(status);
    const std::string text(status->begin(), status->end());
    EXPECT_EQ(text.rfind("Name:", 0), 0u);
    EXPECT_EQ(text.back(), '\n');
}

TEST(Files, AtomicSaveReplacesWholeAndKeepsOldOnFailure) {
    const std::string dir = ::testing::TempDir() + "/atomic";
    ::mkdir(dir.c_str(), 0755);
    const std::string path = dir + "/Ralvik.ini";
    ASSERT_TRUE(SaveFileAtomic(path, std::string_view("old")));
    ASSERT_TRUE(SaveFileAtomic(path, std::string_view("new contents")));
    auto bytes = ReadFileBytes(path);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "new contents");
    EXPECT_EQ(ListFiles(dir, ".tmp").size(), 0u);  // no temporary left behind

    std::string why;
    EXPECT_FALSE(SaveFileAtomic(dir + "/no/such/folder/x", std::string_view("x"), &why));
    EXPECT_FALSE(why.empty());
    {
        const ralvik_test::FullDisk full;  // holds for root too, unlike a read-only folder
        ASSERT_TRUE(full.active());
        EXPECT_FALSE(SaveFileAtomic(path, std::string_view("lost"), &why));
    }
    bytes = ReadFileBytes(path);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "new contents");
    EXPECT_EQ(ListFiles(dir, ".tmp").size(), 0u);
    // A folder in place of the file is never replaced.
    ::mkdir((dir + "/folder").c_str(), 0755);
    EXPECT_FALSE(SaveFileAtomic(dir + "/folder", std::string_view("x"), &why));
    EXPECT_TRUE(DirectoryExists(dir + "/folder"));
}

TEST(Files, SafeNamesAndCaseInsensitiveFallback) {
    const char* unsafe[] = {"", ".", "..", "../x.gif", "a/b.gif", "a\\b.gif", "/etc/passwd", "x..gif", "c:x"};
    for (const char* n : unsafe) EXPECT_FALSE(IsSafeFileName(n)) << n;
    EXPECT_TRUE(IsSafeFileName("R_3.gif"));

    const std::string dir = ::testing::TempDir() + "/pics";
    ::mkdir(dir.c_str(), 0755);
    ASSERT_TRUE(SaveFileAtomic(dir + "/Tabl_Rez.BMP", std::string_view("x")));
    EXPECT_EQ(ResolveInFolder(dir, "Tabl_Rez.BMP"), dir + "/Tabl_Rez.BMP");
    EXPECT_EQ(ResolveInFolder(dir, "tabl_rez.bmp"), dir + "/Tabl_Rez.BMP");
    EXPECT_FALSE(ResolveInFolder(dir, "../pics/Tabl_Rez.BMP"));
    EXPECT_FALSE(ResolveInFolder(dir, "absent.gif"));
}

TEST(Files, ScopedCurrentDirectoryRestores) {
    const std::string before = CurrentDirectory();
    {
        ScopedCurrentDirectory in(::testing::TempDir());
        EXPECT_TRUE(in.entered());
        EXPECT_NE(CurrentDirectory(), before);
    }
    EXPECT_EQ(CurrentDirectory(), before);
}

TEST(UserStore, KeysValuesAndNoCreationOnWrite) {
    const std::string path = ::testing::TempDir() + "/xdg/ralvik/registry.ini";
    ::unlink(path.c_str());
    UserStore store(path);
    EXPECT_FALSE(store.KeyExists(kLanguageKey));
    EXPECT_FALSE(store.WriteValue(kLanguageKey, kLanguageValue, "English.lng"));  // never creates the key
    EXPECT_FALSE(store.KeyExists(kLanguageKey));
    ASSERT_TRUE(store.CreateKey(kLanguageKey));
    EXPECT_TRUE(store.KeyExists(kLanguageKey));
    EXPECT_FALSE(store.ReadValue(kLanguageKey, kLanguageValue));  // key without value
    EXPECT_TRUE(store.WriteValue(kLanguageKey, kLanguageValue, "English.lng"));
    EXPECT_EQ(UserStore(path).ReadValue(kLanguageKey, kLanguageValue), "English.lng");
    EXPECT_FALSE(store.WriteValue(kLanguageKey, kLanguageValue, "two\nlines"));
}

namespace {
std::string ReadText(const std::string& path) {
    const auto bytes = ReadFileBytes(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<unreadable>");
}
}  // namespace

// Hand-edited stores: the program writes its language choice three times over; each time the
// choice reads back, the lines it did not write stay byte for byte, and what the other lines
// gave a reader before they still give.
TEST(UserStore, HandEditedLinesSurviveRewrites) {
    const std::string lang = std::string("[") + kLanguageKey + "]\n";
    struct Case { const char* what; std::string file; };
    const Case cases[] = {
        {"pair with a leading blank that looks like a key", lang + " [a=b]\nLanguageFile=Russian.lng\n"},
        {"key name starting with ; after the blanks", lang + "  ;k=v\n"},
        {"key name starting with #", lang + "\t#k=v\n"},
        {"value ending in CR", lang + "k=v\r\r\n"},
        {"CRLF line ends", std::string("[") + kLanguageKey + "]\r\nk=v\r\nLanguageFile=English.lng\r\n"},
        {"comments, blanks and lines without '='", "; mine\n\n" + lang + "# note\njunk line\nk = spaced value \n"},
        {"pair that ends like a key", lang + "[x=y\nother=1\n"},
        {"repeated key and repeated name", lang + "k=1\nk=2\n" + lang + "k=3\n"},
        {"last line without a line end", lang + "k=v"},
        {"lines before any key", "a=b\n[x]\n" + lang},
    };
    // A folder of this process's own: other test runs may share the temporary folder.
    const std::string folder = ::testing::TempDir() + "/handedit-" + std::to_string(::getpid());
    const std::string path = folder + "/registry.ini";
    ::mkdir(folder.c_str(), 0755);
    for (const auto& c : cases) {
        ASSERT_TRUE(SaveFileAtomic(path, std::string_view(c.file)));
        const auto before = StoreDocument::Parse(c.file).Keys();
        UserStore store(path);
        for (const char* name : {"German.lng", "English.lng", "Russian.lng"}) {
            ASSERT_TRUE(store.WriteValue(kLanguageKey, kLanguageValue, name)) << c.what;
            EXPECT_EQ(store.ReadValue(kLanguageKey, kLanguageValue), name) << c.what;
        }
        const std::string after = ReadText(path);
        // Every line of the old file is still there, except the one holding the language choice.
        std::size_t pos = 0;
        while (pos < c.file.size()) {
            std::size_t end = c.file.find('\n', pos);
            if (end == std::string::npos) end = c.file.size();
            const std::string line = c.file.substr(pos, end - pos);
            pos = end + 1;
            if (line.rfind("LanguageFile=", 0) == 0) continue;
            EXPECT_NE(after.find(line + "\n"), std::string::npos) << c.what << ": lost line [" << line << "]";
        }
        auto again = StoreDocument::Parse(after).Keys();
        ASSERT_EQ(again.size(), before.size()) << c.what;
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(again[i].first, before[i].first) << c.what;
            auto pairs = again[i].second;
            std::erase_if(pairs, [](const auto& p) { return p.first == kLanguageValue; });
            auto old = before[i].second;
            std::erase_if(old, [](const auto& p) { return p.first == kLanguageValue; });
            EXPECT_EQ(pairs, old) << c.what;
        }
    }
}

// Names and values that could not be read back as themselves are refused, and the file stays.
TEST(UserStore, RefusesWhatWouldNotReadBack) {
    const std::string path = ::testing::TempDir() + "/refuse-registry.ini";
    ::unlink(path.c_str());
    UserStore store(path);
    ASSERT_TRUE(store.CreateKey("K"));
    const std::string saved = ReadText(path);
    struct Case { std::string name, value; };
    const Case refused[] = {{" lead", "v"}, {"trail ", "v"}, {";c", "v"}, {"#c", "v"}, {"a=b", "v"},
                            {"[x", "y]"}, {"", "v"}, {"n", "cr\r"}, {"n", "lf\nx"}, {"n\r", "v"}};
    for (const auto& c : refused) EXPECT_FALSE(store.WriteValue("K", c.name, c.value)) << "[" << c.name << "]";
    EXPECT_EQ(ReadText(path), saved);
    EXPECT_FALSE(store.CreateKey("two\nlines"));
    EXPECT_FALSE(store.CreateKey("cr\r"));
    EXPECT_TRUE(store.WriteValue("K", "n", " value with blanks "));
    EXPECT_EQ(store.ReadValue("K", "n"), " value with blanks ");
}

// Something other than a readable file where the store belongs: it reads as broken, gives no
// values, and is never replaced by a fresh store.
TEST(UserStore, BrokenStoreIsLeftAlone) {
    const std::string dir = ::testing::TempDir() + "/broken-store";
    ::mkdir(dir.c_str(), 0755);
    const std::string folderInPlace = dir + "/registry.ini";
    ::mkdir(folderInPlace.c_str(), 0755);
    UserStore store(folderInPlace);
    EXPECT_EQ(store.GetState(), UserStore::State::Broken);
    EXPECT_FALSE(store.CreateKey(kLanguageKey));
    EXPECT_TRUE(DirectoryExists(folderInPlace));

    const std::string big = dir + "/big.ini";
    ASSERT_TRUE(SaveFileAtomic(big, std::string(kUserStoreMaxBytes + 1, 'x')));
    UserStore large(big);
    EXPECT_EQ(large.GetState(), UserStore::State::Broken);
    EXPECT_FALSE(large.CreateKey(kLanguageKey));
    EXPECT_EQ(ReadFileBytes(big, 2 * kUserStoreMaxBytes)->size(), kUserStoreMaxBytes + 1);

    EXPECT_EQ(UserStore(dir + "/absent.ini").GetState(), UserStore::State::Missing);
}

// A save killed half-way leaves its temporary behind; the next save of the same file removes it,
// and leaves alone the temporaries of other files, a temporary a running save holds, and names
// that only look alike.
TEST(Files, NextSaveRemovesStaleTemporaries) {
    const std::string dir = ::testing::TempDir() + "/stale";
    ::mkdir(dir.c_str(), 0755);
    const std::string path = dir + "/Ralvik.ini";
    ASSERT_TRUE(SaveFileAtomic(path, std::string_view("old")));
    const char* stale[] = {".Ralvik.ini.tmp123456", ".Ralvik.ini.tmp7"};
    const char* kept[] = {".Other.ini.tmp123456", ".Ralvik.ini.tmp1234567", ".Ralvik.ini.tmpx", "Ralvik.ini.tmp5",
                          ".Ralvik.ini.tmp42"};
    for (const char* n : stale) ASSERT_TRUE(SaveFileAtomic(dir + "/" + n, std::string_view("half")));
    for (const char* n : kept) ASSERT_TRUE(SaveFileAtomic(dir + "/" + n, std::string_view("x")));
    // .Ralvik.ini.tmp42 is being written by another save: it holds the lock.
    const int busy = ::open((dir + "/.Ralvik.ini.tmp42").c_str(), O_RDWR);
    ASSERT_GE(busy, 0);
    ASSERT_EQ(::flock(busy, LOCK_EX), 0);

    ASSERT_TRUE(SaveFileAtomic(path, std::string_view("new")));
    EXPECT_EQ(ReadText(path), "new");
    for (const char* n : stale) EXPECT_FALSE(FileExists(dir + "/" + n)) << n;
    for (const char* n : kept) EXPECT_TRUE(FileExists(dir + "/" + n)) << n;
    ::close(busy);
}

// Saves killed at random moments: after each kill the file holds one whole version, old or new,
// and the next save leaves no temporary behind.
TEST(Files, KilledSavesLeaveAWholeFileAndNoTemporaries) {
    const std::string dir = ::testing::TempDir() + "/killed";
    ::mkdir(dir.c_str(), 0755);
    const std::string path = dir + "/registry.ini";
    const std::string versionA(200000, 'a'), versionB(150000, 'b');
    ASSERT_TRUE(SaveFileAtomic(path, std::string_view(versionA)));
    for (int round = 0; round < 30; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) SaveFileAtomic(path, std::string_view(i % 2 ? versionA : versionB));
        }
        ::usleep(static_cast<useconds_t>(2000 + (round * 7919) % 20000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string now = ReadText(path);
        EXPECT_TRUE(now == versionA || now == versionB) << "round " << round << ": " << now.size() << " bytes";
    }
    ASSERT_TRUE(SaveFileAtomic(path, std::string_view(versionA)));
    std::size_t temporaries = 0;
    for (const auto& name : ListFiles(dir, "")) temporaries += name != "registry.ini";
    EXPECT_EQ(temporaries, 0u);
    EXPECT_EQ(ReadText(path), versionA);
}
