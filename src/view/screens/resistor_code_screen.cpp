// The resistor code-marking screen (GOST/62 and IEC 115-2): the click on the keypad, the
// value of a keypad cell, the result line and the painter; the dispatch of the code screens and
// the mouse-over previews of both keypads.
#include "view/screens/resistor_code_screen.h"

#include <string>

#include "i18n/viewtexts.h"
#include "marking/resistor_code.h"
#include "view/screens/resistor_screen_common.h"
#include "platform/notifier.h"
#include "view/ralvikview.h"
#include "view/viewpainter.h"
#include "view/screens/entry_palette.h"

namespace ralvik {

using platform::CRect;
using platform::RGB;

namespace {
// True while the code has no letter in its first two characters: its third character must then
// be the letter, or the code would name no value.
bool NeedsLetterLast(const CRalvikView& v) { return v.m_slot[0].text == "-" && v.m_slot[1].text == "-"; }

// An inclusive pixel range lo..hi, i.e. the open interval (lo - 1, hi + 1).
bool In(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Left edges of the keypad boxes of mark positions 0..4 (each 71 pixels wide inclusive).
constexpr int kKeypadBoxLeft[5] = {11, 83, 155, 227, 299};
bool InKeypadBox(int p, int x) { return p >= 0 && p < 5 && In(x, kKeypadBoxLeft[p], kKeypadBoxLeft[p] + 70); }
}  // namespace

void CResistorCodeScreens::Draw(platform::CDC& dc, int lineHeight, int offset, int flag) {
    if (m_view.m_kind == kKindResistor) DrawResistorCodeScreen(dc, lineHeight, offset, flag);
    if (m_view.m_kind == kKindChip) DrawChipResistorScreen(dc, lineHeight, offset, flag);
}

void CResistorCodeScreens::Pick(unsigned, int x, int y) {
    if (m_view.m_kind == kKindResistor) {
        PickResistorCodeKey(x, y);
        Invalidate();
    }
    if (m_view.m_kind == kKindChip) PickChipResistorCode(x, y);
}

void CResistorCodeScreens::Hover(unsigned, int x, int y) {
    if (m_view.m_kind == kKindResistor && m_view.m_standard == kStdGostCode) HoverResistorCodeKeypad(x, y);
    if (m_view.m_kind == kKindChip) HoverChipResistorKeypad(x, y);
}

void CResistorCodeScreens::HoverResistorCodeKeypad(int x, int y) {
    CRalvikView& v = m_view;
    v.m_palette.hovered = -1;
    const int p = v.m_markPos;
    if (!In(y, 85, 406) || !InKeypadBox(p, x)) return;
    v.EntryPalette().PaletteHit(x, y);
    if (p == 0) {
        // A letter in the first position makes the next symbol a letter position too.
        m_letters.firstLetter = m_letters.letter = v.m_palette.hovered > 9 ? 1 : 0;
    } else if (p == 1) {
        m_letters.letter = (v.m_palette.hovered > 9 || m_letters.firstLetter) ? 1 : 0;
    }
    Invalidate();
}

void CResistorCodeScreens::HoverChipResistorKeypad(int x, int y) {
    CRalvikView& v = m_view;
    const bool bourns = v.m_standard == kStdBourns;
    if (!bourns && !(v.m_standard == kStdPhilips && (v.m_variant == kVarMarks3 || v.m_variant == kVarMarks4))) return;
    v.m_palette.hovered = -1;
    const int p = v.m_markPos;
    if (p > 3 || !In(y, 85, 273) || !InKeypadBox(p, x)) return;
    v.EntryPalette().PaletteHit(x, y);
    const bool letterColumn = bourns && v.m_variant == kVarMarks3InHouse && p == 2;
    v.m_slot[p].text = letterColumn ? MultiplierLetter(v.m_palette.hovered) : CodeDigitChar(v.m_palette.hovered);
    Invalidate();
}

double CResistorCodeScreens::CodeSymbolValue(int letterRefused, int digitRefused) {
    CRalvikView& v = m_view;
    m_letters.keypadLetter = "-";
    const int cell = v.m_palette.hovered;
    double value = -1;
    if (cell >= 0 && cell <= 9) {
        value = cell;
    } else if (cell >= 10 && cell <= 16) {
        m_letters.keypadLetter = v.Codes().KeypadSymbol(cell, 0);
    }
    if (v.m_markPos == 0 && cell == 0) value = -1;  // no leading zero
    if (digitRefused) value = -1;
    if (letterRefused) m_letters.keypadLetter = "-";
    return value;
}

void CResistorCodeScreens::FormatCodeResistance() {
    CRalvikView& v = m_view;
    CodeCharacters code;
    for (int i = 0; i < 3; ++i) {
        code.digit[i] = v.m_slot[i].value;
        code.letter[i] = v.m_slot[i].text;
    }
    const auto value = DecodeResistorCode(code, v.Codes());
    if (!value) return;  // unreachable: a code without a letter is refused at its third character
    v.m_multiplier = value->multiplier;
    v.m_result = CodeResistanceText(value->ohms, v.m_tolerance);
}

void CResistorCodeScreens::PickResistorCodeKey(int x, int y) {
    CRalvikView& v = m_view;
    if (v.m_markPos >= kMarkComplete) return;
    const int p = v.m_markPos;
    // A click inside the active column takes the cell under the pointer even when the pointer has
    // not moved since the last click; elsewhere the last hover decides (-1 off the column).
    if (CodeKeypadColumnBox(p).ContainsOpen({x, y})) {
        v.m_palette.hovered = -1;
        v.EntryPalette().PaletteHit(x, y);
    }
    if (v.m_variant != kVarMarks4) return;

    if (p == 4) {
        v.m_tolerance = v.Codes().ToleranceText(v.m_palette.hovered);
        if (v.m_tolerance == "-") {
            platform::Beep();
            return;
        }
        FormatCodeResistance();
        v.m_markPos = kMarkComplete;
        return;
    }
    if (p > 2) return;
    const int letterRefused = p == 0 ? 0 : p == 1 ? m_letters.firstLetter : m_letters.letter;
    const int digitRefused = p == 2 && NeedsLetterLast(v) ? 1 : 0;
    const double value = CodeSymbolValue(letterRefused, digitRefused);
    bool stored = false;
    if (value > -1) {
        v.m_slot[p].value = value;
        v.m_slot[p].text = "-";
        stored = true;
    }
    if (m_letters.keypadLetter != "-") {
        v.m_slot[p].text = m_letters.keypadLetter;
        v.m_slot[p].value = -1;
        stored = true;
    }
    if (!stored) {
        platform::Beep();
        return;
    }
    v.m_markPos = NextCodePosition(p);
    v.m_palette.x = CodeKeypadColumnBox(v.m_markPos).left;
    v.m_palette.y = 84;
}

void CResistorCodeScreens::DrawKeypadColumn(platform::CDC& dc, int x, int y, int count) const {
    const CRalvikView& v = m_view;
    const platform::Pen oldPen = dc.SelectPen(platform::Pen{platform::PS_SOLID, 1, RGB(0, 0, 0)});
    const platform::Brush oldBrush = dc.SelectBrush(platform::Brush::SolidBrush(RGB(255, 255, 255)));
    const int w = v.m_palette.cellWidth, h = v.m_palette.cellHeight;
    for (int i = 0; i < count; ++i) dc.Rectangle(x, y + h * i, x + w + 1, y + h * i + h + 1);
    dc.SelectBrush(oldBrush);
    dc.SelectPen(oldPen);
}

void CResistorCodeScreens::DrawResistorCodeScreen(platform::CDC& dc, int lineHeight, int offset, int flag) {
    CRalvikView& v = m_view;
    const int h = lineHeight;
    const std::string title = JoinTitlePositions(
        {v.m_texts["DETERMINATION_NOMINAL_RESISTOR"], v.m_texts["MARKING_4_X"], v.m_texts["CODE_MARKING"]});
    v.Painter().DrawCaptionBar(dc, h, offset, flag, title, 150, "BLUE");
    dc.SetBkMode(platform::TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    if (v.m_markPos == kMarkComplete) DrawResultLine(v, dc, v.m_result);

    const int p = v.m_markPos;
    if (p >= 0 && p <= 4)
        dc.FillRect(CRect{10 + 72 * p, 50, 82 + 72 * p, 84}, platform::Brush::SolidBrush(RGB(200, 200, 200)));
    v.Painter().DrawImageAt(v.m_tablePicture, dc, 10, 50, platform::SRCAND);
    DrawKeypadColumn(dc, 226, 84, 17);
    v.Painter().DrawImageAt(v.m_markingPicture, dc, 10, 420, platform::SRCAND);

    // The keypad hides what a click would refuse: the letters after a letter, and the digits of
    // the third character when the first two are digits.
    if (m_letters.firstLetter) DrawKeypadColumn(dc, 82, 274, 7);
    if (m_letters.letter) DrawKeypadColumn(dc, 154, 274, 7);
    const bool digitRefused = p == 2 && NeedsLetterLast(v);
    if (digitRefused) DrawKeypadColumn(dc, 154, 84, 10);

    // The code on the resistor, the cell of the position being entered following the hover.
    const platform::Font oldFont = dc.SelectFont(v.m_labelFont);
    auto put = [&](int x, int cell, const std::string& symbol) {
        if (cell != -1 && symbol != "-") dc.TextOut(x, 430, symbol);
    };
    if (v.m_colour[0] != 0) put(140, v.m_colour[0], v.Codes().KeypadSymbol(v.m_colour[0], 0));
    put(155, v.m_colour[1], v.Codes().KeypadSymbol(v.m_colour[1], m_letters.firstLetter));
    if (!(digitRefused && v.m_colour[2] >= 0 && v.m_colour[2] <= 9))
        put(170, v.m_colour[2], v.Codes().KeypadSymbol(v.m_colour[2], m_letters.letter));
    put(185, v.m_colour[4], v.Codes().ToleranceLetter(v.m_colour[4]));
    dc.SelectFont(oldFont);

    if (p < kMarkComplete && v.m_palette.hovered >= 0 && v.m_palette.hovered < 17) HatchHoveredCell(v, dc);
    dc.SetROP2(platform::R2_COPYPEN);
}

void CResistorCodeScreens::Undo() {
    CRalvikView& v = m_view;
    const int p = v.m_markPos;
    if (v.m_kind == kKindResistor && v.m_standard == kStdGostCode) {
        // The code screen advances 0, 1, 2, 4: step back the same way and move the keypad.
        const int to = StepTarget(p, {{1, 0}, {2, 1}, {4, 2}});
        StepBack(to, true, true, false, 84);
        if (to == 0) m_letters.firstLetter = m_letters.letter = 0;
        if (to == 1) m_letters.letter = m_letters.firstLetter;
    }
    if (v.m_kind == kKindChip) {
        int to = -1;
        if (v.m_standard == kStdBourns && (v.m_variant == kVarMarks3 || v.m_variant == kVarMarks3InHouse))
            to = StepTarget(p, {{1, 0}, {2, 1}});
        else if ((v.m_standard == kStdBourns || v.m_standard == kStdPhilips) && v.m_variant == kVarMarks4)
            to = StepTarget(p, {{1, 0}, {2, 1}, {3, 2}});
        else if (v.m_standard == kStdPhilips && v.m_variant == kVarMarks3)
            to = StepTarget(p, {{1, 0}, {3, 1}});
        // The keypad keeps the picked cell; only the symbol of the position is withdrawn.
        StepBack(to, false, true, false, 84);
    }
}

}  // namespace ralvik
