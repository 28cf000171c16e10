// The package drawings of the Korpus folder, one source file per package family; the colours
// and helpers that several families share.
#pragma once
#include <QColor>
#include <QImage>
#include <QString>
#include <vector>

#include "draw.h"
#include "pictures.h"

namespace hbpics {

inline const QColor kGlass(214, 160, 120);    // DO-35 glass with the die inside
inline const QColor kBand(30, 30, 30);
inline const QColor kSilverBand(215, 215, 215);
inline const QColor kClear(226, 236, 246);    // clear epoxy of LEDs and photodiodes
inline const QColor kRed(220, 40, 40);
inline const QColor kCopper(205, 140, 80);

inline Output Out(const QString& name, const QImage& img) {
    return {QStringLiteral("Korpus"), name + ".gif", img, {kWhite}};
}

// A round metal can (side view and bottom view with the tab): k px per mm, can diameter d and
// height h, pins on a circle of diameter pcd (mm); lens and window mark the photo elements' cans.
QImage Can(const QString& title, double k, double d, double h, double pcd, int pins, bool lens, bool window,
           bool sizes = true);

std::vector<Output> TransistorPackagePictures();  // packages_transistor.cpp
std::vector<Output> PowerPackagePictures();       // packages_power.cpp
std::vector<Output> DipPackagePictures();         // packages_dip.cpp: DIP, SO, SIP
std::vector<Output> DiodePackagePictures();       // packages_diode.cpp
std::vector<Output> MiscPackagePictures();        // packages_misc.cpp: LEDs, photo elements, crystals,
                                                  // fuse holders, switches

}  // namespace hbpics
