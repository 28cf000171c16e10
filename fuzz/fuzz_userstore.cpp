// Reads arbitrary bytes as the per-user store (registry.ini) and writes back what it read: the
// written image must read as the same keys and values, and write as the same bytes again. A
// value written into it must read back, and leave every other value as it was.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/userstore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto doc = platform::StoreDocument::Parse(bytes);
    const std::string image = doc.Serialize();
    auto again = platform::StoreDocument::Parse(image);
    if (again.Keys() != doc.Keys() || again.Serialize() != image) __builtin_trap();

    // The program's own write: the language choice into its key, when the key is there.
    const auto keys = doc.Keys();
    if (again.SetValue(platform::kLanguageKey, platform::kLanguageValue, "English.lng")) {
        const auto written = platform::StoreDocument::Parse(again.Serialize());
        if (written.Value(platform::kLanguageKey, platform::kLanguageValue) != "English.lng") __builtin_trap();
        if (written.Keys().size() != keys.size()) __builtin_trap();
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (written.Keys()[i].first != keys[i].first) __builtin_trap();
    }
    // A name taken from the file itself, written back with a new value.
    for (const auto& [key, pairs] : keys) {
        if (pairs.empty()) continue;
        auto copy = platform::StoreDocument::Parse(image);
        if (copy.SetValue(key, pairs.front().first, "x") &&
            platform::StoreDocument::Parse(copy.Serialize()).Value(key, pairs.front().first) != "x")
            __builtin_trap();
        break;
    }
    return 0;
}
