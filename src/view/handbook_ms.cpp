// Microcircuit pages of the handbook: the table page with its pin table paged nine rows at a
// time, the supply page (only the supply pins), the delay-time page of the delay lines and the
// parameters page of the audio amplifiers and delay lines. The fixed pictures (Tabl_Ms.gif,
// Time.gif, Title_Parametrs.gif, Table_Parametrs.gif) are loaded with the view; tools/hbpics draws
// them to line up with the positions used here.
#include <cstdlib>
#include <string>

#include "i18n/langfile.h"
#include "view/viewframe.h"
#include "view/handbook_ms.h"
#include "view/viewpainter.h"
#include "view/viewpictures.h"

namespace ralvik {

using platform::CDC;
using platform::RGB;

namespace {

constexpr char kNotFound[] = "ДАННЫЕ ПО ХАРАКТЕРИСТИКАМ НЕ НАЙДЕНЫ";
constexpr std::uint32_t kSrcAnd = platform::SRCAND;

void Prepare(CDC& dc) {
    dc.SetBkMode(platform::TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
}

// Rows F .. F + R - 1 of a list of size n, with R at most 9 and F kept inside the list whatever
// the counters say (a stale counter never reads past the list).
void PageRows(const ListScrollState& s, int rowsPerPage, int n, int& first, int& last) {
    const int rows = std::min(std::min(rowsPerPage, 9), n);
    first = std::max(0, std::min(s.firstRow, n - rows));
    last = first + rows;
}

}  // namespace

const MicrocircuitRecord* CHandbookMsPages::SelectedMicrocircuit() const {
    const int index = m_view.m_databases[kDbMicrocircuits].selected;
    return (m_view.m_frame && index >= 0) ? m_view.m_frame->records().GetMsRecord(index) : nullptr;
}

void CHandbookMsPages::DrawMsHead(CDC& dc, const MicrocircuitRecord& r, int lineHeight) {
    dc.FillSolidRect(platform::CRect(0, 20, 910, 40), RGB(200, 200, 200));
    const std::string group = m_view.m_frame->handbookNames().MsGroupName(r.Slot(MicrocircuitRecord::kGroup));
    if (!group.empty()) dc.TextOut(10, 20, group);
    dc.TextOut(10, 50, r.Slot(MicrocircuitRecord::kName));
    if (!r.Slot(MicrocircuitRecord::kAnalogue).empty()) {
        dc.SetTextColor(RGB(0, 0, 200));
        dc.TextOut(150, 50, "Аналог - " + r.Slot(MicrocircuitRecord::kAnalogue));
        dc.SetTextColor(RGB(0, 0, 0));
    }
    dc.SetTextColor(RGB(0, 200, 200));
    dc.TextOut(10, 90, "ФУНКЦИИ:");
    dc.SetTextColor(RGB(200, 200, 0));
    int y = 90 + 2 * lineHeight;
    for (const auto& f : r.functions) {
        dc.TextOut(20, y, "- " + f.text);
        y += lineHeight;
    }
    dc.SetTextColor(RGB(0, 0, 0));
    dc.TextOut(20, 270, "Количество выводов микросхемы: " + std::to_string(r.PinCount()));
}

void CHandbookMsPages::DrawMsTable(CDC& dc, CDC*, int lineHeight, int, int) {
    Prepare(dc);
    const MicrocircuitRecord* r = SelectedMicrocircuit();
    if (!r) {
        dc.TextOut(10, 70, kNotFound);
        return;
    }
    m_view.Painter().DrawImageAt(m_view.Pictures().GrafPicture("Tabl_Ms.gif"), dc, 10, 300, kSrcAnd);
    ListScrollState& s = m_view.m_frame->functionList();
    if (s.lastFirstRow > 0) {
        if (s.firstRow >= 0) m_view.Painter().DrawPageDownButton(dc);
        if (s.firstRow > 0) m_view.Painter().DrawPageUpButton(dc);
    }
    DrawMsHead(dc, *r, lineHeight);
    int first = 0, last = 0;
    PageRows(s, m_view.m_frame->handbookBar().functionRowsPerPage(), r->PinCount(), first, last);
    int y = 320;
    for (int i = first; i < last; ++i) {
        const auto& pin = r->pins[static_cast<std::size_t>(i)];
        dc.TextOut(25, y, std::to_string(i + 1));
        dc.TextOut(73, y, pin.signal);
        dc.TextOut(178, y, pin.description);
        y += lineHeight + 3;
    }
}

void CHandbookMsPages::DrawMsPower(CDC& dc, CDC* memoryDc, int lineHeight, int, int) {
    Prepare(dc);
    const MicrocircuitRecord* r = SelectedMicrocircuit();
    if (!r) {
        dc.TextOut(10, 70, kNotFound);
        return;
    }
    m_view.Painter().DrawImageAt(m_view.Pictures().GrafPicture("Tabl_Ms.gif"), dc, 10, 300, kSrcAnd);
    ListScrollState& s = m_view.m_frame->supplyList();
    if (s.lastFirstRow > 0) {
        if (s.firstRow >= 0) DrawSupplyDownButton(dc, memoryDc);
        if (s.firstRow > 0) DrawSupplyUpButton(dc, memoryDc);
    }
    DrawMsHead(dc, *r, lineHeight);
    const auto& supply = m_view.m_frame->handbookBar().supplyPins();
    int first = 0, last = 0;
    PageRows(s, m_view.m_frame->handbookBar().supplyRowsPerPage(), static_cast<int>(supply.size()), first, last);
    int y = 320;
    for (int i = first; i < last; ++i) {
        const auto& e = supply[static_cast<std::size_t>(i)];
        dc.TextOut(25, y, std::to_string(e.pin));
        dc.TextOut(73, y, e.signal);
        dc.TextOut(178, y, e.description);
        y += lineHeight + 3;
    }
}

void CHandbookMsPages::DrawMsParameterCaptions(CDC& dc, int x, int y, const std::string& section) {
    // The file name is read anew and the path rebuilt from the current directory on every paint.
    const std::string path = LanguageFilePath();
    // The whole part of the number, read up to the first character that is not part of it
    // ("3,5" gives 3); missing or non-numeric text gives 0.
    const std::string kol = ReadLangString(path, section, "kol");
    const int rows = std::max(0, static_cast<int>(std::strtol(kol.c_str(), nullptr, 10)));
    const auto title = m_view.Pictures().GrafPicture("Title_Parametrs.gif");
    const auto row = m_view.Pictures().GrafPicture("Table_Parametrs.gif");
    m_view.Painter().DrawImageAt(title, dc, x, y, kSrcAnd);
    int py = y + m_view.m_titleParamsHeight - 1;
    for (int k = 0; k < rows && row; ++k) {
        m_view.Painter().DrawImageAt(row, dc, x, py, kSrcAnd);
        py += m_view.m_tableParamsHeight - 1;
    }
    int ty = y + m_view.m_titleParamsHeight;
    for (int k = 1; k <= rows; ++k) {
        const std::string key = (k < 10 ? "P0" : "P") + std::to_string(k);
        const std::string text = ReadLangString(path, section, key);
        if (!text.empty()) dc.TextOut(x + 5, ty, text);
        ty += m_view.m_lineHeight + 3;
    }
}

void CHandbookMsPages::DrawMsParameters(CDC& dc, CDC*, int lineHeight, int, int) {
    Prepare(dc);
    const MicrocircuitRecord* r = SelectedMicrocircuit();
    if (!r) {
        dc.TextOut(10, 70, kNotFound);
        return;
    }
    if (r->Int(MicrocircuitRecord::kParamsFlag) == 0) {
        dc.TextOut(10, 50, "Параметры не заданы.");
        return;
    }
    const std::string& group = r->Slot(MicrocircuitRecord::kGroup);
    int firstMark = 0, lastMark = 0, firstValue = 0, lastValue = 0;
    std::string section;
    if (group == "MS_UNCH") {
        section = "PARAMETRS_MS_UNCH";
        firstMark = 18, lastMark = 21, firstValue = 22, lastValue = 28;
    } else if (group == "MS_KSC") {
        section = "PARAMETRS_MS_KSC";
        firstMark = 8, lastMark = 9, firstValue = 10, lastValue = 17;
    } else {
        return;
    }
    DrawMsParameterCaptions(dc, 10, 50, section);
    int y = 50;
    for (int s = firstMark; s <= lastMark; ++s) {
        dc.TextOut(610, y, r->Int(s) == 0 ? "нет" : "есть");
        y += lineHeight + 3;
    }
    for (int s = firstValue; s <= lastValue; ++s) {
        if (!r->Slot(s).empty()) dc.TextOut(610, y, r->Slot(s));
        y += lineHeight + 3;
    }
}

void CHandbookMsPages::DrawMsDelay(CDC& dc, CDC*, int, int, int) {
    Prepare(dc);
    const MicrocircuitRecord* r = SelectedMicrocircuit();
    if (!r) {
        dc.TextOut(10, 70, kNotFound);
        return;
    }
    const int y0 = 310;
    const std::string& diagram = r->Slot(MicrocircuitRecord::kDelayDiagram);
    if (!diagram.empty() && m_view.Pictures().LoadHandbookPicture("Time", diagram))
        m_view.Painter().DrawImageClipped(m_view.m_handbookPicture, dc, 100, 50, kSrcAnd);
    m_view.Painter().DrawImageAt(m_view.Pictures().GrafPicture("Time.gif"), dc, 10, y0, kSrcAnd);
    const int rowsY[4] = {y0 + 60, y0 + 80, y0 + 98, y0 + 118};
    const int markX[3] = {21, 55, 94};
    const int valueX[3] = {135, 210, 280};
    for (int row = 0; row < 4; ++row) {
        for (int c = 0; c < 3; ++c) {
            dc.TextOut(markX[c], rowsY[row], r->Int(42 + c * 4 + row) != 0 ? "X" : "O");
            const std::string& v = r->Slot(54 + c * 4 + row);
            if (!v.empty()) dc.TextOut(valueX[c], rowsY[row], v);
        }
    }
    dc.TextOut(10, y0 + 145, "Где X - есть перемычка; O - нет перемычки.");
    const std::string& added = r->Slot(MicrocircuitRecord::kAddedDelay);
    if (!added.empty()) dc.TextOut(10, y0 + 165, "При замыкании S1 время задержки увеличивается на " + added + " нс.");
}

// ================================================================================================
// The supply page's scroll arrows

namespace {
int UpArrowBitmap(int state) {
    static const int kIds[] = {285, 289, 290, 288};
    return kIds[(state >= 0 && state <= 3) ? state : 0];
}
int DownArrowBitmap(int state) {
    static const int kIds[] = {286, 292, 291, 287};
    return kIds[(state >= 0 && state <= 3) ? state : 0];
}
}  // namespace

void CHandbookMsPages::DrawSupplyUpButton(CDC& dc, CDC*) {
    const int state = m_view.m_frame ? m_view.m_frame->supplyList().upState : kButtonDisabled;
    m_view.Painter().DrawBitmapAt(m_view.Pictures().Bitmap(UpArrowBitmap(state)), dc, CRalvikView::kHandbookUpArrow.x,
                                  CRalvikView::kHandbookUpArrow.y);
}

void CHandbookMsPages::DrawSupplyDownButton(CDC& dc, CDC*) {
    const int state = m_view.m_frame ? m_view.m_frame->supplyList().downState : kButtonDisabled;
    m_view.Painter().DrawBitmapAt(m_view.Pictures().Bitmap(DownArrowBitmap(state)), dc,
                                  CRalvikView::kHandbookDownArrow.x, CRalvikView::kHandbookDownArrow.y);
}

}  // namespace ralvik
