#include "view/qt/viewwidget.h"

#include <QWheelEvent>

#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/qtcanvas.h"
#include "view/ralvikview.h"

namespace ralvik {

namespace {
// The key flags of a mouse message (MK_LBUTTON, MK_RBUTTON, MK_SHIFT, MK_CONTROL).
unsigned KeyFlags(const QMouseEvent* e) {
    unsigned f = 0;
    if (e->buttons() & Qt::LeftButton) f |= 0x0001;
    if (e->buttons() & Qt::RightButton) f |= 0x0002;
    if (e->modifiers() & Qt::ShiftModifier) f |= 0x0004;
    if (e->modifiers() & Qt::ControlModifier) f |= 0x0008;
    return f;
}
platform::CPoint At(const QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    return {p.x(), p.y()};
}
}  // namespace

ViewWidget::ViewWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

QImage& ViewWidget::Canvas() const {
    if (m_canvas.isNull()) {
        m_canvas = QImage(910, 710, QImage::Format_RGB32);
        m_canvas.fill(Qt::white);
    }
    return m_canvas;
}

void ViewWidget::RenderCanvas() {
    QImage& canvas = Canvas();
    platform::QtCanvasDC dc(canvas);
    if (m_view) {
        m_view->m_clientSize = {std::min(width(), 910), std::min(height(), 710)};
        m_view->OnDraw(dc);
    } else {
        canvas.fill(Qt::white);
        if (paintCanvas) paintCanvas(dc);
    }
}

void ViewWidget::paintEvent(QPaintEvent*) {
    RenderCanvas();
    QPainter p(this);
    // The canvas is always copied from its top-left corner; a smaller client shows part of it.
    p.drawImage(QPoint(0, 0), Canvas(), QRect(0, 0, std::min(width(), 910), std::min(height(), 710)));
}

void ViewWidget::AfterInput() {
    if (afterInput) afterInput();
}

void ViewWidget::mousePressEvent(QMouseEvent* e) {
    if (!m_view) return;
    if (e->button() == Qt::LeftButton) m_view->OnLButtonDown(KeyFlags(e), At(e));
    if (e->button() == Qt::RightButton) m_view->OnRButtonDown(KeyFlags(e), At(e));
    AfterInput();
}

void ViewWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (!m_view || e->button() != Qt::LeftButton) return;
    m_view->OnLButtonUp(KeyFlags(e), At(e));
    AfterInput();
}

void ViewWidget::mouseMoveEvent(QMouseEvent* e) {
    if (!m_view) return;
    m_view->OnMouseMove(KeyFlags(e), At(e));
}

void ViewWidget::wheelEvent(QWheelEvent* e) {
    if (!m_view) return;
    const QPointF p = e->position();
    m_view->OnMouseWheel(0, e->angleDelta().y(), platform::CPoint{static_cast<int>(p.x()), static_cast<int>(p.y())});
    e->accept();
}

}  // namespace ralvik
