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
#include "view/viewpictures.h"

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
    {{"Значение"}, OptocouplerRecord::kName, -1, kSlot},
    {{"Аналог"}, OptocouplerRecord::kAnalogue, -1, kSlot},
};
// category 12, TR
const PrintRow kRows12_TR[] = {
    {{"Число каналов"}, OptocouplerRecord::kTrFirstColumn, -1, kSlot},
    {{"Uиз.max, В"}, OptocouplerRecord::kTrFirstColumn + 1, -1, kSlot},
    {{"Rиз, ГОм"}, OptocouplerRecord::kTrFirstColumn + 2, -1, kSlot},
    {{"при Uиз, В"}, OptocouplerRecord::kTrFirstColumn + 3, -1, kSlot},
    {{"Iвх.опт.max, мА"}, OptocouplerRecord::kTrFirstColumn + 4, -1, kSlot},
    {{"Iут.вых., мкА"}, OptocouplerRecord::kTrFirstColumn + 5, -1, kSlot},
    {{"Uвх.опт.max, В"}, OptocouplerRecord::kTrFirstColumn + 6, -1, kSlot},
    {{"Uком, В"}, OptocouplerRecord::kTrFirstColumn + 7, -1, kSlot},
    {{"Iвых, мА"}, OptocouplerRecord::kTrFirstColumn + 8, -1, kSlot},
    {{"Uвых. ост, В"}, OptocouplerRecord::kTrFirstColumn + 9, -1, kSlot},
    {{"при Iвых, мА"}, OptocouplerRecord::kTrFirstColumn + 10, -1, kSlot},
    {{"T, *C"}, OptocouplerRecord::kTrFirstColumn + 11, -1, kSlot},
    {{"Корпус"}, OptocouplerRecord::kPackage, -1, kSlot},
};
// category 12, DI
const PrintRow kRows12_DI[] = {
    {{"Число каналов"}, OptocouplerRecord::kDiFirstColumn, -1, kSlot},
    {{"Uиз.max, В"}, OptocouplerRecord::kDiFirstColumn + 1, -1, kSlot},
    {{"Rиз, ГОм"}, OptocouplerRecord::kDiFirstColumn + 2, -1, kSlot},
    {{"при Uиз, В"}, OptocouplerRecord::kDiFirstColumn + 3, -1, kSlot},
    {{"Iвх.опт.max, мА"}, OptocouplerRecord::kDiFirstColumn + 4, -1, kSlot},
    {{"Iут.вых., мкА"}, OptocouplerRecord::kDiFirstColumn + 5, -1, kSlot},
    {{"Uвх.опт.max, В"}, OptocouplerRecord::kDiFirstColumn + 6, -1, kSlot},
    {{"Uвых.обр.max, В"}, OptocouplerRecord::kDiFirstColumn + 7, -1, kSlot},
    {{"Ki, min, %"}, OptocouplerRecord::kDiFirstColumn + 8, -1, kSlot},
    {{"T, *C"}, OptocouplerRecord::kDiFirstColumn + 9, -1, kSlot},
    {{"Корпус"}, OptocouplerRecord::kPackage, -1, kSlot},
};
// category 10, common
const PrintRow kRows10_common[] = {
    {{"Тип"}, PackageRecord::kName, -1, kSlot},
    {{"Аналог"}, PackageRecord::kAnalogue, -1, kSlot},
};
// category 3, common
const PrintRow kRows3_common[] = {
    {{"Значение"}, DiodeRecord::kName, -1, kSlot},
    {{"Аналог"}, DiodeRecord::kAnalogue, -1, kSlot},
};
// category 3, IZ
const PrintRow kRows3_IZ[] = {
    {{"Цвет свечения"}, -1, -1, kLedColour},
    {{"L min, нм"}, DiodeRecord::kIzLambdaMin, -1, kSlot},
    {{"L max, нм"}, DiodeRecord::kIzLambdaMax, -1, kSlot},
    {{"Iv, мДж"}, DiodeRecord::kIzIv, -1, kSlot},
    {{"при Iпр, мА"}, DiodeRecord::kIzIvIf, -1, kSlot},
    {{"Uпр max, В", "(Uпр max имп)"}, DiodeRecord::kIzUfMax, -1, kSlot},
    {{"Uобр max, В", "(Uобр max имп)"}, DiodeRecord::kIzUrMax, -1, kSlot},
    {{"Iпр max, мА", "(Iпр max имп)"}, DiodeRecord::kIzIfMax, -1, kSlot},
    {{"Pe min, мВт"}, DiodeRecord::kIzPeMin, -1, kSlot},
    {{"Iпр и max, мА"}, DiodeRecord::kIzIfPulseMax, -1, kSlot},
    {{"при tи,"}, DiodeRecord::kIzPulseWidth, DiodeRecord::kIzPulseWidthUnit, kSlot},
    {{"при Q"}, DiodeRecord::kIzDuty, -1, kSlot},
    {{"T, *C"}, DiodeRecord::kIzTemp, -1, kSlot},
    {{"Корпус"}, DiodeRecord::kPackage, -1, kSlot},
};
// category 3, OB
const PrintRow kRows3_OB[] = {
    {{"Материал"}, DiodeRecord::kObMaterial, -1, kSlot},
    {{"Iпр max, А"}, DiodeRecord::kObIfMax, -1, kSlot},
    {{"Iпр и max, А"}, DiodeRecord::kObIfPulseMax, -1, kSlot},
    {{"при tи, мкс"}, DiodeRecord::kObPulseWidth, -1, kSlot},
    {{"Iобр max, мкА", "(Iобр max имп)"}, DiodeRecord::kObIrMax, -1, kSlot},
    {{"Uобр max, В", "(Uобр max имп)"}, DiodeRecord::kObUrMax, -1, kSlot},
    {{"Uобр и max, В"}, DiodeRecord::kObUrPulseMax, -1, kSlot},
    {{"Uпр max, В"}, DiodeRecord::kObUfMax, -1, kSlot},
    {{"при Iпр, А"}, DiodeRecord::kObUfIf, -1, kSlot},
    {{"fр, кГц"}, DiodeRecord::kObFreq, -1, kSlot},
    {{"tвос обр max, нс"}, DiodeRecord::kObTrr, -1, kSlot},
    {{"при Iпр, А"}, DiodeRecord::kObTrrIf, -1, kSlot},
    {{"Cд, пФ"}, DiodeRecord::kObCd, -1, kSlot},
    {{"T, *C"}, DiodeRecord::kObTemp, -1, kSlot},
    {{"Корпус"}, DiodeRecord::kPackage, -1, kSlot},
};
// category 4, common
const PrintRow kRows4_common[] = {
    {{"Значение"}, ZenerRecord::kName, -1, kSlot},
    {{"Uст ном, В"}, ZenerRecord::kUzNom, -1, kSlot},
    {{"Uст min, В"}, ZenerRecord::kUzMin, -1, kSlot},
    {{"Uст max, В"}, ZenerRecord::kUzMax, -1, kSlot},
    {{"Iст min, мА"}, ZenerRecord::kIzMin, -1, kSlot},
    {{"Iст max, мА"}, ZenerRecord::kIzMax, -1, kSlot},
    {{"P max, мВт"}, ZenerRecord::kPMax, -1, kSlot},
    {{"Iст, мА"}, ZenerRecord::kIzTest, -1, kSlot},
    {{"при Rст max, Ом"}, ZenerRecord::kRzMax, -1, kSlot},
    {{"+a Uст, %/*C"}, ZenerRecord::kTcPlus, -1, kSlot},
    {{"-a Uст, %/*C"}, ZenerRecord::kTcMinus, -1, kSlot},
    {{"T, *C"}, ZenerRecord::kTemp, -1, kSlot},
    {{"Корпус"}, ZenerRecord::kPackage, -1, kSlot},
};
// category 8, common
const PrintRow kRows8_common[] = {
    {{"Значение"}, RegulatorRecord::kName, -1, kSlot},
    {{"Аналог"}, RegulatorRecord::kAnalogue, -1, kSlot},
    {{"Uвх min, В"}, RegulatorRecord::kUinMin, -1, kSlot},
    {{"Uвх max, В"}, RegulatorRecord::kUinMax, -1, kSlot},
    {{"Uвых min, В"}, RegulatorRecord::kUoutMin, -1, kSlot},
    {{"Uвых max, В"}, RegulatorRecord::kUoutMax, -1, kSlot},
    {{"Iвых,"}, RegulatorRecord::kIout, RegulatorRecord::kIoutUnit, kSlot},
    {{"dUвх-вых, В"}, RegulatorRecord::kDropout, -1, kSlot},
    {{"Корпус"}, RegulatorRecord::kPackage, -1, kSlot},
};
// category 5, common
const PrintRow kRows5_common[] = {
    {{"Значение"}, VaricapRecord::kName, -1, kSlot},
    {{"Св min, пФ"}, VaricapRecord::kCMin, -1, kSlot},
    {{"Св max, пФ"}, VaricapRecord::kCMax, -1, kSlot},
    {{"при Uобр, В"}, VaricapRecord::kCUr, -1, kSlot},
    {{"Qв"}, VaricapRecord::kQ, -1, kSlot},
    {{"Pв обр max, мВт"}, VaricapRecord::kPrMax, -1, kSlot},
    {{"Pв пр max, мВт"}, VaricapRecord::kPfMax, -1, kSlot},
    {{"I обр max, нА"}, VaricapRecord::kIrMax, -1, kSlot},
    {{"Uобр max, В", "(Uобр max имп)"}, VaricapRecord::kUrMax, -1, kSlot},
    {{"Kс min"}, VaricapRecord::kKcMin, -1, kSlot},
    {{"Kc max"}, VaricapRecord::kKcMax, -1, kSlot},
    {{"T, *C"}, VaricapRecord::kTemp, -1, kSlot},
    {{"Корпус"}, VaricapRecord::kPackage, -1, kSlot},
};
// category 2, common
const PrintRow kRows2_common[] = {
    {{"Значение"}, TransistorRecord::kName, -1, kSlot},
    {{"Аналог"}, TransistorRecord::kAnalogue, -1, kSlot},
};
// category 2, BT
const PrintRow kRows2_BT[] = {
    {{"Материал"}, TransistorRecord::kBtMaterial, -1, kSlot},
    {{"Iк max,"}, TransistorRecord::kBtIcMax, TransistorRecord::kBtIcUnit, kSlot},
    {{"Iк и max,"}, TransistorRecord::kBtIcPulseMax, TransistorRecord::kBtIcPulseUnit, kSlot},
    {{"Uкэr max, В", "(Uкэо max)", "[Uкэо гр]"}, TransistorRecord::kBtUceMax, -1, kSlot},
    {{"Uкбо max, В"}, TransistorRecord::kBtUcboMax, -1, kSlot},
    {{"Uэбо max, В"}, TransistorRecord::kBtUeboMax, -1, kSlot},
    {{"Pк max (P max),"}, TransistorRecord::kBtPcMax, TransistorRecord::kBtPcUnit, kSlot},
    {{"при T (Тк), *C"}, TransistorRecord::kBtPcTemp, -1, kSlot},
    {{"Tп max, *С"}, TransistorRecord::kBtTjMax, -1, kSlot},
    {{"Тmax (Тк max), *C"}, TransistorRecord::kBtTaMax, -1, kSlot},
    {{"h21э (h21Э)", "[S21тип]"}, TransistorRecord::kBtH21e, -1, kSlot},
    {{"при Uкб (Uкэ), В"}, TransistorRecord::kBtH21Ucb, -1, kSlot},
    {{"при Iэ (Iк),"}, TransistorRecord::kBtH21Ie, TransistorRecord::kBtH21IeUnit, kSlot},
    {{"|dUЭБ|(dUКБ), мВ"}, TransistorRecord::kBtDeltaUbe, -1, kSlot},
    {{"Uкэ нас, В"}, TransistorRecord::kBtUceSat, -1, kSlot},
    {{"Iкбо (Iкэr),"}, TransistorRecord::kBtIcbo, TransistorRecord::kBtIcboUnit, kSlot},
    {{"fh21 (fгр),"}, TransistorRecord::kBtFt, TransistorRecord::kBtFtUnit, kSlot},
    {{"Кш, дБ"}, TransistorRecord::kBtNoise, -1, kSlot},
    {{"Кур, дБ"}, TransistorRecord::kBtGain, -1, kSlot},
    {{"Ск, пФ"}, TransistorRecord::kBtCc, -1, kSlot},
    {{"Сэ, пФ"}, TransistorRecord::kBtCe, -1, kSlot},
    {{"tрас (tвыкл),"}, TransistorRecord::kBtToff, TransistorRecord::kBtToffUnit, kSlot},
    {{"tвкл,"}, TransistorRecord::kBtTon, TransistorRecord::kBtTonUnit, kSlot},
    {{"Rтп-с(Rтп-к), *C/Вт"}, TransistorRecord::kBtRth, -1, kSlot},
    {{"h21Э1/h21Э2"}, TransistorRecord::kBtH21Ratio, -1, kSlot},
    {{"Корпус"}, TransistorRecord::kPackage, -1, kSlot},
};
// category 2, PT
const PrintRow kRows2_PT[] = {
    {{"Pmax, мВт"}, TransistorRecord::kPtPMax, -1, kSlot},
    {{"Uси max, В"}, TransistorRecord::kPtUdsMax, -1, kSlot},
    {{"Uзс max, В"}, TransistorRecord::kPtUgdMax, -1, kSlot},
    {{"Uзи max, В"}, TransistorRecord::kPtUgsMax, -1, kSlot},
    {{"Iс max, мА"}, TransistorRecord::kPtIdMax, -1, kSlot},
    {{"T max, *C"}, TransistorRecord::kPtTMax, -1, kSlot},
    {{"Uзи отс, В"}, TransistorRecord::kPtUgsOff, -1, kSlot},
    {{"при Uси, В"}, TransistorRecord::kPtUgsOffUds, -1, kSlot},
    {{"Iз ут, нА"}, TransistorRecord::kPtIgss, -1, kSlot},
    {{"при Uзи, В"}, TransistorRecord::kPtIgssUgs, -1, kSlot},
    {{"S, мА/В"}, TransistorRecord::kPtS, -1, kSlot},
    {{"при Uси, В"}, TransistorRecord::kPtSUds, -1, kSlot},
    {{"Iс нач, мА"}, TransistorRecord::kPtIdss, -1, kSlot},
    {{"C11и, пФ"}, TransistorRecord::kPtC11, -1, kSlot},
    {{"C12и, пФ"}, TransistorRecord::kPtC12, -1, kSlot},
    {{"Кш [Еш], дБ"}, TransistorRecord::kPtNoise, -1, kSlot},
    {{"Rси отк, Ом"}, TransistorRecord::kPtRdsOn, -1, kSlot},
    {{"Rтп-с(Rтп-к), *C/Вт"}, TransistorRecord::kPtRth, -1, kSlot},
    {{"Корпус"}, TransistorRecord::kPackage, -1, kSlot},
};
// category 2, OT
const PrintRow kRows2_OT[] = {
    {{"Iэ max, мА"}, TransistorRecord::kOtIeMax, -1, kSlot},
    {{"Iэ и max, мА"}, TransistorRecord::kOtIePulseMax, -1, kSlot},
    {{"Uб1б2 max, В"}, TransistorRecord::kOtUbbMax, -1, kSlot},
    {{"Uбэ2 max, В"}, TransistorRecord::kOtUbe2Max, -1, kSlot},
    {{"P max, мВт"}, TransistorRecord::kOtPMax, -1, kSlot},
    {{"при T, *C"}, TransistorRecord::kOtPTemp, -1, kSlot},
    {{"Tп max, *C"}, TransistorRecord::kOtTjMax, -1, kSlot},
    {{"T max, *C"}, TransistorRecord::kOtTMax, -1, kSlot},
    {{"Iэбо max, мкА"}, TransistorRecord::kOtIeboMax, -1, kSlot},
    {{"n"}, TransistorRecord::kOtEta, -1, kSlot},
    {{"Uб1б2, В"}, TransistorRecord::kOtUbb, -1, kSlot},
    {{"Uбэ нас, В"}, TransistorRecord::kOtUbeSat, -1, kSlot},
    {{"Iвкл, мкА"}, TransistorRecord::kOtIp, -1, kSlot},
    {{"Iвыкл, мА"}, TransistorRecord::kOtIv, -1, kSlot},
    {{"Rб1б2, кОм"}, TransistorRecord::kOtRbb, -1, kSlot},
    {{"tвкл (tнр), мкс"}, TransistorRecord::kOtTon, -1, kSlot},
    {{"f max, кГц"}, TransistorRecord::kOtFMax, -1, kSlot},
    {{"Iб2 min, мА"}, TransistorRecord::kOtIb2Min, -1, kSlot},
    {{"Rтп-с(Rтп-к), *C/Вт"}, TransistorRecord::kOtRth, -1, kSlot},
    {{"Корпус"}, TransistorRecord::kPackage, -1, kSlot},
};
// category 11, common
const PrintRow kRows11_common[] = {
    {{"Значение"}, FuseHolderRecord::kName, -1, kSlot},
    {{"Тип предох-ля"}, FuseHolderRecord::kFuseType, -1, kFuseType},
    {{"Uраб max, В"}, FuseHolderRecord::kUMax, -1, kSlot},
    {{"Iраб max, А"}, FuseHolderRecord::kIMax, -1, kSlot},
};

#define ROWS(a) std::vector<PrintRow>(std::begin(a), std::end(a))

const std::vector<PrintTable>& PrintTables() {
    static const std::vector<PrintTable> tables = {
        {2, kDbTransistors, "ТРАНЗИСТОРАМ", TransistorRecord::kName, TransistorRecord::kAnalogue, TransistorRecord::kKind,
         ROWS(kRows2_common),
         {{"BT", ROWS(kRows2_BT)}, {"PT", ROWS(kRows2_PT)}, {"OT", ROWS(kRows2_OT)}}, {2}, TransistorRecord::kPackage, 4},
        {3, kDbDiodes, "ДИОДАМ", DiodeRecord::kName, DiodeRecord::kAnalogue, DiodeRecord::kKind, ROWS(kRows3_common),
         {{"IZ", ROWS(kRows3_IZ)}, {"OB", ROWS(kRows3_OB)}}, {2}, DiodeRecord::kPackage, 4},
        {4, kDbZeners, "СТАБИЛИТРОНАМ И СТАБИСТОРАМ", -1, -1, -1,
         ROWS(kRows4_common), {}, {2}, ZenerRecord::kPackage, 4},
        {5, kDbVaricaps, "ВАРИКАПАМ", -1, -1, -1, ROWS(kRows5_common), {}, {}, VaricapRecord::kPackage, 2},
        {8, kDbRegulators, "СТАБИЛИЗАТОРАМ", RegulatorRecord::kName, RegulatorRecord::kAnalogue, -1,
         ROWS(kRows8_common), {}, {2}, RegulatorRecord::kPackage, 4},
        {10, kDbPackages, "КОРПУСАМ", PackageRecord::kName, PackageRecord::kAnalogue, -1,
         ROWS(kRows10_common), {}, {}, PackageRecord::kName, 0},
        {11, kDbFuseHolders, "ДЕРЖАТЕЛЯМ ПРЕДОХРАНИТЕЛЕЙ", -1, -1, -1,
         ROWS(kRows11_common), {}, {2, 3, 4}, FuseHolderRecord::kName, 6},
        {12, kDbOptocouplers, "ОПТОПАРАМ", OptocouplerRecord::kName, OptocouplerRecord::kAnalogue, OptocouplerRecord::kKind,
         ROWS(kRows12_common),
         {{"TR", ROWS(kRows12_TR)}, {"DI", ROWS(kRows12_DI)}}, {2}, OptocouplerRecord::kPackage, 4},
    };
    return tables;
}

#undef ROWS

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

int PrintTextLength(const std::string& text) {
    int n = 0;
    for (unsigned char ch : text)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}

void CHandbookPrintPage::DrawPrintRule(CDC& dc, int x, int y, int w1, int w2) {
    dc.MoveTo(x, y);
    dc.LineTo(w1 + w2, y);
}

void CHandbookPrintPage::PrintHandbookPage(CDC& dc, int horzRes, int vertRes, int index) {
    const int H = dc.GetTextHeight();
    const int yTop = 10 + 2 * H;
    const PrintTable* table = FindPrintTable(m_view.m_handbookCategory);

    dc.TextOut(horzRes / 4, 10, std::string(kTitle) + (table ? table->noun : std::string()));
    const int L = PrintTextLength(m_view.m_printFooter);
    dc.MoveTo(10, vertRes - 70);
    dc.LineTo(L * H / 2, vertRes - 70);
    dc.TextOut(10, vertRes - 60, m_view.m_printFooter);
    dc.SetBkMode(platform::TRANSPARENT);
    if (!table) return;

    m_view.m_databases[static_cast<std::size_t>(table->database)].selected = index;
    PageContent c;
    bool found = false;
    if (m_view.m_frame && index >= 0) {
        const CRecordStore& s = m_view.m_frame->records();
        CRalvikView& v = m_view;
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
    if (!m_view.Pictures().LoadHandbookPicture("Korpus", c.picture)) return;
    const platform::Picture& pic = *m_view.m_handbookPicture;
    const int s = 5 + 4 * pic.width > horzRes ? 2 : 4;
    dc.StretchPicture(pic, platform::CRect(5, y, 5 + s * pic.width, y + s * pic.height),
                      platform::CRect(0, 0, pic.width, pic.height), platform::SRCAND);
}

}  // namespace ralvik
