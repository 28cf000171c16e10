// The capacitor colour screen (three to six marks): the click on the palette, its preview, the
// three value routines and the painter. The body variant chosen in the grid selects the scheme
// by which the marks are read and where they are painted.
#include "view/screens/capacitor_colour_screen.h"

#include <string>

#include "marking/capacitor_colour.h"
#include "view/screens/resistor_screen_common.h"
#include "platform/notifier.h"
#include "view/ralvikview.h"
#include "view/viewpainter.h"
#include "view/screens/entry_palette.h"
#include "view/viewpictures.h"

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

double CCapacitorColourScreen::PairCodeValue() const {
    // E12 values 10 .. 82 in palette order, silver and gold standing for the two largest.
    static constexpr double kPairValue[12] = {68, 82, 10, 12, 15, 18, 22, 27, 33, 39, 47, 56};
    const int cell = m_view.m_palette.hovered;
    return cell >= 0 && cell < 12 ? kPairValue[cell] : -1;
}

void CCapacitorColourScreen::CalcBandValue() {
    CRalvikView& v = m_view;
    // A digit this entry never reached (the body variant changed to the band scheme part way
    // through) counts as 0, not as the slot's -1 for "none".
    auto digit = [&v](int i) { return v.m_slot[i].value < 0 ? 0.0 : v.m_slot[i].value; };
    const double significand = v.m_variant == kVarMarks6 ? 100 * digit(0) + 10 * digit(1) + digit(2)
                                                         : 10 * digit(0) + digit(1);
    v.m_result = CapacitanceText(significand * v.m_multiplier) + ", ";
    if (v.m_variant == kVarMarks4) v.m_result += v.m_tolerance;
    if (v.m_variant == kVarMarks5 || v.m_variant == kVarMarks6) v.m_result += v.m_tolerance + ", " + v.m_tcClass;
}

void CCapacitorColourScreen::CalcPairValue() {
    CRalvikView& v = m_view;
    v.m_result = CapacitanceText(m_e12PairValue * v.m_multiplier) + ", " + v.m_tolerance + ", " + v.m_voltage;
}

void CCapacitorColourScreen::CalcCombinationValue() {
    CRalvikView& v = m_view;
    // The combination's texts carry their own separators (" мкФ, ", " (+/- 20%), ").
    v.m_result = v.Codes().CapColourComboValue(v.m_combination) + v.m_tolerance + v.m_voltage;
}

void CCapacitorColourScreen::Hover(unsigned, int x, int y) {
    CRalvikView& v = m_view;
    v.m_palette.hovered = -1;
    if (x >= 119 && x <= 189 && y >= 110 && y <= 336) {
        v.EntryPalette().PaletteHit(x, y);
        Invalidate();
    }
}

void CCapacitorColourScreen::Pick(unsigned, int, int) {
    CRalvikView& v = m_view;
    const CapScheme scheme = CapSchemeFor(v.m_variant, v.m_bodyVariant);
    const int p = v.m_markPos;
    const int cell = v.m_palette.hovered;
    const CCodeTables& codes = v.Codes();
    if (p < kMarkComplete && scheme != CapScheme::None) {
        const CapRole role = CapRoleAt(scheme, v.m_variant, p);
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
            const double digit = v.EntryPalette().ColourDigit();
            if (digit != -1) {
                v.m_slot[p].value = digit;
                accepted = true;
            }
            break;
        }
        case CapRole::Multiplier:
            if (cell >= 0 && cell < 12) {
                const double m = scheme == CapScheme::E12Pair ? codes.CapPairMultiplier(cell) : codes.ColourMultiplier(cell);
                if (m > -1) {
                    v.m_multiplier = m;
                    accepted = true;
                }
            }
            break;
        case CapRole::Tolerance:
            if (scheme == CapScheme::Band) accepted = text(v.m_tolerance, codes.CapToleranceText(cell));
            if (scheme == CapScheme::E12Pair) accepted = text(v.m_tolerance, codes.CapPairToleranceText(cell));
            if (scheme == CapScheme::Combination) accepted = text(v.m_tolerance, codes.ComboToleranceText(cell));
            break;
        case CapRole::TcClass: accepted = text(v.m_tcClass, codes.CeramicTcClass(cell)); break;
        case CapRole::E12Value: {
            const double value = PairCodeValue();
            if (value > -1) {
                m_e12PairValue = value;
                accepted = true;
            }
            break;
        }
        case CapRole::Voltage:
            if (scheme == CapScheme::E12Pair) accepted = text(v.m_voltage, codes.CapVoltageText(cell));
            if (scheme == CapScheme::Combination) accepted = text(v.m_voltage, codes.ComboVoltageText(cell));
            break;
        case CapRole::Colour1: accepted = text(v.m_slot[0].text, codes.ComboFirstColour(cell)); break;
        case CapRole::Colour2: accepted = text(v.m_slot[1].text, codes.ComboSecondColour(cell)); break;
        case CapRole::Colour3: accepted = text(v.m_slot[2].text, codes.ComboThirdColour(cell)); break;
        case CapRole::None: break;  // a position this scheme never stops at: nothing to decode
        }
        if (role != CapRole::None) {
            if (!accepted) {
                platform::Beep();
            } else {
                // The committed cell paints the mark it fills, also when the pointer did not
                // move since the last click (only a move writes the preview colour).
                if (p >= 0 && p < kMarkPositions) v.m_colour[p] = cell;
                const int next = NextCapPosition(scheme, v.m_variant, p);
                if (next == kMarkComplete) {
                    if (scheme == CapScheme::Band) CalcBandValue();
                    if (scheme == CapScheme::E12Pair) CalcPairValue();
                    if (scheme == CapScheme::Combination) {
                        v.m_combination = v.m_slot[0].text + "+" + v.m_slot[1].text + "+" + v.m_slot[2].text;
                        CalcCombinationValue();
                    }
                }
                v.m_markPos = next;
            }
        }
    }
    Invalidate();
}

void CCapacitorColourScreen::Draw(platform::CDC& dc, int h, int offset, int flag) {
    CRalvikView& v = m_view;
    const std::string title = JoinTitlePositions(
        {v.m_texts["DETERMINATION_NOMINAL_CAPACITOR"], v.m_texts[CapVariantTitleKey(v.m_variant)], v.m_texts["COLOUR_MARKING"]});
    v.Painter().DrawCaptionBar(dc, h, offset, flag, title, 150, "BLUE");
    dc.SetBkMode(platform::TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    if (v.m_markPos == kMarkComplete) dc.TextOut(250, 480, v.m_texts["MP_RESULT"] + " " + v.m_result);

    const platform::Brush grey = platform::Brush::SolidBrush(RGB(200, 200, 200));
    const platform::Pen oldPen = dc.SelectPen(platform::Pen{platform::PS_NULL, 1, RGB(0, 0, 0)});

    // Three and six marks have one body; their table stands even for a cell that decodes nothing.
    CapScheme scheme = CapSchemeFor(v.m_variant, v.m_bodyVariant);
    const CapScheme tableScheme = (v.m_variant == kVarMarks3 || v.m_variant == kVarMarks6) ? CapScheme::Band : scheme;
    if (tableScheme != CapScheme::None) {
        if (v.m_markPos < kMarkComplete) {
            const CRect column = CapActiveColumn(tableScheme, v.m_markPos);
            if (!column.IsRectEmpty()) dc.FillRect(column, grey);
        }
        v.Painter().DrawImageAt(v.Pictures().GrafPicture(CapTableName(tableScheme)), dc, 10, 50, platform::SRCAND);
    }
    const CapBodyLayout layout = CapLayoutFor(v.m_variant, v.m_bodyVariant);
    if (!layout.marks.empty()) {
        v.Painter().DrawImageAt(v.m_markingPicture, dc, layout.picture.x, layout.picture.y, platform::SRCAND);
        for (std::size_t i = 0; i < layout.marks.size() && i < v.m_colour.size(); ++i) {
            const CapMark& mark = layout.marks[i];
            const int colour = v.m_colour[i];
            if (colour == -1 || mark.rect.IsRectEmpty()) continue;
            v.EntryPalette().SetBrushRez(colour);
            const platform::Brush old = dc.SelectBrush(v.EntryPalette().m_paletteBrush);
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
            v.EntryPalette().m_paletteBrush = platform::Brush::NullBrush();
        }
    }
    if (v.m_palette.hovered != -1 && v.m_markPos < kMarkComplete) HatchHoveredCell(v, dc);
    dc.SelectPen(oldPen);
    dc.SetROP2(platform::R2_COPYPEN);
    v.Painter().DrawScrolledPicture(dc, h, offset, flag);
    dc.SetROP2(platform::R2_COPYPEN);
}

void CCapacitorColourScreen::Undo() {
    const int p = m_view.m_markPos, b = m_view.m_bodyVariant;
    int to = -1;
    switch (m_view.m_variant) {
    case kVarMarks3:
        if (b == 0) to = StepTarget(p, {{1, 0}, {3, 1}});
        break;
    case kVarMarks4:
        if (b >= 0 && b <= 3) to = StepTarget(p, {{1, 0}, {3, 1}, {4, 3}});
        else if (b >= 4 && b <= 6) to = StepTarget(p, {{3, 0}, {4, 3}, {6, 4}});
        break;
    case kVarMarks5:
        if (b == 0) to = StepTarget(p, {{1, 0}, {3, 1}, {4, 3}, {5, 4}, {6, 5}});
        else if (b == 1 || b == 2) to = StepTarget(p, {{1, 0}, {2, 1}, {4, 2}, {6, 4}});
        break;
    case kVarMarks6:
        if (b == 0) to = StepTarget(p, {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}});
        break;
    default:
        break;
    }
    StepBack(to, true, false, false, -1);
}

}  // namespace ralvik
