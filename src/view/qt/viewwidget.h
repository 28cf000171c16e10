// The view's window: it repaints the view whole on every paint through CRalvikView::OnDraw,
// straight into the window's backing store when its pixels are the canvas's (RGB32, one device
// pixel per pixel), otherwise onto its own 910 x 710 canvas copied to the screen in one piece;
// mouse events go to the view.
#pragma once
#include <QImage>
#include <QWidget>
#include <functional>

#include "platform/dc.h"

namespace ralvik {

class CRalvikView;

// Paints through paint straight into part of store, a window's backing store image, as onto a
// canvas of part's size: store must be RGB32 or ARGB32_Premultiplied (an X11 window's), at one
// pixel per device pixel, and hold part. False, with nothing painted, otherwise.
bool PaintIntoStore(QImage& store, const QRect& part, const std::function<void(platform::CDC&)>& paint);

class ViewWidget : public QWidget {
    Q_OBJECT
public:
    explicit ViewWidget(QWidget* parent = nullptr);

    void SetView(CRalvikView* view) { m_view = view; }
    CRalvikView* view() const { return m_view; }

    // Paints the whole canvas when no view is attached (kept for hosts without a view).
    std::function<void(platform::CDC&)> paintCanvas;
    // Runs after every mouse event the view handled (the command-state pass).
    std::function<void()> afterInput;

    const QImage& canvas() const { return Canvas(); }
    // Repaints the canvas off screen now (tests and screenshots use it).
    void RenderCanvas();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void AfterInput();
    // Paints the view into the backing store's part under this widget; false when the paint
    // does not go to an RGB32 backing store image (the canvas takes it then).
    bool PaintIntoBackingStore();
    // Made white at the first paint (or the first look at it), not with the widget: the window
    // maps without waiting for its 2.5 MB.
    QImage& Canvas() const;

    mutable QImage m_canvas;
    CRalvikView* m_view = nullptr;
};

}  // namespace ralvik
