#include "i18n/langfile.h"

#include "platform/files.h"
#include "platform/notices.h"
#include "platform/notifier.h"
#include "platform/profile.h"
#include "platform/text.h"
#include "platform/userstore.h"

namespace ralvik {

namespace {

// The language a broken store leaves: the program's own Russian.
constexpr const char* kFallbackLanguage = "Russian.lng";

// The store that could not be created this run (a read-only home, for example): its language
// is Russian until it can be.
std::string& UnwritableStorePath() {
    static std::string path;
    return path;
}

// Told once per run: the store cannot be read (a folder or some other file in its place, no
// permission, too large) or not be created; the program goes on in Russian and leaves the store
// as it is.
void ReportBrokenStore(const std::string& path, bool unwritable) {
    static bool told = false;
    if (told) return;
    told = true;
    const std::string language =
        platform::JoinPath(platform::JoinPath(platform::CurrentDirectory(), "LANGUAGE"), kFallbackLanguage);
    auto text = [&](const char* key, const char* builtin) {
        const std::string read = platform::GetPrivateProfileString("USER_STORE", key, "", 260, language);
        return read.empty() ? std::string(builtin) : read;
    };
    platform::MessageBox((unwritable ? text("unwritable", "Не удаётся создать файл пользовательских настроек")
                                     : text("broken", "Не удаётся прочитать файл пользовательских настроек")) +
                             "\n" +
                             platform::QuoteForMessage(path, 200) + "\n" +
                             text("fallback", "Выбор языка не сохраняется; программа работает на русском языке."),
                         text("caption", "Ralvik"), platform::MB_ICONWARNING);
}

}  // namespace

std::string ReadLanguageName() {
    auto& store = platform::GetUserStore();
    const auto value = store.ReadValue(platform::kLanguageKey, platform::kLanguageValue);
    if (!value) {
        const auto state = store.GetState();
        if (state == platform::UserStore::State::Broken ||
            (state == platform::UserStore::State::Missing && UnwritableStorePath() == store.path()))
            return kFallbackLanguage;
    }
    // The value lived in a 260-byte buffer: a longer one did not fit and read as nothing.
    if (!value || value->size() >= 260) return {};
    return *value;
}

void WriteLanguageName(const std::string& name) {
    platform::GetUserStore().WriteValue(platform::kLanguageKey, platform::kLanguageValue, name);
}

void EnsureLanguageKey() {
    auto& store = platform::GetUserStore();
    if (store.GetState() == platform::UserStore::State::Broken) return ReportBrokenStore(store.path(), false);
    if (store.KeyExists(platform::kLanguageKey)) return;
    if (store.CreateKey(platform::kLanguageKey) &&
        store.WriteValue(platform::kLanguageKey, platform::kLanguageValue, kFallbackLanguage))
        return;
    UnwritableStorePath() = store.path();
    ReportBrokenStore(store.path(), true);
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
    const std::string read = ReadLangString(languagePath, platform::kNoticeSection, "ENTER_NUMBER");
    return read.empty() ? std::string("Введите число.") : read;
}

}  // namespace ralvik
