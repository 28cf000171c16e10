// The resistor code-marking screen (GOST/62 and IEC 115-2): the click on the keypad, the
// value of a keypad cell, the result line and the painter.
#include <string>

#include "i18n/viewtexts.h"
#include "marking/resistor_code.h"
#include "view/screens/resistor_screen_common.h"
#include "platform/notifier.h"
#include "view/ralvikview.h"

namespace ralvik {

using platform::CRect;
using platform::RGB;

namespace {
// True while the code has no letter in its first two characters: its third character must then
// be the letter, or the code would name no value.
bool NeedsLetterLast(const CRalvikView& v) { return v.m_slot[0].text == "-" && v.m_slot[1].text == "-"; }
}  // namespace

double CRalvikView::CodeSymbolValue(int letterRefused, int digitRefused) {
    m_keypadLetter = "-";
    const int cell = m_palette.hovered;
    double value = -1;
    if (cell >= 0 && cell <= 9) {
        value = cell;
    } else if (cell >= 10 && cell <= 16) {
        m_keypadLetter = Codes().KeypadSymbol(cell, 0);
    }
    if (m_markPos == 0 && cell == 0) value = -1;  // no leading zero
    if (digitRefused) value = -1;
    if (letterRefused) m_keypadLetter = "-";
    return value;
}

void CRalvikView::FormatCodeResistance() {
    CodeCharacters code;
    for (int i = 0; i < 3; ++i) {
        code.digit[i] = m_slot[i].value;
        code.letter[i] = m_slot[i].text;
    }
    const auto value = DecodeResistorCode(code, Codes());
    if (!value) return;  // unreachable: a code without a letter is refused at its third character
    m_multiplier = value->multiplier;
    m_result = CodeResistanceText(value->ohms, m_tolerance);
}

void CRalvikView::PickResistorCodeKey(int x, int y) {
    if (m_markPos >= kMarkComplete) return;
    const int p = m_markPos;
    // A click inside the active column takes the cell under the pointer even when the pointer has
    // not moved since the last click; elsewhere the last hover decides (-1 off the column).
    if (CodeKeypadColumnBox(p).ContainsOpen({x, y})) {
        m_palette.hovered = -1;
        PaletteHit(x, y);
    }
    if (m_variant != kVarMarks4) return;

    if (p == 4) {
        m_tolerance = Codes().ToleranceText(m_palette.hovered);
        if (m_tolerance == "-") {
            platform::Beep();
            return;
        }
        FormatCodeResistance();
        m_markPos = kMarkComplete;
        return;
    }
    if (p > 2) return;
    const int letterRefused = p == 0 ? 0 : p == 1 ? m_firstLetter : m_letter;
    const int digitRefused = p == 2 && NeedsLetterLast(*this) ? 1 : 0;
    const double value = CodeSymbolValue(letterRefused, digitRefused);
    bool stored = false;
    if (value > -1) {
        m_slot[p].value = value;
        m_slot[p].text = "-";
        stored = true;
    }
    if (m_keypadLetter != "-") {
        m_slot[p].text = m_keypadLetter;
        m_slot[p].value = -1;
        stored = true;
    }
    if (!stored) {
        platform::Beep();
        return;
    }
    m_markPos = NextCodePosition(p);
    m_palette.x = CodeKeypadColumnBox(m_markPos).left;
    m_palette.y = 84;
}

void CRalvikView::DrawKeypadColumn(platform::CDC& dc, platform::CDC*, int, int, int, int x, int y, int count) const {
    const platform::Pen oldPen = dc.SelectPen(platform::Pen{platform::PS_SOLID, 1, RGB(0, 0, 0)});
    const platform::Brush oldBrush = dc.SelectBrush(platform::Brush::SolidBrush(RGB(255, 255, 255)));
    const int w = m_palette.cellWidth, h = m_palette.cellHeight;
    for (int i = 0; i < count; ++i) dc.Rectangle(x, y + h * i, x + w + 1, y + h * i + h + 1);
    dc.SelectBrush(oldBrush);
    dc.SelectPen(oldPen);
}

void CRalvikView::DrawResistorCodeScreen(platform::CDC& dc, int lineHeight, int offset, int flag) {
    const int h = lineHeight;
    const std::string title = JoinTitlePositions(
        {m_texts["DETERMINATION_NOMINAL_RESISTOR"], m_texts["MARKING_4_X"], m_texts["CODE_MARKING"]});
    DrawCaptionBar(dc, h, offset, flag, title, 150, "BLUE");
    dc.SetBkMode(platform::TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    if (m_markPos == kMarkComplete) DrawResultLine(*this, dc, m_result);

    const int p = m_markPos;
    if (p >= 0 && p <= 4)
        dc.FillRect(CRect{10 + 72 * p, 50, 82 + 72 * p, 84}, platform::Brush::SolidBrush(RGB(200, 200, 200)));
    DrawImageAt(m_tablePicture, dc, 10, 50, platform::SRCAND);
    DrawKeypadColumn(dc, nullptr, h, offset, flag, 226, 84, 17);
    DrawImageAt(m_markingPicture, dc, 10, 420, platform::SRCAND);

    // The keypad hides what a click would refuse: the letters after a letter, and the digits of
    // the third character when the first two are digits.
    if (m_firstLetter) DrawKeypadColumn(dc, nullptr, h, offset, flag, 82, 274, 7);
    if (m_letter) DrawKeypadColumn(dc, nullptr, h, offset, flag, 154, 274, 7);
    const bool digitRefused = p == 2 && NeedsLetterLast(*this);
    if (digitRefused) DrawKeypadColumn(dc, nullptr, h, offset, flag, 154, 84, 10);

    // The code on the resistor, the cell of the position being entered following the hover.
    const platform::Font oldFont = dc.SelectFont(m_labelFont);
    auto put = [&](int x, int cell, const std::string& symbol) {
        if (cell != -1 && symbol != "-") dc.TextOut(x, 430, symbol);
    };
    if (m_colour[0] != 0) put(140, m_colour[0], Codes().KeypadSymbol(m_colour[0], 0));
    put(155, m_colour[1], Codes().KeypadSymbol(m_colour[1], m_firstLetter));
    if (!(digitRefused && m_colour[2] >= 0 && m_colour[2] <= 9))
        put(170, m_colour[2], Codes().KeypadSymbol(m_colour[2], m_letter));
    put(185, m_colour[4], Codes().ToleranceLetter(m_colour[4]));
    dc.SelectFont(oldFont);

    if (p < kMarkComplete && m_palette.hovered >= 0 && m_palette.hovered < 17) HatchHoveredCell(*this, dc);
    dc.SetROP2(platform::R2_COPYPEN);
}

}  // namespace ralvik
