#include "calc/favourites.h"

#include <algorithm>

#include "calc/calctable.h"

namespace ralvik {

std::vector<std::string> FavouritePageKeys(const std::vector<SettingsFavourite>& entries) {
    std::vector<std::string> keys;
    for (const SettingsFavourite& entry : entries) {
        if (entry.flag == 0) continue;
        const CalculatorRow* row = FindCalculatorByKey(entry.key);
        if (!row) continue;
        // A second tab of one page would be a second copy of the same calculator.
        if (std::find(keys.begin(), keys.end(), row->key) != keys.end()) continue;
        keys.emplace_back(row->key);
    }
    return keys;
}

FavouriteSheetPlan PlanFavouriteSheet(const std::string& settingsPath) {
    FavouriteSheetPlan plan;
    const SettingsReadResult read = LoadSettingsFile(settingsPath);
    if (read.source == SettingsSource::Missing) return plan;
    plan.opened = true;
    plan.settingsValid = read.source == SettingsSource::Current || read.source == SettingsSource::Converted;
    plan.settings = read.values;
    plan.pageKeys = FavouritePageKeys(read.values.favourites);
    return plan;
}

std::string NoFavouritesMessage() {
    return std::string("Не было установлено ни одного избранного расчета!\r") +
           "Для установки избранных расчетов, произведите настройки\r" +
           "в меню 'Калькулятор->Установка избранных расчетов'\r";
}

FavouriteSettingsSink& FavouriteSheetSettingsSink() {
    static FavouriteSettingsSink sink;
    return sink;
}

// -------------------------------------------------------------------------------------------------

DialogTemplate FavouritesPageTemplate() {
    DialogTemplate t;
    t.id = 388;
    t.width = 490;
    t.height = 193;
    t.hasCaption = false;
    using K = ControlKind;
    t.controls = {
        {IDC_CURRENT_LIST, K::ListBox, "", 15, 79, 195, 100},
        {IDC_FAVOURITE_LIST, K::ListBox, "", 277, 79, 195, 100},
        {IDC_ADD_FAVOURITE, K::Button, ">>", 223, 98, 40, 14},
        {IDC_REMOVE_FAVOURITE, K::Button, "<<", 223, 148, 40, 14},
        {-1, K::Static, "Текущее", 17, 68, 31, 8},
        {IDC_FAVOURITE_LABEL, K::Static, "Избранное", 283, 68, 37, 8},
    };
    return t;
}

void FavouritesEditorModel::Load(std::vector<std::string> names, const std::string& settingsPath) {
    m_names = std::move(names);
    m_names.resize(kCalculatorCount);
    m_settingsPath = settingsPath;
    FreeFavourites();
    m_settings = SettingsValues{};
    const SettingsReadResult read = LoadSettingsFile(settingsPath);
    m_opened = read.source != SettingsSource::Missing;
    if (!m_opened) return;
    m_settings = read.values;
    m_settings.favourites.clear();
    for (const SettingsFavourite& f : read.values.favourites) AddFavourite(f.key, f.flag);
}

std::string FavouritesEditorModel::CalcKeyToName(const std::string& key) const {
    for (std::size_t i = 0; i < kCalculatorTable.size(); ++i)
        if (key == kCalculatorTable[i].key) return i < m_names.size() ? m_names[i] : std::string();
    return {};
}

std::string FavouritesEditorModel::CalcNameToKey(const std::string& name) const {
    return ralvik::CalcNameToKey(m_names, name);
}

void FavouritesEditorModel::AddFavourite(const std::string& key, std::int32_t flag) {
    auto entry = std::make_unique<FavouriteEntry>();
    entry->key = key;
    entry->flag = flag;
    m_favourites.push_back(std::move(entry));
}

std::vector<std::string> FavouritesEditorModel::CurrentNames() const {
    std::vector<std::string> out;
    for (const auto& f : m_favourites)
        if (f->flag == 0) out.push_back(CalcKeyToName(f->key));
    return out;
}

std::vector<std::string> FavouritesEditorModel::FavouriteNames() const {
    std::vector<std::string> out;
    for (const auto& f : m_favourites)
        if (f->flag != 0) out.push_back(CalcKeyToName(f->key));
    return out;
}

bool FavouritesEditorModel::Move(const std::string& name, std::int32_t flag, std::string* errorText) {
    const std::string key = CalcNameToKey(name);
    for (const auto& f : m_favourites)
        if (f->key == key) f->flag = flag;
    return SaveSettings(errorText);
}

bool FavouritesEditorModel::SaveSettings(std::string* errorText) const {
    // Never write values that were not read: with no file there is nothing to keep.
    if (!m_opened) {
        if (errorText) *errorText = "the settings file was not read";
        return false;
    }
    SettingsValues out = m_settings;
    out.favourites.clear();
    for (const auto& f : m_favourites) out.favourites.push_back({f->key, f->flag});
    return SaveSettingsFile(m_settingsPath, out, errorText);
}

}  // namespace ralvik
