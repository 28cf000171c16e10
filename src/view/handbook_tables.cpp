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
#include "view/viewpainter.h"
#include "view/viewpictures.h"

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
constexpr std::array<Cell, 14> kBtRow1{{{14, TransistorRecord::kBtMaterial}, {62, TransistorRecord::kBtIcMax},
                                        {110, TransistorRecord::kBtIcPulseMax}, {160, TransistorRecord::kBtUceMax},
                                        {220, TransistorRecord::kBtUcboMax}, {268, TransistorRecord::kBtUeboMax},
                                        {317, TransistorRecord::kBtPcMax}, {367, TransistorRecord::kBtPcTemp},
                                        {412, TransistorRecord::kBtTjMax}, {462, TransistorRecord::kBtTaMax},
                                        {507, TransistorRecord::kBtH21e}, {612, TransistorRecord::kBtH21Ucb},
                                        {652, TransistorRecord::kBtH21Ie}, {700, TransistorRecord::kBtDeltaUbe}}};
constexpr std::array<Cell, 12> kBtRow2{{{15, TransistorRecord::kBtUceSat}, {62, TransistorRecord::kBtIcbo},
                                        {109, TransistorRecord::kBtFt}, {160, TransistorRecord::kBtNoise},
                                        {210, TransistorRecord::kBtGain}, {255, TransistorRecord::kBtCc},
                                        {302, TransistorRecord::kBtCe}, {350, TransistorRecord::kBtToff},
                                        {396, TransistorRecord::kBtTon}, {442, TransistorRecord::kBtRth},
                                        {530, TransistorRecord::kBtH21Ratio}, {626, TransistorRecord::kPackage}}};
constexpr std::array<Cell, 12> kPtRow1{{{15, TransistorRecord::kPtPMax}, {65, TransistorRecord::kPtUdsMax},
                                        {115, TransistorRecord::kPtUgdMax}, {158, TransistorRecord::kPtUgsMax},
                                        {207, TransistorRecord::kPtIdMax}, {255, TransistorRecord::kPtTMax},
                                        {301, TransistorRecord::kPtUgsOff}, {368, TransistorRecord::kPtUgsOffUds},
                                        {418, TransistorRecord::kPtIgss}, {465, TransistorRecord::kPtIgssUgs},
                                        {514, TransistorRecord::kPtS}, {605, TransistorRecord::kPtSUds}}};
constexpr std::array<Cell, 7> kPtRow2{{{14, TransistorRecord::kPtIdss}, {88, TransistorRecord::kPtC11},
                                       {135, TransistorRecord::kPtC12}, {184, TransistorRecord::kPtNoise},
                                       {230, TransistorRecord::kPtRdsOn}, {280, TransistorRecord::kPtRth},
                                       {368, TransistorRecord::kPackage}}};
constexpr std::array<Cell, 11> kOtRow1{{{17, TransistorRecord::kOtIeMax}, {73, TransistorRecord::kOtIePulseMax},
                                        {129, TransistorRecord::kOtUbbMax}, {183, TransistorRecord::kOtUbe2Max},
                                        {240, TransistorRecord::kOtPMax}, {296, TransistorRecord::kOtPTemp},
                                        {350, TransistorRecord::kOtTjMax}, {400, TransistorRecord::kOtTMax},
                                        {447, TransistorRecord::kOtIeboMax}, {495, TransistorRecord::kOtEta},
                                        {589, TransistorRecord::kOtUbb}}};
constexpr std::array<Cell, 9> kOtRow2{{{14, TransistorRecord::kOtUbeSat}, {69, TransistorRecord::kOtIp},
                                       {118, TransistorRecord::kOtIv}, {165, TransistorRecord::kOtRbb},
                                       {245, TransistorRecord::kOtTon}, {293, TransistorRecord::kOtFMax},
                                       {349, TransistorRecord::kOtIb2Min}, {408, TransistorRecord::kOtRth},
                                       {493, TransistorRecord::kPackage}}};
constexpr std::array<Cell, 7> kDigRow{{{40, TransistorRecord::kDigStructure},
                                       {170, TransistorRecord::kDigFirstColumn},
                                       {270, TransistorRecord::kDigFirstColumn + 1},
                                       {380, TransistorRecord::kDigFirstColumn + 2},
                                       {490, TransistorRecord::kDigFirstColumn + 3},
                                       {590, TransistorRecord::kDigFirstColumn + 4}, {680, TransistorRecord::kPackage}}};
constexpr std::array<Cell, 6> kSvchRow{{{25, TransistorRecord::kSvchFirstColumn},
                                        {155, TransistorRecord::kSvchFirstColumn + 1},
                                        {260, TransistorRecord::kSvchFirstColumn + 2},
                                        {350, TransistorRecord::kSvchFirstColumn + 3},
                                        {470, TransistorRecord::kSvchFirstColumn + 4},
                                        {545, TransistorRecord::kPackage}}};

// A bipolar column heading in another unit: pasted when the unit slot equals the unit.
struct HeadingSwap {
    int unitSlot;
    const char* unit;
    int bitmap;
    int x, y;
};
constexpr std::array<HeadingSwap, 8> kBtHeadings{{{TransistorRecord::kBtFtUnit, "ГГц", 199, 106, 235},
                                                   {TransistorRecord::kBtToffUnit, "нс", 200, 344, 235},
                                                   {TransistorRecord::kBtPcUnit, "Вт", 201, 312, 70},
                                                   {TransistorRecord::kBtIcUnit, "А", 202, 58, 70},
                                                   {TransistorRecord::kBtIcPulseUnit, "А", 203, 106, 70},
                                                   {TransistorRecord::kBtH21IeUnit, "А", 228, 648, 80},
                                                   {TransistorRecord::kBtIcboUnit, "мА", 229, 58, 235},
                                                   {39, "мкс", 253, 392, 235}}};

// --- diode, zener, varicap and regulator rows ---------------------------------------------------
constexpr std::array<Cell, 15> kDiodObRow{{{17, DiodeRecord::kObMaterial}, {50, DiodeRecord::kObIfMax},
                                           {110, DiodeRecord::kObIfPulseMax}, {175, DiodeRecord::kObPulseWidth},
                                           {220, DiodeRecord::kObIrMax}, {270, DiodeRecord::kObUrMax},
                                           {320, DiodeRecord::kObUrPulseMax}, {370, DiodeRecord::kObUfMax},
                                           {415, DiodeRecord::kObUfIf}, {465, DiodeRecord::kObFreq},
                                           {525, DiodeRecord::kObTrr}, {570, DiodeRecord::kObTrrIf},
                                           {620, DiodeRecord::kObCd}, {670, DiodeRecord::kObTemp},
                                           {780, DiodeRecord::kPackage}}};
constexpr std::array<Cell, 8> kDiodIzRow1{{{144, DiodeRecord::kIzLambdaMin}, {206, DiodeRecord::kIzLambdaMax},
                                           {270, DiodeRecord::kIzIv}, {324, DiodeRecord::kIzIvIf},
                                           {380, DiodeRecord::kIzUfMax}, {441, DiodeRecord::kIzUrMax},
                                           {503, DiodeRecord::kIzIfMax}, {562, DiodeRecord::kIzPeMin}}};
constexpr std::array<Cell, 5> kDiodIzRow2{{{17, DiodeRecord::kIzIfPulseMax}, {71, DiodeRecord::kIzPulseWidth},
                                           {125, DiodeRecord::kIzDuty}, {178, DiodeRecord::kIzTemp},
                                           {279, DiodeRecord::kPackage}}};
constexpr std::array<Cell, 12> kStabRow{{{17, ZenerRecord::kUzNom}, {65, ZenerRecord::kUzMin},
                                         {110, ZenerRecord::kUzMax}, {160, ZenerRecord::kIzMin},
                                         {210, ZenerRecord::kIzMax}, {255, ZenerRecord::kPMax},
                                         {305, ZenerRecord::kIzTest}, {350, ZenerRecord::kRzMax},
                                         {397, ZenerRecord::kTcPlus}, {445, ZenerRecord::kTcMinus},
                                         {500, ZenerRecord::kTemp}, {602, ZenerRecord::kPackage}}};
constexpr std::array<Cell, 12> kVarRow{{{15, VaricapRecord::kCMin}, {62, VaricapRecord::kCMax},
                                        {110, VaricapRecord::kCUr}, {160, VaricapRecord::kQ},
                                        {207, VaricapRecord::kPrMax}, {255, VaricapRecord::kPfMax},
                                        {303, VaricapRecord::kIrMax}, {350, VaricapRecord::kUrMax},
                                        {400, VaricapRecord::kKcMin}, {447, VaricapRecord::kKcMax},
                                        {495, VaricapRecord::kTemp}, {602, VaricapRecord::kPackage}}};
constexpr std::array<Cell, 8> kStabilizRow{{{15, RegulatorRecord::kUinMin}, {60, RegulatorRecord::kUinMax},
                                            {105, RegulatorRecord::kUoutMin}, {150, RegulatorRecord::kUoutMax},
                                            {195, RegulatorRecord::kIout}, {250, RegulatorRecord::kDropout},
                                            {325, RegulatorRecord::kColumn7}, {435, RegulatorRecord::kPackage}}};

// --- switches, photo elements, fuse holders, optocouplers ---------------------------------------
constexpr std::array<Cell, 9> kDipRow{{{20, SwitchRecord::kDipFirst}, {90, SwitchRecord::kDipFirst + 1},
                                       {160, SwitchRecord::kDipFirst + 2}, {270, SwitchRecord::kDipFirst + 3},
                                       {340, SwitchRecord::kDipFirst + 4}, {410, SwitchRecord::kDipFirst + 6},
                                       {490, SwitchRecord::kDipFirst + 7}, {535, SwitchRecord::kDipFirst + 9},
                                       {600, SwitchRecord::kDipPackage}}};
constexpr std::array<Cell, 8> kKlavRow{{{15, SwitchRecord::kKlavFirst}, {88, SwitchRecord::kKlavFirst + 1},
                                        {155, SwitchRecord::kKlavFirst + 2}, {225, SwitchRecord::kKlavFirst + 3},
                                        {330, SwitchRecord::kKlavFirst + 4}, {395, SwitchRecord::kKlavFirst + 5},
                                        {455, SwitchRecord::kKlavFirst + 6}, {520, SwitchRecord::kKlavFirst + 7}}};
constexpr std::array<Cell, 7> kFotoDiodRow{{{160, PhotoElementRecord::kFirstColumn},
                                            {280, PhotoElementRecord::kFdFirstColumn},
                                            {390, PhotoElementRecord::kFdFirstColumn + 1},
                                            {500, PhotoElementRecord::kFdFirstColumn + 2},
                                            {600, PhotoElementRecord::kFdFirstColumn + 3},
                                            {710, PhotoElementRecord::kFdFirstColumn + 4},
                                            {800, PhotoElementRecord::kFdFirstColumn + 5}}};
constexpr std::array<Cell, 7> kFotoTranzRow{{{165, PhotoElementRecord::kFirstColumn},
                                             {275, PhotoElementRecord::kFtFirstColumn},
                                             {382, PhotoElementRecord::kFtFirstColumn + 1},
                                             {495, PhotoElementRecord::kFtFirstColumn + 2},
                                             {600, PhotoElementRecord::kFtFirstColumn + 4},
                                             {680, PhotoElementRecord::kFtFirstColumn + 3},
                                             {780, PhotoElementRecord::kFtFirstColumn + 5}}};
constexpr std::array<Cell, 4> kDergPredRow{{{15, FuseHolderRecord::kName}, {170, FuseHolderRecord::kFuseType},
                                            {300, FuseHolderRecord::kUMax}, {425, FuseHolderRecord::kIMax}}};
constexpr std::array<Cell, 11> kOptpDiodRow{{{20, OptocouplerRecord::kDiFirstColumn},
                                             {60, OptocouplerRecord::kDiFirstColumn + 1},
                                             {123, OptocouplerRecord::kDiFirstColumn + 2},
                                             {172, OptocouplerRecord::kDiFirstColumn + 3},
                                             {219, OptocouplerRecord::kDiFirstColumn + 4},
                                             {267, OptocouplerRecord::kDiFirstColumn + 5},
                                             {315, OptocouplerRecord::kDiFirstColumn + 6},
                                             {365, OptocouplerRecord::kDiFirstColumn + 7},
                                             {425, OptocouplerRecord::kDiFirstColumn + 8},
                                             {488, OptocouplerRecord::kDiFirstColumn + 9},
                                             {598, OptocouplerRecord::kPackage}}};
constexpr std::array<Cell, 13> kOptpTranzRow{{{20, OptocouplerRecord::kTrFirstColumn},
                                              {60, OptocouplerRecord::kTrFirstColumn + 1},
                                              {123, OptocouplerRecord::kTrFirstColumn + 2},
                                              {172, OptocouplerRecord::kTrFirstColumn + 3},
                                              {219, OptocouplerRecord::kTrFirstColumn + 4},
                                              {267, OptocouplerRecord::kTrFirstColumn + 5},
                                              {315, OptocouplerRecord::kTrFirstColumn + 6},
                                              {365, OptocouplerRecord::kTrFirstColumn + 7},
                                              {415, OptocouplerRecord::kTrFirstColumn + 8},
                                              {460, OptocouplerRecord::kTrFirstColumn + 9},
                                              {507, OptocouplerRecord::kTrFirstColumn + 10},
                                              {555, OptocouplerRecord::kTrFirstColumn + 11},
                                              {670, OptocouplerRecord::kPackage}}};
constexpr std::array<Cell, 15> kOptpTirRow{{{23, OptocouplerRecord::kTiFirstColumn},
                                            {68, OptocouplerRecord::kTiFirstColumn + 1},
                                            {115, OptocouplerRecord::kTiFirstColumn + 2},
                                            {165, OptocouplerRecord::kTiFirstColumn + 3},
                                            {205, OptocouplerRecord::kTiFirstColumn + 4},
                                            {248, OptocouplerRecord::kTiFirstColumn + 5},
                                            {327, OptocouplerRecord::kTiFirstColumn + 6},
                                            {368, OptocouplerRecord::kTiFirstColumn + 7},
                                            {427, OptocouplerRecord::kTiFirstColumn + 8},
                                            {476, OptocouplerRecord::kTiFirstColumn + 9},
                                            {524, OptocouplerRecord::kTiFirstColumn + 10},
                                            {572, OptocouplerRecord::kTiFirstColumn + 11},
                                            {620, OptocouplerRecord::kTiFirstColumn + 12},
                                            {667, OptocouplerRecord::kTiFirstColumn + 13},
                                            {780, OptocouplerRecord::kPackage}}};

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
    const std::string& kind = r.Slot(TransistorRecord::kKind);
    if (kind == "SVCH_GAAS_P") {
        if (r.Slot(TransistorRecord::kSvchPurpose) == "FOR_VCH_USIL") t = "Транзистор для ВЧ усилителей мощности ";
        if (r.Slot(TransistorRecord::kSvchPurpose) == "FOR_VCH") t = "Транзистор для ВЧ усилителей ";
        AppendFor(t, std::array<CodeText, 3>{{{"LS_D", "L,S диапазонов частот"}, {"C_D", "диапазона частот C"},
                                              {"XKU_D", "X,KU диапазонов частот"}}},
                  r.Slot(TransistorRecord::kSvchBand));
    } else if (kind == "DIG") {
        if (r.Slot(TransistorRecord::kDigStructure) == "P-N-P") t = "Транзистор цифровой P-N-P (со встроенными резисторами)";
        if (r.Slot(TransistorRecord::kDigStructure) == "N-P-N") t = "Транзистор цифровой N-P-N (со встроенными резисторами)";
    } else if (kind == "BT") {
        t = r.Slot(TransistorRecord::kBtBuild) == "TS" ? "Транзисторная сборка биполярная, " : "Транзистор биполярный, ";
        AppendFor(t, std::array<CodeText, 3>{{{"NP", "n-p-n, "}, {"PN", "p-n-p, "}, {"NPPN", "n-p-n и p-n-p, "}}},
                  r.Slot(TransistorRecord::kBtStructure));
        AppendFor(t, std::array<CodeText, 4>{{{"MM", "малой мощности, "}, {"SM", "средней мощности, "},
                                              {"BM", "большой мощности, "}, {"SMBM", "средней и большой мощности, "}}},
                  r.Slot(TransistorRecord::kPower));
        AppendFor(t, std::array<CodeText, 5>{{{"NCH", "низкой частоты, "}, {"SCH", "средней частоты, "},
                                              {"NCH+SCH", "низкой и средней частоты, "}, {"VCH", "высокой частоты, "},
                                              {"SVCH", "сверхвысокой частоты, "}}},
                  r.Slot(TransistorRecord::kBtFrequency));
        if (r.Slot(TransistorRecord::kBtBuild) == "SS") t += "составные.";
    } else if (kind == "PT") {
        t = "Транзистор полевой, ";
        AppendFor(t, kPowerMsb, r.Slot(TransistorRecord::kPower));
        if (r.Slot(TransistorRecord::kPtGate) == "PN") t += "с p-n переходом, ";
        AppendFor(t, std::array<CodeText, 2>{{{"P", "и каналом p-типа."}, {"N", "и каналом n-типа."}}}, r.Slot(TransistorRecord::kPtChannel));
    } else if (kind == "OT") {
        t = "Транзистор однопереходной, ";
        AppendFor(t, kPowerMsb, r.Slot(TransistorRecord::kPower));
        AppendFor(t, std::array<CodeText, 2>{{{"N", "с n-базой."}, {"P", "с p-базой."}}}, r.Slot(TransistorRecord::kOtBase));
    }
    return t;
}

std::string DescribeDiodType(CRalvikView& view, const DiodeRecord& r) {
    std::string& t = view.m_captionText;
    t = "Диод";
    if (r.Slot(DiodeRecord::kKind) == "OB" && r.Slot(DiodeRecord::kObUse) != "NT") {
        t = "Диод ";
        if (r.Slot(DiodeRecord::kObUse) == "VP") t += "выпрямительный";
        if (r.Slot(DiodeRecord::kObUse) == "UI") t += "универсальный и импульсный";
        if (r.Slot(DiodeRecord::kObPower) != "NT")
            AppendFor(t, std::array<CodeText, 3>{{{"MM", ", маломощный (на ток до 1 А)"},
                                                  {"SM", ", средней мощности (на ток от 1 до 10 А)"},
                                                  {"BM", ", мощный (на ток более 10 А)"}}},
                      r.Slot(DiodeRecord::kObPower));
    }
    if (r.Slot(DiodeRecord::kKind) == "IZ") {
        if (r.Slot(DiodeRecord::kIzEmitter) == "SV") t = "Светоизлучающий диод";
        if (r.Slot(DiodeRecord::kIzEmitter) == "IK") t = "Излучающий диод ИК-диапазона";
    }
    return t;
}

std::string DescribeLedColour(CRalvikView& view, const DiodeRecord& r) {
    std::string& t = view.m_captionText;
    t.clear();
    if (r.Slot(DiodeRecord::kIzColour) != "NT") AppendFor(t, kLedColours, r.Slot(DiodeRecord::kIzColour));
    return t;
}

std::string DescribeStabType(CRalvikView& view, const ZenerRecord& r) {
    std::string& t = view.m_captionText;
    t = "Стабилитрон";
    if (r.Slot(ZenerRecord::kKind) == "SB") t = "Стабистор";
    if (r.Slot(ZenerRecord::kKind) == "ST" && r.Slot(ZenerRecord::kClass) != "NT") {
        t = "Стабилитрон ";
        AppendFor(t, std::array<CodeText, 4>{{{"OB", "общего назначения"}, {"PR", "прецизионный"},
                                              {"IM", "импульсный"}, {"DA", "двуханодный"}}},
                  r.Slot(ZenerRecord::kClass));
    }
    return t;
}

std::string DescribeStabilizType(CRalvikView& view, const RegulatorRecord& r) {
    std::string& t = view.m_captionText;
    t.clear();
    if (const char* kind = Lookup(std::array<CodeText, 3>{{{"LIN", "Линейный"}, {"REG", "Регулируемый"},
                                                           {"IMP", "Импульсный"}}},
                                  r.Slot(RegulatorRecord::kKind)))
        t = kind;
    t += " стабилизатор ";
    AppendFor(t, std::array<CodeText, 3>{{{"POL", "положительного напряжения"}, {"OTR", "отрицательного напряжения"},
                                          {"NAP", "напряжения"}}},
              r.Slot(RegulatorRecord::kOutput));
    return t;
}

std::string PereklKindName(CRalvikView& view, const SwitchRecord& r) {
    std::string& t = view.m_captionText;
    t.clear();
    AppendFor(t, std::array<CodeText, 2>{{{"DIP", "DIP переключатель"}, {"KLAV", "Клавишные (рокерные)"}}}, r.Slot(SwitchRecord::kKind));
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
              r.Slot(SwitchRecord::kDipFirst + 5));
    return view.m_captionText;
}

std::string DescribePereklBody(CRalvikView& view, const SwitchRecord& r) {
    view.m_captionText = "Материал корпуса - ";
    AppendFor(view.m_captionText, std::array<CodeText, 2>{{{"TP", "Термопластик"}, {"NC", "не задано"}}}, r.Slot(SwitchRecord::kDipFirst + 8));
    return view.m_captionText;
}

std::string DescribePereklSlider(CRalvikView& view, const SwitchRecord& r) {
    view.m_captionText = "Движок - ";
    AppendFor(view.m_captionText, std::array<CodeText, 2>{{{"V", "сверху"}, {"NC", "не задано"}}}, r.Slot(SwitchRecord::kDipFirst + 10));
    return view.m_captionText;
}

std::string DescribeDergPredType(CRalvikView& view, const FuseHolderRecord& r) {
    view.m_captionText = "Держатель предохранителя - ";
    AppendFor(view.m_captionText,
              std::array<CodeText, 5>{{{"OB", "обычный."}, {"MP", "для монтажа на плату."}, {"NP", "на проводе."},
                                       {"AP", "для автомобильных предохранителей."}, {"NT", "не определен"}}},
              r.Slot(FuseHolderRecord::kKind));
    return view.m_captionText;
}

std::string DescribeDergPredMaterial(CRalvikView& view, const FuseHolderRecord& r) {
    view.m_captionText = "Материал - ";
    AppendFor(view.m_captionText,
              std::array<CodeText, 4>{{{"PLAST_HITEMP", "пластик устойчивый к высоким температурам"},
                                       {"BAK", "бакелит"}, {"MED_SER", "медные, покрытые серебром"},
                                       {"NT", "не задан"}}},
              r.Slot(FuseHolderRecord::kBody));
    return view.m_captionText;
}

std::string DescribeDergPredContact(CRalvikView& view, const FuseHolderRecord& r) {
    view.m_captionText = "Контакт - ";
    AppendFor(view.m_captionText, std::array<CodeText, 2>{{{"MED_SER", "медные, покрытые серебром"}, {"NT", "не задан"}}},
              r.Slot(FuseHolderRecord::kContacts));
    return view.m_captionText;
}

std::string DescribeOptpType(CRalvikView& view, const OptocouplerRecord& r) {
    view.m_captionText = "Оптопары ";
    AppendFor(view.m_captionText,
              std::array<CodeText, 3>{{{"DI", "- диодные"}, {"TR", "- транзисторные"}, {"TI", "- тиристорные"}}},
              r.Slot(OptocouplerRecord::kKind));
    return view.m_captionText;
}

// ================================================================================================
// Semiconductor and regulator pages

void CHandbookTablePages::DrawTranzTable(CDC& dc, CDC*, int, int, int) {
    PrepareText(dc);
    const TransistorRecord* r = SelectedRecord(m_view.m_frame, m_view.m_databases[kDbTransistors].selected,
                                               [](const CRecordStore& s, int i) { return s.GetTranzRecord(i); });
    if (!r) return NotFound(dc);
    DrawPageHead(dc, r->Name(), &r->Slot(TransistorRecord::kAnalogue), 180, DescribeTranzType(m_view, *r));
    const std::string& kind = r->Slot(TransistorRecord::kKind);
    if (kind == "BT") {
        m_view.Painter().DrawImageAt(m_view.Pictures().GrafPicture("Dan_Tranz_BT.gif"), dc, 10, 70, platform::SRCAND);
        for (const HeadingSwap& h : kBtHeadings)
            if (r->Slot(h.unitSlot) == h.unit)
                m_view.Painter().DrawBitmapAt(m_view.Pictures().Bitmap(h.bitmap), dc, h.x, h.y);
        WriteRow(dc, *r, 195, kBtRow1);
        WriteRow(dc, *r, 365, kBtRow2);
    } else if (kind == "PT") {
        m_view.Painter().DrawImageAt(m_view.Pictures().GrafPicture("Dan_Tranz_PT.gif"), dc, 10, 70, platform::SRCAND);
        WriteRow(dc, *r, 177, kPtRow1);
        WriteRow(dc, *r, 317, kPtRow2);
    } else if (kind == "OT") {
        m_view.Painter().DrawImageAt(m_view.Pictures().GrafPicture("Dan_Tranz_OT.gif"), dc, 10, 70, platform::SRCAND);
        WriteRow(dc, *r, 195, kOtRow1);
        WriteRow(dc, *r, 365, kOtRow2);
    } else if (kind == "DIG") {
        m_view.Painter().DrawImageAt(m_view.Pictures().GrafPicture("Dan_Tranz_Dig.gif"), dc, 10, 70, platform::SRCAND);
        WriteRow(dc, *r, 150, kDigRow);
        if (r->Slot(TransistorRecord::kDigStructure) == "N-P-N")
            m_view.Painter().DrawImageAt(m_view.Pictures().GrafPicture("dig_npn.gif"), dc, 10, 200, platform::SRCAND);
        if (r->Slot(TransistorRecord::kDigStructure) == "P-N-P")
            m_view.Painter().DrawImageAt(m_view.Pictures().GrafPicture("dig_pnp.gif"), dc, 10, 200, platform::SRCAND);
    } else if (kind == "SVCH_GAAS_P") {
        m_view.Painter().DrawImageAt(m_view.Pictures().GrafPicture("Tabl_SVCH_GAAS_P.gif"), dc, 10, 70,
                                     platform::SRCAND);
        WriteRow(dc, *r, 119, kSvchRow);
    }
}

void CHandbookTablePages::DrawDiodTable(CDC& dc, CDC*, int, int, int) {
    PrepareText(dc);
    const DiodeRecord* r = SelectedRecord(m_view.m_frame, m_view.m_databases[kDbDiodes].selected,
                                          [](const CRecordStore& s, int i) { return s.GetDiodRecord(i); });
    if (!r) return NotFound(dc);
    DrawPageHead(dc, r->Name(), &r->Slot(DiodeRecord::kAnalogue), 100, DescribeDiodType(m_view, *r));
    if (r->Slot(DiodeRecord::kKind) == "OB") {
        m_view.Painter().DrawImageAt(m_view.Pictures().GrafPicture("Dan_Diod.gif"), dc, 10, 70, platform::SRCAND);
        WriteRow(dc, *r, 180, kDiodObRow);
    } else if (r->Slot(DiodeRecord::kKind) == "IZ") {
        m_view.Painter().DrawImageAt(m_view.Pictures().GrafPicture("Dan_Diod_Iz.gif"), dc, 10, 70, platform::SRCAND);
        if (r->Slot(DiodeRecord::kIzPulseWidthUnit) == "мкс")
            m_view.Painter().DrawBitmapAt(m_view.Pictures().Bitmap(263), dc, 67, 245);
        WriteText(dc, 15, 198, DescribeLedColour(m_view, *r));
        WriteRow(dc, *r, 198, kDiodIzRow1);
        WriteRow(dc, *r, 365, kDiodIzRow2);
    }
}

void CHandbookTablePages::DrawStabTable(CDC& dc, CDC*, int, int, int) {
    PrepareText(dc);
    const ZenerRecord* r = SelectedRecord(m_view.m_frame, m_view.m_databases[kDbZeners].selected,
                                          [](const CRecordStore& s, int i) { return s.GetStabRecord(i); });
    if (!r) return NotFound(dc);
    DrawPageHead(dc, r->Name(), &r->Slot(ZenerRecord::kAnalogue), 200, DescribeStabType(m_view, *r));
    m_view.Painter().DrawImageAt(m_view.Pictures().GrafPicture("Dan_Stab.gif"), dc, 10, 70, platform::SRCAND);
    WriteRow(dc, *r, 180, kStabRow);
}

void CHandbookTablePages::DrawVarTable(CDC& dc, CDC*, int, int, int) {
    PrepareText(dc);
    const VaricapRecord* r = SelectedRecord(m_view.m_frame, m_view.m_databases[kDbVaricaps].selected,
                                            [](const CRecordStore& s, int i) { return s.GetVarRecord(i); });
    if (!r) return NotFound(dc);
    m_view.m_captionText = "Варикап";
    DrawPageHead(dc, r->Name(), nullptr, 0, m_view.m_captionText);
    m_view.Painter().DrawImageAt(m_view.Pictures().GrafPicture("Dan_Var.gif"), dc, 10, 70, platform::SRCAND);
    WriteRow(dc, *r, 180, kVarRow);
}

void CHandbookTablePages::DrawStabilizTable(CDC& dc, CDC*, int, int, int) {
    PrepareText(dc);
    const RegulatorRecord* r = SelectedRecord(m_view.m_frame, m_view.m_databases[kDbRegulators].selected,
                                              [](const CRecordStore& s, int i) { return s.GetStabilizRecord(i); });
    if (!r) return NotFound(dc);
    DrawPageHead(dc, r->Name(), &r->Slot(RegulatorRecord::kAnalogue), 280, DescribeStabilizType(m_view, *r));
    m_view.Painter().DrawImageAt(m_view.Pictures().GrafPicture("Dan_Stabiliz.gif"), dc, 10, 70, platform::SRCAND);
    if (r->Slot(RegulatorRecord::kIoutUnit) == "мА")
        m_view.Painter().DrawBitmapAt(m_view.Pictures().Bitmap(252), dc, 190, 70);
    WriteRow(dc, *r, 150, kStabilizRow);
}

// ================================================================================================
// Switch, photo element, fuse holder and optocoupler pages

void CHandbookTablePages::DrawPereklTable(CDC& dc, CDC*, int h, int, int) {
    PrepareText(dc);
    const SwitchRecord* r = SelectedRecord(m_view.m_frame, m_view.m_databases[kDbSwitches].selected,
                                           [](const CRecordStore& s, int i) { return s.GetPereklRecord(i); });
    if (!r) return NotFound(dc);
    DrawPageHead(dc, r->Name(), &r->Slot(SwitchRecord::kAnalogue), 240, PereklKindName(m_view, *r));
    if (r->Slot(SwitchRecord::kKind) == "DIP") {
        m_view.Painter().DrawImageAt(m_view.Pictures().GrafPicture("Dan_Perekl_Dip.gif"), dc, 10, 70, platform::SRCAND);
        WriteRow(dc, *r, 225, kDipRow);
        dc.TextOut(10, 280, DescribePereklContacts(m_view, *r));
        dc.TextOut(10, 280 + 2 * h, DescribePereklBody(m_view, *r));
        dc.TextOut(10, 280 + 4 * h, DescribePereklSlider(m_view, *r));
    } else if (r->Slot(SwitchRecord::kKind) == "KLAV") {
        m_view.Painter().DrawImageAt(m_view.Pictures().GrafPicture("Dan_Perekl_Klav.gif"), dc, 10, 70,
                                     platform::SRCAND);
        WriteRow(dc, *r, 225, kKlavRow);
        dc.TextOut(10, 280, "Цвет корпуса - " + PereklColourName(r->Slot(SwitchRecord::kKlavFirst + 8)));
        dc.TextOut(10, 280 + 2 * h, "Цвет клавиши - " + PereklColourName(r->Slot(SwitchRecord::kKlavFirst + 9)));
        if (r->Slot(SwitchRecord::kKlavFirst + 2) == "Да") dc.TextOut(10, 280 + 4 * h, "Цвет подцветки - " + PereklColourName(r->Slot(SwitchRecord::kKlavFirst + 10)));
    }
}

void CHandbookTablePages::DrawFotoAlemTable(CDC& dc, CDC*, int, int, int) {
    PrepareText(dc);
    const PhotoElementRecord* r = SelectedRecord(m_view.m_frame, m_view.m_databases[kDbPhotoElements].selected,
                                                 [](const CRecordStore& s, int i) { return s.GetFotoAlemRecord(i); });
    if (!r) return NotFound(dc);
    const std::string& kind = r->Slot(PhotoElementRecord::kKind);
    // Any other kind keeps the caption text as the page last built it.
    if (kind == "F_D") m_view.m_captionText = "Фотодиод";
    if (kind == "F_T") m_view.m_captionText = "Фототранзистор";
    DrawPageHead(dc, r->Name(), &r->Slot(PhotoElementRecord::kAnalogue), 180, m_view.m_captionText);
    if (kind != "F_D" && kind != "F_T") return;
    m_view.Painter().DrawImageAt(
        m_view.Pictures().GrafPicture(kind == "F_D" ? "Dan_FotoDiod.gif" : "Dan_FotoTranz.gif"), dc, 10, 70,
        platform::SRCAND);
    if (r->Slot(PhotoElementRecord::kHousing) == "B") dc.TextOut(20, 155, "Черная");
    if (r->Slot(PhotoElementRecord::kHousing) == "P") dc.TextOut(20, 155, "Прозрачная");
    if (kind == "F_D")
        WriteRow(dc, *r, 155, kFotoDiodRow);
    else
        WriteRow(dc, *r, 155, kFotoTranzRow);
}

void CHandbookTablePages::DrawDergPredTable(CDC& dc, CDC*, int h, int, int) {
    PrepareText(dc);
    const FuseHolderRecord* r = SelectedRecord(m_view.m_frame, m_view.m_databases[kDbFuseHolders].selected,
                                               [](const CRecordStore& s, int i) { return s.GetDergPredRecord(i); });
    if (!r) return NotFound(dc);
    DrawPageHead(dc, r->Name(), &r->Slot(FuseHolderRecord::kAnalogue), 180, DescribeDergPredType(m_view, *r));
    m_view.Painter().DrawImageAt(m_view.Pictures().GrafPicture("Dan_DergPred.gif"), dc, 10, 70, platform::SRCAND);
    WriteRow(dc, *r, 130, kDergPredRow);
    if (r->diameterFlag != 0)
        m_view.Painter().DrawImageAt(m_view.Pictures().Bitmap(272), dc, 145, 127, platform::SRCAND);
    dc.TextOut(10, 195, DescribeDergPredMaterial(m_view, *r));
    dc.TextOut(10, 195 + 2 * h, DescribeDergPredContact(m_view, *r));
    dc.TextOut(10, 195 + 4 * h, "Дополнительно - " + (r->Slot(FuseHolderRecord::kExtra).empty() ? std::string("Значение не задано") : r->Slot(FuseHolderRecord::kExtra)));
}

void CHandbookTablePages::DrawOptpTable(CDC& dc, CDC*, int, int, int) {
    PrepareText(dc);
    const OptocouplerRecord* r = SelectedRecord(m_view.m_frame, m_view.m_databases[kDbOptocouplers].selected,
                                                [](const CRecordStore& s, int i) { return s.GetOptpRecord(i); });
    if (!r) return NotFound(dc);
    DrawPageHead(dc, r->Name(), &r->Slot(OptocouplerRecord::kAnalogue), 100, DescribeOptpType(m_view, *r));
    const std::string& kind = r->Slot(OptocouplerRecord::kKind);
    if (kind == "DI") {
        m_view.Painter().DrawImageAt(m_view.Pictures().GrafPicture("Dan_OPTP_DIOD.gif"), dc, 10, 70, platform::SRCAND);
        WriteRow(dc, *r, 200, kOptpDiodRow);
    } else if (kind == "TR") {
        m_view.Painter().DrawImageAt(m_view.Pictures().GrafPicture("Dan_OPTP_TRANZ.gif"), dc, 10, 70, platform::SRCAND);
        WriteRow(dc, *r, 200, kOptpTranzRow);
    } else if (kind == "TI") {
        m_view.Painter().DrawImageAt(m_view.Pictures().GrafPicture("Dan_OPTP_TIR.gif"), dc, 10, 70, platform::SRCAND);
        WriteRow(dc, *r, 195, kOptpTirRow);
    }
}

}  // namespace ralvik
