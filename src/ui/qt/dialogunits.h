// Dialog units of the program's dialog templates as pixels on the screen.
#pragma once
#include <QRect>

namespace ralvik {

// Dialog units to pixels (1.5 across, 1.625 down), as every dialog template is laid out.
QRect DialogUnitsToPixels(int x, int y, int width, int height);

}  // namespace ralvik
