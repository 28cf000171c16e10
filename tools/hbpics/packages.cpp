// Package drawings of the Korpus folder: one picture per package record and per picture name
// that the transistor, diode, regulator, optocoupler, photo-element, fuse-holder and switch
// records give. Sizes follow the packages' outline standards (JEDEC TO-/DO-/SOT-/MS-001,
// GOST 18472 for KT-), drawn to scale within each picture; leads are numbered as in the
// data sheets. Each family of packages is drawn in its own source file.
#include "packages.h"

namespace hbpics {

std::vector<Output> PackagePictures() {
    std::vector<Output> out;
    for (auto family : {TransistorPackagePictures, PowerPackagePictures, DipPackagePictures, DiodePackagePictures,
                        MiscPackagePictures})
        for (auto& o : family()) out.push_back(std::move(o));
    return out;
}

}  // namespace hbpics
