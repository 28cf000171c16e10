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
        if (Memory().decode) m_picture = Memory().decode(m_name, m_bytes);
        m_bytes = {};
    }
    return m_picture;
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
