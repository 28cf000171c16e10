// rpicsgen: draws the pictures of the resistor screens into the data folder.
//   rpicsgen <data folder> <code_tables.json>
// writes <data folder>/Graf/*.gif|bmp and <data folder>/Res/378.bmp.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

#include "gifwriter.h"
#include "pictures.h"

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
    for (const auto& o : all) ok = rpics::WritePictureFile(args[1], o.folder, o.file, o.image, o.keep, "rpicsgen") && ok;
    return ok ? 0 : 1;
}
