// The inductor colour-band screen (three and four bands): the click on the palette, its
// preview, the result line and the painter. Values are always in microhenries.
#include "view/screens/inductor_screen.h"

#include <string>

#include "view/screens/resistor_screen_common.h"
#include "platform/notifier.h"
#include "platform/numfmt.h"
#include "view/ralvikview.h"
#include "view/viewpainter.h"
#include "view/screens/entry_palette.h"

namespace ralvik {

using platform::CRect;
using platform::RGB;

namespace {

// The band picture of a body variant is drawn here.
platform::CPoint InductorPictureOrigin(int variant, int bodyVariant) {
    return variant == kVarMarks4 && bodyVariant == 2 ? platform::CPoint{10, 350} : platform::CPoint{10, 370};
}

// A band painted along the winding of the coil drawn on LC_3_0: down and to the right over the
// top turns, straight down the side and back to the left over the lower turns.
void BentStroke(platform::CDC& dc, int x, int y) {
    for (int i = 0; i < 6; ++i, x += 2, y += 2) dc.Rectangle(x, y - 1, x + 10, y + 2);
    dc.Rectangle(x, y - 1, x + 9, y + 14);
    x -= 1;
    y += 14;
    for (int i = 0; i < 8; ++i, x -= 1, y += 2) dc.Rectangle(x, y - 1, x + 10, y + 2);
}

void PaintBand(CRalvikView& v, platform::CDC& dc, int band, int colour) {
    v.EntryPalette().SetBrushRez(colour);
    const platform::Brush old = dc.SelectBrush(v.EntryPalette().m_paletteBrush);
    const int variant = v.m_variant, body = v.m_bodyVariant;
    if (variant == kVarMarks3 && body == 0) {
        static constexpr int kStrokeX[3] = {27, 52, 95};
        if (band < 3) BentStroke(dc, kStrokeX[band], 374);
    } else if (variant == kVarMarks3 && body == 1) {
        static constexpr CRect kBands[3] = {{73, 374, 77, 394}, {83, 374, 87, 394}, {94, 374, 97, 394}};
        if (band < 3) dc.Rectangle(kBands[band].left, kBands[band].top, kBands[band].right, kBands[band].bottom);
    } else if (variant == kVarMarks4 && (body == 0 || body == 1)) {
        static constexpr CRect kBands[2][4] = {
            {{96, 373, 101, 407}, {112, 373, 116, 407}, {130, 373, 134, 407}, {150, 373, 153, 407}},
            {{129, 375, 134, 418}, {148, 380, 153, 412}, {165, 380, 170, 412}, {184, 375, 190, 418}}};
        const CRect& r = kBands[body][band];
        dc.Rectangle(r.left, r.top, r.right, r.bottom);
    } else if (variant == kVarMarks4 && body == 2) {
        static constexpr CRect kDots[4] = {{34, 357, 45, 368}, {58, 357, 69, 368}, {68, 393, 83, 408}, {25, 393, 40, 408}};
        dc.Ellipse(kDots[band].left, kDots[band].top, kDots[band].right, kDots[band].bottom);
    }
    dc.SelectBrush(old);
    v.EntryPalette().m_paletteBrush = platform::Brush::NullBrush();
}

}  // namespace

void CInductorScreen::FormatInductance() {
    CRalvikView& v = m_view;
    const double value = (10 * v.m_slot[0].value + v.m_slot[1].value) * v.m_multiplier;
    v.m_number = platform::FormatG(value);
    v.m_result = v.m_number + " мкГн " + (v.m_variant == kVarMarks4 ? v.m_tolerance : std::string("(+/-20%)"));
}

void CInductorScreen::Pick(unsigned, int x, int y) {
    CRalvikView& v = m_view;
    v.m_palette.hovered = -1;
    if (!(x > 118 && x < 190 && y > 109 && y < 337)) return;  // off the palette: no repaint
    v.EntryPalette().PaletteHit(x, y);
    const int p = v.m_markPos;
    const int cell = v.m_palette.hovered;
    const bool four = v.m_variant == kVarMarks4;
    if (p == 3 && four) {
        const std::string tolerance = v.Codes().InductorToleranceText(cell);
        if (tolerance == "-") {
            platform::Beep();
        } else {
            v.m_tolerance = tolerance;
            FormatInductance();
            v.m_markPos = kMarkComplete;
        }
    } else if (p == 2) {
        const double multiplier = v.Codes().InductorMultiplier(cell);
        if (multiplier <= -1) {
            platform::Beep();
        } else {
            v.m_multiplier = multiplier;
            if (four) {
                v.m_markPos = 3;
            } else {
                FormatInductance();
                v.m_markPos = kMarkComplete;
            }
        }
    } else if (p == 0 || p == 1) {
        const double digit = v.EntryPalette().ColourDigit();
        if (digit == -1) {
            platform::Beep();
        } else {
            v.m_slot[p].value = digit;
            v.m_markPos = p + 1;
        }
    }
    Invalidate();
}

void CInductorScreen::Draw(platform::CDC& dc, int h, int offset, int flag) {
    CRalvikView& v = m_view;
    const char* count = v.m_variant == kVarMarks4 ? "MARKING_4_X" : "MARKING_3_X";
    const std::string title =
        JoinTitlePositions({v.m_texts["DETERMINATION_NOMINAL_INDUCTANCES"], v.m_texts[count],
                            v.m_texts["COLOUR_MARKING"]});
    v.Painter().DrawCaptionBar(dc, h, offset, flag, title, 120, "BLUE");
    dc.SetBkMode(platform::TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));

    if (v.m_markPos >= 0 && v.m_markPos <= 3) {
        // Digits and multiplier sit under the value heading; the tolerance column has none.
        const int left = 190 + 72 * v.m_markPos;
        dc.FillRect(CRect(left, v.m_markPos == 3 ? 50 : 75, left + 72, 337),
                    platform::Brush::SolidBrush(RGB(200, 200, 200)));
    }
    v.Painter().DrawLabelBox(dc, h, offset, flag);
    v.Painter().DrawImageAt(v.m_tablePicture, dc, 10, 50, platform::SRCAND);

    const platform::Pen oldPen = dc.SelectPen(platform::Pen{platform::PS_NULL, 1, RGB(0, 0, 0)});
    const platform::CPoint origin = InductorPictureOrigin(v.m_variant, v.m_bodyVariant);
    v.Painter().DrawImageAt(v.m_markingPicture, dc, origin.x, origin.y, platform::SRCAND);
    const int bands = v.m_variant == kVarMarks4 ? 4 : 3;
    for (int i = 0; i < bands; ++i)
        if (v.m_colour[i] != -1) PaintBand(v, dc, i, v.m_colour[i]);
    v.Painter().DrawImageAt(v.m_appearancePicture, dc, v.m_grid.x, v.m_grid.y, platform::SRCAND);

    if (v.m_palette.hovered != -1 && v.m_markPos < kMarkComplete) HatchHoveredCell(v, dc);
    dc.SetROP2(platform::R2_COPYPEN);
    if (v.m_markPos == kMarkComplete) DrawResultLine(v, dc, v.m_result);
    if (v.m_bodyVariant != -1 && v.m_markPos < kMarkComplete) v.EntryPalette().DrawVariantFrame(dc);
    dc.SelectPen(oldPen);
    dc.SetROP2(platform::R2_COPYPEN);
}

void CInductorScreen::Hover(unsigned, int x, int y) {
    CRalvikView& v = m_view;
    v.m_palette.hovered = -1;
    if (!(x > 118 && x < 190 && y > 109 && y < 337)) return;
    v.EntryPalette().PaletteHit(x, y);
    Invalidate();
}

void CInductorScreen::Undo() {
    CRalvikView& v = m_view;
    const int p = v.m_markPos;
    if (v.m_variant == kVarMarks3) StepBack(StepTarget(p, {{1, 0}, {2, 1}}), true, false, false, -1);
    else if (v.m_variant == kVarMarks4) StepBack(StepTarget(p, {{1, 0}, {2, 1}, {3, 2}}), true, false, false, -1);
}

}  // namespace ralvik
