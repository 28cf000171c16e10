#include "platform/userstore.h"

#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/files.h"
#include "platform/text.h"

namespace platform {
namespace {

struct StoreSection {
    std::string name;
    std::vector<std::pair<std::string, std::string>> values;
};

// The file is our own: "[key]" lines and "name=value" lines, values verbatim to the line end.
std::vector<StoreSection> ReadStore(const std::string& path) {
    std::vector<StoreSection> sections;
    const auto bytes = ReadFileBytes(path, 1u << 20);
    if (!bytes) return sections;
    std::string text(bytes->begin(), bytes->end());
    if (!IsValidUtf8(text)) text = Cp1251ToUtf8(text);
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line[0] == '[' && line.back() == ']') {
            sections.push_back({line.substr(1, line.size() - 2), {}});
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string::npos || sections.empty()) continue;
        sections.back().values.emplace_back(Trim(line.substr(0, eq)), line.substr(eq + 1));
    }
    return sections;
}

bool WriteStore(const std::string& path, const std::vector<StoreSection>& sections) {
    std::string text;
    for (const auto& s : sections) {
        text += "[" + s.name + "]\n";
        for (const auto& [k, v] : s.values) text += k + "=" + v + "\n";
    }
    const auto slash = path.find_last_of('/');
    if (slash != std::string::npos) {
        // Create the folders on the way (mkdir -p).
        const std::string folder = path.substr(0, slash);
        for (std::size_t i = 1; i <= folder.size(); ++i)
            if (i == folder.size() || folder[i] == '/') ::mkdir(folder.substr(0, i).c_str(), 0700);
    }
    return SaveFileAtomic(path, std::string_view(text));
}

StoreSection* FindSection(std::vector<StoreSection>& sections, const std::string& key) {
    for (auto& s : sections)
        if (EqualsNoCase(s.name, key)) return &s;
    return nullptr;
}

std::unique_ptr<UserStore>& StoreInstance() {
    static std::unique_ptr<UserStore> store;
    return store;
}

}  // namespace

UserStore::UserStore(std::string path) : m_path(path.empty() ? DefaultPath() : std::move(path)) {}

std::string UserStore::DefaultPath() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    if (xdg && *xdg) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && *home ? home : ".") + "/.config";
    }
    return base + "/ralvik/registry.ini";
}

bool UserStore::KeyExists(const std::string& key) const {
    auto sections = ReadStore(m_path);
    return FindSection(sections, key) != nullptr;
}

bool UserStore::CreateKey(const std::string& key) {
    auto sections = ReadStore(m_path);
    if (FindSection(sections, key)) return true;
    sections.push_back({key, {}});
    return WriteStore(m_path, sections);
}

std::optional<std::string> UserStore::ReadValue(const std::string& key, const std::string& name) const {
    auto sections = ReadStore(m_path);
    const StoreSection* s = FindSection(sections, key);
    if (!s) return std::nullopt;
    for (const auto& [k, v] : s->values)
        if (EqualsNoCase(k, name)) return v;
    return std::nullopt;
}

bool UserStore::WriteValue(const std::string& key, const std::string& name, const std::string& value) {
    if (value.find('\n') != std::string::npos || value.find('\r') != std::string::npos) return false;
    auto sections = ReadStore(m_path);
    StoreSection* s = FindSection(sections, key);
    if (!s) return false;
    bool replaced = false;
    for (auto& [k, v] : s->values)
        if (EqualsNoCase(k, name)) { v = value; replaced = true; }
    if (!replaced) s->values.emplace_back(name, value);
    return WriteStore(m_path, sections);
}

UserStore& GetUserStore() {
    auto& store = StoreInstance();
    if (!store) store = std::make_unique<UserStore>();
    return *store;
}

void SetUserStorePath(const std::string& path) { StoreInstance() = std::make_unique<UserStore>(path); }

}  // namespace platform
