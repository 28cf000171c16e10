// The shape of the reference dialogs that show a fixed table in a report list: window title
// from the language file, list style bits, columns and rows, built once per opening.
#pragma once
#include <string>
#include <vector>
#include "ui/dlgtemplate.h"

namespace ralvik {

// Extended list-view style bits.
inline constexpr unsigned LVS_EX_GRIDLINES = 0x01;
inline constexpr unsigned LVS_EX_FULLROWSELECT = 0x20;

struct ReferenceColumn {
    std::string title;
    int width = 0;  // pixels
};

struct ReferenceTable {
    std::string dialogClass;
    DialogTemplate dialog;
    int listId = 0;
    bool setsTitle = true;        // false: the template's caption stays
    std::string title;            // window title, set also when empty
    unsigned extendedStyle = 0;   // LVS_EX_* bits added to the list
    bool singleSelection = false;
    std::vector<ReferenceColumn> columns;
    std::vector<std::vector<std::string>> rows;  // cells in column order; missing cells stay empty
    struct StaticText {
        int id;
        std::string text;
    };
    std::vector<StaticText> staticTexts;  // window texts given to statics of the template

    // The row adder: cells in column order, appended at the end.
    void AddRow(std::vector<std::string> cells) { rows.push_back(std::move(cells)); }
};

// CRows (template 317): the value series E3..E192. Only the window title (DLG_ROWS, logo)
// comes from the language file at langPath.
ReferenceTable BuildValueSeriesTable(const std::string& langPath);

}  // namespace ralvik
