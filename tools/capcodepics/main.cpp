// capcodepicsgen: draws the pictures of the capacitor code and SMD capacitor screens.
//   capcodepicsgen <data folder>   writes <data folder>/Graf/*.gif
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
        std::fprintf(stderr, "usage: capcodepicsgen <data folder>\n");
        return 2;
    }
    bool ok = true;
    for (const auto& out : capcodepics::AllPictures())
        ok = rpics::WritePictureFile(args[1], QStringLiteral("Graf"), out.file, out.image, out.keep, "capcodepicsgen") && ok;
    return ok ? 0 : 1;
}
