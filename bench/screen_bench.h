// Shared by the screen benchmarks: the view of a started program (pictures from the staged data
// folder, on the identification screen), the full repaint of its 910 x 710 canvas, and a main()
// that runs the benchmarks under an offscreen GUI application (drawing text needs one).
#pragma once
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <cstdlib>

#include "platform/files.h"
#include "platform/picture.h"
#include "platform/qt/qtcanvas.h"
#include "view/modecommandids.h"
#include "view/ralvikview.h"

namespace ralvik_bench {

inline ralvik::CRalvikView& View() {
    static ralvik::CRalvikView* view = [] {
        platform::InstallQtPictureDecoder();
        platform::SetCurrentDirectory(RALVIK_STAGE_DIR);
        auto* v = new ralvik::CRalvikView;
        v->PreCreateWindow();
        v->m_screen = ralvik::kScreenIdentify;
        return v;
    }();
    return *view;
}

inline void Repaint(ralvik::CRalvikView& v, QImage& canvas) {
    canvas.fill(Qt::white);
    platform::QtCanvasDC dc(canvas);
    v.DrawAll(dc, 16, 0);
}

}  // namespace ralvik_bench

#define RALVIK_SCREEN_BENCHMARK_MAIN()                    \
    int main(int argc, char** argv) {                     \
        setenv("QT_QPA_PLATFORM", "offscreen", 0);        \
        QGuiApplication app(argc, argv);                  \
        benchmark::Initialize(&argc, argv);               \
        benchmark::RunSpecifiedBenchmarks();              \
        benchmark::Shutdown();                            \
        return 0;                                         \
    }
