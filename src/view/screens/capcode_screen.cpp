// The capacitor code screen: three digits picked on a keypad of three columns (two significant
// digits and a multiplier digit, the value in picofarads), shown on the body as they are entered.
#include "view/screens/capcode_screen.h"

#include <string>

#include "view/screens/capacitor_colour_screen.h"
#include "view/screens/resistor_screen_common.h"
#include "platform/notifier.h"
#include "view/ralvikview.h"
#include "view/viewpainter.h"
#include "view/screens/entry_palette.h"
#include "view/viewpictures.h"

namespace ralvik {

using platform::RGB;

namespace {

// The digits' places in the code field of the body picture "kond_code_30" (drawn at (10, 300)).
constexpr int kDigitX[3] = {20, 36, 50};
constexpr int kDigitY = 310;

// Only the three-digit code on the disc body (body variant 0) is decoded.
bool Decodes(const CRalvikView& v) { return v.m_variant == kVarMarks3 && v.m_bodyVariant == 0; }

}  // namespace

double CCapCodeScreen::KeyDigit() const {
    const int cell = m_view.m_palette.hovered;
    return cell >= 0 && cell <= 9 ? cell : -1;
}

void CCapCodeScreen::Hover(unsigned, int x, int y) {
    CRalvikView& v = m_view;
    v.m_palette.hovered = -1;
    const int p = v.m_markPos;
    if (p < 0 || p > 2) return;
    if (x >= 11 + 72 * p && x <= 81 + 72 * p && y >= 85 && y <= 272) {
        v.EntryPalette().PaletteHit(x, y);
        Invalidate();
    }
}

void CCapCodeScreen::Pick(unsigned, int, int) {
    CRalvikView& v = m_view;
    if (Decodes(v)) {
        const int p = v.m_markPos;
        const int cell = v.m_palette.hovered;
        // A second click without a move in between commits the same row for the next position;
        // the body then shows the digit that was committed there.
        auto commitCell = [&] {
            if (p >= 0 && p <= 2) v.m_colour[p] = cell;
        };
        auto advance = [&](int to) {
            v.m_markPos = to;
            v.m_palette.x = 10 + 72 * to;
            v.m_palette.y = 84;
        };
        if (p == 2) {
            if (cell == -1) {
                platform::Beep();
            } else {
                commitCell();
                v.m_multiplier = v.Codes().CapCodeMultiplier(cell);
                // (10 x first + second digit) x multiplier, then ", "
                v.CapacitorColourScreen().CalcBandValue();
                v.m_markPos = kMarkComplete;
            }
        } else if (p == 1 || p == 0) {
            const double digit = KeyDigit();
            if (digit <= -1) {
                platform::Beep();
            } else {
                commitCell();
                v.m_slot[p].value = digit;
                advance(p + 1);
            }
        }
    }
    Invalidate();
}

void CCapCodeScreen::Draw(platform::CDC& dc, int lineHeight, int offset, int flag) {
    CRalvikView& v = m_view;
    const std::string title = v.m_texts["DETERMINATION_NOMINAL_CAPACITOR"] + " " +
                              (v.m_variant == kVarMarks3 ? v.m_texts["MARKING_3_X"] : std::string()) + " " +
                              v.m_texts["CODE_MARKING"];
    v.Painter().DrawCaptionBar(dc, lineHeight, offset, flag, title, 150, "BLUE");
    const int p = v.m_markPos;
    if (p == kMarkComplete) dc.TextOut(250, 480, v.m_texts["MP_RESULT"] + " " + v.m_result);

    // The column of the digit being entered, grey under the keypad's white keys.
    const platform::Brush grey = platform::Brush::SolidBrush(RGB(200, 200, 200));
    const platform::Pen oldPen = dc.SelectPen(platform::Pen{platform::PS_NULL, 1, 0});
    if (p >= 0 && p <= 2) {
        const platform::Brush oldBrush = dc.SelectBrush(grey);
        dc.Rectangle(10 + 72 * p, 50, 82 + 72 * p, 274);
        dc.SelectBrush(oldBrush);
    }
    v.Painter().DrawImageAt(v.Pictures().GrafPicture("Tabl_KondCode3.gif"), dc, 10, 50, platform::SRCAND);

    const platform::Font oldFont = dc.SelectFont(v.m_labelFont);
    dc.SetBkMode(platform::TRANSPARENT);
    if (v.m_bodyVariant == 0) {
        v.Painter().DrawImageAt(v.m_markingPicture, dc, 10, 300, platform::SRCAND);
        if (v.m_variant == kVarMarks3) {
            dc.SetTextColor(RGB(0, 0, 0));
            for (int i = 0; i < 3; ++i) {
                if (v.m_colour[i] == -1) continue;
                const std::string digit = v.Codes().CapCodeDigit(v.m_colour[i]);
                if (digit != "-") dc.TextOut(kDigitX[i], kDigitY, digit);
            }
        }
    }
    dc.SelectFont(oldFont);

    if (v.m_palette.hovered != -1 && p < kMarkComplete) HatchHoveredCell(v, dc);
    dc.SetROP2(platform::R2_COPYPEN);
    dc.SelectPen(oldPen);
    v.Painter().DrawScrolledPicture(dc, lineHeight, offset, flag);
}

void CCapCodeScreen::Undo() {
    if (m_view.m_variant == kVarMarks3 && m_view.m_bodyVariant == 0)
        StepBack(StepTarget(m_view.m_markPos, {{1, 0}, {2, 1}}), true, false, false, 84);
}

}  // namespace ralvik
