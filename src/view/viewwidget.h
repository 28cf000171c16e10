// The view's window: it owns the 910 x 710 canvas, repaints it whole on every paint and
// copies it to the screen in one piece; mouse events go to the view's logic.
#pragma once
#include <QImage>
#include <QWidget>
#include <functional>

#include "platform/dc.h"

namespace ralvik {

class ViewWidget : public QWidget {
    Q_OBJECT
public:
    explicit ViewWidget(QWidget* parent = nullptr);

    // Paints the whole canvas (the view's OnDraw).
    std::function<void(platform::CDC&)> paintCanvas;

    const QImage& canvas() const { return m_canvas; }
    // Repaints the canvas off screen now (tests and screenshots use it).
    void RenderCanvas();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage m_canvas;
};

}  // namespace ralvik
