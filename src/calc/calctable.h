// The fifteen calculators: their keys, page classes, templates and header texts, and the
// chooser's mapping from a list row to a key.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace ralvik {

inline constexpr int kCalculatorCount = 15;

struct CalculatorRow {
    int number;               // 1..15: place in the table, language key calc_<number>
    const char* key;          // calculator key, compared exactly and case-sensitively
    const char* pageClass;    // page class name, also the header-layout name
    int templateId;           // dialog template of the page
    const char* ownSection;   // the page's own language section, or nullptr
};

// Table order is the order of the chooser list, of calc_1..calc_15, of the default
// favourites and of the key tests in a sheet.
extern const std::array<CalculatorRow, kCalculatorCount> kCalculatorTable;

// The row holding key (exact comparison), or nullptr.
const CalculatorRow* FindCalculatorByKey(const std::string& key);

// Language section of the calculator names and of most page headers.
inline constexpr const char* kCalculatorSection = "DLG_CALCULATOR";

// "calc_<number>".
std::string CalculatorNameKey(int number);

// The fifteen names (calc_1..calc_15 of DLG_CALCULATOR) from the language file at langPath;
// empty names where the file, section or key is missing.
std::vector<std::string> ReadCalculatorNames(const std::string& langPath);

// The key of the last name equal to name, or "" when none is equal. Kept for callers that
// only have a name; the chooser itself maps its selected row (ChooserRowKey), since names
// may repeat or all be empty.
std::string CalcNameToKey(const std::vector<std::string>& names, const std::string& name);

// The key of chooser row (0-based), "" for a row outside the table.
std::string ChooserRowKey(int row);

// Where a page's header texts come from and which button calculates.
struct PageHeaderSpec {
    const char* section;
    const char* titleKey;
    std::string subtitleKey;
    const char* thirdKey;  // second subtitle line, or nullptr
    int calcButtonId;
};
PageHeaderSpec PageHeaderSpecFor(int number);

struct PageHeaderTexts {
    std::string title, subtitle, thirdLine;
};
PageHeaderTexts ReadPageHeaderTexts(int number, const std::string& langPath);

// Chooser texts: logo and comment of DLG_CALCULATOR.
PageHeaderTexts ReadChooserHeaderTexts(const std::string& langPath);

// The notice shown instead of an empty sheet when the chosen calculator has no page in this
// version: key notready of DLG_CALCULATOR, or a built-in Russian text when the language file
// has none (an empty message box would tell the user nothing).
inline constexpr const char* kPageNotReadyKey = "notready";
std::string ReadPageNotReadyText(const std::string& langPath);

}  // namespace ralvik
