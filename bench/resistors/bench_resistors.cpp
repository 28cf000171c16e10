// The resistor screens' costs: one hover over the band palette (the state update and the full
// repaint of the 910 x 710 canvas that follows it), and one paint of each resistor screen, on
// the Qt canvas with the program's own pictures.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <cstdlib>

#include "platform/files.h"
#include "platform/picture.h"
#include "platform/qt/qtcanvas.h"
#include "view/ralvikview.h"

namespace {

using ralvik::CRalvikView;

// The view of a started program: pictures from the staged data folder, on the identification
// screen.
CRalvikView& View() {
    static CRalvikView* view = [] {
        platform::InstallQtPictureDecoder();
        platform::SetCurrentDirectory(RALVIK_STAGE_DIR);
        auto* v = new CRalvikView;
        v->PreCreateWindow();
        v->m_screen = ralvik::kScreenIdentify;
        return v;
    }();
    return *view;
}

void Repaint(CRalvikView& v, QImage& canvas) {
    canvas.fill(Qt::white);
    platform::QtCanvasDC dc(canvas);
    v.DrawAll(dc, 16, 0);
}

void BM_HoverBandPalette(benchmark::State& state) {
    CRalvikView& v = View();
    v.OnResistors();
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
        v.OnChipComponents();
        if (standard == 104) v.OnStdBourns();
    } else {
        v.OnResistors();
        if (standard == 1) v.OnStdPhilips();
        if (standard == 2) v.OnStdCorning();
        if (standard == 3) v.OnStdPanasonic();
        if (standard == 5) v.OnStdGostCode();
    }
    if (variant == 2) v.OnMarks3();
    if (variant == 3) v.OnMarks3InHouse();
    if (variant == 5) v.OnMarks5();
    if (variant == 6) v.OnMarks6();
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

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
