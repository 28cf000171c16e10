// The resistor colour-band screens (GOST/62 IEC, Philips, CORNING GLASS WORK, Panasonic):
// the click on the palette, the result line and the painter.
#include <array>
#include <string>
#include <vector>

#include "i18n/viewtexts.h"
#include "marking/resistor_bands.h"
#include "view/screens/resistor_screen_common.h"
#include "platform/notifier.h"
#include "view/ralvikview.h"
#include "view/screens/resistor_code_screen.h"

namespace ralvik {

using platform::CRect;
using platform::RGB;

double CRalvikView::ColourDigit() const {
    const int cell = m_palette.hovered;
    if (cell < 2 || cell > 11) return -1;
    // A leading black band would be a leading zero.
    if (cell == 2 && m_markPos == 0) return -1;
    return cell - 2;
}

void CRalvikView::FormatBandResistance() {
    m_result = BandResistanceText(m_variant, {m_slot[0].value, m_slot[1].value, m_slot[2].value}, m_multiplier,
                                  m_tolerance, m_tcr);
}

void CRalvikView::PickResistorColour(unsigned flags, int x, int y) {
    if (m_standard == kStdGostCode) {
        m_resistorCodeScreens->Pick(flags, x, y);
        return;
    }
    if (m_standard < kStdGost || m_standard > kStdPanasonic) return;
    if (m_markPos < kMarkComplete) {
        if (!kBandPaletteBox.ContainsOpen({x, y})) return;  // outside the palette: no repaint
        m_palette.hovered = -1;
        PaletteHit(x, y);
        const int p = m_markPos;
        const int cell = m_palette.hovered;
        bool accepted = false;
        switch (BandRoleAt(m_variant, p)) {
        case BandRole::Digit1:
        case BandRole::Digit2:
        case BandRole::Digit3: {
            const double digit = ColourDigit();
            if (digit != -1) {
                m_slot[p].value = digit;
                accepted = true;
            }
            break;
        }
        case BandRole::Multiplier:
            m_multiplier = Codes().ColourMultiplier(cell);  // every colour has a multiplier
            accepted = true;
            break;
        case BandRole::Tolerance:
            m_tolerance = Codes().ResistorToleranceText(cell);
            accepted = m_tolerance != "-";
            break;
        case BandRole::Tcr:
            m_tcr = Codes().TcText(cell);
            accepted = m_tcr != "-";
            break;
        case BandRole::None: break;
        }
        if (!accepted) {
            platform::Beep();
        } else if (IsLastBand(m_variant, p)) {
            FormatBandResistance();
            m_markPos = kMarkComplete;
        } else {
            m_markPos = p + 1;
        }
    }
    Invalidate();
}

namespace {

// The resistor picture, the legend, the Philips type strip and the variant grid of a screen.
void DrawBandComposition(CRalvikView& v, platform::CDC& dc, int h, int offset, int flag) {
    const platform::CPoint origin = BandMarkingPictureOrigin(v.m_standard);
    const bool grid = v.HasVariantGrid();
    auto labelAndGrid = [&] {
        v.DrawLabelBox(dc, h, offset, flag);
        v.DrawImageAt(v.m_appearancePicture, dc, v.m_grid.x, v.m_grid.y, platform::SRCAND);
    };
    if (v.m_standard == kStdPhilips) {
        // The strip goes over the grid's label; the picture comes last.
        if (grid) labelAndGrid();
        const std::string line = PhilipsTypeLine(v.m_variant, v.m_bodyVariant);
        dc.FillRect(CRect{0, 20, 910, 40}, platform::Brush::SolidBrush(RGB(200, 200, 200)));
        dc.SetBkMode(platform::TRANSPARENT);
        if (!line.empty()) dc.TextOut(10, 20, line);
        v.DrawImageAt(v.m_markingPicture, dc, origin.x, origin.y, platform::SRCAND);
        return;
    }
    v.DrawImageAt(v.m_markingPicture, dc, origin.x, origin.y, platform::SRCAND);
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

void CRalvikView::DrawResistorScreen(platform::CDC& dc, int lineHeight, int offset, int flag) {
    const int h = lineHeight;
    const std::string title = JoinTitlePositions(
        {m_texts["DETERMINATION_NOMINAL_RESISTOR"], m_texts[BandVariantTitleKey(m_variant)], m_texts["COLOUR_MARKING"]});
    DrawCaptionBar(dc, h, offset, flag, title, 150, "BLUE");
    dc.SetBkMode(platform::TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));

    const int bands = BandCount(m_variant);
    if (m_markPos == kMarkComplete) {
        std::string line = m_texts["MP_RESULT"] + " ";
        if (m_reverse) {
            // The marking came from a value: name the colours of its bands.
            for (int i = 0; i < bands; ++i) {
                if (i) line += ", ";
                line += Codes().BandColourName(m_colour[i]);
            }
        } else {
            line += m_result;
        }
        dc.TextOut(10, 480, line);
    }

    const platform::Pen oldPen = dc.SelectPen(platform::Pen{platform::PS_NULL, 1, RGB(0, 0, 0)});
    DrawBandComposition(*this, dc, h, offset, flag);

    const std::vector<CRect> rings = RingLayout(m_standard, m_variant, m_bodyVariant);
    for (std::size_t i = 0; i < rings.size(); ++i)
        if (m_colour[i] != -1) FillRing(*this, dc, rings[i], m_colour[i]);

    if (m_markPos < kMarkComplete) {
        const CRect column = ActiveBandShading(BandRoleAt(m_variant, m_markPos));
        if (!column.IsRectEmpty()) dc.FillRect(column, platform::Brush::SolidBrush(RGB(200, 200, 200)));
    }
    DrawImageAt(m_tablePicture, dc, 10, 50, platform::SRCAND);

    if (m_markPos < kMarkComplete && m_palette.hovered >= 0 && m_palette.hovered < 12)
        HatchHoveredCell(*this, dc);
    dc.SelectPen(oldPen);
    if (m_bodyVariant != -1 && m_markPos < kMarkComplete) DrawVariantFrame(dc);
    dc.SetROP2(platform::R2_COPYPEN);
}

}  // namespace ralvik
