#include "codsource.h"

#include <set>
#include <sstream>

#include "marking/codetables.h"

namespace codgen {

namespace {

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

std::vector<std::string> SplitCells(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '|')) cells.push_back(Trim(cell));
    if (!line.empty() && line.back() == '|') cells.emplace_back();
    return cells;
}

// Body variants the variant grid offers for a number of marks (exclusive upper bound).
int BodyVariants(TableKind kind, int marks) {
    switch (kind) {
    case TableKind::Diodes: return marks == 1 ? 4 : marks == 2 ? 1 : 2;
    case TableKind::Zeners: return marks == 1 ? 1 : marks == 2 ? 4 : 0;
    case TableKind::Varicaps: return marks == 1 ? 2 : marks == 2 ? 1 : 0;
    }
    return 0;
}

}  // namespace

bool ParseCodSource(TableKind kind, const std::string& source, ralvik::ColourCodeTable& table,
                    std::vector<SourceError>& errors) {
    const std::size_t errorsBefore = errors.size();
    const ralvik::CCodeTables codes;
    std::set<std::string> palette;
    for (int i = 0; i < 9; ++i) palette.insert(codes.DsvColourName(i));
    const std::string black = codes.DsvColourName(5);
    const std::string red = codes.DsvColourName(7);

    table.Free();
    int headers = 0;
    std::set<std::string> keys;
    std::istringstream in(source);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        const std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind("header:", 0) == 0) {
            const std::string text = Trim(line.substr(7));
            if (headers == 0) table.header1 = text;
            if (headers == 1) table.header2 = text;
            if (++headers > 2) errors.push_back({lineNo, "more than two header lines"});
            continue;
        }
        const std::vector<std::string> cells = SplitCells(line);
        if (cells.size() != 5) {
            errors.push_back({lineNo, "a row has five cells: type | colour 1 | colour 2 | colour 3 | body variant"});
            continue;
        }
        auto row = std::make_unique<ralvik::MarkTableEntry>();
        row->typeName = cells[0];
        row->markColour1 = cells[1];
        row->markColour2 = cells[2];
        row->markColour3 = cells[3];
        if (row->typeName.empty()) errors.push_back({lineNo, "no type name"});
        int marks = 0;
        bool gap = false;
        for (const std::string* c : {&row->markColour1, &row->markColour2, &row->markColour3}) {
            if (c->empty()) {
                gap = true;
                continue;
            }
            if (gap) errors.push_back({lineNo, "marks must be filled from the first without gaps"});
            if (!palette.count(*c)) errors.push_back({lineNo, "'" + *c + "' is no colour of the diode mark palette"});
            ++marks;
        }
        if (marks == 0) errors.push_back({lineNo, "a row needs at least one mark"});
        try {
            std::size_t used = 0;
            row->bodyVariant = std::stoi(cells[4], &used);
            if (used != cells[4].size()) throw std::invalid_argument("trailing");
        } catch (const std::exception&) {
            errors.push_back({lineNo, "body variant '" + cells[4] + "' is no number"});
        }
        if (marks > 0 && (row->bodyVariant < 0 || row->bodyVariant >= BodyVariants(kind, marks)))
            errors.push_back({lineNo, "body variant " + cells[4] + " is not offered for " + std::to_string(marks) +
                                          " mark(s) on this screen"});
        // What the screens can enter: three diode marks take one colour; a zener on body
        // variant 3 starts with black; a two-mark varicap starts with red.
        if (kind == TableKind::Diodes && marks == 3 &&
            (row->markColour2 != row->markColour1 || row->markColour3 != row->markColour1))
            errors.push_back({lineNo, "the three marks of a diode are of one colour"});
        if (kind == TableKind::Zeners && marks == 2 && row->bodyVariant == 3 && row->markColour1 != black)
            errors.push_back({lineNo, "the first mark of body variant 3 is black"});
        if (kind == TableKind::Varicaps && marks == 2 && row->markColour1 != red)
            errors.push_back({lineNo, "the first mark of a two-mark varicap is red"});
        if (kind != TableKind::Diodes && marks == 3) errors.push_back({lineNo, "this table keys two marks at most"});
        const std::string key = row->markColour1 + "|" + row->markColour2 + "|" + row->markColour3 + "|" +
                                std::to_string(row->bodyVariant);
        if (!keys.insert(key).second)
            errors.push_back({lineNo, row->typeName + ": an earlier row has the same marks and body variant"});
        table.rows.push_back(std::move(row));
    }
    if (headers != 2) errors.push_back({0, "two header lines are needed"});
    table.count = static_cast<std::int32_t>(table.rows.size());
    return errors.size() == errorsBefore;
}

}  // namespace codgen
