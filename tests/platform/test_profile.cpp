#include <gtest/gtest.h>

#include <cstdio>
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
