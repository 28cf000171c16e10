// rpicsgen: draws the pictures of the resistor screens into the data folder.
//   rpicsgen <data folder> <code_tables.json>
// writes <data folder>/Graf/*.gif|bmp and <data folder>/Res/378.bmp.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

#include "gifwriter.h"
#include "pictures.h"

namespace {

bool Write(const QString& root, const rpics::Output& out) {
    const QDir dir(root + QLatin1Char('/') + out.folder);
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "rpicsgen: cannot create %s\n", qPrintable(dir.path()));
        return false;
    }
    const QString path = dir.filePath(out.file);
    if (out.file.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive)) {
        QString error;
        if (!rpics::WriteGif(rpics::Quantise(out.image, out.keep), path, &error)) {
            std::fprintf(stderr, "rpicsgen: %s\n", qPrintable(error));
            return false;
        }
        return true;
    }
    // BMP: 24 bits per pixel, as the resource bitmaps are.
    const QString temp = path + QStringLiteral(".part.bmp");
    if (!out.image.convertToFormat(QImage::Format_RGB888).save(temp, "BMP")) {
        std::fprintf(stderr, "rpicsgen: cannot write %s\n", qPrintable(temp));
        return false;
    }
    QFile::remove(path);
    if (!QFile::rename(temp, path)) {
        std::fprintf(stderr, "rpicsgen: cannot rename %s\n", qPrintable(temp));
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
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: rpicsgen <data folder> <code_tables.json>\n");
        return 2;
    }
    rpics::CodeTables tables;
    QString error;
    if (!rpics::LoadCodeTables(args[2], &tables, &error)) {
        std::fprintf(stderr, "rpicsgen: %s\n", qPrintable(error));
        return 1;
    }
    std::vector<rpics::Output> all = rpics::MarkingPictures();
    for (auto& o : rpics::TablePictures(tables)) all.push_back(std::move(o));
    for (auto& o : rpics::VariantStrips()) all.push_back(std::move(o));
    all.push_back(rpics::ReverseDialogHeader());
    bool ok = true;
    for (const auto& o : all) ok = Write(args[1], o) && ok;
    return ok ? 0 : 1;
}
