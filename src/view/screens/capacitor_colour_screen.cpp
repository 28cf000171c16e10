// The capacitor colour screen (three to six marks): the click on the palette, the three value
// routines and the painter. The body variant chosen in the grid selects the scheme by which the
// marks are read and where they are painted.
#include <string>

#include "marking/capacitor_colour.h"
#include "view/screens/resistor_screen_common.h"
#include "platform/notifier.h"
#include "view/ralvikview.h"

namespace ralvik {

using platform::CRect;
using platform::RGB;

namespace {

const char* CapVariantTitleKey(int variant) {
    switch (variant) {
    case kVarMarks3: return "MARKING_3_X";
    case kVarMarks4: return "MARKING_4_X";
    case kVarMarks5: return "MARKING_5_I";
    case kVarMarks6: return "MARKING_6_I";
    default: return "";
    }
}

// The position after an accepted mark, or kMarkComplete after the scheme's last mark.
int NextCapPosition(CapScheme scheme, int variant, int p) {
    for (int q = p + 1; q < kMarkPositions; ++q)
        if (CapRoleAt(scheme, variant, q) != CapRole::None) return q;
    return kMarkComplete;
}

}  // namespace

double CRalvikView::PairCodeValue() const {
    // E12 values 10 .. 82 in palette order, silver and gold standing for the two largest.
    static constexpr double kPairValue[12] = {68, 82, 10, 12, 15, 18, 22, 27, 33, 39, 47, 56};
    const int cell = m_palette.hovered;
    return cell >= 0 && cell < 12 ? kPairValue[cell] : -1;
}

void CRalvikView::CalcCapBandValue() {
    // A digit this entry never reached (the body variant changed to the band scheme part way
    // through) counts as 0, not as the slot's -1 for "none".
    auto digit = [this](int i) { return m_slot[i].value < 0 ? 0.0 : m_slot[i].value; };
    const double significand = m_variant == kVarMarks6 ? 100 * digit(0) + 10 * digit(1) + digit(2)
                                                       : 10 * digit(0) + digit(1);
    m_result = CapacitanceText(significand * m_multiplier) + ", ";
    if (m_variant == kVarMarks4) m_result += m_tolerance;
    if (m_variant == kVarMarks5 || m_variant == kVarMarks6) m_result += m_tolerance + ", " + m_tcClass;
}

void CRalvikView::CalcCapPairValue() {
    m_result = CapacitanceText(m_e12PairValue * m_multiplier) + ", " + m_tolerance + ", " + m_voltage;
}

void CRalvikView::CalcCapCombinationValue() {
    // The combination's texts carry their own separators (" мкФ, ", " (+/- 20%), ").
    m_result = Codes().CapColourComboValue(m_combination) + m_tolerance + m_voltage;
}

void CRalvikView::PickCapacitorColour(unsigned, int, int) {
    const CapScheme scheme = CapSchemeFor(m_variant, m_bodyVariant);
    const int p = m_markPos;
    const int cell = m_palette.hovered;
    const CCodeTables& codes = Codes();
    if (p < kMarkComplete && scheme != CapScheme::None) {
        const CapRole role = CapRoleAt(scheme, m_variant, p);
        // Stores text into target when the table has a meaning for the cell.
        auto text = [](std::string& target, const std::string& value) {
            if (value == "-") return false;
            target = value;
            return true;
        };
        bool accepted = false;
        switch (role) {
        case CapRole::Digit1:
        case CapRole::Digit2:
        case CapRole::Digit3: {
            const double digit = ColourDigit();
            if (digit != -1) {
                m_slot[p].value = digit;
                accepted = true;
            }
            break;
        }
        case CapRole::Multiplier:
            if (cell >= 0 && cell < 12) {
                const double m = scheme == CapScheme::E12Pair ? codes.CapPairMultiplier(cell) : codes.ColourMultiplier(cell);
                if (m > -1) {
                    m_multiplier = m;
                    accepted = true;
                }
            }
            break;
        case CapRole::Tolerance:
            if (scheme == CapScheme::Band) accepted = text(m_tolerance, codes.CapToleranceText(cell));
            if (scheme == CapScheme::E12Pair) accepted = text(m_tolerance, codes.CapPairToleranceText(cell));
            if (scheme == CapScheme::Combination) accepted = text(m_tolerance, codes.ComboToleranceText(cell));
            break;
        case CapRole::TcClass: accepted = text(m_tcClass, codes.CeramicTcClass(cell)); break;
        case CapRole::E12Value: {
            const double value = PairCodeValue();
            if (value > -1) {
                m_e12PairValue = value;
                accepted = true;
            }
            break;
        }
        case CapRole::Voltage:
            if (scheme == CapScheme::E12Pair) accepted = text(m_voltage, codes.CapVoltageText(cell));
            if (scheme == CapScheme::Combination) accepted = text(m_voltage, codes.ComboVoltageText(cell));
            break;
        case CapRole::Colour1: accepted = text(m_slot[0].text, codes.ComboFirstColour(cell)); break;
        case CapRole::Colour2: accepted = text(m_slot[1].text, codes.ComboSecondColour(cell)); break;
        case CapRole::Colour3: accepted = text(m_slot[2].text, codes.ComboThirdColour(cell)); break;
        case CapRole::None: break;  // a position this scheme never stops at: nothing to decode
        }
        if (role != CapRole::None) {
            if (!accepted) {
                platform::Beep();
            } else {
                // The committed cell paints the mark it fills, also when the pointer did not
                // move since the last click (only a move writes the preview colour).
                if (p >= 0 && p < kMarkPositions) m_colour[p] = cell;
                const int next = NextCapPosition(scheme, m_variant, p);
                if (next == kMarkComplete) {
                    if (scheme == CapScheme::Band) CalcCapBandValue();
                    if (scheme == CapScheme::E12Pair) CalcCapPairValue();
                    if (scheme == CapScheme::Combination) {
                        m_combination = m_slot[0].text + "+" + m_slot[1].text + "+" + m_slot[2].text;
                        CalcCapCombinationValue();
                    }
                }
                m_markPos = next;
            }
        }
    }
    Invalidate();
}

void CRalvikView::DrawCapacitorColourScreen(platform::CDC& dc, int h, int offset, int flag) {
    const std::string title = JoinTitlePositions(
        {m_texts["DETERMINATION_NOMINAL_CAPACITOR"], m_texts[CapVariantTitleKey(m_variant)], m_texts["COLOUR_MARKING"]});
    DrawCaptionBar(dc, h, offset, flag, title, 150, "BLUE");
    dc.SetBkMode(platform::TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    if (m_markPos == kMarkComplete) dc.TextOut(250, 480, m_texts["MP_RESULT"] + " " + m_result);

    const platform::Brush grey = platform::Brush::SolidBrush(RGB(200, 200, 200));
    const platform::Pen oldPen = dc.SelectPen(platform::Pen{platform::PS_NULL, 1, RGB(0, 0, 0)});

    // Three and six marks have one body; their table stands even for a cell that decodes nothing.
    CapScheme scheme = CapSchemeFor(m_variant, m_bodyVariant);
    const CapScheme tableScheme = (m_variant == kVarMarks3 || m_variant == kVarMarks6) ? CapScheme::Band : scheme;
    if (tableScheme != CapScheme::None) {
        if (m_markPos < kMarkComplete) {
            const CRect column = CapActiveColumn(tableScheme, m_markPos);
            if (!column.IsRectEmpty()) dc.FillRect(column, grey);
        }
        DrawImageAt(GrafPicture(CapTableName(tableScheme)), dc, 10, 50, platform::SRCAND);
    }
    const CapBodyLayout layout = CapLayoutFor(m_variant, m_bodyVariant);
    if (!layout.marks.empty()) {
        DrawImageAt(m_markingPicture, dc, layout.picture.x, layout.picture.y, platform::SRCAND);
        for (std::size_t i = 0; i < layout.marks.size() && i < m_colour.size(); ++i) {
            const CapMark& mark = layout.marks[i];
            const int colour = m_colour[i];
            if (colour == -1 || mark.rect.IsRectEmpty()) continue;
            SetBrushRez(colour);
            const platform::Brush old = dc.SelectBrush(m_paletteBrush);
            const CRect& r = mark.rect;
            switch (mark.shape) {
            case CapMark::Rect: dc.Rectangle(r.left, r.top, r.right, r.bottom); break;
            case CapMark::Ellipse: dc.Ellipse(r.left, r.top, r.right, r.bottom); break;
            case CapMark::Round:
                dc.RoundRect(r.left, r.top, r.right, r.bottom, 5, 5);
                // The top stripe of the flat body is rounded only on its outer corners.
                if (mark.squareLowerHalf) dc.Rectangle(r.left, r.top + 6, r.right, r.bottom + 1);
                break;
            }
            dc.SelectBrush(old);
            m_paletteBrush = platform::Brush::NullBrush();
        }
    }
    if (m_palette.hovered != -1 && m_markPos < kMarkComplete) HatchHoveredCell(*this, dc);
    dc.SelectPen(oldPen);
    dc.SetROP2(platform::R2_COPYPEN);
    DrawScrolledPicture(dc, h, offset, flag);
    dc.SetROP2(platform::R2_COPYPEN);
}

}  // namespace ralvik
