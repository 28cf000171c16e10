#include "platform/picture.h"

#include "platform/files.h"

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

DeferredPicture::DeferredPicture(std::string name, std::vector<std::uint8_t> bytes)
    : m_name(std::move(name)), m_bytes(std::move(bytes)) {
    if (Memory().probe) std::tie(m_width, m_height) = Memory().probe(m_bytes);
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
