// The white header band at the top of the program's dialogs: its layout per dialog class and
// its painting through the device context.
#pragma once
#include <string>
#include "platform/dc.h"
#include "platform/picture.h"

namespace ralvik {

// One row of the header table: where the band, bitmap and texts go.
struct HeaderLayout {
    int bandHeight = 120;
    int titleX = 140, titleY = 15;
    int subtitleX = 150, subtitleY = 50;
    bool hasSecondBitmap = false;  // copied to (10,130) with SRCAND
    bool hasThirdLine = false;     // at (thirdX, thirdY) in the subtitle's font and colour
    int thirdX = 150, thirdY = 70;
};

// The header layout of a dialog class ("CAboutDlg", "CCalcParSR", ...); the common
// (140,15)/(150,50) layout for a class not in the table.
HeaderLayout HeaderLayoutFor(const std::string& dialogClass);

struct HeaderTexts {
    std::string title, subtitle, thirdLine;
};

// Paints the white band, the header bitmap (SRCCOPY at (0,0), at its own size), the second
// bitmap where the layout has one, and the title (bold Arial 28, RGB(0,0,255)) and subtitle
// (bold Arial 18, RGB(128,128,255)).
void PaintDialogHeader(platform::CDC& dc, const HeaderLayout& layout, int clientWidth,
                       const platform::Picture* headerBitmap, const platform::Picture* secondBitmap,
                       const HeaderTexts& texts);

}  // namespace ralvik
