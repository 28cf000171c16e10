// Symbols of the chip keypads at the current mark position, with the refusals of each code.
// The hover previews and the picks of the chip screens share them, so what the user sees under
// the pointer is exactly what a click would accept ("-" where it would be refused).
#include "view/ralvikview.h"
#include "view/screens/smdcap_screen.h"

namespace ralvik {
namespace {

std::string Digit(int cell) { return std::string(1, static_cast<char>('0' + cell)); }

// A keypad column: the symbol of each row, "" for a row without one.
std::string Row(const char* const* rows, int count, int cell) {
    if (cell < 0 || cell >= count || rows[cell][0] == '\0') return "-";
    return rows[cell];
}

// Two- and three-character SMD capacitor codes: voltage letter, value letter, multiplier digit.
constexpr const char* kSmd3Voltage[] = {"A", "C", "D", "E", "G", "J", "V"};
constexpr const char* kSmd3Value[] = {"A", "", "", "E", "", "J", "", "N", "S", "W"};
constexpr const char* kSmdMultiplier[] = {"5", "6", "7"};
// Four-character code: voltage letter ("e" is a small Latin letter), tens, units, multiplier.
constexpr const char* kSmd4Voltage[] = {"e", "G", "J", "A", "C", "D", "E", "V", "H"};

}  // namespace

std::string CSmdCapScreen::KeyChar3(int cell) const {
    switch (m_view.m_markPos) {
    case 0: return Row(kSmd3Voltage, 7, cell);
    case 1: return Row(kSmd3Value, 10, cell);
    case 2: return Row(kSmdMultiplier, 3, cell);
    default: return "-";
    }
}

std::string CSmdCapScreen::KeyChar4(int cell) const {
    switch (m_view.m_markPos) {
    case 0: return Row(kSmd4Voltage, 9, cell);
    case 1: return (cell >= 1 && cell <= 9) ? Digit(cell) : "-";
    case 2: return (cell >= 0 && cell <= 9) ? Digit(cell) : "-";
    case 3: return Row(kSmdMultiplier, 3, cell);
    default: return "-";
    }
}

}  // namespace ralvik
