// indcappicsgen: draws the pictures of the inductor and capacitor colour screens.
//   indcappicsgen <data folder>
// writes <data folder>/Graf/*.gif|bmp.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "gifwriter.h"
#include "indcap.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: indcappicsgen <data folder>\n");
        return 2;
    }
    using namespace indcap;
    const QList<QRgb> keep = {qRgb(255, 255, 255)};
    std::vector<Output> all;
    auto bodies = [&](const std::vector<Body>& list, const QString& strip, const std::vector<std::vector<int>>& samples) {
        for (const Body& b : list)
            if (!b.file.isEmpty()) all.push_back({b.file, MarkingPicture(b), keep});
        all.push_back({strip, Strip(list, samples), {qRgb(255, 255, 255), qRgb(200, 200, 200)}});
    };
    const std::vector<Body> inductors = InductorBodies();
    bodies({inductors[0], inductors[1]}, QStringLiteral("Vid_LC_3.gif"),
           {{Yellow, Violet, Red}, {Brown, Black, Red}});
    bodies({inductors[2], inductors[3], inductors[4]}, QStringLiteral("Vid_LC_4.gif"),
           {{Brown, Black, Red, Silver}, {Red, Red, Brown, Gold}, {Yellow, Violet, Black, Silver}});
    bodies(CapacitorBodies(2), QStringLiteral("Vid_Kond_G2_3.gif"), {{Yellow, Violet, -1, Orange}});
    bodies(CapacitorBodies(4), QStringLiteral("Vid_Kond_G2_4.gif"),
           {{Brown, Black, -1, Red, Silver},
            {Yellow, Violet, -1, Orange, White},
            {Red, Red, -1, Red, Gold},
            {Brown, Black, -1, Orange, Black},
            {Yellow, -1, -1, Red, Red, -1, Red},
            {Red, -1, -1, Orange, Gold, -1, Grey},
            {Violet, -1, -1, Brown, Black, -1, White}});
    bodies(CapacitorBodies(5), QStringLiteral("Vid_Kond_G2_5.gif"),
           {{Brown, Black, -1, Orange, Gold, Black},
            {Red, Red, Yellow, -1, Black, -1, Red},
            {Brown, Black, Yellow, -1, White, -1, Yellow}});
    bodies(CapacitorBodies(6), QStringLiteral("Vid_Kond_G2_6.gif"), {{Brown, Black, Black, Brown, Gold, Black}});
    for (auto& t : TablePictures()) all.push_back(std::move(t));
    bool ok = true;
    for (const auto& o : all) ok = rpics::WritePictureFile(args[1], QStringLiteral("Graf"), o.file, o.image, o.keep, "indcappicsgen") && ok;
    return ok ? 0 : 1;
}
