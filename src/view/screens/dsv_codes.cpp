// The view's three colour-code tables and the type look-ups of the domestic diode, zener and
// varicap screens.
#include "view/ralvikview.h"

namespace ralvik {

void CRalvikView::LoadDiodCodes() { LoadColourCodeFile("Diod.cod", m_diodCodes); }
void CRalvikView::LoadStabCodes() { LoadColourCodeFile("Stab.cod", m_stabCodes); }
void CRalvikView::LoadVarCodes() { LoadColourCodeFile("Var.cod", m_varCodes); }
void CRalvikView::FreeDiodCodes() { m_diodCodes.Free(); }
void CRalvikView::FreeStabCodes() { m_stabCodes.Free(); }
void CRalvikView::FreeVarCodes() { m_varCodes.Free(); }

std::string CRalvikView::NotFoundText() const { return m_texts.Text("MP_IMPORTANCE_NOT_FOUND"); }

// Unpicked marks are empty names on both sides, so one- and two-mark diodes match rows whose
// remaining colours are empty.
std::string CRalvikView::FindDiodType() const {
    const std::string key = m_markColourName[0] + m_markColourName[1] + m_markColourName[2];
    const MarkTableEntry* row = FindMarkRow(m_diodCodes, key, m_bodyVariant, 3);
    return row ? row->typeName : NotFoundText();
}

std::string CRalvikView::FindStabType() const {
    const std::string key = m_markColourName[0] + m_markColourName[1];
    const MarkTableEntry* row = FindMarkRow(m_stabCodes, key, m_bodyVariant, 2);
    return row ? row->typeName : NotFoundText();
}

std::string CRalvikView::FindVarType() const {
    const std::string key = m_markColourName[0] + m_markColourName[1];
    const MarkTableEntry* row = FindMarkRow(m_varCodes, key, m_bodyVariant, 2);
    return row ? row->typeName : NotFoundText();
}

}  // namespace ralvik
