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

bool PaintIntoStore(QImage& store, const QRect& part, const std::function<void(platform::CDC&)>& paint) {
    // An RGB32 pixel is the opaque pixel of ARGB32_Premultiplied, and the canvas's drawing,
    // raster operations too, leaves every pixel opaque: the store ends as a copy would leave it.
    if ((store.format() != QImage::Format_RGB32 && store.format() != QImage::Format_ARGB32_Premultiplied) ||
        store.devicePixelRatio() != 1.0 || part.isEmpty() || !store.rect().contains(part))
        return false;
    const qsizetype line = store.bytesPerLine();
    QImage view(store.bits() + part.top() * line + part.left() * qsizetype{4}, part.width(), part.height(), line,
                QImage::Format_RGB32);
    platform::QtCanvasDC dc(view);
    paint(dc);
    return true;
}

bool ViewWidget::PaintIntoBackingStore() {
    // The window's backing store when the paint goes there (a grab paints elsewhere); offset
    // is the negated position of this widget in it.
    QPoint offset;
    QPaintDevice* device = redirected(&offset);
    if (!device || device->devType() != QInternal::Image) return false;
    const QRect part(-offset, QSize(std::min(width(), 910), std::min(height(), 710)));
    return PaintIntoStore(*static_cast<QImage*>(device), part, [this, &part](platform::CDC& dc) {
        if (m_view) {
            m_view->m_clientSize = {part.width(), part.height()};
            m_view->OnDraw(dc);
        } else {
            static_cast<platform::QtCanvasDC&>(dc).painter().fillRect(0, 0, part.width(), part.height(), Qt::white);
            if (paintCanvas) paintCanvas(dc);
        }
    });
}

void ViewWidget::paintEvent(QPaintEvent*) {
    // Straight into the window's buffer when it takes the canvas's pixels as they are: no
    // second 910 x 710 buffer then. What is painted is the same, the canvas clipped to the window.
    if (PaintIntoBackingStore()) return;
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
