// reftabpics <stage dir>: writes Res/<id>.bmp for the reference table dialogs.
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
        std::fprintf(stderr, "usage: reftabpics <stage dir>\n");
        return 2;
    }
    const QString res = QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("Res"));
    QDir().mkpath(res);
    using namespace reftabpics;
    const std::vector<std::pair<int, std::function<QImage()>>> pictures = {
        {321, ChipPerspective},
        {344, InductorPhoto0805},
        {341, Inductor0805Drawing},
        {347, InductorPhoto1210},
        {345, Inductor1210Drawing},
        {350, InductorPhoto1812},
        {351, Inductor1812Drawing},
        {329, CoilCan},
        {332, [] { return WindingScheme(1); }},
        {333, [] { return WindingScheme(2); }},
        {331, [] { return WindingScheme(3); }},
        {336, [] { return WindingScheme(4); }},
        {334, [] { return WindingScheme(5); }},
        {335, [] { return WindingScheme(6); }},
        {330, [] { return WindingScheme(7); }},
        {361, NotchFilterOutline},
        {420, [] { return NotchCurve(0); }},
        {419, [] { return NotchCurve(1); }},
        {418, [] { return NotchCurve(2); }},
        {422, SoundIfFilterOutline},
        {424, FmFilterOutline},
    };
    int failures = 0;
    for (const auto& [id, draw] : pictures) {
        const QString path = QDir(res).filePath(QStringLiteral("%1.bmp").arg(id));
        if (!toolkit::SaveBmp(draw(), path)) {
            std::fprintf(stderr, "reftabpics: cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
