// The resistor screens' costs: one hover over the band palette (the state update and the full
// repaint of the 910 x 710 canvas that follows it), and one paint of each resistor screen, on
// the Qt canvas with the program's own pictures.
#include "screen_bench.h"

namespace {

using ralvik::CRalvikView;
using ralvik_bench::Repaint;
using ralvik_bench::View;

void BM_HoverBandPalette(benchmark::State& state) {
    CRalvikView& v = View();
    v.OnModeCommand(ralvik::cmd::kResistors);
    QImage canvas(910, 710, QImage::Format_RGB32);
    int cell = 0;
    for (auto _ : state) {
        v.OnMouseMove(0, {154, 109 + 19 * cell + 9});
        Repaint(v, canvas);
        cell = (cell + 1) % 12;
        benchmark::DoNotOptimize(canvas.constBits());
    }
}
BENCHMARK(BM_HoverBandPalette);

// Arguments: standard, variant (chip screens: 100 + standard).
void BM_PaintResistorScreen(benchmark::State& state) {
    CRalvikView& v = View();
    const int standard = static_cast<int>(state.range(0));
    const int variant = static_cast<int>(state.range(1));
    if (standard >= 100) {
        v.OnModeCommand(ralvik::cmd::kChipComponents);
        if (standard == 104) v.OnModeCommand(ralvik::cmd::kStdBourns);
    } else {
        v.OnModeCommand(ralvik::cmd::kResistors);
        if (standard == 1) v.OnModeCommand(ralvik::cmd::kStdPhilips);
        if (standard == 2) v.OnModeCommand(ralvik::cmd::kStdCorning);
        if (standard == 3) v.OnModeCommand(ralvik::cmd::kStdPanasonic);
        if (standard == 5) v.OnModeCommand(ralvik::cmd::kStdGostCode);
    }
    if (variant == 2) v.OnModeCommand(ralvik::cmd::kMarks3);
    if (variant == 3) v.OnModeCommand(ralvik::cmd::kMarks3InHouse);
    if (variant == 5) v.OnModeCommand(ralvik::cmd::kMarks5);
    if (variant == 6) v.OnModeCommand(ralvik::cmd::kMarks6);
    QImage canvas(910, 710, QImage::Format_RGB32);
    for (auto _ : state) {
        Repaint(v, canvas);
        benchmark::DoNotOptimize(canvas.constBits());
    }
}
BENCHMARK(BM_PaintResistorScreen)
    ->ArgNames({"standard", "variant"})
    ->Args({0, 2})->Args({0, 4})->Args({0, 5})->Args({0, 6})
    ->Args({1, 4})->Args({1, 5})->Args({1, 6})
    ->Args({2, 2})->Args({2, 4})->Args({3, 2})->Args({3, 4})
    ->Args({5, 4})
    ->Args({104, 2})->Args({104, 3})->Args({104, 4})->Args({101, 2})->Args({101, 4});

}  // namespace

RALVIK_SCREEN_BENCHMARK_MAIN()
