#include "platform/notices.h"

#include <cstdio>
#include <map>
#include <set>
#include <utility>

#include "platform/files.h"
#include "platform/profile.h"

namespace platform {
namespace {

struct BuiltIn {
    const char* key;
    const char* russian;
};

// The built-in texts: Russian, the program's own language.
const BuiltIn kBuiltIn[] = {
    {"DAMAGED_FILE", "Файл повреждён и не будет использован:"},
    {"SETTINGS_DAMAGED", "Файл настроек повреждён или записан неизвестной версией программы:"},
    {"SETTINGS_DEFAULTS", "Восстановлены настройки по умолчанию."},
    {"SETTINGS_UNREADABLE", "Файл настроек повреждён, его не удалось прочитать:"},
    {"SETTINGS_NOT_SAVED", "Настройки не сохранены."},
    {"SETTINGS_SAVE_FAILED", "Не удалось сохранить настройки в файл:"},
    {"FILE_SAVE_FAILED", "Не удалось записать файл:"},
    {"MATERIALS_SAVE_FAILED", "Не удалось сохранить библиотеку материалов в файл:"},
    {"OLD_FILE_KEPT", "Прежний файл сохранён без изменений."},
    {"MATERIALS_RETRY", "Изменение осталось в списке и будет записано при следующей правке."},
    {"MERGE_UNTIL_EXIT", "Добавленные элементы есть только до закрытия программы."},
    {"PICTURES_NOT_COPIED", "Не удалось скопировать в папку программы рисунки:"},
    {"HELP_MISSING", "Файл справки не найден."},
    // The record dialog's refusal keeps the framework's own text where no language file gives one.
    {"ENTER_NUMBER", "Enter a number."},
};

std::map<std::string, std::string>& Loaded() {
    static std::map<std::string, std::string> texts;
    return texts;
}

std::set<std::string>& Failed() {
    static std::set<std::string> failed;
    return failed;
}

std::string Absolute(const std::string& path) {
    if (!path.empty() && path.front() == '/') return path;
    return JoinPath(CurrentDirectory(), path);
}

}  // namespace

const std::vector<std::string>& NoticeKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (const BuiltIn& b : kBuiltIn) k.emplace_back(b.key);
        return k;
    }();
    return keys;
}

std::string BuiltInNoticeText(const std::string& key) {
    for (const BuiltIn& b : kBuiltIn)
        if (key == b.key) return b.russian;
    return "";
}

std::string NoticeText(const std::string& key) {
    const auto it = Loaded().find(key);
    return it != Loaded().end() ? it->second : BuiltInNoticeText(key);
}

void LoadNoticeTexts(const std::string& languageFilePath) {
    Loaded().clear();
    if (languageFilePath.empty()) return;
    const ProfileFile file = ProfileFile::Load(languageFilePath);
    for (const BuiltIn& b : kBuiltIn) {
        std::string text = file.Get(kNoticeSection, b.key);
        if (!text.empty()) Loaded()[b.key] = std::move(text);
    }
}

bool IsNewSaveFailure(const std::string& path, bool saved) {
    const std::string key = Absolute(path);
    if (saved) {
        Failed().erase(key);
        return false;
    }
    return Failed().insert(key).second;
}

void ResetSaveFailureReports() { Failed().clear(); }

std::string FailedSaveNotice(const std::string& key, const std::string& path, const std::string& systemReason,
                             const std::string& extraKey) {
    if (!systemReason.empty()) std::fprintf(stderr, "ralvik: %s: %s\n", path.c_str(), systemReason.c_str());
    std::string text = NoticeText(key) + "\n" + path + "\n" + NoticeText("OLD_FILE_KEPT");
    if (!extraKey.empty()) text += "\n" + NoticeText(extraKey);
    return text;
}

}  // namespace platform
