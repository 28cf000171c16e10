// Readable sources of the handbook databases (data/base/<Name>.txt) and their conversion into
// the database groups that the program's writer turns into Base/<Name>.dan.
//
// Format, line by line (UTF-8):
//   # ...                       comment; blank lines are ignored
//   version: RVK47              the database's version text (once, before the rows)
//   @ 0 | 3 | 4 | 9 | fn        columns of the rows that follow: slot numbers, and for
//                               microcircuits "fn" (function lines, separated by ";") and
//                               "pins" (pins separated by ";", each "SIGNAL=description")
//   ! 1=BT | 2=R | 6=Si         defaults for the rows that follow (replaces earlier defaults);
//                               a column of the @ line overrides a default, even when empty
//   КТ315А | KT-13 | MM | ...   a record: one cell per column, separated by "|", trimmed
// Integer slots (slot 7 of fuse holders, the integer slots of microcircuits) take decimal numbers;
// an empty cell is 0.
#pragma once
#include <string>
#include <vector>

#include "handbook/danfile.h"

namespace dbgen {

struct SourceError {
    std::string file;
    int line = 0;
    std::string message;
};

// Parses one source text into the database of its kind. Errors are appended; the rows that
// parse are kept. The type tag is the database's own; the reserved value is 0.
template <class Record>
void ParseSource(const std::string& fileName, const std::string& text, ralvik::DanDatabase<Record>& db,
                 std::vector<SourceError>& errors);

// Checks the code slots of every record against the vocabulary the pages compare with
// (kinds, origins, units, groups); appends an error per unknown code.
template <class Record>
void CheckVocabulary(const std::string& fileName, const ralvik::DanDatabase<Record>& db,
                     std::vector<SourceError>& errors);

}  // namespace dbgen
