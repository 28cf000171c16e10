// tranzpicsgen: draws the pictures of the transistor and chip-diode screens into the data folder.
//   tranzpicsgen <data folder>
// writes <data folder>/Graf/*.gif|bmp and <data folder>/Res/221.bmp.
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
        std::fprintf(stderr, "usage: tranzpicsgen <data folder>\n");
        return 2;
    }
    std::vector<tranzpics::Output> all = tranzpics::MarkingPictures();
    for (auto& o : tranzpics::TablePictures()) all.push_back(std::move(o));
    for (auto& o : tranzpics::SamplePictures()) all.push_back(std::move(o));
    bool ok = true;
    for (const auto& o : all) ok = rpics::WritePictureFile(args[1], o.folder, o.file, o.image, o.keep, "tranzpicsgen") && ok;
    return ok ? 0 : 1;
}
