// Drawing steps the resistor, resistor-code and chip-resistor screens share.
#pragma once
#include "platform/dc.h"
#include "platform/gdi.h"

namespace ralvik {

class CRalvikView;

// A band ring: the rectangle filled in its rgb_rez colour with the pen in force (the painters
// select the null pen, so the ring has no outline).
void FillRing(CRalvikView& view, platform::CDC& dc, const platform::CRect& rect, int colour);
// Hatches the hovered palette or keypad cell: a grey diagonal-cross brush, XORed over the cell
// (73 x 20 with the outline, the cell and its frame line). Leaves R2_XORPEN in force.
void HatchHoveredCell(const CRalvikView& view, platform::CDC& dc);
// The result line at (10, 480): MP_RESULT, a blank and text.
void DrawResultLine(const CRalvikView& view, platform::CDC& dc, const std::string& text);

}  // namespace ralvik
