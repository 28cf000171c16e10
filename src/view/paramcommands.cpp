// What the Parameters sheet takes from the view and what its OK gives back.
#include "view/paramcommands.h"

#include "i18n/langfile.h"
#include "platform/commands.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/notices.h"
#include "platform/notifier.h"
#include "view/parameters.h"
#include "view/ralvikview.h"
#include "view/viewframe.h"
#include "view/viewsettings.h"

namespace ralvik {

void CParameterCommands::OnParameters() {
    const CViewSettings& s = m_view.Settings();
    ParametersExchange& sheet = ParametersSheetExchange();
    sheet = ParametersExchange{};
    sheet.updateCheck = s.m_updateCheckSwitch;
    sheet.useProxy = s.m_proxySwitch;
    sheet.proxyHost = s.m_proxyHost;
    sheet.proxyPort = s.m_proxyPort;
    sheet.grouping = s.m_groupingOption;
    m_view.m_language.fileName = ReadLanguageName();
    sheet.currentLanguage = m_view.m_language.fileName;
    sheet.chosenLanguage = m_view.m_language.fileName;

    if (platform::GetHost().RunDialog(kParametersDialogName) != platform::IDOK) return;
    ApplyParameters(sheet);
}

void CParameterCommands::ApplyParameters(const ParametersExchange& values) {
    CRalvikView& v = m_view;
    if (values.chosenLanguage != v.m_language.fileName) {
        v.m_language.fileName = values.chosenLanguage;
        WriteLanguageName(values.chosenLanguage);
        // The loaders take the name from the store again: a name that could not be stored
        // leaves every text in the previous language.
        LoadLanguageTexts(v.m_language, v.m_texts);
        // The frame's second-activation path translates the menu, the prompts and the tooltips.
        if (v.m_frame)
            v.m_frame->ActivateFrame(-1);
        else
            platform::GetHost().ActivateFrame();
    }

    CViewSettings& s = v.Settings();
    s.m_updateCheckSwitch = values.updateCheck;
    s.m_proxySwitch = values.useProxy;
    s.m_proxyHost = values.proxyHost;
    s.m_proxyPort = values.proxyPort;
    s.m_groupingOption = values.grouping;

    if (v.m_frame) {
        v.m_frame->SetGroupingOption(s.m_groupingOption);
        v.m_frame->SelectDefaultCategory(s.m_groupingOption);
    }

    // The favourites are the archive's at this moment: the favourites page writes the archive
    // on its own.
    s.FreeFavouriteList();
    s.m_settingsFileName = "Ralvik.ini";
    if (const auto bytes = platform::ReadFileBytes(s.m_settingsFileName, 1u << 20)) {
        const ArchiveFavourites read = ReadArchiveFavourites(*bytes);
        for (const auto& f : read.favourites) s.AddFavourite(f.key, f.flag);
        if (!read.ok) {
            // The damaged file is left as it is, and the user is told why nothing was saved.
            platform::MessageBox(platform::NoticeText("SETTINGS_UNREADABLE") + "\n" + s.m_settingsFileName + "\n" +
                                     platform::NoticeText("SETTINGS_NOT_SAVED"),
                                 "Ralvik", platform::MB_ICONWARNING);
            return;
        }
    }
    s.SaveSettings();
}

void CParameterCommands::OnUpdateParameters(platform::CmdUI& ui) const { ui.Enable(m_view.m_kind != kKindHandbook); }

void CParameterCommands::Register(platform::CommandTarget& target) {
    target.OnCommand(cmd::kParameters, [this] { OnParameters(); });
    target.OnUpdate(cmd::kParameters, [this](platform::CmdUI& ui) { OnUpdateParameters(ui); });
}

}  // namespace ralvik
