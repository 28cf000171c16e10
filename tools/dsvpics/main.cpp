// dsvpicsgen: draws the pictures of the diode, zener and varicap screens into the data folder.
//   dsvpicsgen <data folder>
// writes <data folder>/Graf/*.gif|bmp.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "gifwriter.h"
#include "pictures.h"

namespace {

bool Write(const QString& root, const dsvpics::Output& out) {
    const QDir dir(root + QLatin1Char('/') + out.folder);
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "dsvpicsgen: cannot create %s\n", qPrintable(dir.path()));
        return false;
    }
    const QString path = dir.filePath(out.file);
    if (out.file.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive)) {
        QString error;
        if (!rpics::WriteGif(rpics::Quantise(out.image, out.keep), path, &error)) {
            std::fprintf(stderr, "dsvpicsgen: %s\n", qPrintable(error));
            return false;
        }
        return true;
    }
    // BMP: 24 bits per pixel, written beside the target and renamed over it.
    const QString temp = path + QStringLiteral(".part.bmp");
    if (!out.image.convertToFormat(QImage::Format_RGB888).save(temp, "BMP")) {
        std::fprintf(stderr, "dsvpicsgen: cannot write %s\n", qPrintable(temp));
        return false;
    }
    QFile::remove(path);
    if (!QFile::rename(temp, path)) {
        std::fprintf(stderr, "dsvpicsgen: cannot rename %s\n", qPrintable(temp));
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
        std::fprintf(stderr, "usage: dsvpicsgen <data folder>\n");
        return 2;
    }
    std::vector<dsvpics::Output> all = dsvpics::TablePictures();
    for (auto& o : dsvpics::MarkingPictures()) all.push_back(std::move(o));
    for (auto& o : dsvpics::VariantStrips()) all.push_back(std::move(o));
    bool ok = true;
    for (const auto& o : all) ok = Write(args[1], o) && ok;
    return ok ? 0 : 1;
}
