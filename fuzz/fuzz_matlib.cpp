// Reads arbitrary bytes as a material library (Base/UdelSoprMat.lib), and writes back what it
// read: the image of a library read back must read as the same library.
#include <cstdint>
#include <cstring>

#include "calc/material.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const platform::Bytes bytes(data, data + size);
    const auto library = ralvik::ParseMaterialLibrary(bytes);
    if (!library) return 0;
    platform::Bytes image;
    // Names that came as UTF-16 may not fit code page 1251; such a library is not written.
    if (!ralvik::SerializeMaterialLibrary(*library, image)) return 0;
    const auto again = ralvik::ParseMaterialLibrary(image);
    if (!again || again->signature != library->signature || again->records.size() != library->records.size())
        __builtin_trap();
    for (std::size_t i = 0; i < again->records.size(); ++i) {
        const auto& a = again->records[i];
        const auto& b = library->records[i];
        // Compare the doubles bit for bit: a NaN read from the file stays that NaN.
        if (a.name != b.name || std::memcmp(&a.resistivity, &b.resistivity, sizeof(double)) != 0) __builtin_trap();
    }
    return 0;
}
