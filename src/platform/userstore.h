// The per-user store that stands in for the program's registry key:
// $XDG_CONFIG_HOME/ralvik/registry.ini (default ~/.config/ralvik/registry.ini).
// A key exists when its section exists in the file. Rewrites go through SaveFileAtomic.
//
// The file is our own, and a person may edit it: "[key]" lines open a key, "name=value" lines
// give a value (the name trimmed, the value verbatim to the line end, one CR before the line feed
// dropped), every other line is kept as it stood. A rewrite changes only the lines of the values
// it writes; every other line is written back byte for byte, so what was read reads back the
// same. A name or value that would not read back as itself (a line feed in it, a name with
// blanks at its ends, '=' in it, or a line that would read as a key or comment) is refused.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// The file's lines, parsed. Names of keys and values match without regard to case; the first
// key of a name and the first value of a name in it count.
class StoreDocument {
public:
    static StoreDocument Parse(std::string_view bytes);  // UTF-8, else read as code page 1251
    std::string Serialize() const;                        // UTF-8, one '\n' after every line

    bool HasKey(std::string_view key) const;
    std::optional<std::string> Value(std::string_view key, std::string_view name) const;
    // Appends the key; false when the name cannot be written so that it reads back.
    bool AddKey(const std::string& key);
    // Replaces the value in an existing key, or adds it at the end of the key; false when the
    // key is missing or the pair cannot be written so that it reads back.
    bool SetValue(std::string_view key, const std::string& name, const std::string& value);

    // What a reader sees: every key with its values, in file order (repeats included).
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    std::vector<std::pair<std::string, Pairs>> Keys() const;

private:
    struct Line {
        enum class Kind { Key, Pair, Other } kind = Kind::Other;
        std::string text;  // the line as it stood, without its '\n'
        std::string name, value;
    };
    static Line Classify(std::string text, bool inKey);
    std::vector<Line> m_lines;
};

class UserStore {
public:
    // path empty: the default location above.
    explicit UserStore(std::string path = {});

    static std::string DefaultPath();
    const std::string& path() const { return m_path; }

    enum class State {
        Missing,  // no file yet: the program creates it
        Ok,
        Broken    // something is there that cannot be read (a folder, no permission, too large)
    };
    State GetState() const;

    bool KeyExists(const std::string& key) const;
    // Creates the key (and the file and folder) when it is missing; false when it cannot. A
    // broken store is never overwritten.
    bool CreateKey(const std::string& key);
    std::optional<std::string> ReadValue(const std::string& key, const std::string& name) const;
    // Writes only into an existing key; false when the key is missing or the write fails.
    bool WriteValue(const std::string& key, const std::string& name, const std::string& value);

private:
    std::string m_path;
};

// The largest store read (bytes); a larger file counts as broken and is left alone.
inline constexpr std::size_t kUserStoreMaxBytes = 1u << 20;

// The key and value that hold the chosen language file.
inline constexpr const char* kLanguageKey = "Software\\Ralvik\\Language";
inline constexpr const char* kLanguageValue = "LanguageFile";
// The key that holds network settings (update server host and port, maker's addresses).
inline constexpr const char* kSettingsKey = "Software\\Ralvik\\Settings";

// The process-wide store (tests may point it elsewhere).
UserStore& GetUserStore();
void SetUserStorePath(const std::string& path);

}  // namespace platform
