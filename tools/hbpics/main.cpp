// hbpicsgen: draws the pictures of the handbook pages into the data folder.
//   hbpicsgen <data folder>
// writes <data folder>/Korpus, Pin, Func and Graf pictures.
#include <QGuiApplication>
#include <cstdio>

#include "gifwriter.h"
#include "pictures.h"

int main(int argc, char** argv) {
    // Text needs the font database, which needs a GUI application; no display is used.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: hbpicsgen <data folder>\n");
        return 2;
    }
    std::vector<hbpics::Output> all = hbpics::PackagePictures();
    for (auto& o : hbpics::PinoutPictures()) all.push_back(std::move(o));
    for (auto& o : hbpics::CircuitPictures()) all.push_back(std::move(o));
    for (auto& o : hbpics::MicrocircuitTables()) all.push_back(std::move(o));
    for (auto& o : hbpics::MicrocircuitSchemes(QStringLiteral(RALVIK_MS_SOURCE))) all.push_back(std::move(o));
    for (auto& o : hbpics::MicrocircuitViews()) all.push_back(std::move(o));
    for (auto& o : hbpics::PinoutRecordPictures()) all.push_back(std::move(o));
    for (auto& o : hbpics::MicrocircuitCanPictures()) all.push_back(std::move(o));
    for (auto& o : hbpics::GermaniumCanPictures()) all.push_back(std::move(o));
    bool ok = true;
    for (const auto& o : all) ok = rpics::WritePictureFile(args[1], o.folder, o.file, o.image, o.keep, "hbpicsgen") && ok;
    return ok ? 0 : 1;
}
