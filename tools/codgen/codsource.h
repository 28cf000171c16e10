// The readable sources of the colour-code tables (data/cod/<Name>.txt) and their checks.
//
// A source is UTF-8 text. '#' starts a comment line; blank lines are skipped. Two lines
// "header: <text>" give the file's two header strings; every other line is a row
//   type | mark colour 1 | mark colour 2 | mark colour 3 | body variant
// with the colours named as the diode mark palette names them and empty where the body carries
// no mark. The checks keep every row reachable from the screen it belongs to: marks filled
// from the first without gaps, a body variant that the variant grid of that many marks offers,
// the colours that screen can give, and no row hidden behind an earlier one (the first match
// wins).
#pragma once
#include <string>
#include <vector>

#include "marking/marktable.h"

namespace codgen {

enum class TableKind { Diodes, Zeners, Varicaps };

struct SourceError {
    int line = 0;
    std::string text;
};

// Parses and checks source into table; false when errors were found (each one listed).
bool ParseCodSource(TableKind kind, const std::string& source, ralvik::ColourCodeTable& table,
                    std::vector<SourceError>& errors);

}  // namespace codgen
