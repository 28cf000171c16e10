// mainpics_gen <stage folder>: writes the main window's pictures into <stage>/Res and <stage>/Graf.
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>

#include "ui/toolbars.h"
#include "art.h"

namespace {

bool Save(const QImage& img, const QString& path) {
    if (!img.save(path)) {
        std::fprintf(stderr, "mainpics_gen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// A toolbar's strip: one image per button, separators take none.
QImage Strip(const ralvik::ToolbarSpec& layout) {
    int count = 0;
    for (unsigned id : layout.buttons)
        if (id != ralvik::kToolbarSeparator) ++count;
    QImage strip(count * ralvik::kToolbarImageWidth, ralvik::kToolbarImageHeight, QImage::Format_RGB32);
    QPainter p(&strip);
    int x = 0;
    for (unsigned id : layout.buttons) {
        if (id == ralvik::kToolbarSeparator) continue;
        p.drawImage(x, 0, mainpics::ToolbarImage(id));
        x += ralvik::kToolbarImageWidth;
    }
    return strip;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: mainpics_gen <stage folder>\n");
        return 2;
    }
    const QDir stage(QString::fromLocal8Bit(argv[1]));
    stage.mkpath("Res");
    stage.mkpath("Graf");
    const QString res = stage.filePath("Res") + "/";
    bool ok = true;
    auto put = [&](int id, const QImage& img) { ok = Save(img, res + QString::number(id) + ".bmp") && ok; };

    put(130, mainpics::Logo());
    put(134, mainpics::Separator());
    put(386, mainpics::HeaderIcon());
    put(364, mainpics::NewsTitleIcon());
    put(365, mainpics::NewsBullet());
    // Check box: 413 unchecked, 414 unchecked with hover, 415 checked, 416 checked with hover.
    put(413, mainpics::CheckBox(false, false));
    put(414, mainpics::CheckBox(false, true));
    put(415, mainpics::CheckBox(true, false));
    put(416, mainpics::CheckBox(true, true));
    // Next: 233 pressed, 234 hover, 235 normal, 236 disabled; back: 237, 239, 240, 238 likewise.
    put(233, mainpics::NavButton(true, 2));
    put(234, mainpics::NavButton(true, 3));
    put(235, mainpics::NavButton(true, 1));
    put(236, mainpics::NavButton(true, 0));
    put(237, mainpics::NavButton(false, 2));
    put(239, mainpics::NavButton(false, 3));
    put(240, mainpics::NavButton(false, 1));
    put(238, mainpics::NavButton(false, 0));
    // Up arrow: 289 normal, 290 pressed, 288 hover, 285 disabled; down: 292, 291, 287, 286.
    put(289, mainpics::GridArrow(true, 1));
    put(290, mainpics::GridArrow(true, 2));
    put(288, mainpics::GridArrow(true, 3));
    put(285, mainpics::GridArrow(true, 0));
    put(292, mainpics::GridArrow(false, 1));
    put(291, mainpics::GridArrow(false, 2));
    put(287, mainpics::GridArrow(false, 3));
    put(286, mainpics::GridArrow(false, 0));
    put(282, mainpics::AboutHeader());
    put(270, mainpics::AdvertLogo());
    put(428, mainpics::MagazineCover());
    for (int id : {223, 241, 325, 326}) put(id, mainpics::DialogIcon(id));
    for (const auto& layout : ralvik::ToolbarSpecs()) put(static_cast<int>(layout.resourceId), Strip(layout));
    ok = Save(mainpics::ProgramIcon(), res + "ralvik.png") && ok;
    ok = Save(mainpics::ScrollStrip(), stage.filePath("Graf/scroll.bmp")) && ok;
    return ok ? 0 : 1;
}
