// coilpics <stage dir>: writes Res/410.bmp and Res/426.bmp.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "bmp.h"
#include "coilpictures.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: coilpics <stage dir>\n");
        return 2;
    }
    const QString res = QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("Res"));
    QDir().mkpath(res);
    int failures = 0;
    const auto save = [&](int id, const QImage& image) {
        const QString path = QDir(res).filePath(QStringLiteral("%1.bmp").arg(id));
        if (!toolkit::SaveBmp(image.convertToFormat(QImage::Format_RGB888), path)) {
            std::fprintf(stderr, "coilpics: cannot write %s\n", qPrintable(path));
            ++failures;
        }
    };
    save(410, coilpics::RingPicture());
    save(426, coilpics::DividerChipPicture());
    return failures ? 1 : 0;
}
