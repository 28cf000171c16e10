// The Parameters sheet's logic: the language list and the exchange with the sheet (what OK
// applies to the view is CParameterCommands).
#include "view/parameters.h"

#include "i18n/langfile.h"
#include "platform/files.h"
#include "platform/text.h"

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

}  // namespace ralvik
