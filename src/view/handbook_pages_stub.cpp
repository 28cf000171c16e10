// Handbook page painters whose pages are not built yet: each draws nothing below the caption
// bar. A page's own file replaces its entry here.
#include "view/ralvikview.h"

namespace ralvik {

using platform::CDC;

void CRalvikView::DrawTranzPackage(CDC&, CDC*, int, int, int) {}
void CRalvikView::DrawDiodPackage(CDC&, CDC*, int, int, int) {}
void CRalvikView::DrawStabPackage(CDC&, CDC*, int, int, int) {}
void CRalvikView::DrawVarPackage(CDC&, CDC*, int, int, int) {}
void CRalvikView::DrawStabilizPackage(CDC&, CDC*, int, int, int) {}
void CRalvikView::DrawDergPredPackage(CDC&, CDC*, int, int, int) {}
void CRalvikView::DrawOptpPackage(CDC&, CDC*, int, int, int) {}
void CRalvikView::DrawOptpCircuit(CDC&, CDC*, int, int, int) {}
void CRalvikView::DrawFotoAlemPackage(CDC&, CDC*, int, int, int) {}
void CRalvikView::DrawMsPackage(CDC&, CDC*, int, int, int) {}
void CRalvikView::DrawMsCircuit(CDC&, CDC*, int, int, int) {}
void CRalvikView::DrawMsOutline(CDC&, CDC*, int, int, int) {}
void CRalvikView::DrawPereklPackage(CDC&, CDC*, int, int, int) {}
void CRalvikView::DrawKorpusRecord(CDC&, CDC*, int, int, int) {}
void CRalvikView::DrawPinRecord(CDC&, CDC*, int, int, int) {}
void CRalvikView::DrawMsTable(CDC&, CDC*, int, int, int) {}
void CRalvikView::DrawMsPower(CDC&, CDC*, int, int, int) {}
void CRalvikView::DrawMsDelay(CDC&, CDC*, int, int, int) {}
void CRalvikView::DrawMsParameters(CDC&, CDC*, int, int, int) {}

}  // namespace ralvik
