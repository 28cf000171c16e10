// A temporary program folder with a LANGUAGE subfolder and a per-user store of its own.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "platform/userstore.h"

namespace i18ntest {

class LanguageFolder : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = std::filesystem::temp_directory_path() /
                 ("ralvik-i18n-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                  std::to_string(::getpid()));
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root / "LANGUAGE");
        m_saved = platform::CurrentDirectory();
        platform::SetCurrentDirectory(m_root.string());
        platform::SetUserStorePath((m_root / "registry.ini").string());
    }
    void TearDown() override {
        platform::SetCurrentDirectory(m_saved);
        std::filesystem::remove_all(m_root);
    }
    // Writes LANGUAGE/<name> with the given bytes; returns its path.
    std::string WriteLanguageFile(const std::string& name, const std::string& bytes) {
        const std::string path = (m_root / "LANGUAGE" / name).string();
        EXPECT_TRUE(platform::SaveFileAtomic(path, bytes));
        return path;
    }
    std::string Root() const { return m_root.string(); }
    // Makes the stored language name `name` (the key is created first).
    void StoreLanguage(const std::string& name) {
        auto& store = platform::GetUserStore();
        store.CreateKey(platform::kLanguageKey);
        store.WriteValue(platform::kLanguageKey, platform::kLanguageValue, name);
    }

private:
    std::filesystem::path m_root;
    std::string m_saved;
};

}  // namespace i18ntest
