// The identification screens of domestic diodes, zener diodes and varicaps (colour marks from
// rgb_dsv, looked up in Base/Diod.cod, Stab.cod, Var.cod), of PRO ELECTRON diodes (four bands
// spelling the type) and of JIS-C-7012 zener diodes (two bands giving the zener voltage):
// the left-click decoders, the mouse-over previews and the painters.
#include "view/screens/dsv_screens.h"

#include <string>

#include "view/viewframe.h"
#include "i18n/viewtexts.h"
#include "view/screens/resistor_screen_common.h"
#include "platform/notifier.h"
#include "view/ralvikview.h"
#include "view/viewpainter.h"
#include "view/screens/entry_palette.h"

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
// The head of the table column of mark position p, from the top of the table down to bottom.
void ShadeColumn(CDC& dc, int p, int bottom) { ShadeHead(dc, CRect(190 + 72 * p, 50, 262 + 72 * p, bottom)); }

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

// --- dispatch -----------------------------------------------------------------------------------

void CDsvScreens::Draw(CDC& dc, int h, int o, int f) {
    const CRalvikView& v = m_view;
    switch (v.m_kind) {
    case kKindDiode:
        if (v.m_standard == kStdDomestic) DrawDiodeScreen(dc, h, o, f);
        if (v.m_standard == kStdProElectron) DrawDiodeCodeScreen(dc, h, o, f);
        break;
    case kKindZener:
        if (v.m_standard == kStdDomestic) DrawZenerColourScreen(dc, h, o, f);
        if (v.m_standard == kStdJis) DrawZenerBandScreen(dc, h, o, f);
        break;
    case kKindVaricap: DrawVaricapScreen(dc, h, o, f); break;
    default: break;
    }
}

void CDsvScreens::Pick(unsigned, int x, int y) {
    switch (m_view.m_kind) {
    case kKindDiode: PickDiodeColour(x, y); break;
    case kKindZener: PickZenerColour(x, y); break;
    case kKindVaricap: PickVaricapColour(x, y); break;
    default: break;
    }
}

// --- shared steps -------------------------------------------------------------------------------

void CDsvScreens::FinishDsvEntry(int kind) {
    CRalvikView& v = m_view;
    // The type found is looked up by exact name among the handbook's records; without a frame
    // (a view driven alone) there are no records to find.
    const CRecordStore* records = v.m_frame ? &v.m_frame->records() : nullptr;
    switch (kind) {
    case kKindDiode:
        v.m_typeText = FindDiodType();
        v.DiodRecordIndex() = records ? records->FindDiodRecord(v.m_typeText) : -1;
        break;
    case kKindZener:
        v.m_typeText = FindStabType();
        v.StabRecordIndex() = records ? records->FindStabRecord(v.m_typeText) : -1;
        break;
    case kKindVaricap:
        v.m_typeText = FindVarType();
        v.VarRecordIndex() = records ? records->FindVarRecord(v.m_typeText) : -1;
        break;
    default: return;
    }
    v.m_markPos = kMarkComplete;
}

void CDsvScreens::DrawDsvMarks(CDC& dc, const std::vector<DsvMark>& marks, bool bandPalette) {
    CRalvikView& v = m_view;
    const platform::Pen oldPen = dc.SelectPen(platform::Pen{platform::PS_NULL, 1, RGB(0, 0, 0)});
    for (const DsvMark& m : marks) {
        const int colour = v.m_colour[static_cast<std::size_t>(m.position)];
        if (colour == -1) continue;
        if (bandPalette)
            v.EntryPalette().SetBrushRez(colour);
        else
            v.EntryPalette().SetBrushDsv(colour);
        const platform::Brush oldBrush = dc.SelectBrush(v.EntryPalette().m_paletteBrush);
        if (m.shape == DsvMark::Shape::Ellipse)
            dc.Ellipse(m.rect.left, m.rect.top, m.rect.right, m.rect.bottom);
        else
            dc.Rectangle(m.rect.left, m.rect.top, m.rect.right, m.rect.bottom);
        dc.SelectBrush(oldBrush);
    }
    v.EntryPalette().m_paletteBrush = platform::Brush::NullBrush();
    dc.SelectPen(oldPen);
}

void CDsvScreens::DrawDsvHatchAndFrame(CDC& dc, bool frame) {
    CRalvikView& v = m_view;
    if (v.m_palette.hovered > -1 && v.m_markPos < kMarkComplete) {
        HatchHoveredCell(v, dc);
        dc.SetROP2(platform::R2_COPYPEN);
    }
    if (frame && v.m_bodyVariant > -1 && v.m_markPos < kMarkComplete) v.EntryPalette().DrawVariantFrame(dc);
    dc.SetROP2(platform::R2_COPYPEN);
}

void CDsvScreens::DrawDsvResultLine(CDC& dc, int y, const std::string& prefix, bool blank) {
    CRalvikView& v = m_view;
    dc.SetBkMode(platform::TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    v.m_result = prefix.empty() ? v.m_typeText : prefix + (blank ? " " : "") + v.m_typeText;
    dc.TextOut(10, y, v.m_result);
}

// --- diodes -------------------------------------------------------------------------------------

std::string CDsvScreens::JoinDiodDigits() const {
    const CRalvikView& v = m_view;
    return v.m_slot[0].text + v.m_slot[1].text + v.m_slot[2].text + v.m_slot[3].text;
}

void CDsvScreens::PickDiodeColour(int x, int y) {
    CRalvikView& v = m_view;
    v.m_palette.hovered = -1;
    const CCodeTables& codes = v.Codes();
    if (v.m_standard == kStdProElectron) {
        if (!InBandPalette(x, y)) return;
        v.EntryPalette().PaletteHit(x, y);
        const int row = v.m_palette.hovered;
        if (v.m_variant == kVarMarks4) {
            // One position per click: the branches run from the highest position down.
            auto take = [&](int p, std::string text, int next) {
                v.m_slot[static_cast<std::size_t>(p)].text = text;
                if (text.empty()) {
                    platform::Beep();
                    return;
                }
                if (next == kMarkComplete) {
                    v.m_typeText = JoinDiodDigits();
                    v.DiodRecordIndex() = v.m_frame ? v.m_frame->records().FindDiodRecord(v.m_typeText) : -1;
                }
                v.m_markPos = next;
            };
            switch (v.m_markPos) {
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
    if (v.m_standard != kStdDomestic || !InDsvPalette(x, y)) return;
    v.EntryPalette().PaletteHit(x, y);
    const std::string name = codes.DsvColourName(v.m_palette.hovered);
    switch (v.m_markPos) {
    case 2:
        if (v.m_variant == kVarMarks3) {
            m_markColourName[2] = name;
            FinishDsvEntry(kKindDiode);
        }
        break;
    case 1:
        if (v.m_variant == kVarMarks3 || v.m_variant == kVarMarks2) {
            m_markColourName[1] = name;
            if (v.m_variant == kVarMarks3)
                v.m_markPos = 2;
            else
                FinishDsvEntry(kKindDiode);
        }
        break;
    case 0:
        m_markColourName[0] = name;
        if (v.m_variant == kVarMarks1)
            FinishDsvEntry(kKindDiode);
        else if (v.m_variant == kVarMarks2 || v.m_variant == kVarMarks3)
            v.m_markPos = 1;
        break;
    default: break;
    }
    Invalidate();
}

void CDsvScreens::DrawDiodeScreen(CDC& dc, int h, int o, int f) {
    CRalvikView& v = m_view;
    const std::string title =
        JoinTitlePositions({v.m_texts["DETERMINATION_TYPE_DIODE"], v.m_texts[MarksTitleKey(v.m_variant)],
                            v.m_texts["COLOUR_MARKING"]});
    v.Painter().DrawCaptionBar(dc, h, o, f, title, 150, "BLUE");
    if (v.m_markPos >= 0 && v.m_markPos <= 2) ShadeColumn(dc, v.m_markPos, 84);
    v.Painter().DrawImageAt(v.m_tablePicture, dc, 10, 50, platform::SRCAND);

    const std::vector<DsvMark> marks = DiodeMarkLayout(v.m_variant, v.m_bodyVariant);
    if (!marks.empty()) {
        v.Painter().DrawImageAt(v.m_markingPicture, dc, 10, 350, platform::SRCAND);
        DrawDsvMarks(dc, marks, false);
    }
    v.Painter().DrawLabelBox(dc, h, o, f);
    v.Painter().DrawImageAt(v.m_appearancePicture, dc, v.m_grid.x, v.m_grid.y, platform::SRCAND);
    if (v.m_markPos == kMarkComplete) {
        v.Painter().DrawNextButton(dc);
        v.Painter().DrawBackButton(dc);
    }
    DrawDsvHatchAndFrame(dc, true);

    if (v.m_markPos == kMarkComplete) {
        DrawDsvResultLine(dc, 480, v.m_texts["MP_RESULT"], true);
    } else {
        const bool determination =
            v.m_variant == kVarMarks1 || (v.m_variant == kVarMarks3 && (v.m_bodyVariant == 0 || v.m_bodyVariant == 1));
        DrawDsvResultLine(dc, 480, determination ? v.m_texts["MP_DETERMINATION"] : std::string(), false);
    }
}

void CDsvScreens::DrawDiodeCodeScreen(CDC& dc, int h, int o, int f) {
    CRalvikView& v = m_view;
    v.Painter().DrawCaptionBar(dc, h, o, f, v.m_texts["DETERMINATION_TYPE_DIODE"] + "  " + v.m_texts["STANDART_PROEL"],
                               150, "BLUE");
    if (v.m_markPos >= 0 && v.m_markPos <= 3) ShadeColumn(dc, v.m_markPos, 337);
    v.Painter().DrawImageAt(v.m_tablePicture, dc, 10, 50, platform::SRCAND);
    if (v.m_variant == kVarMarks4) {
        v.Painter().DrawImageAt(v.m_markingPicture, dc, 10, 400, platform::SRCAND);
        using S = DsvMark::Shape;
        DrawDsvMarks(dc,
                     {{0, S::Rectangle, {63, 402, 76, 435}}, {1, S::Rectangle, {78, 402, 92, 435}},
                      {2, S::Rectangle, {94, 402, 100, 435}}, {3, S::Rectangle, {104, 402, 111, 435}}},
                     true);
    }
    if (v.m_markPos == kMarkComplete) {
        v.Painter().DrawNextButton(dc);
        v.Painter().DrawBackButton(dc);
    }
    DrawDsvHatchAndFrame(dc, false);
    DrawDsvResultLine(dc, 480, v.m_markPos == kMarkComplete ? v.m_texts["MP_RESULT"] : std::string(), true);
}

// --- zener diodes -------------------------------------------------------------------------------

std::string CDsvScreens::FormatZenerVoltage(int form) const {
    const CRalvikView& v = m_view;
    std::string text;
    if (form == 2) text = v.m_slot[0].text + v.m_slot[1].text;
    if (form == 3) text = v.m_slot[0].text + "," + v.m_slot[1].text;
    return text + " В";
}

void CDsvScreens::PickZenerColour(int x, int y) {
    CRalvikView& v = m_view;
    v.m_palette.hovered = -1;
    const CCodeTables& codes = v.Codes();
    if (v.m_standard == kStdJis) {
        if (!InBandPalette(x, y)) return;
        v.EntryPalette().PaletteHit(x, y);
        const int row = v.m_palette.hovered;
        if (v.m_variant == kVarMarks2 || v.m_variant == kVarMarks3) {
            if (v.m_markPos == 1) {
                v.m_slot[1].text = codes.ZenerDigit(row, 2);
                if (v.m_slot[1].text.empty()) {
                    platform::Beep();
                } else {
                    v.m_typeText = FormatZenerVoltage(v.m_variant == kVarMarks3 ? 3 : 2);
                    v.m_markPos = kMarkComplete;
                }
            } else if (v.m_markPos == 0) {
                v.m_slot[0].text = codes.ZenerDigit(row, 1);
                if (v.m_slot[0].text.empty())
                    platform::Beep();
                else
                    v.m_markPos = 1;
            }
        }
        Invalidate();
        return;
    }
    if (v.m_standard != kStdDomestic || !InDsvPalette(x, y)) return;
    v.EntryPalette().PaletteHit(x, y);
    const std::string name = codes.DsvColourName(v.m_palette.hovered);
    if (v.m_markPos == 1 && v.m_variant == kVarMarks2) {
        m_markColourName[1] = name;
        FinishDsvEntry(kKindZener);
    } else if (v.m_markPos == 0) {
        m_markColourName[0] = name;
        if (v.m_variant == kVarMarks1) FinishDsvEntry(kKindZener);
        if (v.m_variant == kVarMarks2) v.m_markPos = 1;
    }
    Invalidate();
}

void CDsvScreens::DrawZenerColourScreen(CDC& dc, int h, int o, int f) {
    CRalvikView& v = m_view;
    const std::string title = JoinTitlePositions(
        {v.m_texts["DETERMINATION_TYPE_STABILITRON"], v.m_texts[MarksTitleKey(v.m_variant)],
         v.m_texts["COLOUR_MARKING"]});
    v.Painter().DrawCaptionBar(dc, h, o, f, title, 80, "BLUE");
    const std::vector<DsvMark> marks = ZenerMarkLayout(v.m_variant, v.m_bodyVariant);
    if (!marks.empty()) {
        v.Painter().DrawImageAt(v.m_markingPicture, dc, 10, 350, platform::SRCAND);
        DrawDsvMarks(dc, marks, false);
    }
    if (v.m_markPos == 0 || v.m_markPos == 1) ShadeColumn(dc, v.m_markPos, 84);
    v.Painter().DrawLabelBox(dc, h, o, f);
    v.Painter().DrawImageAt(v.m_tablePicture, dc, 10, 50, platform::SRCAND);
    v.Painter().DrawImageAt(v.m_appearancePicture, dc, v.m_grid.x, v.m_grid.y, platform::SRCAND);
    DrawDsvHatchAndFrame(dc, true);
    if (v.m_markPos == kMarkComplete) {
        v.Painter().DrawNextButton(dc);
        v.Painter().DrawBackButton(dc);
    }
    std::string prefix;
    if (v.m_markPos == kMarkComplete)
        prefix = v.m_texts["MP_RESULT"];
    else if (v.m_variant == kVarMarks1 || (v.m_variant == kVarMarks2 && v.m_bodyVariant == 3))
        prefix = v.m_texts["MP_DETERMINATION"];
    // The blank follows the prefix even when there is none.
    dc.SetBkMode(platform::TRANSPARENT);
    v.m_result = prefix + " " + v.m_typeText;
    dc.TextOut(10, 480, v.m_result);
}

void CDsvScreens::DrawZenerBandScreen(CDC& dc, int h, int o, int f) {
    CRalvikView& v = m_view;
    const std::string title = JoinTitlePositions({v.m_texts["DETERMINATION_TYPE_STABILITRON_JIS_C_7012"],
                                                  v.m_texts[v.m_variant == kVarMarks3 ? "MARKING_3_X" : "MARKING_2_X"],
                                                  v.m_texts["COLOUR_MARKING"]});
    v.Painter().DrawCaptionBar(dc, h, o, f, title, 80, "BLUE");
    v.Painter().DrawImageAt(v.m_markingPicture, dc, 10, 400, platform::SRCAND);
    using S = DsvMark::Shape;
    std::vector<DsvMark> bands{{0, S::Rectangle, {99, 401, 116, 448}}, {1, S::Rectangle, {127, 401, 135, 448}}};
    if (v.m_variant == kVarMarks3) bands.push_back({1, S::Rectangle, {146, 401, 154, 448}});
    DrawDsvMarks(dc, bands, true);
    if (v.m_markPos == 0 || v.m_markPos == 1) ShadeColumn(dc, v.m_markPos, 109);
    v.Painter().DrawImageAt(v.m_tablePicture, dc, 10, 50, platform::SRCAND);
    DrawDsvHatchAndFrame(dc, false);
    // Nothing stands before the blank until the voltage is complete.
    dc.SetBkMode(platform::TRANSPARENT);
    v.m_result = (v.m_markPos == kMarkComplete ? v.m_texts["MP_RESULT"] : std::string()) + " " + v.m_typeText;
    dc.TextOut(10, 480, v.m_result);
}

// --- varicaps -----------------------------------------------------------------------------------

void CDsvScreens::PickVaricapColour(int x, int y) {
    CRalvikView& v = m_view;
    v.m_palette.hovered = -1;
    if (!InDsvPalette(x, y)) return;
    v.EntryPalette().PaletteHit(x, y);
    const CCodeTables& codes = v.Codes();
    const std::string name = codes.DsvColourName(v.m_palette.hovered);
    if (v.m_markPos == 1 && v.m_variant == kVarMarks2) {
        m_markColourName[0] = codes.DsvColourName(7);  // the fixed first mark is red
        m_markColourName[1] = name;
        FinishDsvEntry(kKindVaricap);
    } else if (v.m_markPos == 0 && v.m_variant == kVarMarks1) {
        m_markColourName[0] = name;
        FinishDsvEntry(kKindVaricap);
    }
    Invalidate();
}

void CDsvScreens::DrawVaricapScreen(CDC& dc, int h, int o, int f) {
    CRalvikView& v = m_view;
    const std::string title = JoinTitlePositions(
        {v.m_texts["DETERMINATION_TYPE_VARIKAPA"], v.m_texts[v.m_variant == kVarMarks2 ? "MARKING_2_X" : "MARKING_1_O"],
         v.m_texts["POINT_COLOUR_MARKING"]});
    v.Painter().DrawCaptionBar(dc, h, o, f, title, 100, "BLUE");
    using S = DsvMark::Shape;
    if (v.m_variant == kVarMarks1 && (v.m_bodyVariant == 0 || v.m_bodyVariant == 1)) {
        const bool first = v.m_bodyVariant == 0;
        v.Painter().DrawImageAt(v.m_markingPicture, dc, 10, first ? 350 : 300, platform::SRCAND);
        DrawDsvMarks(dc, {{0, S::Ellipse, first ? CRect{65, 365, 77, 377} : CRect{47, 338, 59, 350}}}, false);
        if (v.m_markPos == 0) ShadeHead(dc, CRect(190, 50, 262, 84));
    }
    if (v.m_variant == kVarMarks2 && v.m_bodyVariant == 0) {
        v.Painter().DrawImageAt(v.m_markingPicture, dc, 10, 270, platform::SRCAND);
        // The fixed first mark, with the black outline of the pen in force.
        const platform::Pen oldPen = dc.SelectPen(platform::Pen{platform::PS_SOLID, 1, RGB(0, 0, 0)});
        const platform::Brush oldBrush = dc.SelectBrush(platform::Brush::SolidBrush(RGB(255, 0, 0)));
        dc.Rectangle(24, 344, 89, 360);
        dc.SelectBrush(oldBrush);
        dc.SelectPen(oldPen);
        DrawDsvMarks(dc, {{1, S::Ellipse, {39, 279, 75, 291}}}, false);
        if (v.m_markPos == 1) ShadeHead(dc, CRect(262, 50, 334, 84));
    }
    v.Painter().DrawLabelBox(dc, h, o, f);
    v.Painter().DrawImageAt(v.m_tablePicture, dc, 10, 50, platform::SRCAND);
    v.Painter().DrawImageAt(v.m_appearancePicture, dc, v.m_grid.x, v.m_grid.y, platform::SRCAND);
    if (v.m_markPos == kMarkComplete) {
        v.Painter().DrawNextButton(dc);
        v.Painter().DrawBackButton(dc);
    }
    DrawDsvResultLine(dc, v.m_variant == kVarMarks2 ? 585 : 480,
                      v.m_texts[v.m_markPos == kMarkComplete ? "MP_RESULT" : "MP_DETERMINATION"], true);
    DrawDsvHatchAndFrame(dc, true);
}

// --- the mouse-over previews --------------------------------------------------------------------

void CDsvScreens::Hover(unsigned, int x, int y) {
    CRalvikView& v = m_view;
    const CCodeTables& codes = v.Codes();
    auto palettePreview = [&](int top, int bottom) {
        if (!(x > 118 && x < 190 && y > top && y < bottom)) return false;
        v.EntryPalette().PaletteHit(x, y);
        return true;
    };
    switch (v.m_kind) {
    case kKindVaricap:
        v.m_palette.hovered = -1;
        if (palettePreview(84, 255)) {
            const int cell = v.m_palette.hovered;
            if (v.m_variant == kVarMarks1 && v.m_markPos == 0) {
                m_markColourName[0] = codes.DsvColourName(cell);
                v.m_typeText = FindVarType();
            }
            if (v.m_variant == kVarMarks2 && v.m_markPos == 1) {
                m_markColourName[0] = codes.DsvColourName(7);
                m_markColourName[1] = codes.DsvColourName(cell);
                v.m_typeText = FindVarType();
            }
            Invalidate();
        }
        break;
    case kKindZener:
        v.m_palette.hovered = -1;
        if (v.m_standard == kStdJis) {
            if (palettePreview(109, 337)) Invalidate();
        } else if (v.m_standard == kStdDomestic && palettePreview(84, 255)) {
            const int cell = v.m_palette.hovered;
            if (v.m_variant == kVarMarks2 && v.m_markPos == 1 && v.m_bodyVariant == 3) {
                m_markColourName[1] = codes.DsvColourName(cell);
                v.m_typeText = FindStabType();
            }
            if (v.m_variant == kVarMarks1 && v.m_markPos == 0) {
                m_markColourName[0] = codes.DsvColourName(cell);
                v.m_typeText = FindStabType();
            }
            Invalidate();
        }
        break;
    case kKindDiode:
        v.m_palette.hovered = -1;
        if (v.m_standard == kStdProElectron) {
            if (palettePreview(109, 337)) Invalidate();
        } else if (v.m_standard == kStdDomestic && palettePreview(84, 255)) {
            const int cell = v.m_palette.hovered;
            if (v.m_variant == kVarMarks3 && v.m_markPos != kMarkComplete &&
                (v.m_bodyVariant == 0 || v.m_bodyVariant == 1))
                v.m_colour[0] = v.m_colour[1] = v.m_colour[2] = cell;
            if (v.m_variant == kVarMarks1 && v.m_markPos == 0) {
                m_markColourName[0] = codes.DsvColourName(cell);
                v.m_typeText = FindDiodType();
            }
            if (v.m_variant == kVarMarks3 && v.m_markPos == 2) {
                m_markColourName[0] = m_markColourName[1] = m_markColourName[2] = codes.DsvColourName(cell);
                v.m_typeText = FindDiodType();
            }
            Invalidate();
        }
        break;
    default: break;
    }
}

// --- the undo steps -----------------------------------------------------------------------------

void CDsvScreens::Undo() {
    // Varicaps have no undo step.
    if (m_view.m_kind == kKindDiode) UndoDiodeMark();
    if (m_view.m_kind == kKindZener) UndoZenerMark();
}

void CDsvScreens::UndoDiodeMark() {
    CRalvikView& v = m_view;
    const int p = v.m_markPos;
    if (v.m_standard == kStdDomestic && v.m_variant == kVarMarks2) {
        StepBack(StepTarget(p, {{1, 0}}), true, false, false, -1);
    } else if (v.m_standard == kStdDomestic && v.m_variant == kVarMarks3) {
        // Body variants 0 and 1 carry one colour three times: their entry starts at position 2.
        if (v.m_bodyVariant != 0 && v.m_bodyVariant != 1)
            StepBack(StepTarget(p, {{1, 0}, {2, 1}}), true, false, false, -1);
    } else if (v.m_standard == kStdProElectron && v.m_variant == kVarMarks4) {
        StepBack(StepTarget(p, {{1, 0}, {2, 1}, {3, 2}}), true, false, false, -1);
    }
}

void CDsvScreens::UndoZenerMark() {
    CRalvikView& v = m_view;
    const bool domestic = v.m_standard == kStdDomestic && v.m_variant == kVarMarks2;
    const bool jis = v.m_standard == kStdJis && (v.m_variant == kVarMarks2 || v.m_variant == kVarMarks3);
    if (domestic || jis) StepBack(StepTarget(v.m_markPos, {{1, 0}}), true, false, false, -1);
}

}  // namespace ralvik
