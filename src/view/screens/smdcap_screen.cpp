// The SMD capacitor screen (chip capacitors, SMD standard): codes of two characters (value
// letter, multiplier digit), three characters (voltage letter first) and four characters
// (voltage letter, two digits, multiplier digit), picked on a keypad of one column per character.
#include "view/screens/smdcap_screen.h"

#include <string>

#include "marking/capacitor_colour.h"
#include "marking/capcode_value.h"
#include "view/screens/resistor_screen_common.h"
#include "platform/notifier.h"
#include "view/ralvikview.h"
#include "view/viewpainter.h"
#include "view/screens/entry_palette.h"

namespace ralvik {

using platform::CRect;
using platform::RGB;

namespace {

bool FourCharacters(const CRalvikView& v) { return v.m_variant == kVarMarks4; }

// Whether the code form of the variant has a character at position p.
bool HasPosition(int variant, int p) {
    switch (variant) {
    case kVarMarks2: return p == 1 || p == 2;
    case kVarMarks3: return p >= 0 && p <= 2;
    case kVarMarks4: return p >= 0 && p <= 3;
    default: return false;
    }
}

// The key area of position p: the open box inside the column's keys. The first column ends at
// x 80, two pixels short of its keys' right edge.
bool InKeyArea(int p, int x, int y) {
    static constexpr int kLeft[4] = {10, 82, 154, 226};
    static constexpr int kRight[4] = {80, 154, 226, 298};
    return p >= 0 && p <= 3 && y > 84 && y < 274 && x > kLeft[p] && x < kRight[p];
}

// Places of the characters on the body picture (drawn at (10, 340)), by position; 0 for none.
int CodeX(int variant, int p) {
    static constexpr int kTwo[4] = {0, 42, 60, 0};
    static constexpr int kThree[4] = {45, 67, 92, 0};
    static constexpr int kFour[4] = {43, 61, 80, 100};
    if (p < 0 || p > 3) return 0;
    switch (variant) {
    case kVarMarks2: return kTwo[p];
    case kVarMarks3: return kThree[p];
    case kVarMarks4: return kFour[p];
    default: return 0;
    }
}

// The hover box of position p: the keys of its column without their edges.
bool InHoverBox(int p, int x, int y) {
    static constexpr int kLeft[4] = {11, 83, 155, 227};
    return p >= 0 && p <= 3 && y >= 85 && y <= 273 && x >= kLeft[p] && x <= kLeft[p] + 70;
}

const char* VariantTitleKey(int variant) {
    switch (variant) {
    case kVarMarks2: return "ON_MARKING_2_X";
    case kVarMarks3: return "ON_MARKING_3_X";
    case kVarMarks4: return "ON_MARKING_4_X";
    default: return nullptr;
    }
}

}  // namespace

double CSmdCapScreen::Code3Value(int cell) {
    CRalvikView& v = m_view;
    switch (v.m_markPos) {
    case 0:
        v.m_voltage.clear();
        v.m_voltage = capcode::Smd3VoltageText(cell);
        return -1;
    case 1: return capcode::Smd3LetterValue(cell);
    case 2: return capcode::SmdMultiplier(cell);
    default: return -1;
    }
}

double CSmdCapScreen::Code4Value(int cell) {
    CRalvikView& v = m_view;
    switch (v.m_markPos) {
    case 0:
        v.m_voltage.clear();
        v.m_voltage = capcode::Smd4VoltageText(cell);
        return -1;
    case 1: return capcode::Smd4TensValue(cell);
    case 2: return capcode::Smd4UnitsValue(cell);
    case 3: return capcode::SmdMultiplier(cell);
    default: return -1;
    }
}

void CSmdCapScreen::FormatValue() {
    CRalvikView& v = m_view;
    v.m_result = CapacitanceText(v.m_slot[1].value * v.m_multiplier);
    if (v.m_variant == kVarMarks3) v.m_result += ", " + v.m_voltage;
}

void CSmdCapScreen::FormatValue4() {
    CRalvikView& v = m_view;
    v.m_result = CapacitanceText((v.m_slot[1].value + v.m_slot[2].value) * v.m_multiplier) + ", " + v.m_voltage;
}

void CSmdCapScreen::Pick(unsigned, int x, int y) {
    CRalvikView& v = m_view;
    if (v.m_standard != kStdSmdCap) return;
    const int p = v.m_markPos;
    if (!HasPosition(v.m_variant, p) || !InKeyArea(p, x, y)) return;  // ignored, not even repainted

    v.EntryPalette().PaletteHit(x, y);
    const int cell = v.m_palette.hovered;
    const bool four = FourCharacters(v);
    v.m_slot[p].text = four ? KeyChar4(cell) : KeyChar3(cell);
    if (v.m_slot[p].text == "-") {
        platform::Beep();
        Invalidate();
        return;
    }
    const double value = four ? Code4Value(cell) : Code3Value(cell);
    auto advance = [&](int to) {
        v.m_markPos = to;
        v.m_palette.x = 10 + 72 * to;
        v.m_palette.y = 84;
    };
    switch (p) {
    case 0: advance(1); break;  // the voltage letter only set the voltage text
    case 1:
        v.m_slot[1].value = value;
        advance(2);
        break;
    case 2:
        if (four) {
            v.m_slot[2].value = value;
            advance(3);
        } else {
            v.m_multiplier = value;
            FormatValue();
            v.m_markPos = kMarkComplete;
        }
        break;
    case 3:
        v.m_multiplier = value;
        FormatValue4();
        v.m_markPos = kMarkComplete;
        break;
    default: break;
    }
    Invalidate();
}

void CSmdCapScreen::Hover(unsigned, int x, int y) {
    CRalvikView& v = m_view;
    if (v.m_standard != kStdSmdCap) return;
    v.m_palette.hovered = -1;
    const int p = v.m_markPos;
    if (!InHoverBox(p, x, y)) return;
    v.EntryPalette().PaletteHit(x, y);
    const bool four = p == 3 || v.m_variant == kVarMarks4;
    v.m_slot[p].text = four ? KeyChar4(v.m_palette.hovered) : KeyChar3(v.m_palette.hovered);
    Invalidate();
}

void CSmdCapScreen::Draw(platform::CDC& dc, int lineHeight, int offset, int flag) {
    CRalvikView& v = m_view;
    std::vector<std::string> title = {v.m_texts["DETERMINATION_CHIP"], v.m_texts["CAPACITOR"], v.m_texts["SMD"]};
    if (const char* key = VariantTitleKey(v.m_variant)) title.push_back(v.m_texts[key]);
    title.push_back(v.m_texts["CODE_MARKING"]);
    v.Painter().DrawCaptionBar(dc, lineHeight, offset, flag, JoinTitlePositions(title), 150, "BLUE");

    const int p = v.m_markPos;
    const bool four = FourCharacters(v);
    // The header of the character being entered; the tens and units of the four-character code
    // share one header.
    CRect header;
    if (four) {
        if (p == 0) header = CRect(10, 50, 82, 84);
        if (p == 1 || p == 2) header = CRect(82, 50, 226, 84);
        if (p == 3) header = CRect(226, 50, 298, 84);
    } else if (p >= 0 && p <= 2) {
        header = CRect(10 + 72 * p, 50, 82 + 72 * p, 84);
    }
    if (!header.IsRectEmpty()) dc.FillRect(header, platform::Brush::SolidBrush(RGB(200, 200, 200)));

    v.Painter().DrawImageAt(v.m_tablePicture, dc, 10, 50, platform::SRCAND);
    v.Painter().DrawImageAt(v.m_markingPicture, dc, 10, 340, platform::SRCAND);

    // The code on the body, white in the large font; "-" for a character not yet entered.
    const platform::Font oldFont = dc.SelectFont(v.m_labelFont);
    dc.SetTextColor(RGB(255, 255, 255));
    dc.SetBkMode(platform::TRANSPARENT);
    for (int i = 0; i < 4; ++i) {
        const int x = CodeX(v.m_variant, i);
        if (x > 0 && !v.m_slot[i].text.empty()) dc.TextOut(x, 353, v.m_slot[i].text);
    }
    dc.SelectFont(oldFont);
    dc.SetTextColor(RGB(0, 0, 0));

    if (v.m_palette.hovered != -1 && p < kMarkComplete) HatchHoveredCell(v, dc);
    dc.SetROP2(platform::R2_COPYPEN);

    v.Painter().DrawLabelBox(dc, lineHeight, offset, flag);
    v.Painter().DrawImageAt(v.m_appearancePicture, dc, v.m_grid.x, v.m_grid.y, platform::SRCAND);
    if (v.m_bodyVariant != -1 && p < kMarkComplete) v.EntryPalette().DrawVariantFrame(dc);
    dc.SetROP2(platform::R2_COPYPEN);
    if (p == kMarkComplete) DrawResultLine(v, dc, v.m_result);
}

void CSmdCapScreen::Undo() {
    const CRalvikView& v = m_view;
    const int p = v.m_markPos;
    int to = -1;
    if (v.m_standard == kStdSmdCap) {
        if (v.m_variant == kVarMarks2) to = StepTarget(p, {{2, 1}});
        else if (v.m_variant == kVarMarks3) to = StepTarget(p, {{1, 0}, {2, 1}});
        else if (v.m_variant == kVarMarks4) to = StepTarget(p, {{1, 0}, {2, 1}, {3, 2}});
    }
    StepBack(to, false, true, false, 84);
}

}  // namespace ralvik
