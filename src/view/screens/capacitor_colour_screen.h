// CCapacitorColourScreen: the capacitor colour-marking screens (three to six marks). The body
// variant chosen in the grid selects the scheme by which the marks are read: bands, an E12 pair
// or a colour combination.
#pragma once
#include "view/screens/identscreen.h"

namespace ralvik {

class CCapacitorColourScreen : public CIdentScreen {
public:
    explicit CCapacitorColourScreen(CRalvikView& view) : CIdentScreen(view) {}

    void Draw(platform::CDC& dc, int lineHeight, int offset, int flag) override;
    // The left click commits the hovered palette cell to the mark being entered; a refused
    // colour beeps and keeps the mark position. Every click repaints.
    void Pick(unsigned flags, int x, int y) override;
    // The preview of the palette cell under the cursor.
    void Hover(unsigned flags, int x, int y) override;
    // One step back along the marks of the chosen body variant's scheme.
    void Undo() override;

    // The band scheme's result text; the capacitor code screen runs it with variant 2, whose
    // two digits and multiplier it reads the same way.
    void CalcBandValue();

private:
    // The E12 value (10 .. 82) that the hovered colour stands for on the E12-pair bodies; -1 for none.
    double PairCodeValue() const;
    void CalcPairValue();
    void CalcCombinationValue();

    double m_e12PairValue = 0;  // the E12 value picked on an E12-pair body
};

}  // namespace ralvik
