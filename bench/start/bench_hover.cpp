// One hover as the window sees it: the view's state update and the full repaint of the 910 x 710
// view straight into the window's backing store (an X11 window's is ARGB32_Premultiplied); beside
// it the least any window of that size does on a repaint, a fill of a canvas and its copy to an
// RGB32 store. Their ratio is the view's own cost.
#include <QPainter>

#include "screen_bench.h"
#include "view/qt/viewwidget.h"

namespace {

using ralvik::CRalvikView;

// A canvas onto a window's backing store.
void CopyToBackingStore(const QImage& canvas, QImage& store) {
    QPainter p(&store);
    p.drawImage(QPoint(0, 0), canvas);
}

void BM_BareFillAndCopy(benchmark::State& state) {
    QImage canvas(910, 710, QImage::Format_RGB32), store(910, 710, QImage::Format_RGB32);
    for (auto _ : state) {
        canvas.fill(Qt::white);
        CopyToBackingStore(canvas, store);
        benchmark::DoNotOptimize(store.constBits());
    }
}
BENCHMARK(BM_BareFillAndCopy);

// The band palette of the resistor screen: every move lands on the next colour.
void BM_HoverBandPaletteRepaint(benchmark::State& state) {
    CRalvikView& v = ralvik_bench::View();
    v.OnModeCommand(ralvik::cmd::kResistors);
    QImage store(910, 710, QImage::Format_ARGB32_Premultiplied);
    const QRect part(0, 0, 910, 710);
    int cell = 0;
    for (auto _ : state) {
        v.OnMouseMove(0, {154, 109 + 19 * cell + 9});
        // What ViewWidget::paintEvent does.
        ralvik::PaintIntoStore(store, part, [&v](platform::CDC& dc) { v.OnDraw(dc); });
        cell = (cell + 1) % 12;
        benchmark::DoNotOptimize(store.constBits());
    }
}
BENCHMARK(BM_HoverBandPaletteRepaint);

}  // namespace

RALVIK_SCREEN_BENCHMARK_MAIN()
