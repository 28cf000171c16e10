// CCapCodeScreen: the capacitor code screen, three digits picked on a keypad of three columns
// (two significant digits and a multiplier digit, the value in picofarads). Only the three-digit
// code on the disc body is decoded; the other bodies show their picture alone.
#pragma once
#include "view/screens/identscreen.h"

namespace ralvik {

class CCapCodeScreen : public CIdentScreen {
public:
    explicit CCapCodeScreen(CRalvikView& view) : CIdentScreen(view) {}

    void Draw(platform::CDC& dc, int lineHeight, int offset, int flag) override;
    // The left click commits the hovered key to the digit being entered; a row without a digit
    // beeps and keeps the position. Every click repaints.
    void Pick(unsigned flags, int x, int y) override;
    // The preview of the key under the cursor in the column of the digit being entered.
    void Hover(unsigned flags, int x, int y) override;
    // One step back along the three digits of the disc body.
    void Undo() override;

private:
    // The digit of the hovered key: rows 0..9 give 0..9, no key -1.
    double KeyDigit() const;
};

}  // namespace ralvik
