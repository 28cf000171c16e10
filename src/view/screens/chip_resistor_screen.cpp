// The chip-resistor screens (BOURNS and Philips codes): the click on the keypad, the value and
// the painter.
#include "view/screens/resistor_code_screen.h"

#include <string>

#include "i18n/viewtexts.h"
#include "marking/chip_resistor.h"
#include "view/screens/resistor_screen_common.h"
#include "marking/resistor_texts.h"
#include "platform/notifier.h"
#include "view/ralvikview.h"
#include "view/viewpainter.h"
#include "view/screens/entry_palette.h"
#include "view/viewpictures.h"

namespace ralvik {

using platform::CRect;
using platform::RGB;

namespace {

std::string Digit(int cell) { return std::string(1, static_cast<char>('0' + cell)); }

// A keypad column: the symbol of each row, "-" for a row without one.
std::string Row(const char* const* rows, int count, int cell) {
    if (cell < 0 || cell >= count || rows[cell][0] == '\0') return "-";
    return rows[cell];
}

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

// Chip resistor codes: BOURNS refuses a second "0" after a first "0"; the Philips four-character
// code starts with "R" (cell 0) or 1..9 and, without the "R", has "0" third and no "0" fourth;
// the Philips three-character code has no leading and no trailing "0".
std::string CResistorCodeScreens::CodeDigitChar(int cell) const {
    const CRalvikView& v = m_view;
    if (cell < 0 || cell > 9) return "-";
    const int p = v.m_markPos;
    if (v.m_standard == kStdBourns) {
        if (p == 1 && v.m_slot[0].text == "0" && cell == 0) return "-";
    } else if (v.m_standard == kStdPhilips && v.m_variant == kVarMarks4) {
        if (p == 0 && cell == 0) return "R";
        if (v.m_slot[0].text != "R" && ((p == 2 && cell != 0) || (p == 3 && cell == 0))) return "-";
    } else if (v.m_standard == kStdPhilips && v.m_variant == kVarMarks3) {
        if ((p == 0 || p == 3) && cell == 0) return "-";
    }
    return Digit(cell);
}

double CResistorCodeScreens::CodeDigitValue(int cell) const {
    const CRalvikView& v = m_view;
    if (cell < 0 || cell > 9) return -1;
    const int p = v.m_markPos;
    if (v.m_standard == kStdBourns) {
        if (p == 1 && v.m_slot[0].text == "0" && cell == 0) return -1;
    } else if (v.m_standard == kStdPhilips && v.m_variant == kVarMarks4) {
        if (v.m_slot[0].text != "R" && p == 3 && cell == 0) return -1;
    } else if (v.m_standard == kStdPhilips && v.m_variant == kVarMarks3) {
        if ((p == 0 || p == 3) && cell == 0) return -1;
    }
    return cell;
}

std::string CResistorCodeScreens::MultiplierLetter(int cell) const {
    static constexpr const char* kLetters[] = {"S", "R", "A", "B", "C", "D", "E", "F"};
    return Row(kLetters, 8, cell);
}

void CResistorCodeScreens::PickChipResistorCode(int x, int y) {
    CRalvikView& v = m_view;
    if (!IsChipResistorCodeForm(v.m_standard, v.m_variant)) return;
    const int p = v.m_markPos;
    if (p < 0 || p > 3 || !ChipKeypadColumnBox(p).ContainsOpen({x, y})) return;  // silently ignored

    v.EntryPalette().PaletteHit(x, y);
    const int cell = v.m_palette.hovered;
    const bool letter = IsInHouseLetterPosition(v.m_standard, v.m_variant, p);
    v.m_slot[p].text = letter ? MultiplierLetter(cell) : CodeDigitChar(cell);
    bool refused = v.m_slot[p].text == "-";
    // The in-house code numbers an E96 value with its two digits: 97 to 99 number none, so the
    // code cannot end there.
    if (!refused && letter && v.Codes().E96CodeValue(v.m_slot[0].text + v.m_slot[1].text) < 0) {
        v.m_slot[p].text.assign(1, '-');  // not = "-": GCC 12 warns of a bogus overlap there
        refused = true;
    }
    if (refused) {
        platform::Beep();
    } else {
        if (StoresDigitValue(v.m_standard, v.m_variant, p)) v.m_slot[p].value = CodeDigitValue(cell);
        if (IsLastChipPosition(v.m_standard, v.m_variant, p)) {
            const ChipCode code = EnteredCode(v);
            v.m_multiplier = ChipMultiplier(v.m_standard, v.m_variant, code, v.Codes());
            if (v.m_standard == kStdPhilips && v.m_variant == kVarMarks4 && v.m_slot[0].text == "R")
                v.m_slot[3].value = CodeDigitValue(cell);
            CalcChipValue();
            v.m_markPos = kMarkComplete;
        } else {
            v.m_markPos = NextChipPosition(v.m_standard, v.m_variant, p);
            v.m_palette.x = 10 + 72 * v.m_markPos;
            v.m_palette.y = 84;
        }
    }
    Invalidate();
}

void CResistorCodeScreens::CalcChipValue() {
    CRalvikView& v = m_view;
    const ChipCode code = EnteredCode(v);
    const auto value = ChipValue(v.m_standard, v.m_variant, code, v.m_multiplier, v.Codes());
    // The fourth Philips character without "R" counts one decade less (d1 d2 0 m reads as d1 d2 m).
    if (v.m_standard == kStdPhilips && v.m_variant == kVarMarks4 && code.text[0] != "R") v.m_multiplier /= 10;
    v.m_result = value ? ChipResistanceText(*value) : std::string();
}

void CResistorCodeScreens::DrawChipResistorScreen(platform::CDC& dc, int lineHeight, int offset, int flag) {
    CRalvikView& v = m_view;
    const int h = lineHeight;
    const std::string title =
        JoinTitlePositions({v.m_texts["DETERMINATION_CHIP"], v.m_texts["RESISTOR_ON"],
                            v.m_texts[ChipVariantTitleKey(v.m_variant)], v.m_texts["CODE_MARKING"]});
    v.Painter().DrawCaptionBar(dc, h, offset, flag, title, 150, "BLUE");
    dc.SetBkMode(platform::TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));

    const int p = v.m_markPos;
    auto shadeHeader = [&] {
        if (p >= 0 && p <= 3)
            dc.FillRect(CRect{10 + 72 * p, 50, 82 + 72 * p, 84}, platform::Brush::SolidBrush(RGB(200, 200, 200)));
    };
    // Two in-house digits that number no E96 value take no multiplier letter: the letter column
    // is blank then, and the chip shows no letter under the pointer either.
    const bool noInHouseLetter = v.m_standard == kStdBourns && v.m_variant == kVarMarks3InHouse && p == 2 &&
                                 v.Codes().E96CodeValue(v.m_slot[0].text + v.m_slot[1].text) < 0;
    // The code on the chip, white in the large font.
    auto drawCode = [&](std::initializer_list<std::pair<int, int>> places) {
        const platform::Font oldFont = dc.SelectFont(v.m_labelFont);
        dc.SetTextColor(RGB(255, 255, 255));
        for (const auto& [x, slot] : places) {
            const std::string& text = noInHouseLetter && slot == 2 ? std::string("-") : v.m_slot[slot].text;
            if (!text.empty()) dc.TextOut(x, 353, text);
        }
        dc.SelectFont(oldFont);
        dc.SetTextColor(RGB(0, 0, 0));
    };
    const bool codeForm = IsChipResistorCodeForm(v.m_standard, v.m_variant);

    if (v.m_standard == kStdBourns && codeForm) {
        v.Painter().DrawImageAt(v.m_markingPicture, dc, 10, 340, platform::SRCAND);
        shadeHeader();
        v.Painter().DrawImageAt(v.m_tablePicture, dc, 10, 50, platform::SRCAND);
        if (v.m_slot[0].text == "0") DrawKeypadColumn(dc, 82, 84, 1);
        if (v.m_variant == kVarMarks4)
            drawCode({{27, 0}, {44, 1}, {59, 2}, {77, 3}});
        else
            drawCode({{33, 0}, {50, 1}, {67, 2}});
        if (v.m_variant == kVarMarks3) {
            dc.TextOut(10, 450, v.m_texts["MP_BOURNS_M3"]);
            DrawKeypadColumn(dc, 226, 84, 10);
        } else if (v.m_variant == kVarMarks3InHouse) {
            dc.TextOut(10, 450, v.m_texts["MP_BOURNS_M3_IN"]);
            DrawKeypadColumn(dc, 226, 84, 10);
            if (noInHouseLetter)
                DrawKeypadColumn(dc, 154, 84, 10);
            else
                v.Painter().DrawImageAt(v.Pictures().GrafPicture("DOP_CHIP_B.gif"), dc, 154, 84, platform::SRCCOPY);
        } else {
            dc.TextOut(10, 450, v.m_texts["MP_BOURNS_M4"]);
        }
    } else if (v.m_standard == kStdPhilips && codeForm) {
        v.Painter().DrawImageAt(v.m_markingPicture, dc, 10, 340, platform::SRCAND);
        shadeHeader();
        v.Painter().DrawImageAt(v.m_tablePicture, dc, 10, 50, platform::SRCAND);
        if (v.m_variant == kVarMarks4) {
            if (v.m_slot[0].text != "R") {
                DrawKeypadColumn(dc, 154, 103, 9);
                DrawKeypadColumn(dc, 226, 84, 1);
            }
            drawCode({{27, 0}, {44, 1}, {59, 2}, {77, 3}});
        } else {
            DrawKeypadColumn(dc, 10, 84, 1);
            DrawKeypadColumn(dc, 154, 84, 10);
            DrawKeypadColumn(dc, 226, 84, 1);
            drawCode({{33, 0}, {50, 1}, {67, 3}});
        }
    } else if (v.m_standard == kStdPhilips && v.m_variant == kVarMarks1) {
        v.Painter().DrawImageAt(v.m_markingPicture, dc, 350, 150, platform::SRCAND);
        const platform::Font oldFont = dc.SelectFont(v.m_labelFont);
        dc.SetTextColor(RGB(255, 255, 255));
        dc.TextOut(390, 162, "0");
        dc.SelectFont(oldFont);
        dc.SetTextColor(RGB(0, 0, 0));
        dc.TextOut(100, 266, resistor_texts::kZeroOhmNote);
        return;  // no keypad, no hover, no result
    }

    if (codeForm && p < kMarkComplete && v.m_palette.hovered >= 0 && v.m_palette.hovered < 10)
        HatchHoveredCell(v, dc);
    dc.SetROP2(platform::R2_COPYPEN);
    if (p == kMarkComplete) DrawResultLine(v, dc, v.m_result);
}

}  // namespace ralvik
