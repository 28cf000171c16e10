// The per-user store that stands in for the program's registry key:
// $XDG_CONFIG_HOME/ralvik/registry.ini (default ~/.config/ralvik/registry.ini).
// A key exists when its section exists in the file. Rewrites go through SaveFileAtomic.
#pragma once
#include <optional>
#include <string>

namespace platform {

class UserStore {
public:
    // path empty: the default location above.
    explicit UserStore(std::string path = {});

    static std::string DefaultPath();
    const std::string& path() const { return m_path; }

    bool KeyExists(const std::string& key) const;
    // Creates the key (and the file and folder) when it is missing; false when it cannot.
    bool CreateKey(const std::string& key);
    std::optional<std::string> ReadValue(const std::string& key, const std::string& name) const;
    // Writes only into an existing key; false when the key is missing or the write fails.
    bool WriteValue(const std::string& key, const std::string& name, const std::string& value);

private:
    std::string m_path;
};

// The key and value that hold the chosen language file.
inline constexpr const char* kLanguageKey = "Software\\Ralvik\\Language";
inline constexpr const char* kLanguageValue = "LanguageFile";
// The key that holds network settings (update server host and port, maker's addresses).
inline constexpr const char* kSettingsKey = "Software\\Ralvik\\Settings";

// The process-wide store (tests may point it elsewhere).
UserStore& GetUserStore();
void SetUserStorePath(const std::string& path);

}  // namespace platform
