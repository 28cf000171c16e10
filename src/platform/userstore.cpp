#include "platform/userstore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "platform/files.h"
#include "platform/text.h"

namespace platform {

StoreDocument::Line StoreDocument::Classify(std::string text, bool inKey) {
    Line line;
    line.text = std::move(text);
    std::string_view content(line.text);
    if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
    if (content.empty() || content[0] == ';' || content[0] == '#') return line;
    if (content[0] == '[' && content.size() >= 2 && content.back() == ']') {
        line.kind = Line::Kind::Key;
        line.name = std::string(content.substr(1, content.size() - 2));
        return line;
    }
    const auto eq = content.find('=');
    if (eq == std::string_view::npos || !inKey) return line;
    line.kind = Line::Kind::Pair;
    line.name = Trim(content.substr(0, eq));
    line.value = std::string(content.substr(eq + 1));
    return line;
}

StoreDocument StoreDocument::Parse(std::string_view bytes) {
    StoreDocument doc;
    std::string text = IsValidUtf8(bytes) ? std::string(bytes) : Cp1251ToUtf8(bytes);
    bool inKey = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        Line line = Classify(text.substr(pos, end - pos), inKey);
        inKey = inKey || line.kind == Line::Kind::Key;
        doc.m_lines.push_back(std::move(line));
        pos = end + 1;
    }
    return doc;
}

std::string StoreDocument::Serialize() const {
    std::string text;
    for (const auto& line : m_lines) text += line.text + "\n";
    return text;
}

bool StoreDocument::HasKey(std::string_view key) const {
    for (const auto& line : m_lines)
        if (line.kind == Line::Kind::Key && EqualsNoCase(line.name, key)) return true;
    return false;
}

std::optional<std::string> StoreDocument::Value(std::string_view key, std::string_view name) const {
    bool found = false;
    for (const auto& line : m_lines) {
        if (line.kind == Line::Kind::Key) {
            if (found) break;  // the first key of the name counts
            found = EqualsNoCase(line.name, key);
        } else if (found && line.kind == Line::Kind::Pair && EqualsNoCase(line.name, name)) {
            return line.value;
        }
    }
    return std::nullopt;
}

bool StoreDocument::AddKey(const std::string& key) {
    if (key.find_first_of("\r\n") != std::string::npos) return false;
    if (HasKey(key)) return true;
    Line line = Classify("[" + key + "]", true);
    if (line.kind != Line::Kind::Key || line.name != key) return false;
    m_lines.push_back(std::move(line));
    return true;
}

bool StoreDocument::SetValue(std::string_view key, const std::string& name, const std::string& value) {
    if (value.find_first_of("\r\n") != std::string::npos) return false;
    std::size_t keyLine = m_lines.size(), insertAt = m_lines.size();
    bool replaced = false;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        Line& line = m_lines[i];
        if (line.kind == Line::Kind::Key) {
            if (keyLine != m_lines.size()) break;
            if (EqualsNoCase(line.name, key)) keyLine = insertAt = i;
            continue;
        }
        if (keyLine == m_lines.size()) continue;
        if (line.kind == Line::Kind::Pair) insertAt = i;
        if (line.kind != Line::Kind::Pair || !EqualsNoCase(line.name, name)) continue;
        // Keep the name as this line spells it, and its line end.
        const bool cr = !line.text.empty() && line.text.back() == '\r';
        const std::string namePart = line.text.substr(0, line.text.find('='));
        Line changed = Classify(namePart + "=" + value + (cr ? "\r" : ""), true);
        if (changed.kind != Line::Kind::Pair || changed.name != line.name || changed.value != value) return false;
        line = std::move(changed);
        replaced = true;
    }
    if (keyLine == m_lines.size()) return false;
    if (replaced) return true;
    Line added = Classify(name + "=" + value, true);
    if (added.kind != Line::Kind::Pair || added.name != name || added.value != value || name.empty() ||
        name.find_first_of("\r\n") != std::string::npos)
        return false;
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insertAt) + 1, std::move(added));
    return true;
}

std::vector<std::pair<std::string, StoreDocument::Pairs>> StoreDocument::Keys() const {
    std::vector<std::pair<std::string, Pairs>> keys;
    for (const auto& line : m_lines) {
        if (line.kind == Line::Kind::Key) keys.push_back({line.name, {}});
        else if (line.kind == Line::Kind::Pair && !keys.empty()) keys.back().second.emplace_back(line.name, line.value);
    }
    return keys;
}

namespace {

struct StoreRead {
    UserStore::State state = UserStore::State::Missing;
    StoreDocument doc;
};

StoreRead ReadStore(const std::string& path) {
    StoreRead r;
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0) {
        // Only a store that is not there at all may be created; anything else is left alone.
        r.state = errno == ENOENT ? UserStore::State::Missing : UserStore::State::Broken;
        return r;
    }
    const auto bytes = ReadFileBytes(path, kUserStoreMaxBytes);
    if (!bytes) {
        r.state = UserStore::State::Broken;
        return r;
    }
    r.state = UserStore::State::Ok;
    r.doc = StoreDocument::Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    return r;
}

bool WriteStore(const std::string& path, const StoreDocument& doc) {
    const auto slash = path.find_last_of('/');
    if (slash != std::string::npos) {
        // Create the folders on the way (mkdir -p).
        const std::string folder = path.substr(0, slash);
        for (std::size_t i = 1; i <= folder.size(); ++i)
            if (i == folder.size() || folder[i] == '/') ::mkdir(folder.substr(0, i).c_str(), 0700);
    }
    return SaveFileAtomic(path, std::string_view(doc.Serialize()));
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

UserStore::State UserStore::GetState() const { return ReadStore(m_path).state; }

bool UserStore::KeyExists(const std::string& key) const { return ReadStore(m_path).doc.HasKey(key); }

bool UserStore::CreateKey(const std::string& key) {
    StoreRead r = ReadStore(m_path);
    if (r.state == State::Broken) return false;
    if (r.doc.HasKey(key)) return true;
    return r.doc.AddKey(key) && WriteStore(m_path, r.doc);
}

std::optional<std::string> UserStore::ReadValue(const std::string& key, const std::string& name) const {
    return ReadStore(m_path).doc.Value(key, name);
}

bool UserStore::WriteValue(const std::string& key, const std::string& name, const std::string& value) {
    StoreRead r = ReadStore(m_path);
    if (r.state != State::Ok) return false;
    return r.doc.SetValue(key, name, value) && WriteStore(m_path, r.doc);
}

UserStore& GetUserStore() {
    auto& store = StoreInstance();
    if (!store) store = std::make_unique<UserStore>();
    return *store;
}

void SetUserStorePath(const std::string& path) { StoreInstance() = std::make_unique<UserStore>(path); }

}  // namespace platform
