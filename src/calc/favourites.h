// Favourite calculators: which pages the favourites sheet holds, and the model of the editor
// page CParamKalk that marks calculators and rewrites Ralvik.ini whole after every move.
//
// Both read the settings archive afresh each time through the reader the view uses
// (platform/settings.h). An archive that cannot be read (damaged, or of a tag the reader does not
// know) stands for the defaults there, as it does at the view's start; a missing file is
// "not openable": the sheet does nothing and the editor shows empty lists and writes nothing.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/dlgtemplate.h"
#include "platform/settings.h"

namespace ralvik {

// --- favourites sheet (command 33012) ----------------------------------------------------------

// The keys whose pages the sheet holds: flagged entries in archive order, each calculator of
// the table at most once (an archive may list a key twice), keys of no calculator skipped.
std::vector<std::string> FavouritePageKeys(const std::vector<SettingsFavourite>& entries);

struct FavouriteSheetPlan {
    bool opened = false;         // false: no file, so no sheet and no message
    bool settingsValid = false;  // the six settings values were read from the file itself
    SettingsValues settings;     // the archive as read (defaults when it could not be read)
    std::vector<std::string> pageKeys;
};
FavouriteSheetPlan PlanFavouriteSheet(const std::string& settingsPath);

// The message after a sheet without pages; three lines, each ended by a carriage return.
std::string NoFavouritesMessage();
inline constexpr const char* kNoFavouritesCaption = "Внимание";

// The view's live settings members take the six values the sheet read (update check, start
// page, grouping, proxy switch, proxy host and port); the favourites field is not theirs. The
// view installs the sink; without one the values are read and dropped.
using FavouriteSettingsSink = std::function<void(const SettingsValues&)>;
FavouriteSettingsSink& FavouriteSheetSettingsSink();

// --- favourites editor page (command 33026) ----------------------------------------------------

inline constexpr const char* kFavouritesEditorCaption = "Устанвока избранных расчетов";
inline constexpr const char* kFavouritesPageTitle = "Калькулятор";
inline constexpr const char* kFavouritesSection = "DLG_IZBRAN_CALC";
inline constexpr const char* kFavouritesSettingsFile = "Ralvik.ini";

// Template 388 (490 x 193 units): the two sorted list boxes, ">>" and "<<", the two labels.
inline constexpr int IDC_CURRENT_LIST = 1122;
inline constexpr int IDC_FAVOURITE_LIST = 1120;
inline constexpr int IDC_ADD_FAVOURITE = 1123;
inline constexpr int IDC_REMOVE_FAVOURITE = 1121;
inline constexpr int IDC_FAVOURITE_LABEL = 1042;
DialogTemplate FavouritesPageTemplate();

// The page's data: the fifteen names, the six settings values as read and its own copy of
// the favourite records. The widget moves names between its two lists and this model.
class FavouritesEditorModel {
public:
    // names: calc_1..calc_15; settingsPath: the archive (relative: the current directory).
    void Load(std::vector<std::string> names, const std::string& settingsPath);

    std::string CalcKeyToName(const std::string& key) const;
    // Exact comparison in table order; the last equal name wins, "" when none is equal.
    std::string CalcNameToKey(const std::string& name) const;
    void AddFavourite(const std::string& key, std::int32_t flag);
    void FreeFavourites() { m_favourites.clear(); }

    // The names of list 1122 (flag 0) and list 1120 (flag non-zero), in record order; the list
    // boxes sort them.
    std::vector<std::string> CurrentNames() const;
    std::vector<std::string> FavouriteNames() const;

    // Gives every record whose key is the key of name the flag (1: ">>", 0: "<<") and rewrites
    // the archive, also when no record matched. False when the archive could not be written
    // (errorText says why); the records keep the change.
    bool Move(const std::string& name, std::int32_t flag, std::string* errorText = nullptr);
    // Tag "Ralvik 9.6", the six values as read, the records in list order; atomically.
    bool SaveSettings(std::string* errorText = nullptr) const;

    bool opened() const { return m_opened; }
    const SettingsValues& settings() const { return m_settings; }
    const std::vector<std::unique_ptr<FavouriteEntry>>& favourites() const { return m_favourites; }
    const std::vector<std::string>& names() const { return m_names; }

private:
    std::vector<std::string> m_names;
    std::string m_settingsPath = kFavouritesSettingsFile;
    bool m_opened = false;
    SettingsValues m_settings;  // favourites field unused: the records below are the page's
    std::vector<std::unique_ptr<FavouriteEntry>> m_favourites;
};

}  // namespace ralvik
