// The Parameters sheet's logic: the language list, the exchange with the sheet and what OK
// applies to the view.
#include "view/parameters.h"

#include "i18n/langfile.h"
#include "view/viewframe.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/notices.h"
#include "platform/notifier.h"
#include "platform/text.h"
#include "view/ralvikview.h"

namespace ralvik {

std::vector<LanguageFileEntry> ListLanguageFiles(const std::string& folder) {
    std::vector<LanguageFileEntry> entries;
    // ListFiles gives plain file names only (no folders), sorted without regard to case.
    for (const std::string& name : platform::ListFiles(folder, ".lng")) {
        LanguageFileEntry e;
        e.fileName = name;
        e.displayName = ReadLangString(platform::JoinPath(folder, name), "GENERAL", "language");
        entries.push_back(std::move(e));
    }
    return entries;
}

void LanguageChoice::SetCurrentFile(const std::string& name) {
    m_currentFile = name;
    m_chosenFile = name;
}

void LanguageChoice::Initialise(const std::string& languageFolder) {
    m_entries = ListLanguageFiles(languageFolder);
    m_selected = -1;
    const std::string wanted = platform::ToUpperUtf8(m_currentFile);
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (platform::ToUpperUtf8(m_entries[i].fileName) == wanted) {
            m_selected = static_cast<int>(i);
            break;
        }
    }
}

void LanguageChoice::OnSelChangeLanguage(int index) {
    if (m_entries.empty() || index < 0 || index >= static_cast<int>(m_entries.size())) return;
    m_selected = index;
    m_chosenFile = m_entries[static_cast<std::size_t>(index)].fileName;
}

ParametersExchange& ParametersSheetExchange() {
    static ParametersExchange exchange;
    return exchange;
}

ArchiveFavourites ReadArchiveFavourites(const platform::Bytes& bytes) {
    ArchiveFavourites out;
    platform::ArchiveReader in(bytes);
    in.ReadString();  // the tag: any tag is read on
    for (int i = 0; i < 4; ++i) in.ReadInt32();
    in.ReadString();
    in.ReadString();
    // A pair takes at least a one-byte length and a 32-bit flag.
    const std::int32_t count = in.ReadCount(5);
    for (std::int32_t i = 0; i < count && in.ok(); ++i) {
        SettingsFavourite f;
        f.key = in.ReadString();
        f.flag = in.ReadInt32();
        if (!in.ok()) break;
        out.favourites.push_back(std::move(f));
    }
    out.ok = in.ok();
    return out;
}

// ---------------------------------------------------------------------------------------------

void CRalvikView::OnParameters() {
    ParametersExchange& sheet = ParametersSheetExchange();
    sheet = ParametersExchange{};
    sheet.updateCheck = m_updateCheckSwitch;
    sheet.useProxy = m_proxySwitch;
    sheet.proxyHost = m_proxyHost;
    sheet.proxyPort = m_proxyPort;
    sheet.grouping = m_groupingOption;
    m_language.fileName = ReadLanguageName();
    sheet.currentLanguage = m_language.fileName;
    sheet.chosenLanguage = m_language.fileName;

    if (platform::GetHost().RunDialog(kParametersDialogName) != platform::IDOK) return;
    ApplyParameters(sheet);
}

void CRalvikView::ApplyParameters(const ParametersExchange& values) {
    if (values.chosenLanguage != m_language.fileName) {
        m_language.fileName = values.chosenLanguage;
        WriteLanguageName(values.chosenLanguage);
        // The loaders take the name from the store again: a name that could not be stored
        // leaves every text in the previous language.
        LoadLanguageTexts(m_language, m_texts);
        // The frame's second-activation path translates the menu, the prompts and the tooltips.
        if (m_frame)
            m_frame->ActivateFrame(-1);
        else
            platform::GetHost().ActivateFrame();
    }

    m_updateCheckSwitch = values.updateCheck;
    m_proxySwitch = values.useProxy;
    m_proxyHost = values.proxyHost;
    m_proxyPort = values.proxyPort;
    m_groupingOption = values.grouping;

    if (m_frame) {
        m_frame->SetGroupingOption(m_groupingOption);
        m_frame->SelectDefaultCategory(m_groupingOption);
    }

    // The favourites are the archive's at this moment: the favourites page writes the archive
    // on its own.
    FreeFavouriteList();
    m_settingsFileName = "Ralvik.ini";
    if (const auto bytes = platform::ReadFileBytes(m_settingsFileName, 1u << 20)) {
        const ArchiveFavourites read = ReadArchiveFavourites(*bytes);
        for (const auto& f : read.favourites) AddFavourite(f.key, f.flag);
        if (!read.ok) {
            // The damaged file is left as it is, and the user is told why nothing was saved.
            platform::MessageBox(platform::NoticeText("SETTINGS_UNREADABLE") + "\n" + m_settingsFileName + "\n" +
                                     platform::NoticeText("SETTINGS_NOT_SAVED"),
                                 "Ralvik", platform::MB_ICONWARNING);
            return;
        }
    }
    SaveSettings();
}

void CRalvikView::OnUpdateParameters(platform::CmdUI& ui) const { ui.Enable(m_kind != kKindHandbook); }

void CRalvikView::RegisterParameterCommands(platform::CommandTarget& target) {
    target.OnCommand(cmd::kParameters, [this] { OnParameters(); });
    target.OnUpdate(cmd::kParameters, [this](platform::CmdUI& ui) { OnUpdateParameters(ui); });
}

}  // namespace ralvik
