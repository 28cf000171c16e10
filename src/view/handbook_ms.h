// CHandbookMsPages: the microcircuit pages of the handbook, the table page with its pin table,
// the supply page, the delay-time page and the parameters page; each reads the microcircuit the
// view's database block selects. (The package, scheme and outline pages are picture pages.)
#pragma once
#include <string>

#include "view/ralvikview.h"

namespace ralvik {

struct MicrocircuitRecord;

class CHandbookMsPages {
public:
    explicit CHandbookMsPages(CRalvikView& view) : m_view(view) {}

    // Painters of HandbookPagePainter's form: the not-found text without a record.
    void DrawMsTable(platform::CDC& dc, platform::CDC* memoryDc, int lineHeight, int offset, int flag);
    void DrawMsPower(platform::CDC& dc, platform::CDC* memoryDc, int lineHeight, int offset, int flag);
    void DrawMsDelay(platform::CDC& dc, platform::CDC* memoryDc, int lineHeight, int offset, int flag);
    void DrawMsParameters(platform::CDC& dc, platform::CDC* memoryDc, int lineHeight, int offset, int flag);
    // The two scroll arrows of the supply page, by the frame's supply-list states.
    void DrawSupplyUpButton(platform::CDC& dc, platform::CDC* memoryDc);
    void DrawSupplyDownButton(platform::CDC& dc, platform::CDC* memoryDc);

    const MicrocircuitRecord* SelectedMicrocircuit() const;
    // Band, group, name, analogue, function lines and pin count of the table and supply pages.
    void DrawMsHead(platform::CDC& dc, const MicrocircuitRecord& r, int lineHeight);
    void DrawMsParameterCaptions(platform::CDC& dc, int x, int y, const std::string& section);

private:
    CRalvikView& m_view;
};

}  // namespace ralvik
