// Pictures (GIF and BMP files, the resource bitmaps) as plain pixel buffers, already
// flattened onto white. Decoding is done by a PictureDecoder that the Qt layer installs;
// the logic never decodes images itself.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "platform/gdi.h"

namespace platform {

struct Picture {
    std::string name;     // file name it came from (or a resource name), for tests and traces
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xFFRRGGBB, row by row, width * height

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    COLORREF ColourAt(int x, int y) const {
        const auto p = At(x, y);
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    bool IsNull() const { return width <= 0 || height <= 0; }
};
using PicturePtr = std::shared_ptr<const Picture>;

// Decodes a file's bytes (GIF or BMP) into a picture; nullptr when it cannot.
using PictureDecoder = std::function<PicturePtr(const std::string& path)>;
void SetPictureDecoder(PictureDecoder decoder);

// Loads name from folder: the name must be a plain file name (IsSafeFileName); the exact name
// is tried first, then a case-insensitive match in that folder. nullptr when nothing loads
// (or no decoder is installed).
PicturePtr LoadPicture(const std::string& folder, const std::string& name);
// Loads an exact path (no name checks: for paths the program builds itself).
PicturePtr LoadPicturePath(const std::string& path);

// The resource bitmaps of the Windows program (buttons, arrows, dialog headers, toolbar
// strips) are files of the data folder: Res/<id>.bmp, for example Res/338.bmp.
PicturePtr LoadResourceBitmap(int id);

// The program folder (the data folder made current at start). Empty: the current directory.
void SetProgramFolder(const std::string& folder);
const std::string& ProgramFolder();

}  // namespace platform
