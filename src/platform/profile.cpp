#include "platform/profile.h"

#include "platform/files.h"
#include "platform/text.h"

namespace platform {
namespace {

std::string StripQuotes(std::string v) {
    if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
        return v.substr(1, v.size() - 2);
    return v;
}

// Cuts a UTF-8 text to at most n characters, as a buffer of n + 1 characters would hold it.
std::string CutCharacters(const std::string& s, std::size_t n) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (chars == n) return s.substr(0, i);
            ++chars;
        }
    }
    return s;
}

}  // namespace

ProfileFile ProfileFile::Parse(std::string_view raw) {
    std::string text = IsValidUtf8(raw) ? std::string(raw) : Cp1251ToUtf8(raw);
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF && static_cast<unsigned char>(text[1]) == 0xBB &&
        static_cast<unsigned char>(text[2]) == 0xBF)
        text.erase(0, 3);
    ProfileFile file;
    Section* current = nullptr;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        const std::string line = Trim(std::string_view(text).substr(pos, end - pos));
        pos = end + 1;
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            const auto close = line.find(']');
            const std::string name = Trim(line.substr(1, close == std::string::npos ? std::string::npos : close - 1));
            current = nullptr;
            for (auto& s : file.m_sections)
                if (EqualsNoCase(s.name, name)) current = &s;
            if (!current) {
                file.m_sections.push_back({name, {}});
                current = &file.m_sections.back();
            }
            continue;
        }
        if (!current) continue;
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = Trim(line.substr(0, eq));
        const std::string value = StripQuotes(Trim(line.substr(eq + 1)));
        bool seen = false;
        for (const auto& e : current->entries)
            if (EqualsNoCase(e.key, key)) seen = true;  // the first occurrence wins
        if (!seen) current->entries.push_back({key, value});
    }
    return file;
}

ProfileFile ProfileFile::Load(const std::string& path) {
    const auto bytes = ReadFileBytes(path, 16u << 20);
    if (!bytes) return {};
    return Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

const ProfileFile::Section* ProfileFile::Find(std::string_view section) const {
    for (const auto& s : m_sections)
        if (EqualsNoCase(s.name, section)) return &s;
    return nullptr;
}

std::string ProfileFile::Get(std::string_view section, std::string_view key, std::string_view defaultValue,
                             std::size_t bufferSize) const {
    const std::size_t limit = bufferSize == 0 ? 0 : bufferSize - 1;
    const Section* s = Find(section);
    if (s) {
        for (const auto& e : s->entries)
            if (EqualsNoCase(e.key, key)) return CutCharacters(e.value, limit);
    }
    return CutCharacters(Trim(defaultValue), limit);
}

bool ProfileFile::HasSection(std::string_view section) const { return Find(section) != nullptr; }

bool ProfileFile::HasKey(std::string_view section, std::string_view key) const {
    const Section* s = Find(section);
    if (!s) return false;
    for (const auto& e : s->entries)
        if (EqualsNoCase(e.key, key)) return true;
    return false;
}

std::vector<std::string> ProfileFile::Sections() const {
    std::vector<std::string> names;
    for (const auto& s : m_sections) names.push_back(s.name);
    return names;
}

std::vector<std::string> ProfileFile::Keys(std::string_view section) const {
    std::vector<std::string> keys;
    if (const Section* s = Find(section))
        for (const auto& e : s->entries) keys.push_back(e.key);
    return keys;
}

std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                                    std::size_t bufferSize, const std::string& path) {
    return ProfileFile::Load(path).Get(section, key, defaultValue, bufferSize);
}

}  // namespace platform
