// Handbook mode: the paint dispatch of the handbook pages and the mouse wheel over the pin lists.
// The pages themselves are drawn by their families (handbook_tables, handbook_pictures,
// handbook_ms); the characteristics pages of an identified semiconductor by characteristics.cpp.
#include <memory>
#include <string>

#include "view/handbook_ms.h"
#include "view/handbook_pictures.h"
#include "view/handbook_tables.h"
#include "view/viewframe.h"
#include "view/ralvikview.h"
#include "view/viewpainter.h"

namespace ralvik {

using platform::CDC;

namespace {

// The database whose selected-record index a category's pages show (-1 for 17 and the gaps).
int DatabaseOfCategory(int category) {
    switch (category) {
    case 2: return kDbTransistors;
    case 3: return kDbDiodes;
    case 4: return kDbZeners;
    case 5: return kDbVaricaps;
    case 8: return kDbRegulators;
    case 10: return kDbPackages;
    case 11: return kDbFuseHolders;
    case 12: return kDbOptocouplers;
    case 13: return kDbPhotoElements;
    case 14: return kDbMicrocircuits;
    case 15: return kDbPinouts;
    case 16: return kDbSwitches;
    default: return -1;
    }
}

// The category an all-elements entry's tag stands for (exact comparison), 0 for an unknown tag.
int CategoryOfTag(const std::string& tag) {
    static const struct {
        const char* tag;
        int category;
    } kTags[] = {{"TRANZ", 2},     {"DIOD", 3},  {"STAB", 4},     {"VAR", 5},     {"STABILIZ", 8},
                 {"DERGPRED", 11}, {"OPTP", 12}, {"FOTOALEM", 13}, {"PEREKL", 16}};
    for (const auto& t : kTags)
        if (tag == t.tag) return t.category;
    return 0;
}

std::unique_ptr<CDC> MemoryContext(const CDC& dc) { return dc.CreateCompatibleDC(1, 1); }

}  // namespace

void HandbookPagePainter::operator()(CRalvikView& view, CDC& dc, CDC* memoryDc, int lineHeight, int offset,
                                     int flag) const {
    if (const auto* p = std::get_if<TablePainter>(&painter))
        (view.HandbookTables().**p)(dc, memoryDc, lineHeight, offset, flag);
    if (const auto* p = std::get_if<PicturePainter>(&painter))
        (view.HandbookPictures().**p)(dc, memoryDc, lineHeight, offset, flag);
    if (const auto* p = std::get_if<MsPainter>(&painter)) (view.HandbookMs().**p)(dc, memoryDc, lineHeight, offset, flag);
}

HandbookPagePainter CRalvikView::HandbookPainterFor(int category, int page) {
    using T = CHandbookTablePages;
    using I = CHandbookPicturePages;
    using M = CHandbookMsPages;
    using P = HandbookPagePainter;
    if (page < kPageTable || page > kPageParameters) return {};
    // The table page (0) and the package page (1) of most categories.
    const auto tableOrPackage = [page](P table, P package) { return page == 0 ? table : page == 1 ? package : P(); };
    switch (category) {
    case 2: return tableOrPackage(&T::DrawTranzTable, &I::DrawTranzPackage);
    case 3: return tableOrPackage(&T::DrawDiodTable, &I::DrawDiodPackage);
    case 4: return tableOrPackage(&T::DrawStabTable, &I::DrawStabPackage);
    case 5: return tableOrPackage(&T::DrawVarTable, &I::DrawVarPackage);
    case 8: return tableOrPackage(&T::DrawStabilizTable, &I::DrawStabilizPackage);
    case 10: return &I::DrawKorpusRecord;
    case 11: return tableOrPackage(&T::DrawDergPredTable, &I::DrawDergPredPackage);
    case 12: return page == 2 ? P(&I::DrawOptpCircuit) : tableOrPackage(&T::DrawOptpTable, &I::DrawOptpPackage);
    case 13: return tableOrPackage(&T::DrawFotoAlemTable, &I::DrawFotoAlemPackage);
    case 14: {
        static const P kMs[] = {&M::DrawMsTable,  &I::DrawMsPackage, &I::DrawMsCircuit,   &M::DrawMsPower,
                                &M::DrawMsDelay,  &I::DrawMsOutline, &M::DrawMsParameters};
        return kMs[page];
    }
    case 15: return &I::DrawPinRecord;
    case 16: return tableOrPackage(&T::DrawPereklTable, &I::DrawPereklPackage);
    default: return {};
    }
}

// --- painting --------------------------------------------------------------------------------

void CRalvikView::SyncHandbookFromFrame() {
    if (m_kind != kKindHandbook || !m_frame) return;
    m_handbookCategory = m_frame->GetHandbookCategory();
    const int framePage = m_frame->GetHandbookPage();
    if (framePage == kPageTable || framePage == kPagePackage) m_handbookPage = framePage;
}

void CRalvikView::DrawHandbook(CDC& dc, int lineHeight, int offset, int flag) {
    const std::unique_ptr<CDC> memory = MemoryContext(dc);
    m_captionText = m_texts.HandbookCaption(m_handbookCategory);
    m_painter->DrawCaptionBar(dc, lineHeight, offset, flag, m_captionText, 250, "GREEN");

    const int framePage = m_frame ? m_frame->GetHandbookPage() : m_handbookPage;
    if (framePage == kPageTable || framePage == kPagePackage) m_handbookPage = framePage;
    const int selected = m_frame ? m_frame->GetHandbookIndex() : -1;

    int category = m_handbookCategory;
    if (category == 17) {
        m_allElementsSelection = selected;
        if (selected < 0 || !m_frame) return;
        const HandbookIndexEntry* entry = m_frame->records().GetIndexRecord(selected);
        if (!entry) return;
        category = CategoryOfTag(entry->tag);
        if (category == 0) return;
        m_databases[static_cast<std::size_t>(DatabaseOfCategory(category))].selected = entry->recordIndex;
    } else {
        const int db = DatabaseOfCategory(category);
        if (db < 0) return;
        m_databases[static_cast<std::size_t>(db)].selected = selected;
    }
    if (const HandbookPagePainter painter = HandbookPainterFor(category, m_handbookPage))
        painter(*this, dc, memory.get(), lineHeight, 0, 0);
}

// --- wheel and supply arrows -----------------------------------------------------------------

bool CRalvikView::OnMouseWheel(unsigned, int delta, platform::CPoint) {
    if (m_kind != kKindHandbook || m_handbookCategory != 14 || !m_frame || delta == 0) return true;
    ListScrollState* list = nullptr;
    if (m_handbookPage == kPageSupply) list = &m_frame->supplyList();
    if (m_handbookPage == kPageTable) list = &m_frame->functionList();
    if (!list || list->lastFirstRow <= 0) return true;
    if (delta > 0) {
        if ((list->upState == kButtonNormal || list->upState == kButtonHover) && list->firstRow > 0) {
            list->downState = kButtonNormal;
            --list->firstRow;
            Invalidate();
        }
    } else {
        list->upState = kButtonNormal;
        if (list->firstRow < list->lastFirstRow)
            ++list->firstRow;
        else
            list->downState = kButtonDisabled;
        Invalidate();
    }
    return true;
}

}  // namespace ralvik
