// Reads arbitrary bytes as the update server's reply: a body is either an update file with a
// version and a short printable size text, or nothing, and the notice built from it stays bounded.
#include <cstdint>
#include <cstdlib>

#include "view/updatecheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const platform::Bytes body(data, data + size);
    const auto info = ralvik::ParseUpdateFile(body);
    if (info) {
        if (info->version < 1 || info->version > 9999 || info->sizeText.size() > ralvik::kUpdateSizeTextMax) std::abort();
        const std::string text = ralvik::UpdateNoticeText(ralvik::LoadUpdateTexts(""), *info);
        if (text.size() > 1024) std::abort();
    }
    return 0;
}
