// The inductor and capacitor colour screens' costs: one hover over the palette (the preview and
// the full repaint of the 910 x 710 canvas that follows it), and one paint of each screen with
// its body variant, on the Qt canvas with the program's own pictures.
#include "screen_bench.h"
#include "view/viewpictures.h"

namespace {

using ralvik::CRalvikView;
using ralvik_bench::Repaint;
using ralvik_bench::View;

// kind 6 inductors, 1 capacitors; marks 3..6; body variant.
void Open(CRalvikView& v, int kind, int marks, int body) {
    if (kind == 6) {
        v.OnModeCommand(ralvik::cmd::kInductors);
    } else {
        v.OnModeCommand(ralvik::cmd::kCapacitors);
        v.OnModeCommand(ralvik::cmd::kCapColourMarking);
    }
    if (marks == 3) v.OnModeCommand(ralvik::cmd::kMarks3);
    if (marks == 4) v.OnModeCommand(ralvik::cmd::kMarks4);
    if (marks == 5) v.OnModeCommand(ralvik::cmd::kMarks5);
    if (marks == 6) v.OnModeCommand(ralvik::cmd::kMarks6);
    v.m_bodyVariant = body;
    v.Pictures().LoadMarkingPicture();
}

void BM_HoverCapacitorPalette(benchmark::State& state) {
    CRalvikView& v = View();
    Open(v, 1, 4, 0);
    QImage canvas(910, 710, QImage::Format_RGB32);
    int cell = 0;
    for (auto _ : state) {
        v.OnMouseMove(0, {154, 109 + 19 * cell + 9});
        Repaint(v, canvas);
        cell = (cell + 1) % 12;
        benchmark::DoNotOptimize(canvas.constBits());
    }
}
BENCHMARK(BM_HoverCapacitorPalette);

void BM_PaintScreen(benchmark::State& state) {
    CRalvikView& v = View();
    Open(v, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    QImage canvas(910, 710, QImage::Format_RGB32);
    for (auto _ : state) {
        Repaint(v, canvas);
        benchmark::DoNotOptimize(canvas.constBits());
    }
}
BENCHMARK(BM_PaintScreen)
    ->ArgNames({"kind", "marks", "body"})
    ->Args({6, 3, 0})->Args({6, 3, 1})->Args({6, 4, 0})->Args({6, 4, 1})->Args({6, 4, 2})
    ->Args({1, 3, 0})->Args({1, 4, 0})->Args({1, 4, 2})->Args({1, 4, 4})->Args({1, 4, 6})
    ->Args({1, 5, 0})->Args({1, 5, 1})->Args({1, 5, 2})->Args({1, 6, 0});

}  // namespace

RALVIK_SCREEN_BENCHMARK_MAIN()
