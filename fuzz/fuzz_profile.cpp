// Parses arbitrary bytes as a language file and reads keys from it.
#include <cstdint>
#include <string_view>
#include "platform/profile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto file = platform::ProfileFile::Parse(text);
    for (const auto& s : file.Sections())
        for (const auto& k : file.Keys(s)) (void)file.Get(s, k, "", 260);
    (void)file.Get("GENERAL", "language");
    return 0;
}
