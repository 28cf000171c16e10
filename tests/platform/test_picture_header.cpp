// The sizes read from picture headers without decoding: GIF's logical screen, BMP's core and
// info headers; nonsense and other formats are told apart.
#include <gtest/gtest.h>

#include <optional>

#include "platform/picture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Gif(const char* version, int w, int h) {
    Bytes b(version, version + 6);
    for (int v : {w & 0xFF, w >> 8, h & 0xFF, h >> 8, 0, 0, 0}) b.push_back(static_cast<std::uint8_t>(v));
    return b;
}

Bytes Bmp(std::uint32_t header, std::int32_t w, std::int32_t h) {
    Bytes b(40, 0);
    b[0] = 'B', b[1] = 'M';
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    put32(14, header);
    if (header == 12) {
        b[18] = static_cast<std::uint8_t>(w), b[19] = static_cast<std::uint8_t>(w >> 8);
        b[20] = static_cast<std::uint8_t>(h), b[21] = static_cast<std::uint8_t>(h >> 8);
    } else {
        put32(18, static_cast<std::uint32_t>(w));
        put32(22, static_cast<std::uint32_t>(h));
    }
    return b;
}

}  // namespace

TEST(PictureHeaderSize, ReadsGifAndBmpHeadersAndRefusesTheRest) {
    using Size = std::optional<std::pair<int, int>>;
    const struct {
        const char* what;
        Bytes bytes;
        Size size;
    } cases[] = {
        {"GIF89a", Gif("GIF89a", 791, 20), std::pair(791, 20)},
        {"GIF87a, wide", Gif("GIF87a", 0x1234, 3), std::pair(0x1234, 3)},
        {"GIF cut in its screen", Bytes{'G', 'I', 'F', '8', '9', 'a', 1, 0}, std::nullopt},
        {"BMP info header", Bmp(40, 613, 310), std::pair(613, 310)},
        {"BMP top-down rows", Bmp(124, 19, -363), std::pair(19, 363)},
        {"BMP core header", Bmp(12, 24, 24), std::pair(24, 24)},
        {"BMP without width", Bmp(40, 0, 10), std::pair(0, 0)},
        {"BMP negative width", Bmp(40, -5, 10), std::pair(0, 0)},
        {"BMP unknown header", Bmp(7, 5, 5), std::nullopt},
        {"BMP cut short", Bytes{'B', 'M', 0, 0}, std::nullopt},
        {"PNG", Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13}, std::nullopt},
        {"nothing", Bytes{}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::PictureHeaderSize(c.bytes), c.size) << c.what;
}
