// tranzpicsgen: draws the pictures of the transistor and chip-diode screens into the data folder.
//   tranzpicsgen <data folder>
// writes <data folder>/Graf/*.gif|bmp and <data folder>/Res/221.bmp.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "gifwriter.h"
#include "pictures.h"

namespace {

bool Write(const QString& root, const tranzpics::Output& out) {
    const QDir dir(root + QLatin1Char('/') + out.folder);
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "tranzpicsgen: cannot create %s\n", qPrintable(dir.path()));
        return false;
    }
    const QString path = dir.filePath(out.file);
    if (out.file.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive)) {
        QString error;
        if (!rpics::WriteGif(rpics::Quantise(out.image, out.keep), path, &error)) {
            std::fprintf(stderr, "tranzpicsgen: %s\n", qPrintable(error));
            return false;
        }
        return true;
    }
    // BMP: 24 bits per pixel, written beside the old file and renamed over it.
    const QString temp = path + QStringLiteral(".part.bmp");
    if (!out.image.convertToFormat(QImage::Format_RGB888).save(temp, "BMP")) {
        std::fprintf(stderr, "tranzpicsgen: cannot write %s\n", qPrintable(temp));
        return false;
    }
    QFile::remove(path);
    if (!QFile::rename(temp, path)) {
        std::fprintf(stderr, "tranzpicsgen: cannot rename %s\n", qPrintable(temp));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Drawing text needs the font database, which needs a GUI application; no display is used.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: tranzpicsgen <data folder>\n");
        return 2;
    }
    std::vector<tranzpics::Output> all = tranzpics::MarkingPictures();
    for (auto& o : tranzpics::TablePictures()) all.push_back(std::move(o));
    for (auto& o : tranzpics::SamplePictures()) all.push_back(std::move(o));
    bool ok = true;
    for (const auto& o : all) ok = Write(args[1], o) && ok;
    return ok ? 0 : 1;
}
