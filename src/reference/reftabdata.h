// The reference tables kept as text in data/reftab/<name>.tsv and compiled into the program.
// A line "=title<TAB>width" is a column, every other non-empty line a row of tab-separated
// cells; lines starting with "#" are comments. A title or cell "@key" stands for the text of
// that key in the dialog's section of the language file, any other text is shown as written.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ralvik {

struct TableSource {
    struct Column {
        std::string title;
        int width = 0;  // pixels
    };
    std::vector<Column> columns;
    std::vector<std::vector<std::string>> rows;
};

// The compiled-in text of data/reftab/<name>.tsv; empty for an unknown name.
std::string_view EmbeddedTableText(std::string_view name);

TableSource ParseTableSource(std::string_view text);

// The parsed table <name>, parsed once; an empty table for an unknown name.
const TableSource& ReferenceTableSource(std::string_view name);

// A cell or title: "@key" gives key's text in section of the language file at langPath (the
// empty text when file, section or key is missing); anything else is itself.
std::string ResolveTableText(const std::string& text, const std::string& langPath, const std::string& section);

}  // namespace ralvik
