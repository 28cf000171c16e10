// Shared by the test mains: the environment every test binary runs in.
#pragma once
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace ralvik_test {

inline void SetUpTestEnvironment() {
#ifdef RALVIK_STAGE_DIR
    setenv("RALVIK_DATA", RALVIK_STAGE_DIR, 0);
#endif
#ifdef RALVIK_SOURCE_DIR
    setenv("RALVIK_SOURCE", RALVIK_SOURCE_DIR, 0);
#endif
#ifdef RALVIK_TEST_XDG
    // The per-user store of a test run never touches the user's own, and CTest runs the cases
    // of one binary side by side: each process gets a folder of its own.
    ::mkdir(RALVIK_TEST_XDG, 0700);
    const std::string mine = std::string(RALVIK_TEST_XDG) + "/" + std::to_string(::getpid());
    ::mkdir(mine.c_str(), 0700);
    setenv("XDG_CONFIG_HOME", mine.c_str(), 1);
#endif
}

// The staged data folder (bin/ of the build) and the source tree.
inline std::string DataDir() { const char* d = std::getenv("RALVIK_DATA"); return d ? d : ""; }
inline std::string SourceDir() { const char* d = std::getenv("RALVIK_SOURCE"); return d ? d : ""; }

}  // namespace ralvik_test
