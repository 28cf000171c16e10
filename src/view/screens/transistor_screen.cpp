// The transistor identification screen: ten marking variants of domestic small transistors
// (two and four colour dots, code marking, horizontal and vertical printed marking, series 81x
// and 3x, and the sample grids of mixed and non-standard marking). A click decodes one mark
// through CCodeTables; the last mark looks the type up among the handbook's transistor records.
// The mouse-over preview of this screen lives with the view's mouse dispatch (OnMouseMove).
#include <string>

#include "view/viewframe.h"
#include "view/screens/resistor_screen_common.h"
#include "platform/notifier.h"
#include "view/ralvikview.h"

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

// --- painting -----------------------------------------------------------------------------------
void CRalvikView::DrawTransistorScreen(CDC& dc, int lineHeight, int offset, int flag) {
    const std::string title = m_texts["DETERMINATION_TYPE_TRANSISTOR"] + " " + m_texts[VariantTitleKey(m_variant)];
    DrawCaptionBar(dc, lineHeight, offset, flag, title, 100, "BLUE");

    const int p = m_markPos;
    const CCodeTables& codes = Codes();
    // The grey column under the mark being entered; the list picture is ANDed over it.
    auto shade = [&](int left, int top, int bottom, int positions) {
        if (p >= 0 && p < positions)
            dc.FillRect(CRect{left + kColumnWidth * p, top, left + kColumnWidth + kColumnWidth * p, bottom},
                        platform::Brush::SolidBrush(kShade));
    };
    auto shown = [&](int position, const std::string& text) { return m_colour[position] != -1 && text != "-"; };

    const platform::Font oldFont = dc.SelectFont(m_variant == kVarVertical ? m_verticalLabelFont : m_labelFont);
    const platform::COLORREF ink = m_variant == kVarSeries3x ? RGB(0, 0, 0) : RGB(255, 255, 255);
    dc.SetBkMode(platform::TRANSPARENT);
    dc.SetTextColor(ink);
    auto label = [&](int position, int x, int y, const std::string& text) {
        if (shown(position, text)) dc.TextOut(x, y, text);
    };

    switch (m_variant) {
    case kVarSeries3x: {
        DrawImageAt(m_markingPicture, dc, 300, 50, platform::SRCAND);
        shade(10, 49, 368, 1);
        DrawImageAt(GrafPicture("Tabl_Tranz_3X.gif"), dc, 10, 49, platform::SRCAND);
        // The variant grid's label box is written in the canvas's own font and colours.
        dc.SelectFont(oldFont);
        dc.SetTextColor(RGB(0, 0, 0));
        DrawScrolledPicture(dc, lineHeight, offset, flag);
        dc.SelectFont(m_labelFont);
        dc.SetTextColor(ink);
        dc.SetBkMode(platform::TRANSPARENT);
        const std::string letter = codes.GroupLetter15(m_colour[0]);
        if (m_bodyVariant == 0) label(0, 325, 59, letter);
        if (m_bodyVariant == 1) label(0, 344, 59, letter);
        break;
    }
    case kVarSeries81x:
        DrawImageAt(m_markingPicture, dc, 590, 50, platform::SRCAND);
        shade(10, 49, 368, 4);
        DrawImageAt(GrafPicture("Tabl_Tranz_81.gif"), dc, 10, 49, platform::SRCAND);
        m_typeNumber = codes.Series81xTypeNumber(m_colour[0]);
        m_yearCode = codes.YearLetter(m_colour[3]);
        m_monthCode = codes.MonthCode(m_colour[2]);
        label(0, 605, 147, m_typeNumber);
        label(1, 620, 147, codes.GroupLetter11(m_colour[1]));
        label(3, 645, 147, m_yearCode);
        label(2, 665, 147, m_monthCode);
        break;
    case kVarHorizontal:
        DrawImageAt(m_markingPicture, dc, 590, 50, platform::SRCAND);
        shade(10, 49, 292, 2);
        DrawImageAt(GrafPicture("Tabl_Tranz_G.gif"), dc, 10, 49, platform::SRCAND);
        m_typeNumber = codes.HorizontalTypeNumber(m_colour[0]);
        label(0, 620, 105, m_typeNumber);
        label(1, 630, 125, codes.GroupLetter11(m_colour[1]));
        break;
    case kVarVertical: {
        DrawImageAt(m_markingPicture, dc, 590, 50, platform::SRCAND);
        shade(10, 49, 292, 2);
        DrawImageAt(GrafPicture("Tabl_Tranz_V.gif"), dc, 10, 49, platform::SRCAND);
        m_typeNumber = codes.VerticalTypeNumber(m_colour[0]);
        const std::string letter = codes.GroupLetter11(m_colour[1]);
        if (shown(0, m_typeNumber)) TurnedText(dc, 660, 105, m_typeNumber, m_verticalLabelFont, ink);
        if (shown(1, letter)) TurnedText(dc, 630, 120, letter, m_verticalLabelFont, ink);
        break;
    }
    case kVarCode: {
        DrawImageAt(m_markingPicture, dc, 590, 50, platform::SRCAND);
        shade(10, 49, 425, 4);
        DrawImageAt(GrafPicture("Tabl_Tranz_X.gif"), dc, 10, 49, platform::SRCAND);
        // The code symbol: piece colour 0 of the strip of eighteen 31-pixel symbols, inverted.
        const int symbol = m_colour[0];
        const platform::PicturePtr strip = Bitmap(221);
        if (strip && symbol >= 0 && symbol < 18 && codes.CodeTypeName(symbol) != "-")
            dc.StretchPicture(*strip, CRect{605, 86, 636, 117}, CRect{31 * symbol, 0, 31 * symbol + 31, 31},
                              platform::NOTSRCCOPY);
        m_monthCode = codes.MonthCode(m_colour[2]);
        m_yearCode = codes.YearLetter(m_colour[3]);
        label(1, 650, 86, codes.GroupLetter11(m_colour[1]));
        label(2, 650, 127, m_monthCode);
        label(3, 610, 127, m_yearCode);
        break;
    }
    case kVarMarks2:
    case kVarMarks4: {
        const bool two = m_variant == kVarMarks2;
        DrawImageAt(m_markingPicture, dc, two ? 500 : 590, 50, platform::SRCAND);
        shade(190, 50, two ? 331 : 350, two ? 2 : 4);
        DrawImageAt(GrafPicture(two ? "Tabl_Tranz_2.bmp" : "Tabl_Tranz_4.bmp"), dc, 10, 50, platform::SRCAND);
        const platform::Pen oldPen = dc.SelectPen(platform::Pen{platform::PS_NULL, 1, 0});
        auto dot = [&](int position, const CRect& r) {
            const int c = m_colour[position];
            if (c < 0) return;
            if (two)
                SetBrushTranz2(c);
            else
                SetBrushTranz4(c);
            const platform::Brush oldBrush = dc.SelectBrush(m_paletteBrush);
            dc.Ellipse(r.left, r.top, r.right, r.bottom);
            dc.SelectBrush(oldBrush);
            m_paletteBrush = platform::Brush::NullBrush();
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
        const char* name = m_variant == kVarMixed ? "Smeshan_T.gif" : m_variant == kVarNonStdCode ? "NS_Code_T.gif"
                                                                                                : "NS_Color_T.gif";
        DrawImageAt(GrafPicture(name), dc, m_samples.x, m_samples.y, platform::SRCAND);
        if (m_samples.hovered > -1) DrawSampleFrame(dc);
        break;
    }
    default: break;
    }
    dc.SelectFont(oldFont);
    dc.SetTextColor(RGB(0, 0, 0));

    if (p == kMarkComplete) {
        DrawNextButton(dc);
        DrawBackButton(dc);
    }

    std::string line = m_texts[p == kMarkComplete ? "MP_RESULT" : "MP_DETERMINATION"] + " ";
    if (!m_typeText.empty()) line += m_typeText;
    if (!m_groupLetter.empty()) line += m_groupLetter;
    if (!m_month.empty()) line += ", " + m_month;
    if (!m_year.empty()) line += ", " + m_year;
    m_result = line;
    dc.SetTextColor(RGB(0, 0, 0));
    dc.TextOut(10, 480, line);

    if (m_palette.hovered > -1 && p < kMarkComplete) {
        HatchHoveredCell(*this, dc);
        dc.SetROP2(platform::R2_COPYPEN);
    }
}

// --- the click ----------------------------------------------------------------------------------
void CRalvikView::PickTransistorColour(unsigned, int x, int y) {
    m_palette.hovered = -1;
    const CCodeTables& codes = Codes();
    const int p = m_markPos;

    // The handbook's first transistor record named type + letter, or -1.
    auto lookUp = [&] {
        TranzRecordIndex() = m_frame ? m_frame->records().FindTranzRecord(m_typeText, m_groupLetter) : -1;
    };
    // The step's test: advance (to `next`) or refuse with the default beep.
    auto test = [&](const std::string& text, int next) {
        if (text != "-")
            m_markPos = next;
        else
            platform::Beep();
    };
    // A list step: the next column's left edge becomes the palette origin.
    auto advanceTo = [&](const std::string& text, int last) {
        const bool ok = text != "-";
        test(text, p == last ? kMarkComplete : p + 1);
        if (ok && p < last) {
            m_palette.x = kListLeft + kColumnWidth * (p + 1);
            m_palette.y = kListTop;
        }
    };
    const bool inColumn =
        p >= 0 && p < 4 && x > kListLeft + kColumnWidth * p && x < kListLeft + kColumnWidth * (p + 1);

    switch (m_variant) {
    case kVarSeries3x:
        if (m_bodyVariant == 0) m_typeText = "КТ315";
        if (m_bodyVariant == 1) m_typeText = "КТ361";
        if (p == 0 && inColumn && y > kListTop && y < 368) {
            PaletteHit(x, y);
            m_groupLetter = codes.GroupLetter15(m_colour[0]);
            lookUp();
            test(m_groupLetter, kMarkComplete);
        }
        Invalidate();
        break;
    case kVarSeries81x:
    case kVarCode: {
        const bool code = m_variant == kVarCode;
        if (inColumn && y > kListTop && y < (code ? 425 : 368)) {
            PaletteHit(x, y);
            const int cell = m_colour[p];
            switch (p) {
            case 0:
                if (code) {
                    m_typeText = codes.CodeTypeName(cell);
                } else {
                    m_typeText = codes.Series81xTypeName(cell);
                    m_typeNumber = codes.Series81xTypeNumber(cell);
                }
                advanceTo(m_typeText, 3);
                break;
            case 1:
                m_groupLetter = codes.GroupLetter11(cell);
                advanceTo(m_groupLetter, 3);
                break;
            case 2:
                m_month = codes.MonthName(cell);
                m_monthCode = codes.MonthCode(cell);
                advanceTo(m_month, 3);
                break;
            case 3:
                m_year = codes.YearText(cell);
                m_yearCode = codes.YearLetter(cell);
                lookUp();
                advanceTo(m_year, 3);
                break;
            default: break;
            }
        }
        Invalidate();
        break;
    }
    case kVarHorizontal:
    case kVarVertical: {
        const bool horizontal = m_variant == kVarHorizontal;
        if (p <= 1 && inColumn && y > kListTop && y < 292) {
            PaletteHit(x, y);
            const int cell = m_colour[p];
            if (p == 0) {
                m_typeText = horizontal ? codes.HorizontalTypeName(cell) : codes.VerticalTypeName(cell);
                m_typeNumber = horizontal ? codes.HorizontalTypeNumber(cell) : codes.VerticalTypeNumber(cell);
                advanceTo(m_typeText, 1);
            } else {
                m_groupLetter = codes.GroupLetter11(cell);
                lookUp();
                advanceTo(m_groupLetter, 1);
            }
        }
        Invalidate();
        break;
    }
    case kVarMarks2:
    case kVarMarks4: {
        const bool two = m_variant == kVarMarks2;
        if (!Inside(x, y, 118, 84, 190, two ? 331 : 350)) break;
        PaletteHit(x, y);
        const int cell = p >= 0 && p < kMarkPositions ? m_colour[p] : -1;
        if (two) {
            if (p == 1) {
                m_groupLetter = codes.GroupLetter11(cell);
                lookUp();
                test(m_groupLetter, kMarkComplete);
            } else if (p == 0) {
                m_typeText = codes.Tranz2TypeName(cell);
                test(m_typeText, 1);
            }
        } else {
            switch (p) {
            case 3:
                m_year = codes.Tranz4YearText(cell);
                lookUp();
                test(m_year, kMarkComplete);
                break;
            case 2:
                m_month = codes.Tranz4MonthName(cell);
                test(m_month, 3);
                break;
            case 1:
                m_groupLetter = codes.Tranz4GroupLetter(cell);
                test(m_groupLetter, 2);
                break;
            case 0:
                m_typeText = codes.Tranz4TypeName(cell);
                test(m_typeText, 1);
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
        const SamplePictureInfo& pic = m_variant == kVarMixed      ? m_mixedSample
                                       : m_variant == kVarNonStdCode ? m_nsCodeSample
                                                                     : m_nsColourSample;
        if (!Inside(x, y, m_samples.x, m_samples.y, m_samples.x + pic.width, m_samples.y + pic.height)) break;
        GridCellAt(x, y);
        const int cell = m_samples.hovered;
        m_typeText = m_variant == kVarMixed      ? codes.MixedTypeName(cell)
                     : m_variant == kVarNonStdCode ? codes.NonStdCodeTypeName(cell)
                                                   : codes.NonStdColourTypeName(cell);
        lookUp();
        m_markPos = kMarkComplete;
        Invalidate();
        break;
    }
    default: break;
    }
}

}  // namespace ralvik
