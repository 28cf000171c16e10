// The settings archive Ralvik.ini as the view holds it.
#include "view/viewsettings.h"

#include "i18n/viewtexts.h"
#include "platform/files.h"
#include "platform/notices.h"
#include "platform/notifier.h"

namespace ralvik {

SettingsValues CViewSettings::CurrentSettings() const {
    SettingsValues v;
    v.updateCheck = m_updateCheckSwitch;
    v.startPage = m_startPageSwitch;
    v.grouping = m_groupingOption;
    v.proxy = m_proxySwitch;
    v.proxyHost = m_proxyHost;
    v.proxyPort = m_proxyPort;
    for (const auto& f : m_favourites) v.favourites.push_back({f->key, f->flag});
    return v;
}

void CViewSettings::TakeSwitches(const SettingsValues& v) {
    m_updateCheckSwitch = v.updateCheck;
    m_startPageSwitch = v.startPage;
    m_groupingOption = v.grouping;
    m_proxySwitch = v.proxy;
    m_proxyHost = v.proxyHost;
    m_proxyPort = v.proxyPort;
}

void CViewSettings::ApplySettings(const SettingsValues& v) {
    TakeSwitches(v);
    FreeFavouriteList();
    for (const auto& f : v.favourites) AddFavourite(f.key, f.flag);
}

void CViewSettings::AddFavourite(const std::string& key, std::int32_t flag) {
    auto entry = std::make_unique<FavouriteEntry>();
    entry->key = key;
    entry->flag = flag;
    m_favourites.push_back(std::move(entry));
}

void CViewSettings::FreeFavouriteList() { m_favourites.clear(); }

void CViewSettings::ReadSettings() {
    const SettingsReadResult r = LoadSettingsFile(m_settingsFileName);
    ApplySettings(r.values);
    switch (r.source) {
    case SettingsSource::Current:
        return;
    case SettingsSource::Converted:
        platform::MessageBox(m_texts.ConversionNoticeText(), m_texts["attention"], platform::MB_ICONINFORMATION);
        break;
    case SettingsSource::Unreadable:
        // Reading stops at the damage; nothing of the damaged file is kept.
        platform::MessageBox(platform::NoticeText("SETTINGS_DAMAGED") + "\n" + m_settingsFileName + "\n" +
                                 platform::NoticeText("SETTINGS_DEFAULTS"),
                             "Ralvik", platform::MB_ICONWARNING);
        break;
    case SettingsSource::Missing:
        break;
    }
    SaveSettings();
}

void CViewSettings::SaveSettings() {
    std::string error;
    m_lastSaveFailed = !SaveSettingsFile(m_settingsFileName, CurrentSettings(), &error);
    // Told once per run and file; again only after a save of it has succeeded.
    if (platform::IsNewSaveFailure(m_settingsFileName, !m_lastSaveFailed))
        platform::MessageBox(platform::FailedSaveNotice("SETTINGS_SAVE_FAILED", m_settingsFileName, error), "Ralvik",
                             platform::MB_ICONWARNING);
}

}  // namespace ralvik
