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

TEST(PackBits, RoundTripsAndRefusesDamagedStreams) {
    Bytes mixed;
    for (int i = 0; i < 1000; ++i) mixed.push_back(static_cast<std::uint8_t>((i * 7919) >> (i % 5)));
    Bytes runs(3000, 0xFF);
    runs[1500] = 0x10;
    Bytes rows;  // a BMP-like picture: long white runs between short coloured bits
    for (int y = 0; y < 50; ++y) {
        rows.insert(rows.end(), 300, 0xFF);
        for (std::uint8_t b : {0x00, 0x80, 0xFF, 0xC0, 0xC0, 0x12}) rows.push_back(b);
    }
    const Bytes cases[] = {{}, {7}, {7, 7}, {1, 2}, Bytes(128, 9), Bytes(129, 9), Bytes(257, 9), mixed, runs, rows};
    for (const auto& bytes : cases) {
        const Bytes packed = platform::PackBits(bytes);
        EXPECT_EQ(platform::UnpackBits(packed, bytes.size()), bytes) << bytes.size();
    }
    EXPECT_LT(platform::PackBits(rows).size(), rows.size() / 10);

    const Bytes packed = platform::PackBits(rows);
    EXPECT_FALSE(platform::UnpackBits(packed, rows.size() - 1));                         // more than asked
    EXPECT_FALSE(platform::UnpackBits(packed, rows.size() + 1));                         // fewer
    EXPECT_FALSE(platform::UnpackBits(Bytes(packed.begin(), packed.end() - 1), rows.size()));  // cut
    EXPECT_FALSE(platform::UnpackBits(Bytes{5, 1, 2}, 6));     // a literal past the end
    EXPECT_FALSE(platform::UnpackBits(Bytes{0xF0}, 17));       // a run without its byte
    EXPECT_EQ(platform::UnpackBits(Bytes{0x80, 0xFE, 4}, 3), (Bytes{4, 4, 4}));  // 128: no operation
}
