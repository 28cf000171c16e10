// A program folder of a test's own in the temp folder: LANGUAGE/Test.lng with the given texts,
// chosen in the per-user store, and made current while the object lives. Removed afterwards.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "i18n/langfile.h"
#include "platform/files.h"

namespace ralvik_test {

class TestLanguageFolder {
public:
    TestLanguageFolder(const std::string& tag, const std::string& language)
        : m_path(std::filesystem::temp_directory_path() / ("ralvik-" + tag + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(m_path / "LANGUAGE");
        std::ofstream(m_path / "LANGUAGE" / "Test.lng") << language;
        m_cwd = std::make_unique<platform::ScopedCurrentDirectory>(m_path.string());
        ralvik::EnsureLanguageKey();
        ralvik::WriteLanguageName("Test.lng");
    }
    ~TestLanguageFolder() {
        m_cwd.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
    std::unique_ptr<platform::ScopedCurrentDirectory> m_cwd;
};

}  // namespace ralvik_test
