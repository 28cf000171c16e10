// The view's window: it owns the 910 x 710 canvas, repaints it whole on every paint through
// CRalvikView::OnDraw and copies it to the screen in one piece; mouse events go to the view.
#pragma once
#include <QImage>
#include <QWidget>
#include <functional>

#include "platform/dc.h"

namespace ralvik {

class CRalvikView;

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
    // Made white at the first paint (or the first look at it), not with the widget: the window
    // maps without waiting for its 2.5 MB.
    QImage& Canvas() const;

    mutable QImage m_canvas;
    CRalvikView* m_view = nullptr;
};

}  // namespace ralvik
