// A program folder of its own for one test: Res, Graf, LANGUAGE and Base of the staged data
// folder linked into a fresh temporary directory, which is made current (Ralvik.ini is written
// there), and a user store of its own naming the language file.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "platform/picture.h"
#include "platform/qt/qtcanvas.h"
#include "platform/userstore.h"

namespace testdata {

class DataFolder {
public:
    explicit DataFolder(const std::string& language = "Russian.lng") {
        namespace fs = std::filesystem;
        const char* data = std::getenv("RALVIK_DATA");
        m_data = data ? data : "";
        m_dir = fs::temp_directory_path() / ("ralvik-mainwin-" + std::to_string(::getpid()) + "-" + std::to_string(++Counter()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        for (const char* sub : {"Res", "Graf", "LANGUAGE", "Base"}) {
            const fs::path from = fs::path(m_data) / sub;
            if (fs::exists(from)) fs::create_directory_symlink(from, m_dir / sub);
            else fs::create_directories(m_dir / sub);
        }
        m_saved = platform::CurrentDirectory();
        platform::SetCurrentDirectory(m_dir.string());
        platform::SetProgramFolder(m_dir.string());
        platform::SetUserStorePath((m_dir / "registry.ini").string());
        if (!language.empty()) {
            platform::GetUserStore().CreateKey(platform::kLanguageKey);
            platform::GetUserStore().WriteValue(platform::kLanguageKey, platform::kLanguageValue, language);
        }
        platform::InstallQtPictureDecoder();
    }
    ~DataFolder() {
        platform::SetCurrentDirectory(m_saved);
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    std::string dir() const { return m_dir.string(); }
    std::string Path(const std::string& name) const { return (m_dir / name).string(); }

private:
    static int& Counter() {
        static int n = 0;
        return n;
    }
    std::string m_data;
    std::filesystem::path m_dir;
    std::string m_saved;
};

}  // namespace testdata
