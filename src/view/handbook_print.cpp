// The printed page of a handbook record: title, print table, description lines, the package
// picture enlarged and the footer, drawn in the printer's device units (one unit = one pixel of the
// printer). Everything uses the device context's default font and pen: H below is the height of
// the printer's default font.
#include "view/handbook_print.h"

#include <algorithm>

#include "view/viewframe.h"
#include "handbook/records.h"
#include "platform/files.h"
#include "view/handbook_tables.h"
#include "view/ralvikview.h"

namespace ralvik {

using platform::CDC;

namespace {

constexpr char kTitle[] = "СПРАВОЧНИК ПО ";
constexpr char kNotFound[] = "ДАННЫЕ ПО ХАРАКТЕРИСТИКАМ НЕ НАЙДЕНЫ";
constexpr PrintRow::Value kSlot = PrintRow::kSlot;
constexpr PrintRow::Value kLedColour = PrintRow::kLedColour;
constexpr PrintRow::Value kFuseType = PrintRow::kFuseType;

// category 12, common
const PrintRow kRows12_common[] = {
    {{"Значение"}, 0, -1, kSlot},
    {{"Аналог"}, 4, -1, kSlot},
};
// category 12, TR
const PrintRow kRows12_TR[] = {
    {{"Число каналов"}, 16, -1, kSlot},
    {{"Uиз.max, В"}, 17, -1, kSlot},
    {{"Rиз, ГОм"}, 18, -1, kSlot},
    {{"при Uиз, В"}, 19, -1, kSlot},
    {{"Iвх.опт.max, мА"}, 20, -1, kSlot},
    {{"Iут.вых., мкА"}, 21, -1, kSlot},
    {{"Uвх.опт.max, В"}, 22, -1, kSlot},
    {{"Uком, В"}, 23, -1, kSlot},
    {{"Iвых, мА"}, 24, -1, kSlot},
    {{"Uвых. ост, В"}, 25, -1, kSlot},
    {{"при Iвых, мА"}, 26, -1, kSlot},
    {{"T, *C"}, 27, -1, kSlot},
    {{"Корпус"}, 3, -1, kSlot},
};
// category 12, DI
const PrintRow kRows12_DI[] = {
    {{"Число каналов"}, 6, -1, kSlot},
    {{"Uиз.max, В"}, 7, -1, kSlot},
    {{"Rиз, ГОм"}, 8, -1, kSlot},
    {{"при Uиз, В"}, 9, -1, kSlot},
    {{"Iвх.опт.max, мА"}, 10, -1, kSlot},
    {{"Iут.вых., мкА"}, 11, -1, kSlot},
    {{"Uвх.опт.max, В"}, 12, -1, kSlot},
    {{"Uвых.обр.max, В"}, 13, -1, kSlot},
    {{"Ki, min, %"}, 14, -1, kSlot},
    {{"T, *C"}, 15, -1, kSlot},
    {{"Корпус"}, 3, -1, kSlot},
};
// category 10, common
const PrintRow kRows10_common[] = {
    {{"Тип"}, 0, -1, kSlot},
    {{"Аналог"}, 2, -1, kSlot},
};
// category 3, common
const PrintRow kRows3_common[] = {
    {{"Значение"}, 0, -1, kSlot},
    {{"Аналог"}, 1, -1, kSlot},
};
// category 3, IZ
const PrintRow kRows3_IZ[] = {
    {{"Цвет свечения"}, -1, -1, kLedColour},
    {{"L min, нм"}, 22, -1, kSlot},
    {{"L max, нм"}, 23, -1, kSlot},
    {{"Iv, мДж"}, 24, -1, kSlot},
    {{"при Iпр, мА"}, 25, -1, kSlot},
    {{"Uпр max, В", "(Uпр max имп)"}, 26, -1, kSlot},
    {{"Uобр max, В", "(Uобр max имп)"}, 27, -1, kSlot},
    {{"Iпр max, мА", "(Iпр max имп)"}, 28, -1, kSlot},
    {{"Pe min, мВт"}, 29, -1, kSlot},
    {{"Iпр и max, мА"}, 30, -1, kSlot},
    {{"при tи,"}, 31, 35, kSlot},
    {{"при Q"}, 32, -1, kSlot},
    {{"T, *C"}, 33, -1, kSlot},
    {{"Корпус"}, 4, -1, kSlot},
};
// category 3, OB
const PrintRow kRows3_OB[] = {
    {{"Материал"}, 5, -1, kSlot},
    {{"Iпр max, А"}, 6, -1, kSlot},
    {{"Iпр и max, А"}, 7, -1, kSlot},
    {{"при tи, мкс"}, 8, -1, kSlot},
    {{"Iобр max, мкА", "(Iобр max имп)"}, 9, -1, kSlot},
    {{"Uобр max, В", "(Uобр max имп)"}, 10, -1, kSlot},
    {{"Uобр и max, В"}, 11, -1, kSlot},
    {{"Uпр max, В"}, 12, -1, kSlot},
    {{"при Iпр, А"}, 13, -1, kSlot},
    {{"fр, кГц"}, 14, -1, kSlot},
    {{"tвос обр max, нс"}, 15, -1, kSlot},
    {{"при Iпр, А"}, 16, -1, kSlot},
    {{"Cд, пФ"}, 17, -1, kSlot},
    {{"T, *C"}, 18, -1, kSlot},
    {{"Корпус"}, 4, -1, kSlot},
};
// category 4, common
const PrintRow kRows4_common[] = {
    {{"Значение"}, 0, -1, kSlot},
    {{"Uст ном, В"}, 3, -1, kSlot},
    {{"Uст min, В"}, 4, -1, kSlot},
    {{"Uст max, В"}, 5, -1, kSlot},
    {{"Iст min, мА"}, 7, -1, kSlot},
    {{"Iст max, мА"}, 6, -1, kSlot},
    {{"P max, мВт"}, 8, -1, kSlot},
    {{"Iст, мА"}, 9, -1, kSlot},
    {{"при Rст max, Ом"}, 10, -1, kSlot},
    {{"+a Uст, %/*C"}, 11, -1, kSlot},
    {{"-a Uст, %/*C"}, 12, -1, kSlot},
    {{"T, *C"}, 13, -1, kSlot},
    {{"Корпус"}, 2, -1, kSlot},
};
// category 8, common
const PrintRow kRows8_common[] = {
    {{"Значение"}, 0, -1, kSlot},
    {{"Аналог"}, 13, -1, kSlot},
    {{"Uвх min, В"}, 1, -1, kSlot},
    {{"Uвх max, В"}, 2, -1, kSlot},
    {{"Uвых min, В"}, 3, -1, kSlot},
    {{"Uвых max, В"}, 4, -1, kSlot},
    {{"Iвых,"}, 5, 12, kSlot},
    {{"dUвх-вых, В"}, 6, -1, kSlot},
    {{"Корпус"}, 8, -1, kSlot},
};
// category 5, common
const PrintRow kRows5_common[] = {
    {{"Значение"}, 0, -1, kSlot},
    {{"Св min, пФ"}, 2, -1, kSlot},
    {{"Св max, пФ"}, 3, -1, kSlot},
    {{"при Uобр, В"}, 4, -1, kSlot},
    {{"Qв"}, 5, -1, kSlot},
    {{"Pв обр max, мВт"}, 6, -1, kSlot},
    {{"Pв пр max, мВт"}, 7, -1, kSlot},
    {{"I обр max, нА"}, 8, -1, kSlot},
    {{"Uобр max, В", "(Uобр max имп)"}, 9, -1, kSlot},
    {{"Kс min"}, 10, -1, kSlot},
    {{"Kc max"}, 11, -1, kSlot},
    {{"T, *C"}, 12, -1, kSlot},
    {{"Корпус"}, 1, -1, kSlot},
};
// category 2, common
const PrintRow kRows2_common[] = {
    {{"Значение"}, 0, -1, kSlot},
    {{"Аналог"}, 5, -1, kSlot},
};
// category 2, BT
const PrintRow kRows2_BT[] = {
    {{"Материал"}, 6, -1, kSlot},
    {{"Iк max,"}, 7, 32, kSlot},
    {{"Iк и max,"}, 8, 33, kSlot},
    {{"Uкэr max, В", "(Uкэо max)", "[Uкэо гр]"}, 9, -1, kSlot},
    {{"Uкбо max, В"}, 10, -1, kSlot},
    {{"Uэбо max, В"}, 11, -1, kSlot},
    {{"Pк max (P max),"}, 12, 31, kSlot},
    {{"при T (Тк), *C"}, 13, -1, kSlot},
    {{"Tп max, *С"}, 14, -1, kSlot},
    {{"Тmax (Тк max), *C"}, 15, -1, kSlot},
    {{"h21э (h21Э)", "[S21тип]"}, 16, -1, kSlot},
    {{"при Uкб (Uкэ), В"}, 17, -1, kSlot},
    {{"при Iэ (Iк),"}, 18, 35, kSlot},
    {{"|dUЭБ|(dUКБ), мВ"}, 41, -1, kSlot},
    {{"Uкэ нас, В"}, 19, -1, kSlot},
    {{"Iкбо (Iкэr),"}, 20, 34, kSlot},
    {{"fh21 (fгр),"}, 21, 30, kSlot},
    {{"Кш, дБ"}, 22, -1, kSlot},
    {{"Кур, дБ"}, 37, -1, kSlot},
    {{"Ск, пФ"}, 23, -1, kSlot},
    {{"Сэ, пФ"}, 24, -1, kSlot},
    {{"tрас (tвыкл),"}, 25, 29, kSlot},
    {{"tвкл,"}, 38, 39, kSlot},
    {{"Rтп-с(Rтп-к), *C/Вт"}, 26, -1, kSlot},
    {{"h21Э1/h21Э2"}, 40, -1, kSlot},
    {{"Корпус"}, 3, -1, kSlot},
};
// category 2, PT
const PrintRow kRows2_PT[] = {
    {{"Pmax, мВт"}, 42, -1, kSlot},
    {{"Uси max, В"}, 43, -1, kSlot},
    {{"Uзс max, В"}, 44, -1, kSlot},
    {{"Uзи max, В"}, 45, -1, kSlot},
    {{"Iс max, мА"}, 46, -1, kSlot},
    {{"T max, *C"}, 47, -1, kSlot},
    {{"Uзи отс, В"}, 48, -1, kSlot},
    {{"при Uси, В"}, 49, -1, kSlot},
    {{"Iз ут, нА"}, 50, -1, kSlot},
    {{"при Uзи, В"}, 51, -1, kSlot},
    {{"S, мА/В"}, 52, -1, kSlot},
    {{"при Uси, В"}, 53, -1, kSlot},
    {{"Iс нач, мА"}, 54, -1, kSlot},
    {{"C11и, пФ"}, 55, -1, kSlot},
    {{"C12и, пФ"}, 56, -1, kSlot},
    {{"Кш [Еш], дБ"}, 57, -1, kSlot},
    {{"Rси отк, Ом"}, 60, -1, kSlot},
    {{"Rтп-с(Rтп-к), *C/Вт"}, 61, -1, kSlot},
    {{"Корпус"}, 3, -1, kSlot},
};
// category 2, OT
const PrintRow kRows2_OT[] = {
    {{"Iэ max, мА"}, 62, -1, kSlot},
    {{"Iэ и max, мА"}, 63, -1, kSlot},
    {{"Uб1б2 max, В"}, 64, -1, kSlot},
    {{"Uбэ2 max, В"}, 65, -1, kSlot},
    {{"P max, мВт"}, 66, -1, kSlot},
    {{"при T, *C"}, 67, -1, kSlot},
    {{"Tп max, *C"}, 68, -1, kSlot},
    {{"T max, *C"}, 69, -1, kSlot},
    {{"Iэбо max, мкА"}, 70, -1, kSlot},
    {{"n"}, 71, -1, kSlot},
    {{"Uб1б2, В"}, 72, -1, kSlot},
    {{"Uбэ нас, В"}, 73, -1, kSlot},
    {{"Iвкл, мкА"}, 74, -1, kSlot},
    {{"Iвыкл, мА"}, 75, -1, kSlot},
    {{"Rб1б2, кОм"}, 76, -1, kSlot},
    {{"tвкл (tнр), мкс"}, 77, -1, kSlot},
    {{"f max, кГц"}, 78, -1, kSlot},
    {{"Iб2 min, мА"}, 79, -1, kSlot},
    {{"Rтп-с(Rтп-к), *C/Вт"}, 80, -1, kSlot},
    {{"Корпус"}, 3, -1, kSlot},
};
// category 11, common
const PrintRow kRows11_common[] = {
    {{"Значение"}, 0, -1, kSlot},
    {{"Тип предох-ля"}, 3, -1, kFuseType},
    {{"Uраб max, В"}, 4, -1, kSlot},
    {{"Iраб max, А"}, 5, -1, kSlot},
};

#define ROWS(a) std::vector<PrintRow>(std::begin(a), std::end(a))

const std::vector<PrintTable>& PrintTables() {
    static const std::vector<PrintTable> tables = {
        {2, kDbTransistors, "ТРАНЗИСТОРАМ", 0, 5, 1, ROWS(kRows2_common),
         {{"BT", ROWS(kRows2_BT)}, {"PT", ROWS(kRows2_PT)}, {"OT", ROWS(kRows2_OT)}}, {2}, 3, 4},
        {3, kDbDiodes, "ДИОДАМ", 0, 1, 2, ROWS(kRows3_common),
         {{"IZ", ROWS(kRows3_IZ)}, {"OB", ROWS(kRows3_OB)}}, {2}, 4, 4},
        {4, kDbZeners, "СТАБИЛИТРОНАМ И СТАБИСТОРАМ", -1, -1, -1, ROWS(kRows4_common), {}, {2}, 2, 4},
        {5, kDbVaricaps, "ВАРИКАПАМ", -1, -1, -1, ROWS(kRows5_common), {}, {}, 1, 2},
        {8, kDbRegulators, "СТАБИЛИЗАТОРАМ", 0, 13, -1, ROWS(kRows8_common), {}, {2}, 8, 4},
        {10, kDbPackages, "КОРПУСАМ", 0, 2, -1, ROWS(kRows10_common), {}, {}, 0, 0},
        {11, kDbFuseHolders, "ДЕРЖАТЕЛЯМ ПРЕДОХРАНИТЕЛЕЙ", -1, -1, -1, ROWS(kRows11_common), {}, {2, 3, 4}, 0, 6},
        {12, kDbOptocouplers, "ОПТОПАРАМ", 0, 4, 1, ROWS(kRows12_common),
         {{"TR", ROWS(kRows12_TR)}, {"DI", ROWS(kRows12_DI)}}, {2}, 3, 4},
    };
    return tables;
}

#undef ROWS

PrintJobRunner& Runner() {
    static PrintJobRunner runner;
    return runner;
}

// What one page shows of its record: the rows in order with their values, and what follows.
struct PageContent {
    std::vector<std::pair<const PrintRow*, std::string>> rows;
    bool closingRule = true;
    int valueChars = -1;  // the larger width slot's length; -1: the value column is T_1 wide
    std::vector<std::string> descriptions;
    std::string picture;
};

template <class Record, class Special>
void Fill(const PrintTable& t, const Record& r, PageContent& c, Special special) {
    auto add = [&](const PrintRow& row) {
        std::string v;
        if (row.value == kSlot) {
            v = r.Slot(row.slot);
            if (row.unitSlot >= 0) v += " " + r.Slot(row.unitSlot);
        } else {
            v = special(row);
        }
        c.rows.emplace_back(&row, v);
    };
    for (const PrintRow& row : t.common) add(row);
    if (t.kindSlot >= 0) {
        const PrintKindBlock* block = t.Block(r.Slot(t.kindSlot));
        if (block)
            for (const PrintRow& row : block->rows) add(row);
        c.closingRule = block != nullptr;
    }
    if (t.widthSlot1 >= 0)
        c.valueChars = std::max(PrintTextLength(r.Slot(t.widthSlot1)), PrintTextLength(r.Slot(t.widthSlot2)));
    c.picture = r.Slot(t.pictureSlot);
}

std::string None(const PrintRow&) { return {}; }

}  // namespace

const PrintKindBlock* PrintTable::Block(const std::string& kind) const {
    for (const PrintKindBlock& b : blocks)
        if (b.kind == kind) return &b;
    return nullptr;
}

const PrintTable* FindPrintTable(int category) {
    for (const PrintTable& t : PrintTables())
        if (t.category == category) return &t;
    return nullptr;
}

void SetPrintJobRunner(PrintJobRunner runner) { Runner() = std::move(runner); }

int PrintTextLength(const std::string& text) {
    int n = 0;
    for (unsigned char ch : text)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}

void CRalvikView::DrawPrintRule(CDC& dc, int x, int y, int w1, int w2) {
    dc.MoveTo(x, y);
    dc.LineTo(w1 + w2, y);
}

void CRalvikView::OnPrint(CDC& dc, int horzRes, int vertRes) {
    PrintHandbookPage(dc, horzRes, vertRes, m_frame ? m_frame->GetHandbookIndex() : -1);
}

void CRalvikView::PrintHandbookPage(CDC& dc, int horzRes, int vertRes, int index) {
    const int H = dc.GetTextHeight();
    const int yTop = 10 + 2 * H;
    const PrintTable* table = FindPrintTable(m_handbookCategory);

    dc.TextOut(horzRes / 4, 10, std::string(kTitle) + (table ? table->noun : std::string()));
    const int L = PrintTextLength(m_printFooter);
    dc.MoveTo(10, vertRes - 70);
    dc.LineTo(L * H / 2, vertRes - 70);
    dc.TextOut(10, vertRes - 60, m_printFooter);
    dc.SetBkMode(platform::TRANSPARENT);
    if (!table) return;

    m_databases[static_cast<std::size_t>(table->database)].selected = index;
    PageContent c;
    bool found = false;
    if (m_frame && index >= 0) {
        const CRecordStore& s = m_frame->records();
        CRalvikView& v = *this;
        switch (table->category) {
        case 2:
            if (const auto* r = s.GetTranzRecord(index)) {
                Fill(*table, *r, c, None);
                c.descriptions = {DescribeTranzType(v, *r)};
                found = true;
            }
            break;
        case 3:
            if (const auto* r = s.GetDiodRecord(index)) {
                Fill(*table, *r, c, [&](const PrintRow&) { return DescribeLedColour(v, *r); });
                c.descriptions = {DescribeDiodType(v, *r)};
                found = true;
            }
            break;
        case 4:
            if (const auto* r = s.GetStabRecord(index)) {
                Fill(*table, *r, c, None);
                c.descriptions = {DescribeStabType(v, *r)};
                found = true;
            }
            break;
        case 5:
            if (const auto* r = s.GetVarRecord(index)) {
                Fill(*table, *r, c, None);
                found = true;
            }
            break;
        case 8:
            if (const auto* r = s.GetStabilizRecord(index)) {
                Fill(*table, *r, c, None);
                c.descriptions = {DescribeStabilizType(v, *r)};
                found = true;
            }
            break;
        case 10:
            if (const auto* r = s.GetKorpusRecord(index)) {
                Fill(*table, *r, c, None);
                found = true;
            }
            break;
        case 11:
            if (const auto* r = s.GetDergPredRecord(index)) {
                Fill(*table, *r, c, [&](const PrintRow& row) {
                    return (r->diameterFlag != 0 ? std::string("Ф") : std::string()) + r->Slot(row.slot);
                });
                c.descriptions = {DescribeDergPredType(v, *r), DescribeDergPredMaterial(v, *r),
                                  DescribeDergPredContact(v, *r)};
                found = true;
            }
            break;
        case 12:
            if (const auto* r = s.GetOptpRecord(index)) {
                Fill(*table, *r, c, None);
                c.descriptions = {DescribeOptpType(v, *r)};
                found = true;
            }
            break;
        default:
            break;
        }
    }
    // No record to print (an empty database or an index outside it): the page says so, as the
    // screen's pages do, instead of a table of empty values.
    if (!found) {
        dc.TextOut(10, yTop, kNotFound);
        return;
    }

    const int t1 = 8 * H;
    int n = 0;
    for (const auto& [row, value] : c.rows)
        for (const std::string& caption : row->captions) dc.TextOut(10, yTop + H * n++, caption);
    const int t2 = c.valueChars >= 0 ? H * c.valueChars : t1;
    int y = yTop;
    for (const auto& [row, value] : c.rows) {
        DrawPrintRule(dc, 5, y, t1, t2);
        dc.TextOut(10 * H, y, value);
        y += H * row->Lines();
    }
    if (c.closingRule) DrawPrintRule(dc, 5, y, t1, t2);
    const int lineCount = n;
    const int rowSize = lineCount + 1;
    const int closing = y;
    for (std::size_t d = 0; d < c.descriptions.size() && d < table->descriptionLines.size(); ++d)
        dc.TextOut(5, closing + table->descriptionLines[d] * H, c.descriptions[d]);
    y = closing + table->pictureLines * H;

    // The vertical lines reach from the first rule to the last one drawn (for a kind without a
    // block, the line under the common rows, where no closing rule is drawn).
    for (int x : {5, t1, t1 + t2}) {
        dc.MoveTo(x, yTop);
        dc.LineTo(x, yTop + (rowSize - 1) * H);
    }

    if (c.picture.empty()) return;
    if (!LoadHandbookPicture("Korpus", c.picture)) return;
    const platform::Picture& pic = *m_handbookPicture;
    const int s = 5 + 4 * pic.width > horzRes ? 2 : 4;
    dc.StretchPicture(pic, platform::CRect(5, y, 5 + s * pic.width, y + s * pic.height),
                      platform::CRect(0, 0, pic.width, pic.height), platform::SRCAND);
}

bool CRalvikView::IsPrintEnabled() const { return m_screen == kScreenCharacteristics || m_kind == kKindHandbook; }

void CRalvikView::OnUpdateFilePrint(platform::CmdUI& ui) const { ui.Enable(IsPrintEnabled()); }

void CRalvikView::RunPrintCommand(unsigned command) {
    if (!Runner()) return;
    // The framework's end step runs after every job that passed the dialog and when the
    // preview closes; the printer choice is no print job.
    if (Runner()(*this, command) && command != kCmdFilePrintSetup) OnEndPrinting();
}

void CRalvikView::RegisterPrintCommands(platform::CommandTarget& target) {
    for (unsigned id : {kCmdFilePrint, kCmdFilePrintDirect, kCmdFilePrintPreview, kCmdFilePrintSetup})
        target.OnCommand(id, [this, id] { RunPrintCommand(id); });
    for (unsigned id : {kCmdFilePrint, kCmdFilePrintPreview, kCmdFilePrintSetup})
        target.OnUpdate(id, [this](platform::CmdUI& ui) { OnUpdateFilePrint(ui); });
}

}  // namespace ralvik
