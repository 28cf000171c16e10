// The identification screens that are not built yet: each shows its caption bar with the title
// of its kind, and its picks and hovers do nothing. A screen's own file replaces its entries here.
#include "view/ralvikview.h"

namespace ralvik {

using platform::CDC;

namespace {
std::string Title(const ViewTextTable& t, const char* key) { return t[key]; }
}  // namespace

void CRalvikView::DrawFoundTranz(CDC& dc, int h, int o, int f) {
    DrawCaptionBar(dc, h, o, f, Title(m_texts, "DETERMINATION_TYPE_TRANSISTOR"), 10, "BLUE");
}
void CRalvikView::DrawFoundDiod(CDC& dc, int h, int o, int f) {
    DrawCaptionBar(dc, h, o, f, Title(m_texts, "DETERMINATION_TYPE_DIODE"), 10, "BLUE");
}
void CRalvikView::DrawFoundStab(CDC& dc, int h, int o, int f) {
    DrawCaptionBar(dc, h, o, f, Title(m_texts, "DETERMINATION_TYPE_STABILITRON"), 10, "BLUE");
}
void CRalvikView::DrawFoundVar(CDC& dc, int h, int o, int f) {
    DrawCaptionBar(dc, h, o, f, Title(m_texts, "DETERMINATION_TYPE_VARIKAPA"), 10, "BLUE");
}
void CRalvikView::DrawHandbook(CDC& dc, int h, int o, int f) {
    DrawCaptionBar(dc, h, o, f, m_texts.HandbookCaption(m_handbookCategory), 10, "GREEN");
}


}  // namespace ralvik
