#include "ui/qt/capture.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstring>

namespace ralvik {

platform::PicturePtr CaptureScreenRect(const platform::CRect& r) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || r.IsRectEmpty()) return nullptr;
    const QImage img = screen->grabWindow(0, r.left, r.top, r.Width(), r.Height()).toImage().convertToFormat(QImage::Format_RGB32);
    if (img.isNull()) return nullptr;
    auto pic = std::make_shared<platform::Picture>();
    pic->name = "screen";
    pic->width = img.width();
    pic->height = img.height();
    pic->pixels.resize(static_cast<std::size_t>(pic->width) * pic->height);
    for (int y = 0; y < pic->height; ++y)
        std::memcpy(&pic->pixels[static_cast<std::size_t>(y) * pic->width], img.constScanLine(y), pic->width * 4);
    return pic;
}

}  // namespace ralvik
