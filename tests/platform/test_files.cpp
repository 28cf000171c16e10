#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "full_disk.h"
#include "platform/files.h"
#include "platform/userstore.h"

using namespace platform;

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
