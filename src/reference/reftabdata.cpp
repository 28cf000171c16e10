#include "reference/reftabdata.h"

#include <map>

#include "i18n/langfile.h"

namespace ralvik {
namespace {

std::vector<std::string> SplitTabs(std::string_view line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        cells.emplace_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return cells;
        start = tab + 1;
    }
}

}  // namespace

TableSource ParseTableSource(std::string_view text) {
    TableSource table;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '=') {
            auto parts = SplitTabs(line.substr(1));
            TableSource::Column column{parts[0], 0};
            // A width that is no number leaves the column 0 pixels wide.
            if (parts.size() > 1) {
                int width = 0;
                for (char c : parts[1]) {
                    if (c < '0' || c > '9' || width > 100000) { width = 0; break; }
                    width = width * 10 + (c - '0');
                }
                column.width = width;
            }
            table.columns.push_back(std::move(column));
            continue;
        }
        table.rows.push_back(SplitTabs(line));
    }
    return table;
}

const TableSource& ReferenceTableSource(std::string_view name) {
    static std::map<std::string, TableSource, std::less<>> parsed;
    auto it = parsed.find(name);
    if (it == parsed.end()) it = parsed.emplace(std::string(name), ParseTableSource(EmbeddedTableText(name))).first;
    return it->second;
}

std::string ResolveTableText(const std::string& text, const std::string& langPath, const std::string& section) {
    if (text.size() > 1 && text.front() == '@') return ReadLangString(langPath, section, text.substr(1));
    return text;
}

}  // namespace ralvik
