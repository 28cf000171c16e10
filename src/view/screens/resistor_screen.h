// CResistorBandScreen: the resistor colour-band screens (GOST/62 IEC, Philips, CORNING GLASS
// WORK, Panasonic; three to six bands).
#pragma once
#include <string>

#include "view/screens/identscreen.h"

namespace ralvik {

class CResistorBandScreen : public CIdentScreen {
public:
    explicit CResistorBandScreen(CRalvikView& view) : CIdentScreen(view) {}

    void Draw(platform::CDC& dc, int lineHeight, int offset, int flag) override;
    // The left click on the palette. A refused colour beeps and keeps the mark position.
    void Pick(unsigned flags, int x, int y) override;
    void Hover(unsigned flags, int x, int y) override;
    void Undo() override;

private:
    // The result text of a complete colour-band marking.
    void FormatBandResistance();

    std::string m_tcr;  // temperature coefficient text of the TCR band
};

}  // namespace ralvik
