// CInductorScreen: the inductor colour-band screen (three and four bands; values always in
// microhenries).
#pragma once
#include "view/screens/identscreen.h"

namespace ralvik {

class CInductorScreen : public CIdentScreen {
public:
    explicit CInductorScreen(CRalvikView& view) : CIdentScreen(view) {}

    void Draw(platform::CDC& dc, int lineHeight, int offset, int flag) override;
    // The left click on the palette. A refused colour beeps and keeps the mark position.
    void Pick(unsigned flags, int x, int y) override;
    void Hover(unsigned flags, int x, int y) override;
    void Undo() override;

private:
    // The result text: (10 x digit 1 + digit 2) x multiplier in microhenries.
    void FormatInductance();
};

}  // namespace ralvik
