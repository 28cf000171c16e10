#include "i18n/langfile.h"

#include "platform/files.h"
#include "platform/notifier.h"
#include "platform/profile.h"
#include "platform/text.h"
#include "platform/userstore.h"

namespace ralvik {

namespace {

// The language a broken store leaves: the program's own Russian.
constexpr const char* kFallbackLanguage = "Russian.lng";

// Told once per run: the store cannot be read (a folder or some other file in its place, no
// permission, too large); the program goes on in Russian and leaves the store as it is.
void ReportBrokenStore(const std::string& path) {
    static bool told = false;
    if (told) return;
    told = true;
    const std::string language =
        platform::JoinPath(platform::JoinPath(platform::CurrentDirectory(), "LANGUAGE"), kFallbackLanguage);
    auto text = [&](const char* key, const char* builtin) {
        const std::string read = platform::GetPrivateProfileString("USER_STORE", key, "", 260, language);
        return read.empty() ? std::string(builtin) : read;
    };
    platform::MessageBox(text("broken", "Не удаётся прочитать файл пользовательских настроек") + "\n" +
                             platform::QuoteForMessage(path, 200) + "\n" +
                             text("fallback", "Выбор языка не сохраняется; программа работает на русском языке."),
                         text("caption", "Ralvik"), platform::MB_ICONWARNING);
}

}  // namespace

std::string ReadLanguageName() {
    auto& store = platform::GetUserStore();
    const auto value = store.ReadValue(platform::kLanguageKey, platform::kLanguageValue);
    if (!value && store.GetState() == platform::UserStore::State::Broken) return kFallbackLanguage;
    // The value lived in a 260-byte buffer: a longer one did not fit and read as nothing.
    if (!value || value->size() >= 260) return {};
    return *value;
}

void WriteLanguageName(const std::string& name) {
    platform::GetUserStore().WriteValue(platform::kLanguageKey, platform::kLanguageValue, name);
}

void EnsureLanguageKey() {
    auto& store = platform::GetUserStore();
    if (store.GetState() == platform::UserStore::State::Broken) return ReportBrokenStore(store.path());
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

std::string NotANumberText(const std::string& languagePath) {
    const std::string read = ReadLangString(languagePath, "CALC_INPUT", "notnumber");
    return read.empty() ? std::string("Введите число.") : read;
}

std::string NotANumberCaption(const std::string& languagePath) {
    const std::string read = ReadLangString(languagePath, "CALC_INPUT", "caption");
    return read.empty() ? std::string("Ralvik") : read;
}

}  // namespace ralvik
