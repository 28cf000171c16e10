// The chip-resistor screens (BOURNS and Philips codes): the click on the keypad, the value and
// the painter.
#include <string>

#include "i18n/viewtexts.h"
#include "marking/chip_resistor.h"
#include "view/screens/resistor_screen_common.h"
#include "marking/resistor_texts.h"
#include "platform/notifier.h"
#include "view/ralvikview.h"

namespace ralvik {

using platform::CRect;
using platform::RGB;

namespace {

ChipCode EnteredCode(const CRalvikView& v) {
    ChipCode code;
    for (int i = 0; i < 4; ++i) {
        code.digit[i] = v.m_slot[i].value;
        code.text[i] = v.m_slot[i].text;
    }
    return code;
}

// Positions whose digit value the value formula uses (the others stay texts).
bool StoresDigitValue(int standard, int variant, int position) {
    if (standard == kStdBourns) {
        if (variant == kVarMarks3) return position <= 1;
        if (variant == kVarMarks4) return position <= 2;
        return false;  // the in-house code keeps its digits as texts
    }
    if (variant == kVarMarks3) return position <= 1;
    return position <= 2;
}

}  // namespace

void CRalvikView::PickChipResistorCode(unsigned, int x, int y) {
    if (!IsChipResistorCodeForm(m_standard, m_variant)) return;
    const int p = m_markPos;
    if (p < 0 || p > 3 || !ChipKeypadColumnBox(p).ContainsOpen({x, y})) return;  // silently ignored

    PaletteHit(x, y);
    const int cell = m_palette.hovered;
    const bool letter = IsInHouseLetterPosition(m_standard, m_variant, p);
    m_slot[p].text = letter ? MultiplierLetter(cell) : CodeDigitChar(cell);
    bool refused = m_slot[p].text == "-";
    // The in-house code numbers an E96 value with its two digits: 97 to 99 number none, so the
    // code cannot end there.
    if (!refused && letter && Codes().E96CodeValue(m_slot[0].text + m_slot[1].text) < 0) {
        m_slot[p].text.assign(1, '-');  // not = "-": GCC 12 warns of a bogus overlap there
        refused = true;
    }
    if (refused) {
        platform::Beep();
    } else {
        if (StoresDigitValue(m_standard, m_variant, p)) m_slot[p].value = CodeDigitValue(cell);
        if (IsLastChipPosition(m_standard, m_variant, p)) {
            const ChipCode code = EnteredCode(*this);
            m_multiplier = ChipMultiplier(m_standard, m_variant, code, Codes());
            if (m_standard == kStdPhilips && m_variant == kVarMarks4 && m_slot[0].text == "R")
                m_slot[3].value = CodeDigitValue(cell);
            CalcChipValue();
            m_markPos = kMarkComplete;
        } else {
            m_markPos = NextChipPosition(m_standard, m_variant, p);
            m_palette.x = 10 + 72 * m_markPos;
            m_palette.y = 84;
        }
    }
    Invalidate();
}

void CRalvikView::CalcChipValue() {
    const ChipCode code = EnteredCode(*this);
    const auto value = ChipValue(m_standard, m_variant, code, m_multiplier, Codes());
    // The fourth Philips character without "R" counts one decade less (d1 d2 0 m reads as d1 d2 m).
    if (m_standard == kStdPhilips && m_variant == kVarMarks4 && code.text[0] != "R") m_multiplier /= 10;
    m_result = value ? ChipResistanceText(*value) : std::string();
}

void CRalvikView::DrawChipResistorScreen(platform::CDC& dc, int lineHeight, int offset, int flag) {
    const int h = lineHeight;
    const std::string title = JoinTitlePositions({m_texts["DETERMINATION_CHIP"], m_texts["RESISTOR_ON"],
                                                  m_texts[ChipVariantTitleKey(m_variant)], m_texts["CODE_MARKING"]});
    DrawCaptionBar(dc, h, offset, flag, title, 150, "BLUE");
    dc.SetBkMode(platform::TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));

    const int p = m_markPos;
    auto shadeHeader = [&] {
        if (p >= 0 && p <= 3)
            dc.FillRect(CRect{10 + 72 * p, 50, 82 + 72 * p, 84}, platform::Brush::SolidBrush(RGB(200, 200, 200)));
    };
    // Two in-house digits that number no E96 value take no multiplier letter: the letter column
    // is blank then, and the chip shows no letter under the pointer either.
    const bool noInHouseLetter = m_standard == kStdBourns && m_variant == kVarMarks3InHouse && p == 2 &&
                                 Codes().E96CodeValue(m_slot[0].text + m_slot[1].text) < 0;
    // The code on the chip, white in the large font.
    auto drawCode = [&](std::initializer_list<std::pair<int, int>> places) {
        const platform::Font oldFont = dc.SelectFont(m_labelFont);
        dc.SetTextColor(RGB(255, 255, 255));
        for (const auto& [x, slot] : places) {
            const std::string& text = noInHouseLetter && slot == 2 ? std::string("-") : m_slot[slot].text;
            if (!text.empty()) dc.TextOut(x, 353, text);
        }
        dc.SelectFont(oldFont);
        dc.SetTextColor(RGB(0, 0, 0));
    };
    const bool codeForm = IsChipResistorCodeForm(m_standard, m_variant);

    if (m_standard == kStdBourns && codeForm) {
        DrawImageAt(m_markingPicture, dc, 10, 340, platform::SRCAND);
        shadeHeader();
        DrawImageAt(m_tablePicture, dc, 10, 50, platform::SRCAND);
        if (m_slot[0].text == "0") DrawKeypadColumn(dc, nullptr, h, offset, flag, 82, 84, 1);
        if (m_variant == kVarMarks4)
            drawCode({{27, 0}, {44, 1}, {59, 2}, {77, 3}});
        else
            drawCode({{33, 0}, {50, 1}, {67, 2}});
        if (m_variant == kVarMarks3) {
            dc.TextOut(10, 450, m_texts["MP_BOURNS_M3"]);
            DrawKeypadColumn(dc, nullptr, h, offset, flag, 226, 84, 10);
        } else if (m_variant == kVarMarks3InHouse) {
            dc.TextOut(10, 450, m_texts["MP_BOURNS_M3_IN"]);
            DrawKeypadColumn(dc, nullptr, h, offset, flag, 226, 84, 10);
            if (noInHouseLetter)
                DrawKeypadColumn(dc, nullptr, h, offset, flag, 154, 84, 10);
            else
                DrawImageAt(GrafPicture("DOP_CHIP_B.gif"), dc, 154, 84, platform::SRCCOPY);
        } else {
            dc.TextOut(10, 450, m_texts["MP_BOURNS_M4"]);
        }
    } else if (m_standard == kStdPhilips && codeForm) {
        DrawImageAt(m_markingPicture, dc, 10, 340, platform::SRCAND);
        shadeHeader();
        DrawImageAt(m_tablePicture, dc, 10, 50, platform::SRCAND);
        if (m_variant == kVarMarks4) {
            if (m_slot[0].text != "R") {
                DrawKeypadColumn(dc, nullptr, h, offset, flag, 154, 103, 9);
                DrawKeypadColumn(dc, nullptr, h, offset, flag, 226, 84, 1);
            }
            drawCode({{27, 0}, {44, 1}, {59, 2}, {77, 3}});
        } else {
            DrawKeypadColumn(dc, nullptr, h, offset, flag, 10, 84, 1);
            DrawKeypadColumn(dc, nullptr, h, offset, flag, 154, 84, 10);
            DrawKeypadColumn(dc, nullptr, h, offset, flag, 226, 84, 1);
            drawCode({{33, 0}, {50, 1}, {67, 3}});
        }
    } else if (m_standard == kStdPhilips && m_variant == kVarMarks1) {
        DrawImageAt(m_markingPicture, dc, 350, 150, platform::SRCAND);
        const platform::Font oldFont = dc.SelectFont(m_labelFont);
        dc.SetTextColor(RGB(255, 255, 255));
        dc.TextOut(390, 162, "0");
        dc.SelectFont(oldFont);
        dc.SetTextColor(RGB(0, 0, 0));
        dc.TextOut(100, 266, resistor_texts::kZeroOhmNote);
        return;  // no keypad, no hover, no result
    }

    if (codeForm && p < kMarkComplete && m_palette.hovered >= 0 && m_palette.hovered < 10)
        HatchHoveredCell(*this, dc);
    dc.SetROP2(platform::R2_COPYPEN);
    if (p == kMarkComplete) DrawResultLine(*this, dc, m_result);
}

}  // namespace ralvik
