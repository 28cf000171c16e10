#include "platform/picture.h"

#include "platform/files.h"

#include <algorithm>
#include <climits>
#include <tuple>

namespace platform {
namespace {
PictureDecoder& Decoder() {
    static PictureDecoder decoder;
    return decoder;
}
struct MemoryCodec {
    PictureMemoryDecoder decode;
    PictureSizeProbe probe;
};
MemoryCodec& Memory() {
    static MemoryCodec codec;
    return codec;
}
// Picture files are small; anything larger than this is no picture of ours.
constexpr std::size_t kMaxPictureFileBytes = 64u << 20;
std::string& Folder() {
    static std::string folder;
    return folder;
}
}  // namespace

void SetPictureDecoder(PictureDecoder decoder) {
    Decoder() = std::move(decoder);
    Memory() = {};
}

void SetPictureMemoryDecoder(PictureMemoryDecoder decoder, PictureSizeProbe probe) {
    Memory() = {std::move(decoder), std::move(probe)};
}

namespace {
std::uint32_t Le16(const std::vector<std::uint8_t>& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
std::int32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::int32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24));
}
}  // namespace

std::optional<std::pair<int, int>> PictureHeaderSize(const std::vector<std::uint8_t>& b) {
    auto starts = [&](const char* magic, std::size_t n) { return b.size() >= n && std::equal(magic, magic + n, b.begin()); };
    if ((starts("GIF87a", 6) || starts("GIF89a", 6)) && b.size() >= 13)
        return std::pair<int, int>(static_cast<int>(Le16(b, 6)), static_cast<int>(Le16(b, 8)));  // the logical screen
    if (starts("BM", 2) && b.size() >= 26) {
        const std::int32_t header = Le32(b, 14);
        if (header == 12) return std::pair<int, int>(static_cast<int>(Le16(b, 18)), static_cast<int>(Le16(b, 20)));
        if (header >= 40 && b.size() >= 30) {
            const std::int32_t w = Le32(b, 18), h = Le32(b, 22);  // a negative height: rows top-down
            if (w <= 0 || h == 0 || h == INT32_MIN) return std::pair<int, int>(0, 0);
            return std::pair<int, int>(w, h < 0 ? -h : h);
        }
    }
    return std::nullopt;
}

DeferredPicture::DeferredPicture(std::string name, std::vector<std::uint8_t> bytes)
    : m_name(std::move(name)), m_bytes(std::move(bytes)) {
    // GIF and BMP headers are read here; anything else is asked of the decoder.
    if (const auto size = PictureHeaderSize(m_bytes)) std::tie(m_width, m_height) = *size;
    else if (Memory().probe) std::tie(m_width, m_height) = Memory().probe(m_bytes);
}

DeferredPicture::DeferredPicture(PicturePtr decoded) : m_picture(std::move(decoded)), m_decoded(true) {
    if (m_picture) {
        m_width = m_picture->width;
        m_height = m_picture->height;
    }
}

const PicturePtr& DeferredPicture::Get() const {
    if (!m_decoded) {
        m_decoded = true;
        if (m_packedFrom) {
            auto bytes = UnpackBits(m_bytes, m_packedFrom);
            m_bytes = bytes ? std::move(*bytes) : std::vector<std::uint8_t>{};
            m_packedFrom = 0;
        }
        if (Memory().decode && !m_bytes.empty()) m_picture = Memory().decode(m_name, m_bytes);
        m_bytes = {};
    }
    return m_picture;
}

std::size_t DeferredPicture::Compact() const {
    if (!m_decoded && !m_packedFrom && !m_bytes.empty()) {
        auto packed = PackBits(m_bytes);
        if (packed.size() <= m_bytes.size() / 4 * 3) {
            m_packedFrom = m_bytes.size();
            packed.shrink_to_fit();
            m_bytes = std::move(packed);
        }
    }
    return m_bytes.size();
}

std::vector<std::uint8_t> PackBits(const std::vector<std::uint8_t>& in) {
    std::vector<std::uint8_t> out;
    out.reserve(in.size() / 4 + 16);
    const std::size_t n = in.size();
    std::size_t i = 0;
    while (i < n) {
        std::size_t run = 1;
        while (i + run < n && run < 128 && in[i + run] == in[i]) ++run;
        if (run >= 2) {
            out.push_back(static_cast<std::uint8_t>(257 - run));
            out.push_back(in[i]);
            i += run;
            continue;
        }
        // Literal bytes up to the next run of two or more (or 128 of them).
        std::size_t end = i + 1;
        while (end < n && end - i < 128 && !(end + 1 < n && in[end + 1] == in[end])) ++end;
        out.push_back(static_cast<std::uint8_t>(end - i - 1));
        out.insert(out.end(), in.begin() + static_cast<std::ptrdiff_t>(i), in.begin() + static_cast<std::ptrdiff_t>(end));
        i = end;
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> UnpackBits(const std::vector<std::uint8_t>& packed, std::size_t size) {
    std::vector<std::uint8_t> out;
    out.reserve(size);
    std::size_t i = 0;
    while (i < packed.size()) {
        const std::uint8_t header = packed[i++];
        if (header < 128) {
            const std::size_t count = header + 1u;
            if (packed.size() - i < count || size - out.size() < count) return std::nullopt;
            out.insert(out.end(), packed.begin() + static_cast<std::ptrdiff_t>(i),
                       packed.begin() + static_cast<std::ptrdiff_t>(i + count));
            i += count;
        } else if (header > 128) {
            const std::size_t count = 257u - header;
            if (i >= packed.size() || size - out.size() < count) return std::nullopt;
            out.insert(out.end(), count, packed[i++]);
        }
    }
    if (out.size() != size) return std::nullopt;
    return out;
}

DeferredPicturePtr ReadDeferredPicture(const std::string& folder, const std::string& name) {
    const auto path = ResolveInFolder(folder, name);
    if (!path) return nullptr;
    if (!Memory().decode || !Memory().probe) {
        auto decoded = LoadPicturePath(*path);
        return decoded ? std::make_shared<const DeferredPicture>(std::move(decoded)) : nullptr;
    }
    auto bytes = ReadFileBytes(*path, kMaxPictureFileBytes);
    if (!bytes) return nullptr;
    const auto slash = path->find_last_of('/');
    auto deferred = std::make_shared<const DeferredPicture>(
        slash == std::string::npos ? *path : path->substr(slash + 1), std::move(*bytes));
    if (deferred->width() <= 0 || deferred->height() <= 0) return nullptr;
    return deferred;
}

PicturePtr LoadPicturePath(const std::string& path) {
    if (!Decoder() || !FileExists(path)) return nullptr;
    return Decoder()(path);
}

PicturePtr LoadPicture(const std::string& folder, const std::string& name) {
    const auto path = ResolveInFolder(folder, name);
    if (!path) return nullptr;
    return LoadPicturePath(*path);
}

PicturePtr LoadResourceBitmap(int id) {
    const std::string folder = JoinPath(Folder().empty() ? CurrentDirectory() : Folder(), "Res");
    return LoadPicture(folder, std::to_string(id) + ".bmp");
}

void SetProgramFolder(const std::string& folder) { Folder() = folder; }
const std::string& ProgramFolder() { return Folder(); }

}  // namespace platform
