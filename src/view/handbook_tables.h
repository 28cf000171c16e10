// CHandbookTablePages: the table pages of the handbook, one painter per category with a table
// page; each reads the record the view's database block selects. Also the text builders of the
// table pages: they turn the code slots of a record into its
// type description or a described line. Each but PereklColourName builds the text in the view's
// caption text and returns a copy; the record is only read. Codes are compared whole and
// case-sensitively; a code a builder does not know adds nothing. Printing uses them too.
#pragma once
#include <string>

#include "handbook/records.h"
#include "view/ralvikview.h"

namespace ralvik {

std::string DescribeTranzType(CRalvikView& view, const TransistorRecord& record);
std::string DescribeDiodType(CRalvikView& view, const DiodeRecord& record);
// The glow colour of a light-emitting diode (empty for "NT" and for codes not known).
std::string DescribeLedColour(CRalvikView& view, const DiodeRecord& record);
std::string DescribeStabType(CRalvikView& view, const ZenerRecord& record);
std::string DescribeStabilizType(CRalvikView& view, const RegulatorRecord& record);

std::string PereklKindName(CRalvikView& view, const SwitchRecord& record);
// The colour name of a switch colour code; empty for a code not known. Builds its own string.
std::string PereklColourName(const std::string& code);
std::string DescribePereklContacts(CRalvikView& view, const SwitchRecord& record);
std::string DescribePereklBody(CRalvikView& view, const SwitchRecord& record);
std::string DescribePereklSlider(CRalvikView& view, const SwitchRecord& record);
std::string DescribeDergPredType(CRalvikView& view, const FuseHolderRecord& record);
std::string DescribeDergPredMaterial(CRalvikView& view, const FuseHolderRecord& record);
std::string DescribeDergPredContact(CRalvikView& view, const FuseHolderRecord& record);
std::string DescribeOptpType(CRalvikView& view, const OptocouplerRecord& record);

class CHandbookTablePages {
public:
    explicit CHandbookTablePages(CRalvikView& view) : m_view(view) {}

    // Painters of HandbookPagePainter's form: the not-found text without a record, else the
    // record's name, description band, table picture and slot texts.
    void DrawTranzTable(platform::CDC& dc, platform::CDC* memoryDc, int lineHeight, int offset, int flag);
    void DrawDiodTable(platform::CDC& dc, platform::CDC* memoryDc, int lineHeight, int offset, int flag);
    void DrawStabTable(platform::CDC& dc, platform::CDC* memoryDc, int lineHeight, int offset, int flag);
    void DrawVarTable(platform::CDC& dc, platform::CDC* memoryDc, int lineHeight, int offset, int flag);
    void DrawStabilizTable(platform::CDC& dc, platform::CDC* memoryDc, int lineHeight, int offset, int flag);
    void DrawDergPredTable(platform::CDC& dc, platform::CDC* memoryDc, int lineHeight, int offset, int flag);
    void DrawOptpTable(platform::CDC& dc, platform::CDC* memoryDc, int lineHeight, int offset, int flag);
    void DrawFotoAlemTable(platform::CDC& dc, platform::CDC* memoryDc, int lineHeight, int offset, int flag);
    void DrawPereklTable(platform::CDC& dc, platform::CDC* memoryDc, int lineHeight, int offset, int flag);

private:
    CRalvikView& m_view;
};

}  // namespace ralvik
