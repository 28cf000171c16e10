// calcpics <stage dir>: writes Res/<id>.bmp for the calculator and reference dialogs.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "bmp.h"
#include "pictures.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: calcpics <stage dir>\n");
        return 2;
    }
    const QString res = QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("Res"));
    QDir().mkpath(res);
    using namespace calcpics;
    const std::vector<std::pair<int, std::function<QImage()>>> pictures = {
        {338, PocketCalculator},
        {175, [] { return ParallelCircuit(false); }},
        {176, [] { return SeriesCircuit(false); }},
        {367, [] { return ParallelCircuit(true); }},
        {368, [] { return SeriesCircuit(true); }},
        {353, FilterLT107MS3},
        {355, FilterXT65MB},
        {356, DiscriminatorJT65MCOutline},
        {357, DiscriminatorJT65MCCurves},
        {358, DiscriminatorJT107MG31},
    };
    int failures = 0;
    for (const auto& [id, draw] : pictures) {
        const QString path = QDir(res).filePath(QStringLiteral("%1.bmp").arg(id));
        if (!toolkit::SaveBmp(draw(), path)) {
            std::fprintf(stderr, "calcpics: cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
