#include "i18n/langfile.h"

#include "platform/files.h"
#include "platform/profile.h"
#include "platform/userstore.h"

namespace ralvik {

std::string ReadLanguageName() {
    auto& store = platform::GetUserStore();
    const auto value = store.ReadValue(platform::kLanguageKey, platform::kLanguageValue);
    // The value lived in a 260-byte buffer: a longer one did not fit and read as nothing.
    if (!value || value->size() >= 260) return {};
    return *value;
}

void WriteLanguageName(const std::string& name) {
    platform::GetUserStore().WriteValue(platform::kLanguageKey, platform::kLanguageValue, name);
}

void EnsureLanguageKey() {
    auto& store = platform::GetUserStore();
    if (store.KeyExists(platform::kLanguageKey)) return;
    if (store.CreateKey(platform::kLanguageKey))
        store.WriteValue(platform::kLanguageKey, platform::kLanguageValue, "Russian.lng");
}

std::string LanguageFilePath() {
    const std::string name = ReadLanguageName();
    // A name that is not a plain file name would leave the LANGUAGE folder: read nothing then.
    if (!name.empty() && !platform::IsSafeFileName(name)) return platform::JoinPath(platform::CurrentDirectory(), "LANGUAGE/");
    return platform::JoinPath(platform::JoinPath(platform::CurrentDirectory(), "LANGUAGE"), name);
}

std::string ReadLangString(const std::string& path, const std::string& section, const std::string& key) {
    return platform::GetPrivateProfileString(section, key, "", 260, path);
}

}  // namespace ralvik
