// Writes the shipped language files from their one source, data/lang/texts.tsv:
//   langgen <texts.tsv> <output folder>
// Each row is "section <TAB> key <TAB> Russian <TAB> English <TAB> Ukrainian"; lines starting with
// '#' are comments. Russian.lng and Ukrainian.lng are written in code page 1251, English.lng in plain
// ASCII. A value with blanks at either end is written in double quotes, which the profile reader
// drops, so the blanks survive its trimming. Each section is written once, where it first appears in
// the source, with all its rows in source order: the system's profile functions read only the first
// section of a name.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/text.h"

namespace {

struct Row {
    std::string section, key;
    std::string text[3];
};

const char* const kFileNames[3] = {"Russian.lng", "English.lng", "Ukrainian.lng"};

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return cells;
}

bool NeedsQuotes(const std::string& v) {
    if (v.empty()) return false;
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    return blank(v.front()) || blank(v.back()) || v.front() == '"' || v.front() == '\'';
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "langgen: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fail("usage: langgen <texts.tsv> <output folder>");
    const auto bytes = platform::ReadFileBytes(argv[1]);
    if (!bytes) return Fail(std::string("cannot read ") + argv[1]);
    const std::string source(bytes->begin(), bytes->end());

    std::vector<Row> rows;
    std::map<std::string, bool> seen;
    std::size_t pos = 0;
    int lineNo = 0;
    while (pos < source.size()) {
        std::size_t end = source.find('\n', pos);
        if (end == std::string::npos) end = source.size();
        std::string line = source.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const auto cells = SplitTabs(line);
        if (cells.size() != 5) return Fail("line " + std::to_string(lineNo) + ": expected 5 cells");
        Row row{cells[0], cells[1], {cells[2], cells[3], cells[4]}};
        const std::string id = platform::ToUpperUtf8(row.section) + "\n" + platform::ToUpperUtf8(row.key);
        if (seen[id]) return Fail("line " + std::to_string(lineNo) + ": duplicate " + row.section + " " + row.key);
        seen[id] = true;
        for (const auto& t : row.text)
            if (t.find('\n') != std::string::npos || t.size() > 1000)
                return Fail("line " + std::to_string(lineNo) + ": bad text");
        rows.push_back(std::move(row));
    }

    // Sections in the order of their first row; a section name is compared case-insensitively.
    std::vector<std::string> sectionOrder;
    std::map<std::string, std::vector<const Row*>> sectionRows;
    for (const auto& row : rows) {
        const std::string name = platform::ToUpperUtf8(row.section);
        auto& list = sectionRows[name];
        if (list.empty()) sectionOrder.push_back(name);
        list.push_back(&row);
    }

    for (int lang = 0; lang < 3; ++lang) {
        std::string out = "; Generated from data/lang/texts.tsv by tools/langgen; do not edit.\r\n";
        for (const auto& name : sectionOrder) {
            const auto& sectionList = sectionRows[name];
            if (&name != &sectionOrder.front()) out += "\r\n";
            out += "[" + sectionList.front()->section + "]\r\n";
            for (const Row* row : sectionList) {
                const std::string& text = row->text[lang];
                if (lang == 1) {
                    for (unsigned char c : text)
                        if (c >= 0x80) return Fail("English text is not ASCII: " + row->section + " " + row->key);
                }
                const auto encoded = platform::Utf8ToCp1251(text);
                if (!encoded) return Fail("text has no code page 1251 form: " + row->section + " " + row->key);
                out += row->key + "=" + (NeedsQuotes(text) ? "\"" + *encoded + "\"" : *encoded) + "\r\n";
            }
        }
        const std::string path = platform::JoinPath(argv[2], kFileNames[lang]);
        std::string error;
        if (!platform::SaveFileAtomic(path, out, &error)) return Fail("cannot write " + path + ": " + error);
    }
    return 0;
}
