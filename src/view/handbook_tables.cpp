// Table pages of the handbook: transistors, diodes, zener diodes and stabistors, varicaps,
// voltage regulators, switches, photo elements, fuse holders and optocouplers.
//
// A table page draws no grid: a fixed picture of Graf carries the headings, units and rules, and
// the record's slot texts are written at fixed canvas points under them, in the canvas's default
// font, black on a transparent background. The pictures are drawn by tools/hbtabpics to line up
// with the columns listed here. Above the picture stand the name (10,50), the analogue line and
// the grey description band (0,20)-(910,40) with the type description.
#include <array>
#include <string>

#include "view/handbook_tables.h"

#include "view/viewframe.h"

namespace ralvik {

using platform::CDC;
using platform::RGB;

namespace {

constexpr char kNotFound[] = "ДАННЫЕ ПО ХАРАКТЕРИСТИКАМ НЕ НАЙДЕНЫ";
constexpr char kAnaloguePrefix[] = "Аналог - ";

// One value of a table row: the slot written with its top-left corner at x.
struct Cell {
    int x;
    int slot;
};

template <class Record, std::size_t N>
void WriteRow(CDC& dc, const Record& r, int y, const std::array<Cell, N>& cells) {
    for (const Cell& c : cells) {
        const std::string& text = r.Slot(c.slot);
        if (!text.empty()) dc.TextOut(c.x, y, text);
    }
}

void WriteText(CDC& dc, int x, int y, const std::string& text) {
    if (!text.empty()) dc.TextOut(x, y, text);
}

void NotFound(CDC& dc) { dc.TextOut(10, 70, kNotFound); }

// Name, analogue line and description band: steps 3 to 5 of every table page.
void DrawPageHead(CDC& dc, const std::string& name, const std::string* analogue, int analogueX,
                  const std::string& description) {
    WriteText(dc, 10, 50, name);
    if (analogue && !analogue->empty()) {
        dc.SetTextColor(RGB(0, 0, 200));
        dc.TextOut(analogueX, 50, kAnaloguePrefix + *analogue);
        dc.SetTextColor(RGB(0, 0, 0));
    }
    dc.FillSolidRect(platform::CRect(0, 20, 910, 40), RGB(200, 200, 200));
    WriteText(dc, 10, 20, description);
}

void PrepareText(CDC& dc) {
    dc.SetBkMode(platform::TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
}

// The record a page shows: null for a negative index, without a frame, or past the records held
// (the store answers null there rather than reading beyond its array).
template <class Getter>
auto SelectedRecord(ViewFrame* frame, int index, Getter get) -> decltype(get(frame->records(), 0)) {
    if (!frame || index < 0) return nullptr;
    return get(frame->records(), index);
}

// --- transistor rows ---------------------------------------------------------------------------
constexpr std::array<Cell, 14> kBtRow1{{{14, 6}, {62, 7}, {110, 8}, {160, 9}, {220, 10}, {268, 11}, {317, 12},
                                        {367, 13}, {412, 14}, {462, 15}, {507, 16}, {612, 17}, {652, 18}, {700, 41}}};
constexpr std::array<Cell, 12> kBtRow2{{{15, 19}, {62, 20}, {109, 21}, {160, 22}, {210, 37}, {255, 23}, {302, 24},
                                        {350, 25}, {396, 38}, {442, 26}, {530, 40}, {626, 3}}};
constexpr std::array<Cell, 12> kPtRow1{{{15, 42}, {65, 43}, {115, 44}, {158, 45}, {207, 46}, {255, 47}, {301, 48},
                                        {368, 49}, {418, 50}, {465, 51}, {514, 52}, {605, 53}}};
constexpr std::array<Cell, 7> kPtRow2{{{14, 54}, {88, 55}, {135, 56}, {184, 57}, {230, 60}, {280, 61}, {368, 3}}};
constexpr std::array<Cell, 11> kOtRow1{{{17, 62}, {73, 63}, {129, 64}, {183, 65}, {240, 66}, {296, 67}, {350, 68},
                                        {400, 69}, {447, 70}, {495, 71}, {589, 72}}};
constexpr std::array<Cell, 9> kOtRow2{{{14, 73}, {69, 74}, {118, 75}, {165, 76}, {245, 77}, {293, 78}, {349, 79},
                                       {408, 80}, {493, 3}}};
constexpr std::array<Cell, 7> kDigRow{{{40, 82}, {170, 83}, {270, 84}, {380, 85}, {490, 86}, {590, 87}, {680, 3}}};
constexpr std::array<Cell, 6> kSvchRow{{{25, 88}, {155, 89}, {260, 90}, {350, 91}, {470, 92}, {545, 3}}};

// A bipolar column heading in another unit: pasted when the unit slot equals the unit.
struct HeadingSwap {
    int unitSlot;
    const char* unit;
    int bitmap;
    int x, y;
};
constexpr std::array<HeadingSwap, 8> kBtHeadings{{{30, "ГГц", 199, 106, 235},
                                                   {29, "нс", 200, 344, 235},
                                                   {31, "Вт", 201, 312, 70},
                                                   {32, "А", 202, 58, 70},
                                                   {33, "А", 203, 106, 70},
                                                   {35, "А", 228, 648, 80},
                                                   {34, "мА", 229, 58, 235},
                                                   {39, "мкс", 253, 392, 235}}};

// --- diode, zener, varicap and regulator rows ---------------------------------------------------
constexpr std::array<Cell, 15> kDiodObRow{{{17, 5}, {50, 6}, {110, 7}, {175, 8}, {220, 9}, {270, 10}, {320, 11},
                                           {370, 12}, {415, 13}, {465, 14}, {525, 15}, {570, 16}, {620, 17},
                                           {670, 18}, {780, 4}}};
constexpr std::array<Cell, 8> kDiodIzRow1{
    {{144, 22}, {206, 23}, {270, 24}, {324, 25}, {380, 26}, {441, 27}, {503, 28}, {562, 29}}};
constexpr std::array<Cell, 5> kDiodIzRow2{{{17, 30}, {71, 31}, {125, 32}, {178, 33}, {279, 4}}};
constexpr std::array<Cell, 12> kStabRow{{{17, 3}, {65, 4}, {110, 5}, {160, 7}, {210, 6}, {255, 8}, {305, 9},
                                         {350, 10}, {397, 11}, {445, 12}, {500, 13}, {602, 2}}};
constexpr std::array<Cell, 12> kVarRow{{{15, 2}, {62, 3}, {110, 4}, {160, 5}, {207, 6}, {255, 7}, {303, 8},
                                        {350, 9}, {400, 10}, {447, 11}, {495, 12}, {602, 1}}};
constexpr std::array<Cell, 8> kStabilizRow{
    {{15, 1}, {60, 2}, {105, 3}, {150, 4}, {195, 5}, {250, 6}, {325, 7}, {435, 8}}};

// --- switches, photo elements, fuse holders, optocouplers ---------------------------------------
constexpr std::array<Cell, 9> kDipRow{
    {{20, 6}, {90, 7}, {160, 8}, {270, 9}, {340, 10}, {410, 12}, {490, 13}, {535, 15}, {600, 2}}};
constexpr std::array<Cell, 8> kKlavRow{
    {{15, 17}, {88, 18}, {155, 19}, {225, 20}, {330, 21}, {395, 22}, {455, 23}, {520, 24}}};
constexpr std::array<Cell, 7> kFotoDiodRow{{{160, 5}, {280, 6}, {390, 7}, {500, 8}, {600, 9}, {710, 10}, {800, 11}}};
constexpr std::array<Cell, 7> kFotoTranzRow{
    {{165, 5}, {275, 12}, {382, 13}, {495, 14}, {600, 16}, {680, 15}, {780, 17}}};
constexpr std::array<Cell, 4> kDergPredRow{{{15, 0}, {170, 3}, {300, 4}, {425, 5}}};
constexpr std::array<Cell, 11> kOptpDiodRow{{{20, 6}, {60, 7}, {123, 8}, {172, 9}, {219, 10}, {267, 11}, {315, 12},
                                             {365, 13}, {425, 14}, {488, 15}, {598, 3}}};
constexpr std::array<Cell, 13> kOptpTranzRow{{{20, 16}, {60, 17}, {123, 18}, {172, 19}, {219, 20}, {267, 21},
                                              {315, 22}, {365, 23}, {415, 24}, {460, 25}, {507, 26}, {555, 27},
                                              {670, 3}}};
constexpr std::array<Cell, 15> kOptpTirRow{{{23, 28}, {68, 29}, {115, 30}, {165, 31}, {205, 32}, {248, 33},
                                            {327, 34}, {368, 35}, {427, 36}, {476, 37}, {524, 38}, {572, 39},
                                            {620, 40}, {667, 41}, {780, 3}}};

// A code and the text it stands for.
struct CodeText {
    const char* code;
    const char* text;
};

template <std::size_t N>
const char* Lookup(const std::array<CodeText, N>& table, const std::string& code) {
    for (const CodeText& e : table)
        if (code == e.code) return e.text;
    return nullptr;
}

template <std::size_t N>
void AppendFor(std::string& out, const std::array<CodeText, N>& table, const std::string& code) {
    if (const char* t = Lookup(table, code)) out += t;
}

constexpr std::array<CodeText, 3> kPowerMsb{{{"MM", "малой мощности, "}, {"SM", "средней мощности, "},
                                             {"BM", "большой мощности, "}}};
constexpr std::array<CodeText, 12> kLedColours{{{"R", "Красный"}, {"O", "Оранжевый"}, {"A", "Янтарный"},
                                                {"G", "Зеленый"}, {"Y", "Желтый"}, {"B", "Голубой"},
                                                {"2Y", "Два желтых"}, {"2G", "Два зеленых"}, {"2R", "Два красных"},
                                                {"RGB", "Крас-Зел-Гол"}, {"RG", "Крас-зел"}, {"RO", "Крас-оранж"}}};
constexpr std::array<CodeText, 11> kSwitchColours{{{"CH", "Черный"}, {"KOR", "Коричневый"}, {"KR", "Красный"},
                                                   {"OR", "Оранжевый"}, {"GEL", "Желтый"}, {"ZEL", "Зеленый"},
                                                   {"SIN", "Синий"}, {"GOL", "Голубой"}, {"SER", "Серый"},
                                                   {"BEL", "Белый"}, {"NC", "Не задан"}}};

}  // namespace

// ================================================================================================
// Text builders

std::string DescribeTranzType(CRalvikView& view, const TransistorRecord& r) {
    std::string& t = view.m_captionText;
    t.clear();
    const std::string& kind = r.Slot(1);
    if (kind == "SVCH_GAAS_P") {
        if (r.Slot(93) == "FOR_VCH_USIL") t = "Транзистор для ВЧ усилителей мощности ";
        if (r.Slot(93) == "FOR_VCH") t = "Транзистор для ВЧ усилителей ";
        AppendFor(t, std::array<CodeText, 3>{{{"LS_D", "L,S диапазонов частот"}, {"C_D", "диапазона частот C"},
                                              {"XKU_D", "X,KU диапазонов частот"}}},
                  r.Slot(94));
    } else if (kind == "DIG") {
        if (r.Slot(82) == "P-N-P") t = "Транзистор цифровой P-N-P (со встроенными резисторами)";
        if (r.Slot(82) == "N-P-N") t = "Транзистор цифровой N-P-N (со встроенными резисторами)";
    } else if (kind == "BT") {
        t = r.Slot(36) == "TS" ? "Транзисторная сборка биполярная, " : "Транзистор биполярный, ";
        AppendFor(t, std::array<CodeText, 3>{{{"NP", "n-p-n, "}, {"PN", "p-n-p, "}, {"NPPN", "n-p-n и p-n-p, "}}},
                  r.Slot(27));
        AppendFor(t, std::array<CodeText, 4>{{{"MM", "малой мощности, "}, {"SM", "средней мощности, "},
                                              {"BM", "большой мощности, "}, {"SMBM", "средней и большой мощности, "}}},
                  r.Slot(4));
        AppendFor(t, std::array<CodeText, 5>{{{"NCH", "низкой частоты, "}, {"SCH", "средней частоты, "},
                                              {"NCH+SCH", "низкой и средней частоты, "}, {"VCH", "высокой частоты, "},
                                              {"SVCH", "сверхвысокой частоты, "}}},
                  r.Slot(28));
        if (r.Slot(36) == "SS") t += "составные.";
    } else if (kind == "PT") {
        t = "Транзистор полевой, ";
        AppendFor(t, kPowerMsb, r.Slot(4));
        if (r.Slot(58) == "PN") t += "с p-n переходом, ";
        AppendFor(t, std::array<CodeText, 2>{{{"P", "и каналом p-типа."}, {"N", "и каналом n-типа."}}}, r.Slot(59));
    } else if (kind == "OT") {
        t = "Транзистор однопереходной, ";
        AppendFor(t, kPowerMsb, r.Slot(4));
        AppendFor(t, std::array<CodeText, 2>{{{"N", "с n-базой."}, {"P", "с p-базой."}}}, r.Slot(81));
    }
    return t;
}

std::string DescribeDiodType(CRalvikView& view, const DiodeRecord& r) {
    std::string& t = view.m_captionText;
    t = "Диод";
    if (r.Slot(2) == "OB" && r.Slot(19) != "NT") {
        t = "Диод ";
        if (r.Slot(19) == "VP") t += "выпрямительный";
        if (r.Slot(19) == "UI") t += "универсальный и импульсный";
        if (r.Slot(20) != "NT")
            AppendFor(t, std::array<CodeText, 3>{{{"MM", ", маломощный (на ток до 1 А)"},
                                                  {"SM", ", средней мощности (на ток от 1 до 10 А)"},
                                                  {"BM", ", мощный (на ток более 10 А)"}}},
                      r.Slot(20));
    }
    if (r.Slot(2) == "IZ") {
        if (r.Slot(34) == "SV") t = "Светоизлучающий диод";
        if (r.Slot(34) == "IK") t = "Излучающий диод ИК-диапазона";
    }
    return t;
}

std::string DescribeLedColour(CRalvikView& view, const DiodeRecord& r) {
    std::string& t = view.m_captionText;
    t.clear();
    if (r.Slot(21) != "NT") AppendFor(t, kLedColours, r.Slot(21));
    return t;
}

std::string DescribeStabType(CRalvikView& view, const ZenerRecord& r) {
    std::string& t = view.m_captionText;
    t = "Стабилитрон";
    if (r.Slot(16) == "SB") t = "Стабистор";
    if (r.Slot(16) == "ST" && r.Slot(14) != "NT") {
        t = "Стабилитрон ";
        AppendFor(t, std::array<CodeText, 4>{{{"OB", "общего назначения"}, {"PR", "прецизионный"},
                                              {"IM", "импульсный"}, {"DA", "двуханодный"}}},
                  r.Slot(14));
    }
    return t;
}

std::string DescribeStabilizType(CRalvikView& view, const RegulatorRecord& r) {
    std::string& t = view.m_captionText;
    t.clear();
    if (const char* kind = Lookup(std::array<CodeText, 3>{{{"LIN", "Линейный"}, {"REG", "Регулируемый"},
                                                           {"IMP", "Импульсный"}}},
                                  r.Slot(9)))
        t = kind;
    t += " стабилизатор ";
    AppendFor(t, std::array<CodeText, 3>{{{"POL", "положительного напряжения"}, {"OTR", "отрицательного напряжения"},
                                          {"NAP", "напряжения"}}},
              r.Slot(10));
    return t;
}

std::string PereklKindName(CRalvikView& view, const SwitchRecord& r) {
    std::string& t = view.m_captionText;
    t.clear();
    AppendFor(t, std::array<CodeText, 2>{{{"DIP", "DIP переключатель"}, {"KLAV", "Клавишные (рокерные)"}}}, r.Slot(4));
    return t;
}

std::string PereklColourName(const std::string& code) {
    const char* name = Lookup(kSwitchColours, code);
    return name ? name : "";
}

std::string DescribePereklContacts(CRalvikView& view, const SwitchRecord& r) {
    view.m_captionText = "Материал контактов - ";
    AppendFor(view.m_captionText,
              std::array<CodeText, 3>{{{"FB", "Фосфористая бронза"}, {"NG", "Никель. Напыление золота"},
                                       {"NC", "не задано"}}},
              r.Slot(11));
    return view.m_captionText;
}

std::string DescribePereklBody(CRalvikView& view, const SwitchRecord& r) {
    view.m_captionText = "Материал корпуса - ";
    AppendFor(view.m_captionText, std::array<CodeText, 2>{{{"TP", "Термопластик"}, {"NC", "не задано"}}}, r.Slot(14));
    return view.m_captionText;
}

std::string DescribePereklSlider(CRalvikView& view, const SwitchRecord& r) {
    view.m_captionText = "Движок - ";
    AppendFor(view.m_captionText, std::array<CodeText, 2>{{{"V", "сверху"}, {"NC", "не задано"}}}, r.Slot(16));
    return view.m_captionText;
}

std::string DescribeDergPredType(CRalvikView& view, const FuseHolderRecord& r) {
    view.m_captionText = "Держатель предохранителя - ";
    AppendFor(view.m_captionText,
              std::array<CodeText, 5>{{{"OB", "обычный."}, {"MP", "для монтажа на плату."}, {"NP", "на проводе."},
                                       {"AP", "для автомобильных предохранителей."}, {"NT", "не определен"}}},
              r.Slot(6));
    return view.m_captionText;
}

std::string DescribeDergPredMaterial(CRalvikView& view, const FuseHolderRecord& r) {
    view.m_captionText = "Материал - ";
    AppendFor(view.m_captionText,
              std::array<CodeText, 4>{{{"PLAST_HITEMP", "пластик устойчивый к высоким температурам"},
                                       {"BAK", "бакелит"}, {"MED_SER", "медные, покрытые серебром"},
                                       {"NT", "не задан"}}},
              r.Slot(8));
    return view.m_captionText;
}

std::string DescribeDergPredContact(CRalvikView& view, const FuseHolderRecord& r) {
    view.m_captionText = "Контакт - ";
    AppendFor(view.m_captionText, std::array<CodeText, 2>{{{"MED_SER", "медные, покрытые серебром"}, {"NT", "не задан"}}},
              r.Slot(9));
    return view.m_captionText;
}

std::string DescribeOptpType(CRalvikView& view, const OptocouplerRecord& r) {
    view.m_captionText = "Оптопары ";
    AppendFor(view.m_captionText,
              std::array<CodeText, 3>{{{"DI", "- диодные"}, {"TR", "- транзисторные"}, {"TI", "- тиристорные"}}},
              r.Slot(1));
    return view.m_captionText;
}

// ================================================================================================
// Semiconductor and regulator pages

void CRalvikView::DrawTranzTable(CDC& dc, CDC*, int, int, int) {
    PrepareText(dc);
    const TransistorRecord* r = SelectedRecord(m_frame, m_databases[kDbTransistors].selected,
                                               [](const CRecordStore& s, int i) { return s.GetTranzRecord(i); });
    if (!r) return NotFound(dc);
    DrawPageHead(dc, r->Name(), &r->Slot(5), 180, DescribeTranzType(*this, *r));
    const std::string& kind = r->Slot(1);
    if (kind == "BT") {
        DrawImageAt(GrafPicture("Dan_Tranz_BT.gif"), dc, 10, 70, platform::SRCAND);
        for (const HeadingSwap& h : kBtHeadings)
            if (r->Slot(h.unitSlot) == h.unit) DrawBitmapAt(Bitmap(h.bitmap), dc, h.x, h.y);
        WriteRow(dc, *r, 195, kBtRow1);
        WriteRow(dc, *r, 365, kBtRow2);
    } else if (kind == "PT") {
        DrawImageAt(GrafPicture("Dan_Tranz_PT.gif"), dc, 10, 70, platform::SRCAND);
        WriteRow(dc, *r, 177, kPtRow1);
        WriteRow(dc, *r, 317, kPtRow2);
    } else if (kind == "OT") {
        DrawImageAt(GrafPicture("Dan_Tranz_OT.gif"), dc, 10, 70, platform::SRCAND);
        WriteRow(dc, *r, 195, kOtRow1);
        WriteRow(dc, *r, 365, kOtRow2);
    } else if (kind == "DIG") {
        DrawImageAt(GrafPicture("Dan_Tranz_Dig.gif"), dc, 10, 70, platform::SRCAND);
        WriteRow(dc, *r, 150, kDigRow);
        if (r->Slot(82) == "N-P-N") DrawImageAt(GrafPicture("dig_npn.gif"), dc, 10, 200, platform::SRCAND);
        if (r->Slot(82) == "P-N-P") DrawImageAt(GrafPicture("dig_pnp.gif"), dc, 10, 200, platform::SRCAND);
    } else if (kind == "SVCH_GAAS_P") {
        DrawImageAt(GrafPicture("Tabl_SVCH_GAAS_P.gif"), dc, 10, 70, platform::SRCAND);
        WriteRow(dc, *r, 119, kSvchRow);
    }
}

void CRalvikView::DrawDiodTable(CDC& dc, CDC*, int, int, int) {
    PrepareText(dc);
    const DiodeRecord* r = SelectedRecord(m_frame, m_databases[kDbDiodes].selected,
                                          [](const CRecordStore& s, int i) { return s.GetDiodRecord(i); });
    if (!r) return NotFound(dc);
    DrawPageHead(dc, r->Name(), &r->Slot(1), 100, DescribeDiodType(*this, *r));
    if (r->Slot(2) == "OB") {
        DrawImageAt(GrafPicture("Dan_Diod.gif"), dc, 10, 70, platform::SRCAND);
        WriteRow(dc, *r, 180, kDiodObRow);
    } else if (r->Slot(2) == "IZ") {
        DrawImageAt(GrafPicture("Dan_Diod_Iz.gif"), dc, 10, 70, platform::SRCAND);
        if (r->Slot(35) == "мкс") DrawBitmapAt(Bitmap(263), dc, 67, 245);
        WriteText(dc, 15, 198, DescribeLedColour(*this, *r));
        WriteRow(dc, *r, 198, kDiodIzRow1);
        WriteRow(dc, *r, 365, kDiodIzRow2);
    }
}

void CRalvikView::DrawStabTable(CDC& dc, CDC*, int, int, int) {
    PrepareText(dc);
    const ZenerRecord* r = SelectedRecord(m_frame, m_databases[kDbZeners].selected,
                                          [](const CRecordStore& s, int i) { return s.GetStabRecord(i); });
    if (!r) return NotFound(dc);
    DrawPageHead(dc, r->Name(), &r->Slot(1), 200, DescribeStabType(*this, *r));
    DrawImageAt(GrafPicture("Dan_Stab.gif"), dc, 10, 70, platform::SRCAND);
    WriteRow(dc, *r, 180, kStabRow);
}

void CRalvikView::DrawVarTable(CDC& dc, CDC*, int, int, int) {
    PrepareText(dc);
    const VaricapRecord* r = SelectedRecord(m_frame, m_databases[kDbVaricaps].selected,
                                            [](const CRecordStore& s, int i) { return s.GetVarRecord(i); });
    if (!r) return NotFound(dc);
    m_captionText = "Варикап";
    DrawPageHead(dc, r->Name(), nullptr, 0, m_captionText);
    DrawImageAt(GrafPicture("Dan_Var.gif"), dc, 10, 70, platform::SRCAND);
    WriteRow(dc, *r, 180, kVarRow);
}

void CRalvikView::DrawStabilizTable(CDC& dc, CDC*, int, int, int) {
    PrepareText(dc);
    const RegulatorRecord* r = SelectedRecord(m_frame, m_databases[kDbRegulators].selected,
                                              [](const CRecordStore& s, int i) { return s.GetStabilizRecord(i); });
    if (!r) return NotFound(dc);
    DrawPageHead(dc, r->Name(), &r->Slot(13), 280, DescribeStabilizType(*this, *r));
    DrawImageAt(GrafPicture("Dan_Stabiliz.gif"), dc, 10, 70, platform::SRCAND);
    if (r->Slot(12) == "мА") DrawBitmapAt(Bitmap(252), dc, 190, 70);
    WriteRow(dc, *r, 150, kStabilizRow);
}

// ================================================================================================
// Switch, photo element, fuse holder and optocoupler pages

void CRalvikView::DrawPereklTable(CDC& dc, CDC*, int h, int, int) {
    PrepareText(dc);
    const SwitchRecord* r = SelectedRecord(m_frame, m_databases[kDbSwitches].selected,
                                           [](const CRecordStore& s, int i) { return s.GetPereklRecord(i); });
    if (!r) return NotFound(dc);
    DrawPageHead(dc, r->Name(), &r->Slot(3), 240, PereklKindName(*this, *r));
    if (r->Slot(4) == "DIP") {
        DrawImageAt(GrafPicture("Dan_Perekl_Dip.gif"), dc, 10, 70, platform::SRCAND);
        WriteRow(dc, *r, 225, kDipRow);
        dc.TextOut(10, 280, DescribePereklContacts(*this, *r));
        dc.TextOut(10, 280 + 2 * h, DescribePereklBody(*this, *r));
        dc.TextOut(10, 280 + 4 * h, DescribePereklSlider(*this, *r));
    } else if (r->Slot(4) == "KLAV") {
        DrawImageAt(GrafPicture("Dan_Perekl_Klav.gif"), dc, 10, 70, platform::SRCAND);
        WriteRow(dc, *r, 225, kKlavRow);
        dc.TextOut(10, 280, "Цвет корпуса - " + PereklColourName(r->Slot(25)));
        dc.TextOut(10, 280 + 2 * h, "Цвет клавиши - " + PereklColourName(r->Slot(26)));
        if (r->Slot(19) == "Да") dc.TextOut(10, 280 + 4 * h, "Цвет подцветки - " + PereklColourName(r->Slot(27)));
    }
}

void CRalvikView::DrawFotoAlemTable(CDC& dc, CDC*, int, int, int) {
    PrepareText(dc);
    const PhotoElementRecord* r = SelectedRecord(m_frame, m_databases[kDbPhotoElements].selected,
                                                 [](const CRecordStore& s, int i) { return s.GetFotoAlemRecord(i); });
    if (!r) return NotFound(dc);
    const std::string& kind = r->Slot(3);
    // Any other kind keeps the caption text as the page last built it.
    if (kind == "F_D") m_captionText = "Фотодиод";
    if (kind == "F_T") m_captionText = "Фототранзистор";
    DrawPageHead(dc, r->Name(), &r->Slot(1), 180, m_captionText);
    if (kind != "F_D" && kind != "F_T") return;
    DrawImageAt(GrafPicture(kind == "F_D" ? "Dan_FotoDiod.gif" : "Dan_FotoTranz.gif"), dc, 10, 70, platform::SRCAND);
    if (r->Slot(4) == "B") dc.TextOut(20, 155, "Черная");
    if (r->Slot(4) == "P") dc.TextOut(20, 155, "Прозрачная");
    if (kind == "F_D")
        WriteRow(dc, *r, 155, kFotoDiodRow);
    else
        WriteRow(dc, *r, 155, kFotoTranzRow);
}

void CRalvikView::DrawDergPredTable(CDC& dc, CDC*, int h, int, int) {
    PrepareText(dc);
    const FuseHolderRecord* r = SelectedRecord(m_frame, m_databases[kDbFuseHolders].selected,
                                               [](const CRecordStore& s, int i) { return s.GetDergPredRecord(i); });
    if (!r) return NotFound(dc);
    DrawPageHead(dc, r->Name(), &r->Slot(1), 180, DescribeDergPredType(*this, *r));
    DrawImageAt(GrafPicture("Dan_DergPred.gif"), dc, 10, 70, platform::SRCAND);
    WriteRow(dc, *r, 130, kDergPredRow);
    if (r->diameterFlag != 0) DrawImageAt(Bitmap(272), dc, 145, 127, platform::SRCAND);
    dc.TextOut(10, 195, DescribeDergPredMaterial(*this, *r));
    dc.TextOut(10, 195 + 2 * h, DescribeDergPredContact(*this, *r));
    dc.TextOut(10, 195 + 4 * h, "Дополнительно - " + (r->Slot(10).empty() ? std::string("Значение не задано") : r->Slot(10)));
}

void CRalvikView::DrawOptpTable(CDC& dc, CDC*, int, int, int) {
    PrepareText(dc);
    const OptocouplerRecord* r = SelectedRecord(m_frame, m_databases[kDbOptocouplers].selected,
                                                [](const CRecordStore& s, int i) { return s.GetOptpRecord(i); });
    if (!r) return NotFound(dc);
    DrawPageHead(dc, r->Name(), &r->Slot(4), 100, DescribeOptpType(*this, *r));
    const std::string& kind = r->Slot(1);
    if (kind == "DI") {
        DrawImageAt(GrafPicture("Dan_OPTP_DIOD.gif"), dc, 10, 70, platform::SRCAND);
        WriteRow(dc, *r, 200, kOptpDiodRow);
    } else if (kind == "TR") {
        DrawImageAt(GrafPicture("Dan_OPTP_TRANZ.gif"), dc, 10, 70, platform::SRCAND);
        WriteRow(dc, *r, 200, kOptpTranzRow);
    } else if (kind == "TI") {
        DrawImageAt(GrafPicture("Dan_OPTP_TIR.gif"), dc, 10, 70, platform::SRCAND);
        WriteRow(dc, *r, 195, kOptpTirRow);
    }
}

}  // namespace ralvik
