// dsvpicsgen: draws the pictures of the diode, zener and varicap screens into the data folder.
//   dsvpicsgen <data folder>
// writes <data folder>/Graf/*.gif|bmp.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "gifwriter.h"
#include "pictures.h"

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
    for (const auto& o : all) ok = rpics::WritePictureFile(args[1], o.folder, o.file, o.image, o.keep, "dsvpicsgen") && ok;
    return ok ? 0 : 1;
}
