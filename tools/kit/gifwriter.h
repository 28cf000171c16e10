// GIF output through giflib: one 8-bit frame, no transparency (the screens AND the pictures onto
// a white canvas, so white is the background and a transparent index would AND to black).
#pragma once
#include <QImage>
#include <QList>
#include <QString>
#include <QVector>

namespace rpics {

// Builds a palette of at most 256 colours for image and maps every pixel onto it. A picture with
// no more than 256 colours keeps them all. Otherwise the colours in keep (the exact colours
// that the screens and the tests rely on: ring areas, palette cells, grid lines, white) and the
// most frequent colours are kept exactly, and the rest (the antialiased edges) share the
// remaining entries by median cut and are drawn with their nearest entry.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    QVector<QRgb> palette;          // 2, 4, ... 256 entries (a power of two, as GIF needs)
    QVector<unsigned char> indices;  // row by row
};
IndexedPicture Quantise(const QImage& image, const QList<QRgb>& keep);

// Writes the picture as GIF89a; false with a message in error when the file cannot be written.
bool WriteGif(const IndexedPicture& picture, const QString& path, QString* error);

// Writes one picture of a generator into <root>/<folder>/<file>: GIF (quantised, keeping the
// colours in keep exactly) or 24-bit BMP by the file's extension, through a temporary file renamed
// over the old one. Errors go to stderr with the tool's name; false when the file was not written.
bool WritePictureFile(const QString& root, const QString& folder, const QString& file, const QImage& image,
                      const QList<QRgb>& keep, const char* tool);

}  // namespace rpics
