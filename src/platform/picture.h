// Pictures (GIF and BMP files, the resource bitmaps) as plain pixel buffers, already
// flattened onto white. Decoding is done by a PictureDecoder that the Qt layer installs;
// the logic never decodes images itself.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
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
// Installs the decoder of files. It also removes the decoder of bytes in memory, so that a
// decoder installed alone (a test's) decodes every picture, the deferred ones too.
void SetPictureDecoder(PictureDecoder decoder);

// Decoding from bytes already in memory: name is the file name the bytes came from.
using PictureMemoryDecoder = std::function<PicturePtr(const std::string& name, const std::vector<std::uint8_t>& bytes)>;
// The width and height a file's header gives, without decoding it; {0, 0} when it cannot be read.
using PictureSizeProbe = std::function<std::pair<int, int>(const std::vector<std::uint8_t>& bytes)>;
void SetPictureMemoryDecoder(PictureMemoryDecoder decoder, PictureSizeProbe probe);

// A picture whose file has been read but not decoded: the bytes stay in memory until the
// picture is first asked for, so a picture that no screen on view needs costs no decoding at
// start and no pixels in memory, and a paint that needs it never reads a file. Its size comes
// from the file's header. Limit: a file whose header reads but whose pixels do not decode has
// that size and gives no picture.
// Without a decoder of bytes (SetPictureDecoder alone) the picture is decoded when read.
class DeferredPicture {
public:
    DeferredPicture(std::string name, std::vector<std::uint8_t> bytes);  // decoded on first Get
    explicit DeferredPicture(PicturePtr decoded);                        // already decoded

    // Decodes on the first call and keeps the result (the bytes are dropped); nullptr when
    // the bytes do not decode.
    const PicturePtr& Get() const;
    bool IsDecoded() const { return m_decoded; }
    // Keeps the bytes run-length packed until they are decoded, when that saves a quarter or
    // more (uncompressed BMP files pack to a sixth); returns the bytes now held.
    std::size_t Compact() const;
    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    std::string m_name;
    mutable std::vector<std::uint8_t> m_bytes;
    mutable std::size_t m_packedFrom = 0;  // the bytes' size before packing; 0: not packed
    mutable PicturePtr m_picture;
    mutable bool m_decoded = false;
    int m_width = 0;
    int m_height = 0;
};
using DeferredPicturePtr = std::shared_ptr<const DeferredPicture>;

// PackBits run-length coding (a header byte n < 128 copies n + 1 bytes, n > 128 repeats the next
// byte 257 - n times). Unpacking gives nullopt unless the stream holds exactly size bytes.
std::vector<std::uint8_t> PackBits(const std::vector<std::uint8_t>& bytes);
std::optional<std::vector<std::uint8_t>> UnpackBits(const std::vector<std::uint8_t>& packed, std::size_t size);

// The width and height that a GIF's logical screen or a BMP's info header gives ({0, 0} for a
// BMP header that makes no sense); nullopt for bytes of any other format.
std::optional<std::pair<int, int>> PictureHeaderSize(const std::vector<std::uint8_t>& bytes);

// Loads name from folder: the name must be a plain file name (IsSafeFileName); the exact name
// is tried first, then a case-insensitive match in that folder. nullptr when nothing loads
// (or no decoder is installed).
PicturePtr LoadPicture(const std::string& folder, const std::string& name);
// Loads an exact path (no name checks: for paths the program builds itself).
PicturePtr LoadPicturePath(const std::string& path);
// Reads name from folder as LoadPicture finds it, to be decoded on first use; nullptr when no
// file is found, or when its header cannot be read.
DeferredPicturePtr ReadDeferredPicture(const std::string& folder, const std::string& name);

// The resource bitmaps of the Windows program (buttons, arrows, dialog headers, toolbar
// strips) are files of the data folder: Res/<id>.bmp, for example Res/338.bmp.
PicturePtr LoadResourceBitmap(int id);

// The program folder (the data folder made current at start). Empty: the current directory.
void SetProgramFolder(const std::string& folder);
const std::string& ProgramFolder();

}  // namespace platform
