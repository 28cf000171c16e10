// The capacitor code screen: three digits picked on a keypad of three columns (two significant
// digits and a multiplier digit, the value in picofarads), shown on the body as they are entered.
#include <string>

#include "view/screens/capacitor_colour_screen.h"
#include "view/screens/resistor_screen_common.h"
#include "platform/notifier.h"
#include "view/ralvikview.h"

namespace ralvik {

using platform::RGB;

namespace {

// The digits' places in the code field of the body picture "kond_code_30" (drawn at (10, 300)).
constexpr int kDigitX[3] = {20, 36, 50};
constexpr int kDigitY = 310;

// Only the three-digit code on the disc body (body variant 0) is decoded.
bool Decodes(const CRalvikView& v) { return v.m_variant == kVarMarks3 && v.m_bodyVariant == 0; }

}  // namespace

double CRalvikView::CapCodeKeyDigit() const {
    const int cell = m_palette.hovered;
    return cell >= 0 && cell <= 9 ? cell : -1;
}

void CRalvikView::HoverCapCodeKeypad(unsigned, int x, int y) {
    m_palette.hovered = -1;
    const int p = m_markPos;
    if (p < 0 || p > 2) return;
    if (x >= 11 + 72 * p && x <= 81 + 72 * p && y >= 85 && y <= 272) {
        PaletteHit(x, y);
        Invalidate();
    }
}

void CRalvikView::PickCapCodeKey(unsigned, int, int) {
    if (Decodes(*this)) {
        const int p = m_markPos;
        const int cell = m_palette.hovered;
        // A second click without a move in between commits the same row for the next position;
        // the body then shows the digit that was committed there.
        auto commitCell = [&] {
            if (p >= 0 && p <= 2) m_colour[p] = cell;
        };
        auto advance = [&](int to) {
            m_markPos = to;
            m_palette.x = 10 + 72 * to;
            m_palette.y = 84;
        };
        if (p == 2) {
            if (cell == -1) {
                platform::Beep();
            } else {
                commitCell();
                m_multiplier = Codes().CapCodeMultiplier(cell);
                CapacitorColourScreen().CalcBandValue();  // (10 x first + second digit) x multiplier, then ", "
                m_markPos = kMarkComplete;
            }
        } else if (p == 1 || p == 0) {
            const double digit = CapCodeKeyDigit();
            if (digit <= -1) {
                platform::Beep();
            } else {
                commitCell();
                m_slot[p].value = digit;
                advance(p + 1);
            }
        }
    }
    Invalidate();
}

void CRalvikView::DrawCapCodeScreen(platform::CDC& dc, int lineHeight, int offset, int flag) {
    const std::string title = m_texts["DETERMINATION_NOMINAL_CAPACITOR"] + " " +
                              (m_variant == kVarMarks3 ? m_texts["MARKING_3_X"] : std::string()) + " " +
                              m_texts["CODE_MARKING"];
    DrawCaptionBar(dc, lineHeight, offset, flag, title, 150, "BLUE");
    const int p = m_markPos;
    if (p == kMarkComplete) dc.TextOut(250, 480, m_texts["MP_RESULT"] + " " + m_result);

    // The column of the digit being entered, grey under the keypad's white keys.
    const platform::Brush grey = platform::Brush::SolidBrush(RGB(200, 200, 200));
    const platform::Pen oldPen = dc.SelectPen(platform::Pen{platform::PS_NULL, 1, 0});
    if (p >= 0 && p <= 2) {
        const platform::Brush oldBrush = dc.SelectBrush(grey);
        dc.Rectangle(10 + 72 * p, 50, 82 + 72 * p, 274);
        dc.SelectBrush(oldBrush);
    }
    DrawImageAt(GrafPicture("Tabl_KondCode3.gif"), dc, 10, 50, platform::SRCAND);

    const platform::Font oldFont = dc.SelectFont(m_labelFont);
    dc.SetBkMode(platform::TRANSPARENT);
    if (m_bodyVariant == 0) {
        DrawImageAt(m_markingPicture, dc, 10, 300, platform::SRCAND);
        if (m_variant == kVarMarks3) {
            dc.SetTextColor(RGB(0, 0, 0));
            for (int i = 0; i < 3; ++i) {
                if (m_colour[i] == -1) continue;
                const std::string digit = Codes().CapCodeDigit(m_colour[i]);
                if (digit != "-") dc.TextOut(kDigitX[i], kDigitY, digit);
            }
        }
    }
    dc.SelectFont(oldFont);

    if (m_palette.hovered != -1 && p < kMarkComplete) HatchHoveredCell(*this, dc);
    dc.SetROP2(platform::R2_COPYPEN);
    dc.SelectPen(oldPen);
    DrawScrolledPicture(dc, lineHeight, offset, flag);
}

}  // namespace ralvik
