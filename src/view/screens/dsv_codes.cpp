// The three colour-code tables and the type look-ups of the domestic diode, zener and
// varicap screens.
#include "view/screens/dsv_screens.h"

#include "view/ralvikview.h"

namespace ralvik {

void CDsvScreens::LoadDiodCodes() { LoadColourCodeFile("Diod.cod", m_diodCodes); }
void CDsvScreens::LoadStabCodes() { LoadColourCodeFile("Stab.cod", m_stabCodes); }
void CDsvScreens::LoadVarCodes() { LoadColourCodeFile("Var.cod", m_varCodes); }

void CDsvScreens::FreeCodes() {
    m_stabCodes.Free();
    m_diodCodes.Free();
    m_varCodes.Free();
}

ColourCodeTable& CDsvScreens::CodeTable(int kind) {
    return kind == kKindDiode ? m_diodCodes : kind == kKindZener ? m_stabCodes : m_varCodes;
}

const ColourCodeTable& CDsvScreens::CodeTable(int kind) const {
    return kind == kKindDiode ? m_diodCodes : kind == kKindZener ? m_stabCodes : m_varCodes;
}

std::string CDsvScreens::NotFoundText() const { return m_view.m_texts.Text("MP_IMPORTANCE_NOT_FOUND"); }

// Unpicked marks are empty names on both sides, so one- and two-mark diodes match rows whose
// remaining colours are empty.
std::string CDsvScreens::FindDiodType() const {
    const CRalvikView& v = m_view;
    const std::string key = m_markColourName[0] + m_markColourName[1] + m_markColourName[2];
    const MarkTableEntry* row = FindMarkRow(m_diodCodes, key, v.m_bodyVariant, 3);
    return row ? row->typeName : NotFoundText();
}

std::string CDsvScreens::FindStabType() const {
    const CRalvikView& v = m_view;
    const std::string key = m_markColourName[0] + m_markColourName[1];
    const MarkTableEntry* row = FindMarkRow(m_stabCodes, key, v.m_bodyVariant, 2);
    return row ? row->typeName : NotFoundText();
}

std::string CDsvScreens::FindVarType() const {
    const CRalvikView& v = m_view;
    const std::string key = m_markColourName[0] + m_markColourName[1];
    const MarkTableEntry* row = FindMarkRow(m_varCodes, key, v.m_bodyVariant, 2);
    return row ? row->typeName : NotFoundText();
}

}  // namespace ralvik
