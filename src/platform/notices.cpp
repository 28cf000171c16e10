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
    // The reverse conversion from a resistance to colour bands refuses a request with these.
    {"REVERSE_BANDS", "Обратное преобразование выполняется для резисторов с 3, 4, 5 или 6 полосами."},
    {"REVERSE_UNIT", "Неизвестная размерность \"%1\": выберите Ом, кОм, МОм или гОм."},
    {"REVERSE_NOT_NUMBER", "Значение \"%1\" не является числом."},
    {"REVERSE_RANGE", "Значение должно быть больше 0 и меньше 1000 в выбранной размерности."},
    {"REVERSE_MULTIPLIER",
     "Такое значение нельзя обозначить %1 цветовыми полосами: множитель выходит за пределы кода (от 0,01 до 10^9)."},
    {"REVERSE_TOLERANCE", "Допуск \"%1\" не входит в список допусков."},
    {"REVERSE_TCR", "ТКС \"%1\" не входит в список значений ТКС."},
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

std::string FormatNotice(const std::string& key, const std::string& first, const std::string& second) {
    const std::string text = NoticeText(key);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
            out += text[i + 1] == '1' ? first : second;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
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
