#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "app/programfolder.h"

using namespace ralvik;

TEST(ProgramFolder, PrefersTheCurrentDirectoryWhenItHoldsTheData) {
    const std::string base = ::testing::TempDir() + "/pf-" + std::to_string(::getpid());
    for (const char* d : {"", "/cwd", "/cwd/LANGUAGE", "/cwd/Base", "/exe", "/exe/LANGUAGE", "/exe/Base", "/bare"})
        ::mkdir((base + d).c_str(), 0755);
    EXPECT_EQ(ChooseProgramFolder(base + "/cwd", base + "/exe"), base + "/cwd");
    EXPECT_EQ(ChooseProgramFolder(base + "/bare", base + "/exe"), base + "/exe");
    EXPECT_EQ(ChooseProgramFolder(base + "/bare", base + "/bare"), base + "/bare");
    EXPECT_EQ(MainWindowTitle(), "Ralvik 9.6");
}
