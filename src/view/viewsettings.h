// CViewSettings: the view's settings archive (Ralvik.ini in the current directory) and the
// favourites list it holds, owned by the view.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/settings.h"

namespace ralvik {

class ViewTextTable;

class CViewSettings {
public:
    // texts gives the notice shown after an old archive was converted; it must outlive this.
    explicit CViewSettings(const ViewTextTable& texts) : m_texts(texts) {}
    CViewSettings(const CViewSettings&) = delete;
    CViewSettings& operator=(const CViewSettings&) = delete;

    int m_groupingOption = 0;
    int m_startPageSwitch = 1;
    int m_proxySwitch = 0;
    int m_updateCheckSwitch = 0;
    std::string m_proxyHost;
    std::string m_proxyPort;
    std::string m_settingsFileName = "Ralvik.ini";
    std::vector<std::unique_ptr<FavouriteEntry>> m_favourites;  // owned
    // Set when the last save failed (the user was told; the old file stayed).
    bool m_lastSaveFailed = false;

    // Reads the archive and takes its values; an archive that was converted, unreadable or
    // missing is written again at once (a converted or damaged one after a notice).
    void ReadSettings();
    // Writes the archive through a temporary file; a failure is told once per run and file.
    void SaveSettings();
    void AddFavourite(const std::string& key, std::int32_t flag);
    void FreeFavouriteList();
    SettingsValues CurrentSettings() const;
    // Takes every value, the favourites list included.
    void ApplySettings(const SettingsValues& values);
    // Takes the six switches and texts, not the favourites.
    void TakeSwitches(const SettingsValues& values);

private:
    const ViewTextTable& m_texts;
};

}  // namespace ralvik
