// The inductor colour-band screen (three and four bands): the click on the palette, the result
// line and the painter. Values are always in microhenries.
#include <string>

#include "view/screens/resistor_screen_common.h"
#include "platform/notifier.h"
#include "platform/numfmt.h"
#include "view/ralvikview.h"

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
    v.SetBrushRez(colour);
    const platform::Brush old = dc.SelectBrush(v.m_paletteBrush);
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
    v.m_paletteBrush = platform::Brush::NullBrush();
}

}  // namespace

void CRalvikView::FormatInductance() {
    const double value = (10 * m_slot[0].value + m_slot[1].value) * m_multiplier;
    m_number = platform::FormatG(value);
    m_result = m_number + " мкГн " + (m_variant == kVarMarks4 ? m_tolerance : std::string("(+/-20%)"));
}

void CRalvikView::PickInductorColour(unsigned, int x, int y) {
    m_palette.hovered = -1;
    if (!(x > 118 && x < 190 && y > 109 && y < 337)) return;  // off the palette: no repaint
    PaletteHit(x, y);
    const int p = m_markPos;
    const int cell = m_palette.hovered;
    const bool four = m_variant == kVarMarks4;
    if (p == 3 && four) {
        const std::string tolerance = Codes().InductorToleranceText(cell);
        if (tolerance == "-") {
            platform::Beep();
        } else {
            m_tolerance = tolerance;
            FormatInductance();
            m_markPos = kMarkComplete;
        }
    } else if (p == 2) {
        const double multiplier = Codes().InductorMultiplier(cell);
        if (multiplier <= -1) {
            platform::Beep();
        } else {
            m_multiplier = multiplier;
            if (four) {
                m_markPos = 3;
            } else {
                FormatInductance();
                m_markPos = kMarkComplete;
            }
        }
    } else if (p == 0 || p == 1) {
        const double digit = ColourDigit();
        if (digit == -1) {
            platform::Beep();
        } else {
            m_slot[p].value = digit;
            m_markPos = p + 1;
        }
    }
    Invalidate();
}

void CRalvikView::DrawInductorScreen(platform::CDC& dc, int h, int offset, int flag) {
    const char* count = m_variant == kVarMarks4 ? "MARKING_4_X" : "MARKING_3_X";
    const std::string title =
        JoinTitlePositions({m_texts["DETERMINATION_NOMINAL_INDUCTANCES"], m_texts[count], m_texts["COLOUR_MARKING"]});
    DrawCaptionBar(dc, h, offset, flag, title, 120, "BLUE");
    dc.SetBkMode(platform::TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));

    if (m_markPos >= 0 && m_markPos <= 3) {
        // Digits and multiplier sit under the value heading; the tolerance column has none.
        const int left = 190 + 72 * m_markPos;
        dc.FillRect(CRect(left, m_markPos == 3 ? 50 : 75, left + 72, 337), platform::Brush::SolidBrush(RGB(200, 200, 200)));
    }
    DrawLabelBox(dc, h, offset, flag);
    DrawImageAt(m_tablePicture, dc, 10, 50, platform::SRCAND);

    const platform::Pen oldPen = dc.SelectPen(platform::Pen{platform::PS_NULL, 1, RGB(0, 0, 0)});
    const platform::CPoint origin = InductorPictureOrigin(m_variant, m_bodyVariant);
    DrawImageAt(m_markingPicture, dc, origin.x, origin.y, platform::SRCAND);
    const int bands = m_variant == kVarMarks4 ? 4 : 3;
    for (int i = 0; i < bands; ++i)
        if (m_colour[i] != -1) PaintBand(*this, dc, i, m_colour[i]);
    DrawImageAt(m_appearancePicture, dc, m_grid.x, m_grid.y, platform::SRCAND);

    if (m_palette.hovered != -1 && m_markPos < kMarkComplete) HatchHoveredCell(*this, dc);
    dc.SetROP2(platform::R2_COPYPEN);
    if (m_markPos == kMarkComplete) DrawResultLine(*this, dc, m_result);
    if (m_bodyVariant != -1 && m_markPos < kMarkComplete) DrawVariantFrame(dc);
    dc.SelectPen(oldPen);
    dc.SetROP2(platform::R2_COPYPEN);
}

}  // namespace ralvik
