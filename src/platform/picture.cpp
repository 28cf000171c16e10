#include "platform/picture.h"

#include "platform/files.h"

namespace platform {
namespace {
PictureDecoder& Decoder() {
    static PictureDecoder decoder;
    return decoder;
}
std::string& Folder() {
    static std::string folder;
    return folder;
}
}  // namespace

void SetPictureDecoder(PictureDecoder decoder) { Decoder() = std::move(decoder); }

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
