// Arbitrary bytes as the update server's reply, read as they would come off the connection:
// once whole, once in pieces of the sizes the first bytes choose. Both readings must end alike
// (state, status, and the body of a complete reply), the body never passes its cap, and a status other than 200 keeps none.
#include <cstdint>
#include <string_view>

#include "view/httpget.h"

namespace {

using ralvik::HttpReplyReader;

HttpReplyReader::State ReadAll(HttpReplyReader& reader, std::string_view bytes, const std::uint8_t* sizes,
                               std::size_t sizeCount) {
    std::size_t pos = 0, k = 0;
    HttpReplyReader::State state = HttpReplyReader::State::More;
    while (pos < bytes.size() && state == HttpReplyReader::State::More) {
        const std::size_t n = sizeCount ? 1 + sizes[k++ % sizeCount] : bytes.size();
        state = reader.Feed(bytes.substr(pos, n));
        pos += n;
    }
    return state == HttpReplyReader::State::More ? reader.Close() : state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const std::size_t cap = 1 + data[0] * 4;  // 1 to 1021 bytes: the cap is met often
    const std::size_t sizeCount = data[1] % 8;
    if (size < 2 + sizeCount) return 0;
    const std::uint8_t* sizes = data + 2;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 2 + sizeCount), size - 2 - sizeCount);

    HttpReplyReader whole(cap), pieces(cap);
    const auto a = ReadAll(whole, bytes, nullptr, 0);
    const auto b = ReadAll(pieces, bytes, sizes, sizeCount);
    if (a != b || whole.status() != pieces.status()) __builtin_trap();
    // The body counts only for a complete reply (HttpGet drops it otherwise).
    if (a == HttpReplyReader::State::Done && whole.body() != pieces.body()) __builtin_trap();
    if (whole.body().size() > cap) __builtin_trap();
    if (a == HttpReplyReader::State::Done && whole.status() != 200 && !whole.body().empty()) __builtin_trap();
    if (a == HttpReplyReader::State::More) __builtin_trap();  // Close always decides
    return 0;
}
