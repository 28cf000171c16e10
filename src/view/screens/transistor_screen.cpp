// The transistor identification screen: ten marking variants of domestic small transistors
// (two and four colour dots, code marking, horizontal and vertical printed marking, series 81x
// and 3x, and the sample grids of mixed and non-standard marking). A click decodes one mark
// through CCodeTables; the last mark looks the type up among the handbook's transistor records.
#include "view/screens/transistor_screen.h"

#include <string>

#include "view/viewframe.h"
#include "view/screens/resistor_screen_common.h"
#include "view/viewpainter.h"
#include "view/screens/entry_palette.h"
#include "view/viewpictures.h"
#include "platform/notifier.h"

namespace ralvik {

using platform::CDC;
using platform::CRect;
using platform::RGB;

namespace {

constexpr platform::COLORREF kShade = RGB(200, 200, 200);
constexpr int kListLeft = 10;    // first list column
constexpr int kListTop = 83;     // first list row
constexpr int kColumnWidth = 72;

bool Inside(int x, int y, int left, int top, int right, int bottom) {
    return x > left && x < right && y > top && y < bottom;
}

// The same box with its edges given as the mouse dispatch names them.
bool InBox(int x, int y, int left, int right, int top, int bottom) { return Inside(x, y, left, top, right, bottom); }

const char* VariantTitleKey(int variant) {
    switch (variant) {
    case kVarSeries3x: return "SERIESES_3x";
    case kVarSeries81x: return "SERIESES_81x";
    case kVarHorizontal: return "HORIZONTAL_MARKING";
    case kVarVertical: return "VERTICAL_MARKING";
    case kVarMixed: return "MIXED_MARKING";
    case kVarNonStdCode: return "NON_STANDARD_CODE_MARKING";
    case kVarNonStdColour: return "NON_STANDARD_COLOR_MARKING";
    case kVarCode: return "ON_CODE_MARKING";
    case kVarMarks2: return "ON_2x_POINT_COLOR_MARKING";
    default: return "ON_4x_POINT_COLOR_MARKING";
    }
}

// Text turned by 270 degrees (it reads downwards), anchored like a GDI font with that
// escapement: the top-left corner of the unturned text lands on (x, y) and the glyphs lie to
// the left of x. The canvas has no turned fonts, so the text is drawn black on white into a
// memory context and every inked pixel is set turned on the canvas.
void TurnedText(CDC& dc, int x, int y, const std::string& text, const platform::Font& font,
                platform::COLORREF colour) {
    const platform::CSize size = [&] {
        const platform::Font old = dc.SelectFont(font);
        const platform::CSize s = dc.GetTextExtent(text);
        dc.SelectFont(old);
        return s;
    }();
    if (size.cx <= 0 || size.cy <= 0) return;
    auto memory = dc.CreateCompatibleDC(size.cx, size.cy);
    if (!memory) return;
    memory->SelectFont(font);
    memory->SetBkMode(platform::TRANSPARENT);
    memory->SetTextColor(RGB(0, 0, 0));
    memory->TextOut(0, 0, text);
    const platform::Picture ink = memory->Snapshot(CRect{0, 0, size.cx, size.cy});
    for (int dy = 0; dy < ink.height; ++dy)
        for (int dx = 0; dx < ink.width; ++dx)
            if ((ink.At(dx, dy) & 0xFF) < 128) dc.SetPixel(x - dy, y + dx, colour);
}

}  // namespace

SamplePictureInfo& CTransistorScreen::SamplePicture(int variant) {
    return variant == kVarMixed ? m_mixedSample : variant == kVarNonStdCode ? m_nsCodeSample : m_nsColourSample;
}

const SamplePictureInfo& CTransistorScreen::SamplePicture(int variant) const {
    return variant == kVarMixed ? m_mixedSample : variant == kVarNonStdCode ? m_nsCodeSample : m_nsColourSample;
}

// --- painting -----------------------------------------------------------------------------------
void CTransistorScreen::Draw(CDC& dc, int lineHeight, int offset, int flag) {
    CRalvikView& v = m_view;
    const std::string title =
        v.m_texts["DETERMINATION_TYPE_TRANSISTOR"] + " " + v.m_texts[VariantTitleKey(v.m_variant)];
    v.Painter().DrawCaptionBar(dc, lineHeight, offset, flag, title, 100, "BLUE");

    const int p = v.m_markPos;
    const CCodeTables& codes = v.Codes();
    // The grey column under the mark being entered; the list picture is ANDed over it.
    auto shade = [&](int left, int top, int bottom, int positions) {
        if (p >= 0 && p < positions)
            dc.FillRect(CRect{left + kColumnWidth * p, top, left + kColumnWidth + kColumnWidth * p, bottom},
                        platform::Brush::SolidBrush(kShade));
    };
    auto shown = [&](int position, const std::string& text) { return v.m_colour[position] != -1 && text != "-"; };

    const platform::Font oldFont = dc.SelectFont(v.m_variant == kVarVertical ? m_verticalLabelFont : v.m_labelFont);
    const platform::COLORREF ink = v.m_variant == kVarSeries3x ? RGB(0, 0, 0) : RGB(255, 255, 255);
    dc.SetBkMode(platform::TRANSPARENT);
    dc.SetTextColor(ink);
    auto label = [&](int position, int x, int y, const std::string& text) {
        if (shown(position, text)) dc.TextOut(x, y, text);
    };

    switch (v.m_variant) {
    case kVarSeries3x: {
        v.Painter().DrawImageAt(v.m_markingPicture, dc, 300, 50, platform::SRCAND);
        shade(10, 49, 368, 1);
        v.Painter().DrawImageAt(v.Pictures().GrafPicture("Tabl_Tranz_3X.gif"), dc, 10, 49, platform::SRCAND);
        // The variant grid's label box is written in the canvas's own font and colours.
        dc.SelectFont(oldFont);
        dc.SetTextColor(RGB(0, 0, 0));
        v.Painter().DrawScrolledPicture(dc, lineHeight, offset, flag);
        dc.SelectFont(v.m_labelFont);
        dc.SetTextColor(ink);
        dc.SetBkMode(platform::TRANSPARENT);
        const std::string letter = codes.GroupLetter15(v.m_colour[0]);
        if (v.m_bodyVariant == 0) label(0, 325, 59, letter);
        if (v.m_bodyVariant == 1) label(0, 344, 59, letter);
        break;
    }
    case kVarSeries81x:
        v.Painter().DrawImageAt(v.m_markingPicture, dc, 590, 50, platform::SRCAND);
        shade(10, 49, 368, 4);
        v.Painter().DrawImageAt(v.Pictures().GrafPicture("Tabl_Tranz_81.gif"), dc, 10, 49, platform::SRCAND);
        m_labels.typeNumber = codes.Series81xTypeNumber(v.m_colour[0]);
        m_labels.yearCode = codes.YearLetter(v.m_colour[3]);
        m_labels.monthCode = codes.MonthCode(v.m_colour[2]);
        label(0, 605, 147, m_labels.typeNumber);
        label(1, 620, 147, codes.GroupLetter11(v.m_colour[1]));
        label(3, 645, 147, m_labels.yearCode);
        label(2, 665, 147, m_labels.monthCode);
        break;
    case kVarHorizontal:
        v.Painter().DrawImageAt(v.m_markingPicture, dc, 590, 50, platform::SRCAND);
        shade(10, 49, 292, 2);
        v.Painter().DrawImageAt(v.Pictures().GrafPicture("Tabl_Tranz_G.gif"), dc, 10, 49, platform::SRCAND);
        m_labels.typeNumber = codes.HorizontalTypeNumber(v.m_colour[0]);
        label(0, 620, 105, m_labels.typeNumber);
        label(1, 630, 125, codes.GroupLetter11(v.m_colour[1]));
        break;
    case kVarVertical: {
        v.Painter().DrawImageAt(v.m_markingPicture, dc, 590, 50, platform::SRCAND);
        shade(10, 49, 292, 2);
        v.Painter().DrawImageAt(v.Pictures().GrafPicture("Tabl_Tranz_V.gif"), dc, 10, 49, platform::SRCAND);
        m_labels.typeNumber = codes.VerticalTypeNumber(v.m_colour[0]);
        const std::string letter = codes.GroupLetter11(v.m_colour[1]);
        if (shown(0, m_labels.typeNumber)) TurnedText(dc, 660, 105, m_labels.typeNumber, m_verticalLabelFont, ink);
        if (shown(1, letter)) TurnedText(dc, 630, 120, letter, m_verticalLabelFont, ink);
        break;
    }
    case kVarCode: {
        v.Painter().DrawImageAt(v.m_markingPicture, dc, 590, 50, platform::SRCAND);
        shade(10, 49, 425, 4);
        v.Painter().DrawImageAt(v.Pictures().GrafPicture("Tabl_Tranz_X.gif"), dc, 10, 49, platform::SRCAND);
        // The code symbol: piece colour 0 of the strip of eighteen 31-pixel symbols, inverted.
        const int symbol = v.m_colour[0];
        const platform::PicturePtr strip = v.Pictures().Bitmap(221);
        if (strip && symbol >= 0 && symbol < 18 && codes.CodeTypeName(symbol) != "-")
            dc.StretchPicture(*strip, CRect{605, 86, 636, 117}, CRect{31 * symbol, 0, 31 * symbol + 31, 31},
                              platform::NOTSRCCOPY);
        m_labels.monthCode = codes.MonthCode(v.m_colour[2]);
        m_labels.yearCode = codes.YearLetter(v.m_colour[3]);
        label(1, 650, 86, codes.GroupLetter11(v.m_colour[1]));
        label(2, 650, 127, m_labels.monthCode);
        label(3, 610, 127, m_labels.yearCode);
        break;
    }
    case kVarMarks2:
    case kVarMarks4: {
        const bool two = v.m_variant == kVarMarks2;
        v.Painter().DrawImageAt(v.m_markingPicture, dc, two ? 500 : 590, 50, platform::SRCAND);
        shade(190, 50, two ? 331 : 350, two ? 2 : 4);
        v.Painter().DrawImageAt(v.Pictures().GrafPicture(two ? "Tabl_Tranz_2.bmp" : "Tabl_Tranz_4.bmp"), dc, 10, 50,
                                platform::SRCAND);
        const platform::Pen oldPen = dc.SelectPen(platform::Pen{platform::PS_NULL, 1, 0});
        auto dot = [&](int position, const CRect& r) {
            const int c = v.m_colour[position];
            if (c < 0) return;
            if (two)
                v.EntryPalette().SetBrushTranz2(c);
            else
                v.EntryPalette().SetBrushTranz4(c);
            const platform::Brush oldBrush = dc.SelectBrush(v.EntryPalette().m_paletteBrush);
            dc.Ellipse(r.left, r.top, r.right, r.bottom);
            dc.SelectBrush(oldBrush);
            v.EntryPalette().m_paletteBrush = platform::Brush::NullBrush();
        };
        if (two) {
            dot(0, {531, 109, 561, 139});
            dot(1, {530, 60, 561, 71});
        } else {
            dot(0, {601, 88, 632, 119});
            dot(1, {643, 88, 674, 119});
            dot(2, {601, 132, 632, 163});
            dot(3, {643, 132, 674, 163});
        }
        dc.SelectPen(oldPen);
        break;
    }
    case kVarMixed:
    case kVarNonStdCode:
    case kVarNonStdColour: {
        const char* name = v.m_variant == kVarMixed ? "Smeshan_T.gif" : v.m_variant == kVarNonStdCode ? "NS_Code_T.gif"
                                                                                                : "NS_Color_T.gif";
        v.Painter().DrawImageAt(v.Pictures().GrafPicture(name), dc, v.m_samples.x, v.m_samples.y, platform::SRCAND);
        if (v.m_samples.hovered > -1) v.EntryPalette().DrawSampleFrame(dc);
        break;
    }
    default: break;
    }
    dc.SelectFont(oldFont);
    dc.SetTextColor(RGB(0, 0, 0));

    if (p == kMarkComplete) {
        v.Painter().DrawNextButton(dc);
        v.Painter().DrawBackButton(dc);
    }

    std::string line = v.m_texts[p == kMarkComplete ? "MP_RESULT" : "MP_DETERMINATION"] + " ";
    if (!v.m_typeText.empty()) line += v.m_typeText;
    if (!v.m_groupLetter.empty()) line += v.m_groupLetter;
    if (!v.m_month.empty()) line += ", " + v.m_month;
    if (!v.m_year.empty()) line += ", " + v.m_year;
    v.m_result = line;
    dc.SetTextColor(RGB(0, 0, 0));
    dc.TextOut(10, 480, line);

    if (v.m_palette.hovered > -1 && p < kMarkComplete) {
        HatchHoveredCell(v, dc);
        dc.SetROP2(platform::R2_COPYPEN);
    }
}

// --- the click ----------------------------------------------------------------------------------
void CTransistorScreen::Pick(unsigned, int x, int y) {
    CRalvikView& v = m_view;
    v.m_palette.hovered = -1;
    const CCodeTables& codes = v.Codes();
    const int p = v.m_markPos;

    // The handbook's first transistor record named type + letter, or -1.
    auto lookUp = [&] {
        v.TranzRecordIndex() = v.m_frame ? v.m_frame->records().FindTranzRecord(v.m_typeText, v.m_groupLetter) : -1;
    };
    // The step's test: advance (to `next`) or refuse with the default beep.
    auto test = [&](const std::string& text, int next) {
        if (text != "-")
            v.m_markPos = next;
        else
            platform::Beep();
    };
    // A list step: the next column's left edge becomes the palette origin.
    auto advanceTo = [&](const std::string& text, int last) {
        const bool ok = text != "-";
        test(text, p == last ? kMarkComplete : p + 1);
        if (ok && p < last) {
            v.m_palette.x = kListLeft + kColumnWidth * (p + 1);
            v.m_palette.y = kListTop;
        }
    };
    const bool inColumn =
        p >= 0 && p < 4 && x > kListLeft + kColumnWidth * p && x < kListLeft + kColumnWidth * (p + 1);

    switch (v.m_variant) {
    case kVarSeries3x:
        if (v.m_bodyVariant == 0) v.m_typeText = "КТ315";
        if (v.m_bodyVariant == 1) v.m_typeText = "КТ361";
        if (p == 0 && inColumn && y > kListTop && y < 368) {
            v.EntryPalette().PaletteHit(x, y);
            v.m_groupLetter = codes.GroupLetter15(v.m_colour[0]);
            lookUp();
            test(v.m_groupLetter, kMarkComplete);
        }
        Invalidate();
        break;
    case kVarSeries81x:
    case kVarCode: {
        const bool code = v.m_variant == kVarCode;
        if (inColumn && y > kListTop && y < (code ? 425 : 368)) {
            v.EntryPalette().PaletteHit(x, y);
            const int cell = v.m_colour[p];
            switch (p) {
            case 0:
                if (code) {
                    v.m_typeText = codes.CodeTypeName(cell);
                } else {
                    v.m_typeText = codes.Series81xTypeName(cell);
                    m_labels.typeNumber = codes.Series81xTypeNumber(cell);
                }
                advanceTo(v.m_typeText, 3);
                break;
            case 1:
                v.m_groupLetter = codes.GroupLetter11(cell);
                advanceTo(v.m_groupLetter, 3);
                break;
            case 2:
                v.m_month = codes.MonthName(cell);
                m_labels.monthCode = codes.MonthCode(cell);
                advanceTo(v.m_month, 3);
                break;
            case 3:
                v.m_year = codes.YearText(cell);
                m_labels.yearCode = codes.YearLetter(cell);
                lookUp();
                advanceTo(v.m_year, 3);
                break;
            default: break;
            }
        }
        Invalidate();
        break;
    }
    case kVarHorizontal:
    case kVarVertical: {
        const bool horizontal = v.m_variant == kVarHorizontal;
        if (p <= 1 && inColumn && y > kListTop && y < 292) {
            v.EntryPalette().PaletteHit(x, y);
            const int cell = v.m_colour[p];
            if (p == 0) {
                v.m_typeText = horizontal ? codes.HorizontalTypeName(cell) : codes.VerticalTypeName(cell);
                m_labels.typeNumber = horizontal ? codes.HorizontalTypeNumber(cell) : codes.VerticalTypeNumber(cell);
                advanceTo(v.m_typeText, 1);
            } else {
                v.m_groupLetter = codes.GroupLetter11(cell);
                lookUp();
                advanceTo(v.m_groupLetter, 1);
            }
        }
        Invalidate();
        break;
    }
    case kVarMarks2:
    case kVarMarks4: {
        const bool two = v.m_variant == kVarMarks2;
        if (!Inside(x, y, 118, 84, 190, two ? 331 : 350)) break;
        v.EntryPalette().PaletteHit(x, y);
        const int cell = p >= 0 && p < kMarkPositions ? v.m_colour[p] : -1;
        if (two) {
            if (p == 1) {
                v.m_groupLetter = codes.GroupLetter11(cell);
                lookUp();
                test(v.m_groupLetter, kMarkComplete);
            } else if (p == 0) {
                v.m_typeText = codes.Tranz2TypeName(cell);
                test(v.m_typeText, 1);
            }
        } else {
            switch (p) {
            case 3:
                v.m_year = codes.Tranz4YearText(cell);
                lookUp();
                test(v.m_year, kMarkComplete);
                break;
            case 2:
                v.m_month = codes.Tranz4MonthName(cell);
                test(v.m_month, 3);
                break;
            case 1:
                v.m_groupLetter = codes.Tranz4GroupLetter(cell);
                test(v.m_groupLetter, 2);
                break;
            case 0:
                v.m_typeText = codes.Tranz4TypeName(cell);
                test(v.m_typeText, 1);
                break;
            default: break;
            }
        }
        Invalidate();
        break;
    }
    case kVarMixed:
    case kVarNonStdCode:
    case kVarNonStdColour: {
        if (p != 0) break;
        const SamplePictureInfo& pic = SamplePicture(v.m_variant);
        if (!Inside(x, y, v.m_samples.x, v.m_samples.y, v.m_samples.x + pic.width, v.m_samples.y + pic.height)) break;
        v.EntryPalette().GridCellAt(x, y);
        const int cell = v.m_samples.hovered;
        v.m_typeText = v.m_variant == kVarMixed      ? codes.MixedTypeName(cell)
                     : v.m_variant == kVarNonStdCode ? codes.NonStdCodeTypeName(cell)
                                                   : codes.NonStdColourTypeName(cell);
        lookUp();
        v.m_markPos = kMarkComplete;
        Invalidate();
        break;
    }
    default: break;
    }
}

// --- the mouse-over preview ---------------------------------------------------------------------
void CTransistorScreen::Hover(unsigned, int x, int y) {
    CRalvikView& v = m_view;
    const CCodeTables& codes = v.Codes();
    auto palettePreview = [&](int top, int bottom) {
        if (!InBox(x, y, 118, 190, top, bottom)) return false;
        v.EntryPalette().PaletteHit(x, y);
        return true;
    };
    v.m_palette.hovered = -1;
    // Columns of the list variants, 72 pixels wide from x 10.
    const bool inColumn = x > 10 + 72 * v.m_markPos && x < 10 + 72 * (v.m_markPos + 1);
    auto listPreview = [&](int bottom) {
        if (!inColumn || !(y > 83 && y < bottom)) return false;
        v.EntryPalette().PaletteHit(x, y);
        return true;
    };
    switch (v.m_variant) {
    case kVarSeries3x:
        if (v.m_bodyVariant == 0) v.m_typeText = "КТ315";
        if (v.m_bodyVariant == 1) v.m_typeText = "КТ361";
        if (v.m_markPos == 0 && listPreview(368)) v.m_groupLetter = codes.GroupLetter15(v.m_palette.hovered);
        Invalidate();
        break;
    case kVarSeries81x:
    case kVarCode:
        if (listPreview(v.m_variant == kVarCode ? 425 : 368)) {
            const int cell = v.m_palette.hovered;
            if (v.m_markPos == 0) {
                if (v.m_variant == kVarCode) {
                    v.m_typeText = codes.CodeTypeName(cell);
                } else {
                    v.m_typeText = codes.Series81xTypeName(cell);
                    m_labels.typeNumber = codes.Series81xTypeNumber(cell);
                }
            }
            if (v.m_markPos == 1) v.m_groupLetter = codes.GroupLetter11(cell);
            if (v.m_markPos == 2) {
                v.m_month = codes.MonthName(cell);
                m_labels.monthCode = codes.MonthCode(cell);
            }
            if (v.m_markPos == 3) {
                v.m_year = codes.YearText(cell);
                m_labels.yearCode = codes.YearLetter(cell);
            }
        }
        Invalidate();
        break;
    case kVarHorizontal:
    case kVarVertical:
        if (listPreview(292)) {
            const int cell = v.m_palette.hovered;
            const bool horizontal = v.m_variant == kVarHorizontal;
            if (v.m_markPos == 0) {
                v.m_typeText = horizontal ? codes.HorizontalTypeName(cell) : codes.VerticalTypeName(cell);
                m_labels.typeNumber = horizontal ? codes.HorizontalTypeNumber(cell) : codes.VerticalTypeNumber(cell);
            }
            if (v.m_markPos == 1) v.m_groupLetter = codes.GroupLetter11(cell);
        }
        Invalidate();
        break;
    case kVarMarks2:
    case kVarMarks4: {
        const int bottom = v.m_variant == kVarMarks2 ? 331 : 350;
        if (palettePreview(84, bottom)) {
            const int cell = v.m_palette.hovered;
            if (v.m_variant == kVarMarks2) {
                if (v.m_markPos == 0) v.m_typeText = codes.Tranz2TypeName(cell);
                if (v.m_markPos == 1) v.m_groupLetter = codes.GroupLetter11(cell);
            } else {
                if (v.m_markPos == 0) v.m_typeText = codes.Tranz4TypeName(cell);
                if (v.m_markPos == 1) v.m_groupLetter = codes.Tranz4GroupLetter(cell);
                if (v.m_markPos == 2) v.m_month = codes.Tranz4MonthName(cell);
                if (v.m_markPos == 3) v.m_year = codes.Tranz4YearText(cell);
            }
            Invalidate();
        }
        break;
    }
    case kVarMixed:
    case kVarNonStdCode:
    case kVarNonStdColour: {
        if (v.m_markPos != 0) break;
        const SamplePictureInfo& pic = SamplePicture(v.m_variant);
        if (InBox(x, y, v.m_samples.x, v.m_samples.x + pic.width, v.m_samples.y, v.m_samples.y + pic.height)) {
            v.EntryPalette().GridCellAt(x, y);
            const int cell = v.m_samples.hovered;
            v.m_typeText = v.m_variant == kVarMixed     ? codes.MixedTypeName(cell)
                         : v.m_variant == kVarNonStdCode ? codes.NonStdCodeTypeName(cell)
                                                       : codes.NonStdColourTypeName(cell);
            Invalidate();
        }
        break;
    }
    default: break;
    }
}

// --- the undo step ------------------------------------------------------------------------------
void CTransistorScreen::Undo() {
    CRalvikView& v = m_view;
    const int p = v.m_markPos;
    switch (v.m_variant) {
    case kVarMarks2: StepBack(StepTarget(p, {{1, 0}}), true, false, false, -1); break;
    case kVarMarks4: StepBack(StepTarget(p, {{1, 0}, {2, 1}, {3, 2}}), true, false, false, -1); break;
    case kVarCode:
    case kVarSeries81x: StepBack(StepTarget(p, {{1, 0}, {2, 1}, {3, 2}}), true, false, true, 83); break;
    case kVarHorizontal:
    case kVarVertical: StepBack(StepTarget(p, {{1, 0}}), true, false, true, 83); break;
    default: break;
    }
}

}  // namespace ralvik
