#include "ui/qt/dialogunits.h"

namespace ralvik {

QRect DialogUnitsToPixels(int x, int y, int width, int height) {
    return QRect(x * 3 / 2, y * 13 / 8, width * 3 / 2, height * 13 / 8);
}

}  // namespace ralvik
