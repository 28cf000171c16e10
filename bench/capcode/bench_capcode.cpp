// The capacitor code and SMD capacitor screens' costs: one hover over a keypad column (the preview
// on the body and the full repaint of the 910 x 710 canvas that follows it), and one paint of each
// code form, on the Qt canvas with the program's own pictures.
#include "screen_bench.h"

namespace {

using ralvik::CRalvikView;
using ralvik_bench::Repaint;
using ralvik_bench::View;

// characters 0: the three-digit capacitor code; 2, 3, 4: the SMD codes.
void Open(CRalvikView& v, int characters) {
    if (characters == 0) {
        v.OnModeCommand(ralvik::cmd::kCapacitors);
        v.OnModeCommand(ralvik::cmd::kCapCodeMarking);
        return;
    }
    v.OnModeCommand(ralvik::cmd::kChipComponents);
    v.OnModeCommand(ralvik::cmd::kChipCapacitors);
    if (characters == 3) v.OnModeCommand(ralvik::cmd::kMarks3);
    if (characters == 4) v.OnModeCommand(ralvik::cmd::kMarks4);
}

void BM_HoverKeypad(benchmark::State& state) {
    CRalvikView& v = View();
    const int characters = static_cast<int>(state.range(0));
    Open(v, characters);
    const int column = characters == 2 ? 1 : 0;
    QImage canvas(910, 710, QImage::Format_RGB32);
    int row = 0;
    for (auto _ : state) {
        v.OnMouseMove(0, {10 + 72 * column + 36, 84 + 19 * row + 9});
        Repaint(v, canvas);
        row = (row + 1) % 10;
        benchmark::DoNotOptimize(canvas.constBits());
    }
}
BENCHMARK(BM_HoverKeypad)->ArgName("characters")->Arg(0)->Arg(2)->Arg(3)->Arg(4);

void BM_PaintScreen(benchmark::State& state) {
    CRalvikView& v = View();
    Open(v, static_cast<int>(state.range(0)));
    QImage canvas(910, 710, QImage::Format_RGB32);
    for (auto _ : state) {
        Repaint(v, canvas);
        benchmark::DoNotOptimize(canvas.constBits());
    }
}
BENCHMARK(BM_PaintScreen)->ArgName("characters")->Arg(0)->Arg(2)->Arg(3)->Arg(4);

}  // namespace

RALVIK_SCREEN_BENCHMARK_MAIN()
