#include "platform/profile.h"

#include <sys/stat.h>
#include <time.h>

#include <memory>
#include <mutex>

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

std::string_view TrimView(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t b = 0, e = s.size();
    while (b < e && blank(s[b])) ++b;
    while (e > b && blank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// A name folded for lookups: ASCII letters lowered byte by byte, anything else through the
// Cyrillic-aware fold of the text functions.
std::string Fold(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        if (static_cast<unsigned char>(c) >= 0x80) return ToLowerUtf8(name);
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    return out;
}

}  // namespace

ProfileFile ProfileFile::Parse(std::string_view raw) {
    std::string text = IsValidUtf8(raw) ? std::string(raw) : Cp1251ToUtf8(raw);
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF && static_cast<unsigned char>(text[1]) == 0xBB &&
        static_cast<unsigned char>(text[2]) == 0xBF)
        text.erase(0, 3);
    ProfileFile file;
    Section* current = nullptr;
    const std::string_view all(text);
    std::size_t pos = 0;
    while (pos <= all.size()) {
        std::size_t end = all.find('\n', pos);
        if (end == std::string_view::npos) end = all.size();
        const std::string_view line = TrimView(all.substr(pos, end - pos));
        pos = end + 1;
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            const auto close = line.find(']');
            const std::string_view name =
                TrimView(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
            // A section named twice continues the first one.
            const auto [it, added] = file.m_index.try_emplace(Fold(name), file.m_sections.size());
            if (added) file.m_sections.push_back({std::string(name), {}, {}});
            current = &file.m_sections[it->second];
            continue;
        }
        if (!current) continue;
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string_view key = TrimView(line.substr(0, eq));
        // The first occurrence of a key wins.
        const auto [it, added] = current->index.try_emplace(Fold(key), current->entries.size());
        if (added) current->entries.push_back({std::string(key), StripQuotes(std::string(TrimView(line.substr(eq + 1))))});
    }
    return file;
}

ProfileFile ProfileFile::Load(const std::string& path) {
    const auto bytes = ReadFileBytes(path, kProfileFileMaxBytes);
    if (!bytes) return {};
    return Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

const ProfileFile::Section* ProfileFile::Find(std::string_view section) const {
    const auto it = m_index.find(Fold(section));
    return it == m_index.end() ? nullptr : &m_sections[it->second];
}

const ProfileFile::Entry* ProfileFile::FindEntry(std::string_view section, std::string_view key) const {
    const Section* s = Find(section);
    if (!s) return nullptr;
    const auto it = s->index.find(Fold(key));
    return it == s->index.end() ? nullptr : &s->entries[it->second];
}

std::string ProfileFile::Get(std::string_view section, std::string_view key, std::string_view defaultValue,
                             std::size_t bufferSize) const {
    const std::size_t limit = bufferSize == 0 ? 0 : bufferSize - 1;
    if (const Entry* e = FindEntry(section, key)) return CutCharacters(e->value, limit);
    return CutCharacters(Trim(defaultValue), limit);
}

bool ProfileFile::HasSection(std::string_view section) const { return Find(section) != nullptr; }

bool ProfileFile::HasKey(std::string_view section, std::string_view key) const {
    return FindEntry(section, key) != nullptr;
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

namespace {

// The file read last, with what identified it on disk. Dialogs and loaders read their texts key
// by key from the same language file; one parse then serves them all, and a file that changes
// (another size, time stamp or inode) is parsed again. A file changed in the last two seconds is
// not kept: a second change within the file system's time-stamp tick would not show.
struct CachedProfile {
    std::string path;
    struct stat id{};
    std::shared_ptr<const ProfileFile> file;
};

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

std::shared_ptr<const ProfileFile> LoadCached(const std::string& path) {
    static std::mutex mutex;
    static CachedProfile cached;
    struct stat id{};
    if (::stat(path.c_str(), &id) != 0 || !S_ISREG(id.st_mode)) return std::make_shared<const ProfileFile>();
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (cached.file && cached.path == path && SameFile(cached.id, id)) return cached.file;
    }
    auto file = std::make_shared<const ProfileFile>(ProfileFile::Load(path));
    struct timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    if (now.tv_sec - id.st_mtim.tv_sec < 2) return file;
    const std::lock_guard<std::mutex> lock(mutex);
    cached = {path, id, file};
    return file;
}

}  // namespace

std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                                    std::size_t bufferSize, const std::string& path) {
    return LoadCached(path)->Get(section, key, defaultValue, bufferSize);
}

}  // namespace platform
