// INI files read as GetPrivateProfileString reads them: section and key names match without
// regard to case, values are trimmed and lose one pair of surrounding quotes, a value is cut at
// the buffer size (bufferSize - 1 characters), and a missing file, section or key gives the default.
// Files are taken as UTF-8 when they are valid UTF-8, else as code page 1251. Results are UTF-8.
#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                     std::string_view defaultValue, std::size_t bufferSize,
                                     const std::string& path);

// Largest profile file read (bytes); a larger file reads as missing.
inline constexpr std::size_t kProfileFileMaxBytes = 16u << 20;

// A parsed file, for callers that read many keys of one file. Section and key names are folded
// to lower case once, when the file is parsed, and looked up in a hash map: reading a file and
// every key in it is linear in its size.
class ProfileFile {
public:
    ProfileFile() = default;
    static ProfileFile Load(const std::string& path);  // missing file: empty
    static ProfileFile Parse(std::string_view text);   // text already UTF-8 or 1251

    std::string Get(std::string_view section, std::string_view key, std::string_view defaultValue = {},
                    std::size_t bufferSize = 260) const;
    bool HasSection(std::string_view section) const;
    bool HasKey(std::string_view section, std::string_view key) const;
    std::vector<std::string> Sections() const;
    std::vector<std::string> Keys(std::string_view section) const;

private:
    struct Entry { std::string key, value; };
    struct Section {
        std::string name;
        std::vector<Entry> entries;                      // in file order
        std::unordered_map<std::string, std::size_t> index;  // folded key -> entry
    };
    std::vector<Section> m_sections;                     // in file order
    std::unordered_map<std::string, std::size_t> m_index;  // folded section name -> section
    const Section* Find(std::string_view section) const;
    const Entry* FindEntry(std::string_view section, std::string_view key) const;
};

}  // namespace platform
