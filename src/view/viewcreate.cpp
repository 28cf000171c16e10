// The view's creation and the settings archive Ralvik.ini.
#include "i18n/langfile.h"
#include "platform/files.h"
#include "platform/notices.h"
#include "platform/notifier.h"
#include "view/ralvikview.h"
#include "view/startpage.h"
#include "view/viewpictures.h"
#include "view/screens/dsv_screens.h"
#include "platform/settings.h"
#include "view/updatecheck.h"

namespace ralvik {

bool CRalvikView::PreCreateWindow() {
    EnsureLanguageKey();
    m_programFolder = platform::CurrentDirectory();

    m_pictures->ReadAtCreation();

    {
        // The tables open bare names; without Base they are looked for in the program folder.
        platform::ScopedCurrentDirectory base(platform::JoinPath(m_programFolder, "Base"));
        m_dsvScreens->LoadStabCodes();
        m_dsvScreens->LoadDiodCodes();
        m_dsvScreens->LoadVarCodes();
    }
    m_handbookCategory = 2;
    return true;
}

int CRalvikView::OnCreate(platform::CDC& windowDC) {
    // The line height is the character height of the window's own font.
    m_lineHeight = windowDC.GetTextHeight();
    m_labelFont = platform::Font{"Arial", 24, 700};
    if (!m_codeTables) m_codeTables = std::make_unique<CCodeTables>();
    LoadLanguageTexts(m_language, m_texts);
    m_settingsFileName = "Ralvik.ini";
    ReadSettings();
    m_startCheckButton.state = m_startPageSwitch == 1 ? kCheckOn : kCheckOff;
    // The update check asks the server from the per-user store, through the transport the
    // windowing layer installed. The start does not wait for it: its notice comes when the
    // answer does, and its outcome changes nothing here.
    if (m_updateCheckSwitch != 0) StartUpdateCheck({m_proxySwitch, m_proxyHost, m_proxyPort, m_language.path});
    return 0;
}

void CRalvikView::OnInitialUpdate() {
    if (m_screen != kScreenStart || m_startPageSwitch != 0) return;
    m_startPage->m_lineHeight = m_lineHeight;
    m_nextButton.state = kButtonNormal;
    m_startPage->Leave();
}

SettingsValues CRalvikView::CurrentSettings() const {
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

void CRalvikView::ApplySettings(const SettingsValues& v) {
    m_updateCheckSwitch = v.updateCheck;
    m_startPageSwitch = v.startPage;
    m_groupingOption = v.grouping;
    m_proxySwitch = v.proxy;
    m_proxyHost = v.proxyHost;
    m_proxyPort = v.proxyPort;
    FreeFavouriteList();
    for (const auto& f : v.favourites) AddFavourite(f.key, f.flag);
}

void CRalvikView::AddFavourite(const std::string& key, std::int32_t flag) {
    auto entry = std::make_unique<FavouriteEntry>();
    entry->key = key;
    entry->flag = flag;
    m_favourites.push_back(std::move(entry));
}

void CRalvikView::ReadSettings() {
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

void CRalvikView::SaveSettings() {
    std::string error;
    m_lastSaveFailed = !SaveSettingsFile(m_settingsFileName, CurrentSettings(), &error);
    // Told once per run and file; again only after a save of it has succeeded.
    if (platform::IsNewSaveFailure(m_settingsFileName, !m_lastSaveFailed))
        platform::MessageBox(platform::FailedSaveNotice("SETTINGS_SAVE_FAILED", m_settingsFileName, error), "Ralvik",
                             platform::MB_ICONWARNING);
}

}  // namespace ralvik
