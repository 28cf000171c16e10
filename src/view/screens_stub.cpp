// The identification screens that are not built yet: each shows its caption bar with the title
// of its kind, and its picks and hovers do nothing. A screen's own file replaces its entries here.
#include "view/ralvikview.h"

namespace ralvik {

using platform::CDC;

namespace {
std::string Title(const ViewTextTable& t, const char* key) { return t[key]; }
}  // namespace

void CRalvikView::DrawDiodeScreen(CDC& dc, int h, int o, int f) {
    DrawCaptionBar(dc, h, o, f, Title(m_texts, "DETERMINATION_TYPE_DIODE"), 10, "BLUE");
}
void CRalvikView::DrawDiodeCodeScreen(CDC& dc, int h, int o, int f) {
    DrawCaptionBar(dc, h, o, f, JoinTitlePositions({m_texts["DETERMINATION_TYPE_DIODE"], m_texts["STANDART_PROEL"]}), 10, "BLUE");
}
void CRalvikView::DrawZenerScreen(CDC& dc, int h, int o, int f) {
    const char* key = m_standard == kStdJis ? "DETERMINATION_TYPE_STABILITRON_JIS_C_7012" : "DETERMINATION_TYPE_STABILITRON";
    DrawCaptionBar(dc, h, o, f, Title(m_texts, key), 10, "BLUE");
}
void CRalvikView::DrawVaricapScreen(CDC& dc, int h, int o, int f) {
    DrawCaptionBar(dc, h, o, f, Title(m_texts, "DETERMINATION_TYPE_VARIKAPA"), 10, "BLUE");
}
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

void CRalvikView::PickDiodeColour(unsigned, int, int) {}
void CRalvikView::PickZenerColour(unsigned, int, int) {}
void CRalvikView::PickVaricapColour(unsigned, int, int) {}

}  // namespace ralvik
