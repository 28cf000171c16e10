// Writing BMP files that are the same from build to build.
#pragma once
#include <QImage>
#include <QString>

namespace toolkit {

// Saves the image as a BMP file. Qt's writer leaves the padding at the end of each row (the
// bits after the last pixel up to the next four-byte boundary) as it finds it in memory; here
// it is written as zeros. False when the file cannot be written.
bool SaveBmp(const QImage& image, const QString& path);

}  // namespace toolkit
