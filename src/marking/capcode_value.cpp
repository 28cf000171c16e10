#include "marking/capcode_value.h"

namespace ralvik::capcode {
namespace {

struct VoltageRow {
    const char* letter;
    const char* text;
};

// EIA letter codes of the rated voltage of tantalum and ceramic chip capacitors. The
// three-character code reads "J" as 6.3 or 7 V (makers differ); the four-character code has
// its own order, with the small "e" for 2.5 V and "H" for 50 V.
constexpr VoltageRow kSmd3Voltage[] = {{"A", "10 В"}, {"C", "16 В"}, {"D", "20 В"}, {"E", "25 В"},
                                       {"G", "4 В"},  {"J", "6.3 или 7 В"}, {"V", "35 В"}};
constexpr VoltageRow kSmd4Voltage[] = {{"e", "2.5 В"}, {"G", "4 В"},  {"J", "6.3 В"}, {"A", "10 В"}, {"C", "16 В"},
                                       {"D", "20 В"},  {"E", "25 В"}, {"V", "35 В"},  {"H", "50 В"}};
// Value letters of the two- and three-character codes (E6 significands); 0 marks a row without one.
constexpr double kSmd3Letter[] = {1, 0, 0, 1.5, 0, 2.2, 0, 3.3, 4.7, 6.8};

template <std::size_t N>
const VoltageRow* RowOf(const VoltageRow (&rows)[N], int row) {
    return row >= 0 && row < static_cast<int>(N) ? &rows[row] : nullptr;
}

}  // namespace

const char* Smd3VoltageText(int row) {
    const VoltageRow* r = RowOf(kSmd3Voltage, row);
    return r ? r->text : "";
}
double Smd3LetterValue(int row) {
    if (row < 0 || row > 9 || kSmd3Letter[row] == 0) return -1;
    return kSmd3Letter[row];
}
const char* Smd4VoltageText(int row) {
    const VoltageRow* r = RowOf(kSmd4Voltage, row);
    return r ? r->text : "";
}
double Smd4TensValue(int row) { return row >= 1 && row <= 9 ? 10.0 * row : -1; }
double Smd4UnitsValue(int row) { return row >= 0 && row <= 9 ? row : -1; }
double SmdMultiplier(int row) {
    switch (row) {
    case 0: return 1e5;
    case 1: return 1e6;
    case 2: return 1e7;
    default: return -1;
    }
}

}  // namespace ralvik::capcode
