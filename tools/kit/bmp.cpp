#include "bmp.h"

#include <QBuffer>
#include <QByteArray>
#include <QSaveFile>
#include <cstdint>
#include <cstdlib>

namespace toolkit {
namespace {

std::int64_t ReadLe(const QByteArray& bytes, int offset, int size) {
    std::uint64_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[offset + i]);
    if (size == 4) return static_cast<std::int32_t>(v);
    return static_cast<std::int64_t>(v);
}

// Zeroes every row's bits after its last pixel. Files without an uncompressed pixel array of a
// known layout are left as they are.
void ClearRowPadding(QByteArray& bytes) {
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') return;
    const std::int64_t dataOffset = ReadLe(bytes, 10, 4);
    const std::int64_t width = ReadLe(bytes, 18, 4);
    const std::int64_t height = std::llabs(ReadLe(bytes, 22, 4));
    const std::int64_t bitsPerPixel = ReadLe(bytes, 28, 2);
    const std::int64_t compression = ReadLe(bytes, 30, 4);
    if (compression != 0 || width <= 0 || bitsPerPixel <= 0) return;
    const std::int64_t usedBits = width * bitsPerPixel;
    const std::int64_t rowBytes = (usedBits + 31) / 32 * 4;
    if (dataOffset + rowBytes * height > bytes.size()) return;
    for (std::int64_t row = 0; row < height; ++row) {
        char* line = bytes.data() + dataOffset + row * rowBytes;
        const std::int64_t fullBytes = usedBits / 8;
        const int spareBits = static_cast<int>(usedBits % 8);
        std::int64_t first = fullBytes;
        if (spareBits) {
            // Pixels fill each byte from its high bit down.
            line[fullBytes] = static_cast<char>(static_cast<unsigned char>(line[fullBytes]) & (0xFF00 >> spareBits));
            first = fullBytes + 1;
        }
        for (std::int64_t i = first; i < rowBytes; ++i) line[i] = 0;
    }
}

}  // namespace

bool SaveBmp(const QImage& image, const QString& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP")) return false;
    ClearRowPadding(bytes);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(bytes);
    return file.commit();
}

}  // namespace toolkit
