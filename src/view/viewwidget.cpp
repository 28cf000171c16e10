#include "view/viewwidget.h"

#include <QPainter>

#include "platform/qt/qtcanvas.h"

namespace ralvik {

ViewWidget::ViewWidget(QWidget* parent) : QWidget(parent), m_canvas(910, 710, QImage::Format_RGB32) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void ViewWidget::RenderCanvas() {
    m_canvas.fill(Qt::white);
    platform::QtCanvasDC dc(m_canvas);
    if (paintCanvas) paintCanvas(dc);
}

void ViewWidget::paintEvent(QPaintEvent*) {
    RenderCanvas();
    QPainter p(this);
    // The canvas is always copied from its top-left corner; a smaller client shows part of it.
    p.drawImage(QPoint(0, 0), m_canvas, QRect(0, 0, std::min(width(), 910), std::min(height(), 710)));
}

}  // namespace ralvik
