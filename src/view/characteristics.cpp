// The characteristics pages of identified transistors, diodes, zener diodes and varicaps.
#include "view/characteristics.h"

#include <memory>

#include "view/ralvikview.h"
#include "view/viewpainter.h"

namespace ralvik {

using platform::CDC;

void CCharacteristicsPages::Draw(CDC& dc, int lineHeight, int offset, int flag) {
    switch (m_view.m_kind) {
    case kKindTransistor: DrawTranz(dc, lineHeight, offset, flag); break;
    case kKindVaricap: DrawVar(dc, lineHeight, offset, flag); break;
    case kKindDiode: DrawDiod(dc, lineHeight, offset, flag); break;
    case kKindZener: DrawStab(dc, lineHeight, offset, flag); break;
    default: break;
    }
}

void CCharacteristicsPages::DrawPage(CDC& dc, int lineHeight, int category) {
    // The table or package page of the identified part's database; no page for any other page
    // number. The resource bitmaps go through a memory context compatible with the canvas.
    const std::unique_ptr<CDC> memory = dc.CreateCompatibleDC(1, 1);
    if (const auto painter = CRalvikView::HandbookPainterFor(category, m_view.m_handbookPage);
        painter && m_view.m_handbookPage <= kPagePackage)
        painter(m_view, dc, memory.get(), lineHeight, 0, 0);
}

void CCharacteristicsPages::DrawButtons(CDC& dc) {
    if (m_view.m_markPos != kMarkComplete) return;
    m_view.Painter().DrawNextButton(dc);
    m_view.Painter().DrawBackButton(dc);
}

void CCharacteristicsPages::DrawTranz(CDC& dc, int lineHeight, int, int) {
    DrawPage(dc, lineHeight, 2);
    std::string& caption = m_view.m_captionText;
    caption.clear();
    if (!m_view.m_typeText.empty()) caption += m_view.m_typeText;
    if (!m_view.m_groupLetter.empty()) caption += m_view.m_groupLetter;
    if (!m_view.m_month.empty()) caption += ", " + m_view.m_month;
    if (!m_view.m_year.empty()) caption += ", " + m_view.m_year;
    dc.TextOut(10, 50, caption);
    DrawButtons(dc);
}

void CCharacteristicsPages::DrawDiod(CDC& dc, int lineHeight, int, int) {
    dc.TextOut(10, 50, m_view.m_typeText);
    DrawPage(dc, lineHeight, 3);
    DrawButtons(dc);
}

void CCharacteristicsPages::DrawStab(CDC& dc, int lineHeight, int, int) {
    dc.TextOut(10, 50, m_view.m_typeText);
    DrawPage(dc, lineHeight, 4);
    DrawButtons(dc);
}

void CCharacteristicsPages::DrawVar(CDC& dc, int lineHeight, int, int) {
    dc.TextOut(10, 50, m_view.m_typeText);
    DrawPage(dc, lineHeight, 5);
    DrawButtons(dc);
}

}  // namespace ralvik
