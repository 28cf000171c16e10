// The resistor colour-band screens (GOST/62 IEC, Philips, CORNING GLASS WORK, Panasonic):
// the click on the palette, the result line and the painter.
#include "view/screens/resistor_screen.h"

#include <array>
#include <string>
#include <vector>

#include "i18n/viewtexts.h"
#include "marking/resistor_bands.h"
#include "view/screens/resistor_screen_common.h"
#include "platform/notifier.h"
#include "view/ralvikview.h"
#include "view/viewpainter.h"
#include "view/screens/entry_palette.h"

namespace ralvik {

using platform::CRect;
using platform::RGB;

void CResistorBandScreen::FormatBandResistance() {
    CRalvikView& v = m_view;
    v.m_result = BandResistanceText(v.m_variant, {v.m_slot[0].value, v.m_slot[1].value, v.m_slot[2].value},
                                    v.m_multiplier, v.m_tolerance, m_tcr);
}

void CResistorBandScreen::Pick(unsigned, int x, int y) {
    CRalvikView& v = m_view;
    if (v.m_standard < kStdGost || v.m_standard > kStdPanasonic) return;
    if (v.m_markPos < kMarkComplete) {
        if (!kBandPaletteBox.ContainsOpen({x, y})) return;  // outside the palette: no repaint
        v.m_palette.hovered = -1;
        v.EntryPalette().PaletteHit(x, y);
        const int p = v.m_markPos;
        const int cell = v.m_palette.hovered;
        bool accepted = false;
        switch (BandRoleAt(v.m_variant, p)) {
        case BandRole::Digit1:
        case BandRole::Digit2:
        case BandRole::Digit3: {
            const double digit = v.EntryPalette().ColourDigit();
            if (digit != -1) {
                v.m_slot[p].value = digit;
                accepted = true;
            }
            break;
        }
        case BandRole::Multiplier:
            v.m_multiplier = v.Codes().ColourMultiplier(cell);  // every colour has a multiplier
            accepted = true;
            break;
        case BandRole::Tolerance:
            v.m_tolerance = v.Codes().ResistorToleranceText(cell);
            accepted = v.m_tolerance != "-";
            break;
        case BandRole::Tcr:
            m_tcr = v.Codes().TcText(cell);
            accepted = m_tcr != "-";
            break;
        case BandRole::None: break;
        }
        if (!accepted) {
            platform::Beep();
        } else if (IsLastBand(v.m_variant, p)) {
            FormatBandResistance();
            v.m_markPos = kMarkComplete;
        } else {
            v.m_markPos = p + 1;
        }
    }
    Invalidate();
}

namespace {

// The resistor picture, the legend, the Philips type strip and the variant grid of a screen.
void DrawBandComposition(CRalvikView& v, platform::CDC& dc, int h, int offset, int flag) {
    const platform::CPoint origin = BandMarkingPictureOrigin(v.m_standard);
    const bool grid = v.ShowsAppearanceStrip();
    auto labelAndGrid = [&] {
        v.Painter().DrawLabelBox(dc, h, offset, flag);
        v.Painter().DrawImageAt(v.m_appearancePicture, dc, v.m_grid.x, v.m_grid.y, platform::SRCAND);
    };
    if (v.m_standard == kStdPhilips) {
        // The strip goes over the grid's label; the picture comes last.
        if (grid) labelAndGrid();
        const std::string line = PhilipsTypeLine(v.m_variant, v.m_bodyVariant);
        dc.FillRect(CRect{0, 20, 910, 40}, platform::Brush::SolidBrush(RGB(200, 200, 200)));
        dc.SetBkMode(platform::TRANSPARENT);
        if (!line.empty()) dc.TextOut(10, 20, line);
        v.Painter().DrawImageAt(v.m_markingPicture, dc, origin.x, origin.y, platform::SRCAND);
        return;
    }
    v.Painter().DrawImageAt(v.m_markingPicture, dc, origin.x, origin.y, platform::SRCAND);
    const Legend legend = BandLegend(v.m_standard, v.m_variant, v.m_bodyVariant);
    for (const LegendRing& ring : legend.rings) FillRing(v, dc, ring.rect, ring.colour);
    for (const auto& leader : legend.leaders) {
        const platform::Pen old = dc.SelectPen(platform::Pen{platform::PS_SOLID, 1, RGB(0, 0, 0)});
        dc.MoveTo(leader.front().x, leader.front().y);
        for (std::size_t i = 1; i < leader.size(); ++i) dc.LineTo(leader[i].x, leader[i].y);
        dc.SelectPen(old);
    }
    for (const LegendText& t : legend.texts) {
        const std::string text = t.text ? std::string(t.text) : v.m_texts[t.languageKey];
        dc.TextOut(t.x, t.y + t.lineIndex * h, text);
    }
    if (grid) labelAndGrid();
}

}  // namespace

void CResistorBandScreen::Draw(platform::CDC& dc, int lineHeight, int offset, int flag) {
    CRalvikView& v = m_view;
    const int h = lineHeight;
    const std::string title = JoinTitlePositions(
        {v.m_texts["DETERMINATION_NOMINAL_RESISTOR"], v.m_texts[BandVariantTitleKey(v.m_variant)],
         v.m_texts["COLOUR_MARKING"]});
    v.Painter().DrawCaptionBar(dc, h, offset, flag, title, 150, "BLUE");
    dc.SetBkMode(platform::TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));

    const int bands = BandCount(v.m_variant);
    if (v.m_markPos == kMarkComplete) {
        std::string line = v.m_texts["MP_RESULT"] + " ";
        if (v.m_reverse) {
            // The marking came from a value: name the colours of its bands.
            for (int i = 0; i < bands; ++i) {
                if (i) line += ", ";
                line += v.Codes().BandColourName(v.m_colour[i]);
            }
        } else {
            line += v.m_result;
        }
        dc.TextOut(10, 480, line);
    }

    const platform::Pen oldPen = dc.SelectPen(platform::Pen{platform::PS_NULL, 1, RGB(0, 0, 0)});
    DrawBandComposition(v, dc, h, offset, flag);

    const std::vector<CRect> rings = RingLayout(v.m_standard, v.m_variant, v.m_bodyVariant);
    for (std::size_t i = 0; i < rings.size(); ++i)
        if (v.m_colour[i] != -1) FillRing(v, dc, rings[i], v.m_colour[i]);

    if (v.m_markPos < kMarkComplete) {
        const CRect column = ActiveBandShading(BandRoleAt(v.m_variant, v.m_markPos));
        if (!column.IsRectEmpty()) dc.FillRect(column, platform::Brush::SolidBrush(RGB(200, 200, 200)));
    }
    v.Painter().DrawImageAt(v.m_tablePicture, dc, 10, 50, platform::SRCAND);

    if (v.m_markPos < kMarkComplete && v.m_palette.hovered >= 0 && v.m_palette.hovered < 12)
        HatchHoveredCell(v, dc);
    dc.SelectPen(oldPen);
    if (v.m_bodyVariant != -1 && v.m_markPos < kMarkComplete) v.EntryPalette().DrawVariantFrame(dc);
    dc.SetROP2(platform::R2_COPYPEN);
}

void CResistorBandScreen::Hover(unsigned, int x, int y) {
    CRalvikView& v = m_view;
    v.m_palette.hovered = -1;
    // The palette box, its border pixels included.
    if (v.m_standard >= kStdGost && v.m_standard <= kStdPanasonic && x >= 119 && x <= 189 && y >= 110 && y <= 336) {
        v.EntryPalette().PaletteHit(x, y);
        Invalidate();
    }
}

void CResistorBandScreen::Undo() {
    CRalvikView& v = m_view;
    if (v.m_standard >= kStdGost && v.m_standard <= kStdPanasonic)
        StepBack(StepTarget(v.m_markPos, {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}}), true, false, false, -1);
}

}  // namespace ralvik
