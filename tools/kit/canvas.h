// The drawing basics the picture generators start from.
#pragma once
#include <QFont>
#include <QImage>

namespace toolkit {

// Liberation Sans (the metric twin of Arial) at a pixel size, fully hinted.
QFont Sans(int pixelSize, bool bold = false);

// An RGB32 picture filled with white, the background the screens AND every picture onto.
QImage WhiteImage(int width, int height);

}  // namespace toolkit
