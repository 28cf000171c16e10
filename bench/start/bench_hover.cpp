// One hover as the window sees it: the view's state update, the full repaint of the 910 x 710
// canvas and its copy to the window's backing store; beside it the least any window of that size
// does on a repaint, a fill of the canvas and the same copy. Their ratio is the view's own cost.
#include <QPainter>

#include "screen_bench.h"

namespace {

using ralvik::CRalvikView;

// The copy of ViewWidget::paintEvent: the canvas onto the window's (RGB32) backing store.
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
    QImage canvas(910, 710, QImage::Format_RGB32), store(910, 710, QImage::Format_RGB32);
    int cell = 0;
    for (auto _ : state) {
        v.OnMouseMove(0, {154, 109 + 19 * cell + 9});
        {
            platform::QtCanvasDC dc(canvas);
            v.OnDraw(dc);
        }
        CopyToBackingStore(canvas, store);
        cell = (cell + 1) % 12;
        benchmark::DoNotOptimize(store.constBits());
    }
}
BENCHMARK(BM_HoverBandPaletteRepaint);

}  // namespace

RALVIK_SCREEN_BENCHMARK_MAIN()
