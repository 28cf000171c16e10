// Reads arbitrary bytes as the settings archive Ralvik.ini and writes back what it read: the
// image must read as the current version with the same values.
#include <cstdint>

#include "platform/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto read = ralvik::ReadSettingsArchive(platform::Bytes(data, data + size));
    if (read.source == ralvik::SettingsSource::Missing) __builtin_trap();  // the bytes were there
    bool ok = false;
    const platform::Bytes image = ralvik::WriteSettingsArchive(read.values, &ok);
    // Texts that came as UTF-16 may not fit code page 1251; such settings are not written.
    if (!ok) return 0;
    const auto again = ralvik::ReadSettingsArchive(image);
    if (again.source != ralvik::SettingsSource::Current || !(again.values == read.values)) __builtin_trap();
    return 0;
}
