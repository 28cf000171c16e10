// Reads arbitrary bytes as a colour-code table file (Diod.cod, Stab.cod, Var.cod) and looks
// up every row's own key, as the diode, zener and varicap screens do.
#include <cstdint>
#include "marking/marktable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::ArchiveReader r(data, size);
    ralvik::ColourCodeTable table;
    if (!ralvik::ReadColourCodeTable(r, table)) return 0;
    for (const auto& row : table.rows) {
        const std::string key = row->markColour1 + row->markColour2 + row->markColour3;
        if (!ralvik::FindMarkRow(table, key, row->bodyVariant, 3)) __builtin_trap();
    }
    return 0;
}
