// Picture pages of the handbook: package, scheme and appearance pages and the record pages of
// packages and pin-outs. Each paint releases the one handbook picture and loads it anew from
// Korpus, Pin or Func under the program folder, so a file added or removed shows at the next
// repaint. The picture's name comes from a record slot: it is checked as a plain file name
// (platform::LoadPicture) and never leaves its folder.
#include <string>

#include "view/viewframe.h"
#include "platform/files.h"
#include "view/handbook_pictures.h"
#include "view/viewpainter.h"
#include "view/viewpictures.h"

namespace ralvik {

using platform::CDC;
using platform::RGB;

namespace {

constexpr char kNotFound[] = "ДАННЫЕ ПО ХАРАКТЕРИСТИКАМ НЕ НАЙДЕНЫ";
constexpr char kAnaloguePrefix[] = "Аналог - ";
constexpr std::uint32_t kSrcAnd = platform::SRCAND;

// The three names of the package table that hold a "/"; only these exact names are changed.
std::string RenamePackage(const std::string& name, bool allThree) {
    if (name == "H/C-1") return "H_C-1";
    if (allThree && name == "HC-49/U") return "HC-49_U";
    if (allThree && name == "HC-49/US") return "HC-49_US";
    return name;
}

}  // namespace

void CHandbookPicturePages::DrawRecordPicture(CDC& dc, int index, const std::string& slot, const char* folder, int x, int y) {
    dc.SetBkMode(platform::TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    if (index < 0 || !m_view.m_frame) {
        dc.TextOut(10, 70, kNotFound);
        return;
    }
    if (slot.empty()) return;
    if (m_view.Pictures().LoadHandbookPicture(folder, slot))
        m_view.Painter().DrawImageClipped(m_view.m_handbookPicture, dc, x, y, kSrcAnd);
}

namespace {
// The record at index of a database, or an empty text for a missing record (the caller has already
// answered a negative index with the not-found text).
template <class Record>
std::string SlotOf(const Record* r, int slot) {
    return r ? r->Slot(slot) : std::string();
}
}  // namespace

// A record that the store does not hold (an index past its end) is treated as no record chosen.
#define RALVIK_PICTURE_PAGE(Painter, Db, Getter, Slot, Folder, X, Y, Rename)                         \
    void CHandbookPicturePages::Painter(CDC& dc, CDC*, int, int, int) {                                        \
        int index = m_view.m_databases[Db].selected;                                                        \
        const auto* r = (m_view.m_frame && index >= 0) ? m_view.m_frame->records().Getter(index) : nullptr;        \
        if (!r) index = -1;                                                                          \
        std::string name = SlotOf(r, Slot);                                                          \
        if (Rename) name = RenamePackage(name, false);                                               \
        DrawRecordPicture(dc, index, name, Folder, X, Y);                                            \
    }

RALVIK_PICTURE_PAGE(DrawTranzPackage, kDbTransistors, GetTranzRecord, 3, "Korpus", 100, 50, true)
RALVIK_PICTURE_PAGE(DrawDiodPackage, kDbDiodes, GetDiodRecord, 4, "Korpus", 100, 50, false)
RALVIK_PICTURE_PAGE(DrawStabPackage, kDbZeners, GetStabRecord, 2, "Korpus", 100, 50, false)
RALVIK_PICTURE_PAGE(DrawVarPackage, kDbVaricaps, GetVarRecord, 1, "Korpus", 100, 50, false)
RALVIK_PICTURE_PAGE(DrawStabilizPackage, kDbRegulators, GetStabilizRecord, 8, "Korpus", 100, 50, false)
RALVIK_PICTURE_PAGE(DrawDergPredPackage, kDbFuseHolders, GetDergPredRecord, 0, "Korpus", 100, 50, false)
RALVIK_PICTURE_PAGE(DrawOptpPackage, kDbOptocouplers, GetOptpRecord, 3, "Korpus", 100, 50, false)
RALVIK_PICTURE_PAGE(DrawOptpCircuit, kDbOptocouplers, GetOptpRecord, 5, "Func", 100, 50, false)
RALVIK_PICTURE_PAGE(DrawFotoAlemPackage, kDbPhotoElements, GetFotoAlemRecord, 0, "Korpus", 100, 50, false)
RALVIK_PICTURE_PAGE(DrawMsPackage, kDbMicrocircuits, GetMsRecord, 4, "Korpus", 100, 50, false)
RALVIK_PICTURE_PAGE(DrawMsCircuit, kDbMicrocircuits, GetMsRecord, 5, "Func", 0, 20, false)
RALVIK_PICTURE_PAGE(DrawMsOutline, kDbMicrocircuits, GetMsRecord, 6, "Korpus", 100, 50, false)
RALVIK_PICTURE_PAGE(DrawPereklPackage, kDbSwitches, GetPereklRecord, 5, "Korpus", 100, 50, false)

#undef RALVIK_PICTURE_PAGE

void CHandbookPicturePages::DrawKorpusRecord(CDC& dc, CDC*, int, int, int) {
    int index = m_view.m_databases[kDbPackages].selected;
    const PackageRecord* r = (m_view.m_frame && index >= 0) ? m_view.m_frame->records().GetKorpusRecord(index) : nullptr;
    dc.SetBkMode(platform::TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    if (!r) {
        dc.TextOut(10, 70, kNotFound);
        return;
    }
    dc.TextOut(10, 30, r->Slot(PackageRecord::kName));
    if (!r->Slot(PackageRecord::kAnalogue).empty()) {
        dc.SetTextColor(RGB(0, 0, 200));
        dc.TextOut(10, 50, kAnaloguePrefix + r->Slot(PackageRecord::kAnalogue));
        dc.SetTextColor(RGB(0, 0, 0));
    }
    DrawRecordPicture(dc, index, RenamePackage(r->Slot(PackageRecord::kName), true), "Korpus", 10, 60);
}

void CHandbookPicturePages::DrawPinRecord(CDC& dc, CDC*, int, int, int) {
    int index = m_view.m_databases[kDbPinouts].selected;
    const PinoutRecord* r = (m_view.m_frame && index >= 0) ? m_view.m_frame->records().GetPinRecord(index) : nullptr;
    dc.SetBkMode(platform::TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    if (!r) {
        dc.TextOut(10, 70, kNotFound);
        return;
    }
    dc.FillSolidRect(platform::CRect(0, 20, 910, 40), RGB(200, 200, 200));
    const std::string kind = m_view.m_frame->handbookNames().PinKindName(r->Slot(PinoutRecord::kKind));
    if (!kind.empty()) dc.TextOut(10, 20, kind);
    dc.TextOut(10, 40, r->Slot(PinoutRecord::kName));
    if (!r->Slot(PinoutRecord::kAnalogue).empty()) {
        dc.SetTextColor(RGB(0, 0, 200));
        dc.TextOut(150, 30, kAnaloguePrefix + r->Slot(PinoutRecord::kAnalogue));
        dc.SetTextColor(RGB(0, 0, 0));
    }
    const std::string& picture = r->Slot(PinoutRecord::kPicture);
    if (picture.empty()) return;
    // "P" Pin, "K" Korpus; any other value: the bare name in the program folder (the current
    // directory between commands), still as a plain file name only.
    const std::string& folder = r->Slot(PinoutRecord::kFolder);
    const char* dir = folder == "P" ? "Pin" : (folder == "K" ? "Korpus" : "");
    if (m_view.Pictures().LoadHandbookPicture(dir, picture))
        m_view.Painter().DrawImageClipped(m_view.m_handbookPicture, dc, 100, 50, kSrcAnd);
}

}  // namespace ralvik
