#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <fstream>

#include "platform/files.h"
#include "platform/profile.h"
#include "platform/text.h"

using namespace platform;

namespace {
const char* kFile =
    "; comment\n"
    "[General]\n"
    "language = Russian \n"
    "Quoted=\"  padded  \"\n"
    "Empty=\n"
    "dup=first\n"
    "dup=second\n"
    "[TITLE]\r\n"
    "Rez=Резисторы\r\n"
    "single='x'\n"
    "half=\"open\n"
    "[general]\n"
    "late=from the second header\n";
}

TEST(Profile, WindowsRules) {
    const ProfileFile f = ProfileFile::Parse(kFile);
    struct Case { const char* section; const char* key; const char* def; std::size_t buf; const char* expect; };
    const Case cases[] = {
        {"GENERAL", "LANGUAGE", "", 260, "Russian"},        // names without case, value trimmed
        {"general", "quoted", "", 260, "  padded  "},        // one pair of quotes dropped, inside kept
        {"General", "Empty", "dflt", 260, ""},               // present but empty: empty, not default
        {"General", "missing", "dflt", 260, "dflt"},
        {"Nowhere", "language", " d ", 260, "d"},            // missing section: default (trimmed)
        {"General", "dup", "", 260, "first"},                // the first of two keys wins
        {"title", "rez", "", 260, "Резисторы"},
        {"title", "rez", "", 4, "Рез"},                      // cut at the buffer: 3 characters
        {"TITLE", "single", "", 260, "x"},
        {"TITLE", "half", "", 260, "\"open"},
        {"General", "late", "", 260, "from the second header"},  // repeated sections merge
    };
    for (const auto& c : cases)
        EXPECT_EQ(f.Get(c.section, c.key, c.def, c.buf), c.expect) << c.section << "/" << c.key;
}

TEST(Profile, FilesIn1251AndUtf8AndMissing) {
    const std::string dir = ::testing::TempDir();
    const std::string cp = dir + "/cp1251.lng", u8 = dir + "/utf8.lng";
    ASSERT_TRUE(SaveFileAtomic(cp, "[T]\nk=" + *Utf8ToCp1251("Ёмкость") + "\n"));
    ASSERT_TRUE(SaveFileAtomic(u8, std::string("\xEF\xBB\xBF[T]\nk=Ёмкость\n")));
    EXPECT_EQ(GetPrivateProfileString("t", "K", "", 260, cp), "Ёмкость");
    EXPECT_EQ(GetPrivateProfileString("t", "K", "", 260, u8), "Ёмкость");
    EXPECT_EQ(GetPrivateProfileString("t", "K", "none", 260, dir + "/absent.lng"), "none");
    EXPECT_EQ(GetPrivateProfileString("t", "K", "none", 260, dir), "none");  // a folder is no file
}

// A large section is read in linear time: each key of a 100,000-key section keeps its own value
// (the first of a repeated key), found whatever the case of its Cyrillic or Latin letters.
TEST(Profile, LargeSectionsKeepEveryKey) {
    std::string text = "[Big]\n";
    for (int i = 0; i < 100000; ++i) text += "Ключ" + std::to_string(i) + "=v" + std::to_string(i) + "\n";
    text += "КЛЮЧ7=late\n[big]\nkey=x\n";
    const ProfileFile f = ProfileFile::Parse(text);
    EXPECT_EQ(f.Keys("BIG").size(), 100001u);
    for (int i : {0, 7, 4711, 99999}) EXPECT_EQ(f.Get("big", "кЛЮЧ" + std::to_string(i)), "v" + std::to_string(i));
    EXPECT_EQ(f.Get("BIG", "KEY"), "x");
    EXPECT_TRUE(f.HasKey("Big", "ключ99999"));
    EXPECT_FALSE(f.HasKey("Big", "ключ100000"));
}

// Reads key by key go through one parse of the file, and a file rewritten in between is read
// afresh: also at the same size and with its time stamp set back to the old one.
TEST(Profile, RereadsAFileThatChanged) {
    const std::string path = ::testing::TempDir() + "/changing.lng";
    const struct timespec hourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    ASSERT_TRUE(SaveFileAtomic(path, std::string("[T]\nk=one\n")));
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), hourAgo, 0), 0);
    EXPECT_EQ(GetPrivateProfileString("T", "k", "", 260, path), "one");
    EXPECT_EQ(GetPrivateProfileString("T", "k", "", 260, path), "one");
    ASSERT_TRUE(SaveFileAtomic(path, std::string("[T]\nk=two\n")));
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), hourAgo, 0), 0);
    EXPECT_EQ(GetPrivateProfileString("T", "k", "", 260, path), "two");
    // Rewritten in place, as an editor may do it.
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << "[T]\nk=new\n";
    }
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), hourAgo, 0), 0);
    EXPECT_EQ(GetPrivateProfileString("T", "k", "", 260, path), "new");
    std::remove(path.c_str());
    EXPECT_EQ(GetPrivateProfileString("T", "k", "gone", 260, path), "gone");
}
