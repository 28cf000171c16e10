// The view's creation.
#include "i18n/langfile.h"
#include "platform/files.h"
#include "view/ralvikview.h"
#include "view/startpage.h"
#include "view/viewpictures.h"
#include "view/screens/dsv_screens.h"
#include "view/updatecheck.h"
#include "view/viewsettings.h"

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
    CViewSettings& settings = *m_settings;
    settings.m_settingsFileName = "Ralvik.ini";
    settings.ReadSettings();
    m_startCheckButton.state = settings.m_startPageSwitch == 1 ? kCheckOn : kCheckOff;
    // The update check asks the server from the per-user store, through the transport the
    // windowing layer installed. The start does not wait for it: its notice comes when the
    // answer does, and its outcome changes nothing here.
    if (settings.m_updateCheckSwitch != 0)
        StartUpdateCheck({settings.m_proxySwitch, settings.m_proxyHost, settings.m_proxyPort, m_language.path});
    return 0;
}

void CRalvikView::OnInitialUpdate() {
    if (m_screen != kScreenStart || m_settings->m_startPageSwitch != 0) return;
    m_startPage->m_lineHeight = m_lineHeight;
    m_nextButton.state = kButtonNormal;
    m_startPage->Leave();
}

}  // namespace ralvik
