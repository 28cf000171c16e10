// The identification screens of domestic diodes, zener diodes and varicaps (colour marks from
// rgb_dsv, looked up in Base/Diod.cod, Stab.cod, Var.cod), of PRO ELECTRON diodes (four bands
// spelling the type) and of JIS-C-7012 zener diodes (two bands giving the zener voltage):
// the left-click decoders and the painters. The hover previews live with the mouse dispatch.
#include <string>

#include "view/viewframe.h"
#include "i18n/viewtexts.h"
#include "view/screens/dsv_screens.h"
#include "view/screens/resistor_screen_common.h"
#include "platform/notifier.h"
#include "view/ralvikview.h"

namespace ralvik {

using platform::CDC;
using platform::CRect;
using platform::RGB;

namespace {

// The palette boxes (open: a point on the border lies outside).
bool InDsvPalette(int x, int y) { return x > 118 && x < 190 && y > 84 && y < 255; }
bool InBandPalette(int x, int y) { return x > 118 && x < 190 && y > 109 && y < 337; }

const char* MarksTitleKey(int variant) {
    switch (variant) {
    case kVarMarks1: return "MARKING_1_O";
    case kVarMarks2: return "MARKING_2_X";
    case kVarMarks3: return "MARKING_3_X";
    default: return "";
    }
}

void ShadeHead(CDC& dc, const CRect& r) { dc.FillRect(r, platform::Brush::SolidBrush(RGB(200, 200, 200))); }

}  // namespace

std::vector<DsvMark> DiodeMarkLayout(int variant, int bodyVariant) {
    using S = DsvMark::Shape;
    if (variant == kVarMarks3 && (bodyVariant == 0 || bodyVariant == 1))
        return {{0, S::Rectangle, {63, 356, 70, 374}}, {1, S::Rectangle, {77, 356, 81, 374}},
                {2, S::Rectangle, {89, 356, 93, 374}}};
    if (variant == kVarMarks2 && bodyVariant == 0)
        return {{0, S::Rectangle, {108, 361, 119, 409}}, {0, S::Rectangle, {279, 365, 351, 384}},
                {1, S::Ellipse, {69, 377, 88, 392}}};
    if (variant == kVarMarks1) {
        switch (bodyVariant) {
        case 0: return {{0, S::Rectangle, {99, 358, 103, 427}}};
        case 1: return {{0, S::Rectangle, {64, 355, 71, 390}}};
        case 2: return {{0, S::Ellipse, {65, 370, 80, 393}}, {0, S::Rectangle, {61, 377, 70, 389}}};
        case 3: return {{0, S::Rectangle, {108, 361, 119, 409}}, {0, S::Rectangle, {279, 365, 351, 384}}};
        default: break;
        }
    }
    return {};
}

std::vector<DsvMark> ZenerMarkLayout(int variant, int bodyVariant) {
    using S = DsvMark::Shape;
    if (variant == kVarMarks2) {
        switch (bodyVariant) {
        case 3: return {{1, S::Rectangle, {68, 355, 73, 375}}};  // the first mark is the fixed black one
        case 2: return {{0, S::Rectangle, {68, 355, 71, 375}}, {1, S::Rectangle, {90, 355, 95, 375}}};
        case 0:
        case 1: return {{0, S::Rectangle, {63, 355, 70, 390}}, {1, S::Rectangle, {122, 355, 129, 390}}};
        default: break;
        }
    }
    if (variant == kVarMarks1 && bodyVariant == 0) return {{0, S::Rectangle, {63, 356, 70, 374}}};
    return {};
}

// --- shared steps -------------------------------------------------------------------------------

void CRalvikView::FinishDsvEntry(int kind) {
    // The type found is looked up by exact name among the handbook's records; without a frame
    // (a view driven alone) there are no records to find.
    const CRecordStore* records = m_frame ? &m_frame->records() : nullptr;
    switch (kind) {
    case kKindDiode:
        m_typeText = FindDiodType();
        DiodRecordIndex() = records ? records->FindDiodRecord(m_typeText) : -1;
        break;
    case kKindZener:
        m_typeText = FindStabType();
        StabRecordIndex() = records ? records->FindStabRecord(m_typeText) : -1;
        break;
    case kKindVaricap:
        m_typeText = FindVarType();
        VarRecordIndex() = records ? records->FindVarRecord(m_typeText) : -1;
        break;
    default: return;
    }
    m_markPos = kMarkComplete;
}

void CRalvikView::DrawDsvMarks(CDC& dc, const std::vector<DsvMark>& marks, bool bandPalette) {
    const platform::Pen oldPen = dc.SelectPen(platform::Pen{platform::PS_NULL, 1, RGB(0, 0, 0)});
    for (const DsvMark& m : marks) {
        const int colour = m_colour[static_cast<std::size_t>(m.position)];
        if (colour == -1) continue;
        if (bandPalette)
            SetBrushRez(colour);
        else
            SetBrushDsv(colour);
        const platform::Brush oldBrush = dc.SelectBrush(m_paletteBrush);
        if (m.shape == DsvMark::Shape::Ellipse)
            dc.Ellipse(m.rect.left, m.rect.top, m.rect.right, m.rect.bottom);
        else
            dc.Rectangle(m.rect.left, m.rect.top, m.rect.right, m.rect.bottom);
        dc.SelectBrush(oldBrush);
    }
    m_paletteBrush = platform::Brush::NullBrush();
    dc.SelectPen(oldPen);
}

void CRalvikView::DrawDsvHatchAndFrame(CDC& dc, bool frame) {
    if (m_palette.hovered > -1 && m_markPos < kMarkComplete) {
        HatchHoveredCell(*this, dc);
        dc.SetROP2(platform::R2_COPYPEN);
    }
    if (frame && m_bodyVariant > -1 && m_markPos < kMarkComplete) DrawVariantFrame(dc);
    dc.SetROP2(platform::R2_COPYPEN);
}

void CRalvikView::DrawDsvResultLine(CDC& dc, int y, const std::string& prefix, bool blank) {
    dc.SetBkMode(platform::TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    m_result = prefix.empty() ? m_typeText : prefix + (blank ? " " : "") + m_typeText;
    dc.TextOut(10, y, m_result);
}

// --- diodes -------------------------------------------------------------------------------------

std::string CRalvikView::JoinDiodDigits() const {
    return m_slot[0].text + m_slot[1].text + m_slot[2].text + m_slot[3].text;
}

void CRalvikView::PickDiodeColour(unsigned, int x, int y) {
    m_palette.hovered = -1;
    const CCodeTables& codes = Codes();
    if (m_standard == kStdProElectron) {
        if (!InBandPalette(x, y)) return;
        PaletteHit(x, y);
        const int row = m_palette.hovered;
        if (m_variant == kVarMarks4) {
            // One position per click: the branches run from the highest position down.
            auto take = [&](int p, std::string text, int next) {
                m_slot[static_cast<std::size_t>(p)].text = text;
                if (text.empty()) {
                    platform::Beep();
                    return;
                }
                if (next == kMarkComplete) {
                    m_typeText = JoinDiodDigits();
                    DiodRecordIndex() = m_frame ? m_frame->records().FindDiodRecord(m_typeText) : -1;
                }
                m_markPos = next;
            };
            switch (m_markPos) {
            case 3: take(3, codes.DiodeDigit(row, 3), kMarkComplete); break;
            case 2: take(2, codes.DiodeDigit(row, 3), 3); break;
            case 1: take(1, codes.DiodeLetter(row), 2); break;
            case 0: take(0, codes.DiodePrefix(row), 1); break;
            default: break;
            }
        }
        Invalidate();
        return;
    }
    if (m_standard != kStdDomestic || !InDsvPalette(x, y)) return;
    PaletteHit(x, y);
    const std::string name = codes.DsvColourName(m_palette.hovered);
    switch (m_markPos) {
    case 2:
        if (m_variant == kVarMarks3) {
            m_markColourName[2] = name;
            FinishDsvEntry(kKindDiode);
        }
        break;
    case 1:
        if (m_variant == kVarMarks3 || m_variant == kVarMarks2) {
            m_markColourName[1] = name;
            if (m_variant == kVarMarks3)
                m_markPos = 2;
            else
                FinishDsvEntry(kKindDiode);
        }
        break;
    case 0:
        m_markColourName[0] = name;
        if (m_variant == kVarMarks1)
            FinishDsvEntry(kKindDiode);
        else if (m_variant == kVarMarks2 || m_variant == kVarMarks3)
            m_markPos = 1;
        break;
    default: break;
    }
    Invalidate();
}

void CRalvikView::DrawDiodeScreen(CDC& dc, int h, int o, int f) {
    const std::string title =
        JoinTitlePositions({m_texts["DETERMINATION_TYPE_DIODE"], m_texts[MarksTitleKey(m_variant)], m_texts["COLOUR_MARKING"]});
    DrawCaptionBar(dc, h, o, f, title, 150, "BLUE");
    if (m_markPos >= 0 && m_markPos <= 2) ShadeHead(dc, CRect(190 + 72 * m_markPos, 50, 262 + 72 * m_markPos, 84));
    DrawImageAt(m_tablePicture, dc, 10, 50, platform::SRCAND);

    const std::vector<DsvMark> marks = DiodeMarkLayout(m_variant, m_bodyVariant);
    if (!marks.empty()) {
        DrawImageAt(m_markingPicture, dc, 10, 350, platform::SRCAND);
        DrawDsvMarks(dc, marks, false);
    }
    DrawLabelBox(dc, h, o, f);
    DrawImageAt(m_appearancePicture, dc, m_grid.x, m_grid.y, platform::SRCAND);
    if (m_markPos == kMarkComplete) {
        DrawNextButton(dc);
        DrawBackButton(dc);
    }
    DrawDsvHatchAndFrame(dc, true);

    if (m_markPos == kMarkComplete) {
        DrawDsvResultLine(dc, 480, m_texts["MP_RESULT"], true);
    } else {
        const bool determination =
            m_variant == kVarMarks1 || (m_variant == kVarMarks3 && (m_bodyVariant == 0 || m_bodyVariant == 1));
        DrawDsvResultLine(dc, 480, determination ? m_texts["MP_DETERMINATION"] : std::string(), false);
    }
}

void CRalvikView::DrawDiodeCodeScreen(CDC& dc, int h, int o, int f) {
    DrawCaptionBar(dc, h, o, f, m_texts["DETERMINATION_TYPE_DIODE"] + "  " + m_texts["STANDART_PROEL"], 150, "BLUE");
    if (m_markPos >= 0 && m_markPos <= 3) ShadeHead(dc, CRect(190 + 72 * m_markPos, 50, 262 + 72 * m_markPos, 337));
    DrawImageAt(m_tablePicture, dc, 10, 50, platform::SRCAND);
    if (m_variant == kVarMarks4) {
        DrawImageAt(m_markingPicture, dc, 10, 400, platform::SRCAND);
        using S = DsvMark::Shape;
        DrawDsvMarks(dc,
                     {{0, S::Rectangle, {63, 402, 76, 435}}, {1, S::Rectangle, {78, 402, 92, 435}},
                      {2, S::Rectangle, {94, 402, 100, 435}}, {3, S::Rectangle, {104, 402, 111, 435}}},
                     true);
    }
    if (m_markPos == kMarkComplete) {
        DrawNextButton(dc);
        DrawBackButton(dc);
    }
    DrawDsvHatchAndFrame(dc, false);
    DrawDsvResultLine(dc, 480, m_markPos == kMarkComplete ? m_texts["MP_RESULT"] : std::string(), true);
}

// --- zener diodes -------------------------------------------------------------------------------

std::string CRalvikView::FormatZenerVoltage(int form) const {
    std::string text;
    if (form == 2) text = m_slot[0].text + m_slot[1].text;
    if (form == 3) text = m_slot[0].text + "," + m_slot[1].text;
    return text + " В";
}

void CRalvikView::PickZenerColour(unsigned, int x, int y) {
    m_palette.hovered = -1;
    const CCodeTables& codes = Codes();
    if (m_standard == kStdJis) {
        if (!InBandPalette(x, y)) return;
        PaletteHit(x, y);
        const int row = m_palette.hovered;
        if (m_variant == kVarMarks2 || m_variant == kVarMarks3) {
            if (m_markPos == 1) {
                m_slot[1].text = codes.ZenerDigit(row, 2);
                if (m_slot[1].text.empty()) {
                    platform::Beep();
                } else {
                    m_typeText = FormatZenerVoltage(m_variant == kVarMarks3 ? 3 : 2);
                    m_markPos = kMarkComplete;
                }
            } else if (m_markPos == 0) {
                m_slot[0].text = codes.ZenerDigit(row, 1);
                if (m_slot[0].text.empty())
                    platform::Beep();
                else
                    m_markPos = 1;
            }
        }
        Invalidate();
        return;
    }
    if (m_standard != kStdDomestic || !InDsvPalette(x, y)) return;
    PaletteHit(x, y);
    const std::string name = codes.DsvColourName(m_palette.hovered);
    if (m_markPos == 1 && m_variant == kVarMarks2) {
        m_markColourName[1] = name;
        FinishDsvEntry(kKindZener);
    } else if (m_markPos == 0) {
        m_markColourName[0] = name;
        if (m_variant == kVarMarks1) FinishDsvEntry(kKindZener);
        if (m_variant == kVarMarks2) m_markPos = 1;
    }
    Invalidate();
}

void CRalvikView::DrawZenerScreen(CDC& dc, int h, int o, int f) {
    if (m_standard == kStdDomestic) DrawZenerColourScreen(dc, h, o, f);
    if (m_standard == kStdJis) DrawZenerBandScreen(dc, h, o, f);
}

void CRalvikView::DrawZenerColourScreen(CDC& dc, int h, int o, int f) {
    const std::string title = JoinTitlePositions(
        {m_texts["DETERMINATION_TYPE_STABILITRON"], m_texts[MarksTitleKey(m_variant)], m_texts["COLOUR_MARKING"]});
    DrawCaptionBar(dc, h, o, f, title, 80, "BLUE");
    const std::vector<DsvMark> marks = ZenerMarkLayout(m_variant, m_bodyVariant);
    if (!marks.empty()) {
        DrawImageAt(m_markingPicture, dc, 10, 350, platform::SRCAND);
        DrawDsvMarks(dc, marks, false);
    }
    if (m_markPos == 0 || m_markPos == 1) ShadeHead(dc, CRect(190 + 72 * m_markPos, 50, 262 + 72 * m_markPos, 84));
    DrawLabelBox(dc, h, o, f);
    DrawImageAt(m_tablePicture, dc, 10, 50, platform::SRCAND);
    DrawImageAt(m_appearancePicture, dc, m_grid.x, m_grid.y, platform::SRCAND);
    DrawDsvHatchAndFrame(dc, true);
    if (m_markPos == kMarkComplete) {
        DrawNextButton(dc);
        DrawBackButton(dc);
    }
    std::string prefix;
    if (m_markPos == kMarkComplete)
        prefix = m_texts["MP_RESULT"];
    else if (m_variant == kVarMarks1 || (m_variant == kVarMarks2 && m_bodyVariant == 3))
        prefix = m_texts["MP_DETERMINATION"];
    // The blank follows the prefix even when there is none.
    dc.SetBkMode(platform::TRANSPARENT);
    m_result = prefix + " " + m_typeText;
    dc.TextOut(10, 480, m_result);
}

void CRalvikView::DrawZenerBandScreen(CDC& dc, int h, int o, int f) {
    const std::string title = JoinTitlePositions({m_texts["DETERMINATION_TYPE_STABILITRON_JIS_C_7012"],
                                                  m_texts[m_variant == kVarMarks3 ? "MARKING_3_X" : "MARKING_2_X"],
                                                  m_texts["COLOUR_MARKING"]});
    DrawCaptionBar(dc, h, o, f, title, 80, "BLUE");
    DrawImageAt(m_markingPicture, dc, 10, 400, platform::SRCAND);
    using S = DsvMark::Shape;
    std::vector<DsvMark> bands{{0, S::Rectangle, {99, 401, 116, 448}}, {1, S::Rectangle, {127, 401, 135, 448}}};
    if (m_variant == kVarMarks3) bands.push_back({1, S::Rectangle, {146, 401, 154, 448}});
    DrawDsvMarks(dc, bands, true);
    if (m_markPos == 0 || m_markPos == 1) ShadeHead(dc, CRect(190 + 72 * m_markPos, 50, 262 + 72 * m_markPos, 109));
    DrawImageAt(m_tablePicture, dc, 10, 50, platform::SRCAND);
    DrawDsvHatchAndFrame(dc, false);
    // Nothing stands before the blank until the voltage is complete.
    dc.SetBkMode(platform::TRANSPARENT);
    m_result = (m_markPos == kMarkComplete ? m_texts["MP_RESULT"] : std::string()) + " " + m_typeText;
    dc.TextOut(10, 480, m_result);
}

// --- varicaps -----------------------------------------------------------------------------------

void CRalvikView::PickVaricapColour(unsigned, int x, int y) {
    m_palette.hovered = -1;
    if (!InDsvPalette(x, y)) return;
    PaletteHit(x, y);
    const CCodeTables& codes = Codes();
    const std::string name = codes.DsvColourName(m_palette.hovered);
    if (m_markPos == 1 && m_variant == kVarMarks2) {
        m_markColourName[0] = codes.DsvColourName(7);  // the fixed first mark is red
        m_markColourName[1] = name;
        FinishDsvEntry(kKindVaricap);
    } else if (m_markPos == 0 && m_variant == kVarMarks1) {
        m_markColourName[0] = name;
        FinishDsvEntry(kKindVaricap);
    }
    Invalidate();
}

void CRalvikView::DrawVaricapScreen(CDC& dc, int h, int o, int f) {
    const std::string title = JoinTitlePositions(
        {m_texts["DETERMINATION_TYPE_VARIKAPA"], m_texts[m_variant == kVarMarks2 ? "MARKING_2_X" : "MARKING_1_O"],
         m_texts["POINT_COLOUR_MARKING"]});
    DrawCaptionBar(dc, h, o, f, title, 100, "BLUE");
    using S = DsvMark::Shape;
    if (m_variant == kVarMarks1 && (m_bodyVariant == 0 || m_bodyVariant == 1)) {
        const bool first = m_bodyVariant == 0;
        DrawImageAt(m_markingPicture, dc, 10, first ? 350 : 300, platform::SRCAND);
        DrawDsvMarks(dc, {{0, S::Ellipse, first ? CRect{65, 365, 77, 377} : CRect{47, 338, 59, 350}}}, false);
        if (m_markPos == 0) ShadeHead(dc, CRect(190, 50, 262, 84));
    }
    if (m_variant == kVarMarks2 && m_bodyVariant == 0) {
        DrawImageAt(m_markingPicture, dc, 10, 270, platform::SRCAND);
        // The fixed first mark, with the black outline of the pen in force.
        const platform::Pen oldPen = dc.SelectPen(platform::Pen{platform::PS_SOLID, 1, RGB(0, 0, 0)});
        const platform::Brush oldBrush = dc.SelectBrush(platform::Brush::SolidBrush(RGB(255, 0, 0)));
        dc.Rectangle(24, 344, 89, 360);
        dc.SelectBrush(oldBrush);
        dc.SelectPen(oldPen);
        DrawDsvMarks(dc, {{1, S::Ellipse, {39, 279, 75, 291}}}, false);
        if (m_markPos == 1) ShadeHead(dc, CRect(262, 50, 334, 84));
    }
    DrawLabelBox(dc, h, o, f);
    DrawImageAt(m_tablePicture, dc, 10, 50, platform::SRCAND);
    DrawImageAt(m_appearancePicture, dc, m_grid.x, m_grid.y, platform::SRCAND);
    if (m_markPos == kMarkComplete) {
        DrawNextButton(dc);
        DrawBackButton(dc);
    }
    DrawDsvResultLine(dc, m_variant == kVarMarks2 ? 585 : 480,
                      m_texts[m_markPos == kMarkComplete ? "MP_RESULT" : "MP_DETERMINATION"], true);
    DrawDsvHatchAndFrame(dc, true);
}

}  // namespace ralvik
