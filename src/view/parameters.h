// The Parameters sheet ("Параметры", command 33010): what its three pages hold, the language
// chooser's list, and what OK applies to the view (CParameterCommands::OnParameters).
//
// The sheet itself is a Qt dialog (view/qt/paramsheet.h) opened through
// platform::GetHost().RunDialog(kParametersDialogName). The view fills ParametersSheetExchange()
// before it opens the sheet and reads it back after OK; the pages keep their own copies and
// write them into the exchange only when the sheet closes with OK.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/archive.h"
#include "platform/settings.h"

namespace ralvik {

namespace cmd {
inline constexpr unsigned kParameters = 33010;
}

inline constexpr const char* kParametersDialogName = "CParametersSheet";

// One line of the language chooser: the file's name and the text of GENERAL/language
// ("" when the file has no such key).
struct LanguageFileEntry {
    std::string fileName;     // e.g. "Russian.lng"
    std::string displayName;  // e.g. "Русский"
};

// Every file (not folder) of folder whose name ends in ".lng", sorted by name without regard to
// case, each with its display name. A missing folder gives an empty list.
std::vector<LanguageFileEntry> ListLanguageFiles(const std::string& folder);

// The language page's logic (CLanguage): the list, the current and the chosen file.
class LanguageChoice {
public:
    // Makes name both the current and the chosen file; called before the page is shown.
    void SetCurrentFile(const std::string& name);
    // The file the sheet returns: the current file until a line is picked.
    const std::string& GetChosenFile() const { return m_chosenFile; }
    const std::string& currentFile() const { return m_currentFile; }

    // The page's initialisation: lists <languageFolder> afresh and selects the first entry whose
    // name equals the current file without regard to case (-1: none).
    void Initialise(const std::string& languageFolder);
    // The list's selection changed to line index: that line's file becomes the chosen one. An
    // index outside the list changes nothing.
    void OnSelChangeLanguage(int index);

    const std::vector<LanguageFileEntry>& entries() const { return m_entries; }
    int selectedIndex() const { return m_selected; }

private:
    std::vector<LanguageFileEntry> m_entries;
    std::string m_currentFile;
    std::string m_chosenFile;
    int m_selected = -1;
};

// What the view hands to the sheet and takes back after OK.
struct ParametersExchange {
    // CLanguage
    std::string currentLanguage;  // SetCurrentFile
    std::string chosenLanguage;   // GetChosenFile, written on OK
    // CInfoVer: check boxes 1000 and 1174, edits 1177 and 1178
    int updateCheck = 0;
    int useProxy = 0;
    std::string proxyHost;
    std::string proxyPort;
    // CParamSprav: check box 1000
    int grouping = 0;
};

// The one exchange of the program's (modal) sheet.
ParametersExchange& ParametersSheetExchange();

// The favourites of a settings archive as OK rereads them: the tag (not compared), the four
// switches and the two proxy strings are skipped, then the count and the pairs. ok is false when
// the archive ends early or is damaged; favourites then holds the pairs read before the damage.
struct ArchiveFavourites {
    bool ok = true;
    std::vector<SettingsFavourite> favourites;
};
ArchiveFavourites ReadArchiveFavourites(const platform::Bytes& bytes);

}  // namespace ralvik
