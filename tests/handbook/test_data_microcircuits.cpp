// The shipped microcircuit database (Base/Ms.dan): every record has what its pages show (package,
// pins matching the package, supply pins, function lines, pictures), twins name each other and
// share their pin-out, each family keeps the supply pins and supply range of its series, and the
// search finds the parts under the names they are sold as.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/mainfrm.h"
#include "handbook/bar.h"
#include "handbook/recordstore.h"
#include "i18n/viewtexts.h"
#include "platform/files.h"
#include "platform/picture.h"

namespace ralvik {
namespace {

using M = MicrocircuitRecord;

const std::set<std::string> kGroups = {
    "MS_VD", "MS_DC_PAL", "MS_DC_SECAM", "MS_DIGITAL_DC_SECAM", "MS_DC_NTSC", "MS_DC_PAL_NTSC",
    "MS_DIGITAL_DC_MUSE_NTSC", "MS_KSY", "MS_KSC", "MS_S_CPU", "MS_OUT_K", "MS_IN_IK", "MS_OUT_IK",
    "MS_SU_IIP_MT", "MS_DIG_LINE_DEL_FROM_1_STR", "MS_UNCH", "MS_SDZS", "MS_PVS", "MS_PAS", "MS_PAVS",
    "MS_PRGB", "MS_PDSK", "MS_IVS", "MS_DAC", "MS_ADC", "MS_PRG_SCHET",
    "",  // a general-purpose part that none of the groups names
};

// Television and converter chips whose pin lists are not filled yet: each holds a group of the
// bar that no other record fills, so it stays until its data sheet is at hand.
const std::set<std::string> kAwaitingPins = {
    "TDA3510", "TDA4510", "SPU2220", "TDA3570", "TDA3566A", "TDA4565", "TDA2579", "TDA2595",
    "PCA84C640", "LA7830", "TDA4665", "TDA9840", "TDA8540",
    "TDA7318", "TDA8440", "TDA4580", "TDA8362", "TDA9800", "TDA4670", "К572ПА1", "К572ПВ2", "CD4059B"};

// Records with pins whose supply comes through a pin that is not named as a supply pin.
const std::set<std::string> kSupplyThroughControl = {"TOP223Y"};

// Pin count of a package name; 0 when the name does not say it.
int PackagePins(const std::string& package) {
    static const std::map<std::string, int> fixed = {{"Pentawatt", 5}, {"TO-220", 3}, {"TO-220F", 3},
                                                     {"Multiwatt-15", 15}, {"TO-5", 8},
                                                     {"TO-99", 8}, {"301.8-2", 8}};
    if (const auto it = fixed.find(package); it != fixed.end()) return it->second;
    std::smatch m;
    static const std::regex numbered("(DIP|SO|SIP)-([0-9]+)");
    if (std::regex_match(package, m, numbered)) return std::stoi(m[2]);
    return 0;
}

std::vector<std::string> Signals(const M& r) {
    std::vector<std::string> s;
    for (const auto& p : r.pins) s.push_back(p.signal);
    return s;
}

bool HasLine(const M& r, const std::string& text) {
    for (const auto& f : r.functions)
        if (f.text == text) return true;
    return false;
}

class ShippedMicrocircuits : public ::testing::Test {
protected:
    void SetUp() override {
        stage = RALVIK_STAGE_DIR;
        if (!platform::DirectoryExists(platform::JoinPath(stage, "Base"))) GTEST_SKIP() << "no staged Base folder";
        store.LoadAllBasesFrom(platform::JoinPath(stage, "Base"));
        for (const auto& r : store.Ms().records) byName[r->Name()] = r.get();
        for (const auto& r : store.Korpus().records) packages.insert(r->Name());
    }
    const M* Find(const std::string& name) const {
        const auto it = byName.find(name);
        return it == byName.end() ? nullptr : it->second;
    }
    bool PictureExists(const std::string& folder, const std::string& name) const {
        return platform::ResolveInFolder(platform::JoinPath(stage, folder), name + ".gif").has_value();
    }
    std::string stage;
    CRecordStore store;
    std::map<std::string, const M*> byName;
    std::set<std::string> packages;
};

TEST_F(ShippedMicrocircuits, TheHandbookHoldsThePartsAmateursReachFor) {
    EXPECT_GE(store.GetMsCount(), 200);
    for (const char* n : {"К155ЛА3", "7400", "74LS00", "74HC00", "К555ЛА3", "К155ЛН1", "К155ТМ2", "К155ИЕ5", "К555ИР23",
                          "К561ЛА7", "К561ЛЕ5", "К561ИЕ8", "К176ЛА7", "К176ТМ2", "CD4011B", "CD4017B", "CD4060B", "CD4066B",
                          "NE555", "КР1006ВИ1", "LM358", "LM324", "К1401УД2", "TL072", "TL082", "TL074", "UA741",
                          "КР140УД708", "КР140УД608", "LM386N-1", "TDA2003", "TDA2030", "TDA2050", "LM339", "LM311",
                          "TDA2030A", "TDA2006", "К174УН19", "TDA7294", "LM386N-3", "LM386N-4", "TBA820M", "74HC573",
                          "74HC574", "74HC541", "74HC240", "74HC273", "74HC4060", "К555АП3", "К555ИР35", "LF353", "RC4558",
                          "CD40106B", "CD4047B", "CD4043B", "К561ТР2", "CD4042B", "К561ТМ3", "CD4008B", "К561ИМ1"})
        EXPECT_NE(Find(n), nullptr) << n;
}

TEST_F(ShippedMicrocircuits, EveryRecordHasItsKeySlots) {
    for (const auto& rp : store.Ms().records) {
        const M& r = *rp;
        SCOPED_TRACE(r.Name());
        EXPECT_FALSE(r.Name().empty());
        EXPECT_TRUE(r.Slot(M::kOrigin) == "R" || r.Slot(M::kOrigin) == "E");
        EXPECT_TRUE(kGroups.count(r.Slot(M::kGroup)));
        EXPECT_GE(r.FunctionCount(), 1);
        EXPECT_EQ(r.Int(M::kFunctionCount), r.FunctionCount());
        EXPECT_EQ(r.Int(M::kPinCount), r.PinCount());
        if (kAwaitingPins.count(r.Name())) {
            EXPECT_EQ(r.PinCount(), 0) << "has its pins now: take it off the awaiting list";
            continue;
        }
        ASSERT_GT(r.PinCount(), 0);
        for (const auto& p : r.pins) EXPECT_FALSE(p.signal.empty() || p.description.empty());
        const std::string& package = r.Slot(M::kPackage);
        if (!package.empty()) {
            EXPECT_TRUE(packages.count(package)) << package << " is not a package record";
            EXPECT_EQ(PackagePins(package), r.PinCount()) << package;
            EXPECT_FALSE(r.Slot(M::kOutline).empty()) << "no appearance picture";
        }
        EXPECT_FALSE(r.Slot(M::kCircuit).empty()) << "no pin diagram";
        const bool supply = std::any_of(r.pins.begin(), r.pins.end(),
                                        [](const MicrocircuitPin& p) { return HandbookBar::IsSupplyPin(p.signal); });
        EXPECT_EQ(supply, !kSupplyThroughControl.count(r.Name())) << "supply pins";
        if (r.Slot(M::kGroup) == "MS_UNCH") {
            EXPECT_NE(r.Int(M::kParamsFlag), 0) << "parameter block";
        }
    }
}

TEST_F(ShippedMicrocircuits, EveryNamedPictureExists) {
    if (!RALVIK_PICTURES_DRAWN) GTEST_SKIP() << "pictures are drawn only in the Qt build";
    for (const auto& r : store.Ms().records) {
        SCOPED_TRACE(r->Name());
        const struct { int slot; const char* folder; } named[] = {
            {M::kPackage, "Korpus"}, {M::kCircuit, "Func"}, {M::kOutline, "Korpus"}, {M::kDelayDiagram, "Time"}};
        for (const auto& n : named) {
            const std::string& picture = r->Slot(n.slot);
            if (!picture.empty()) {
                EXPECT_TRUE(PictureExists(n.folder, picture)) << n.folder << "/" << picture;
            }
        }
    }
}

// The scheme page draws the pin diagram at the page's left edge; a picture wider than the view
// (the window less the kind toolbar) would be squeezed into it and lose rows of its text.
TEST_F(ShippedMicrocircuits, PinDiagramsFitTheViewUnsqueezed) {
    if (!RALVIK_PICTURES_DRAWN) GTEST_SKIP() << "pictures are drawn only in the Qt build";
    constexpr int kViewWidth = 870;  // 910 less the kind toolbar, with some room for the frame
    for (const auto& r : store.Ms().records) {
        const std::string& diagram = r->Slot(M::kCircuit);
        if (diagram.empty()) continue;
        const auto path = platform::ResolveInFolder(platform::JoinPath(stage, "Func"), diagram + ".gif");
        if (!path) continue;  // named pictures are checked above
        const auto bytes = platform::ReadFileBytes(*path);
        ASSERT_TRUE(bytes) << *path;
        const auto size = platform::PictureHeaderSize(*bytes);
        ASSERT_TRUE(size) << *path;
        EXPECT_LE(size->first, kViewWidth) << r->Name() << ": " << diagram;
    }
}

// A pin diagram is drawn from the first record that names it, so every record naming it must
// have the same pins; and a twin named in the analogue slot is pin-compatible.
TEST_F(ShippedMicrocircuits, SharedDiagramsAndTwinsHaveTheSamePins) {
    std::map<std::string, const M*> firstOfDiagram;
    for (const auto& rp : store.Ms().records) {
        const M& r = *rp;
        const std::string& diagram = r.Slot(M::kCircuit);
        if (diagram.empty()) continue;
        const auto [it, fresh] = firstOfDiagram.emplace(diagram, &r);
        if (!fresh) {
            EXPECT_EQ(Signals(r), Signals(*it->second)) << r.Name() << " and " << it->second->Name() << " share " << diagram;
        }
    }
    int twins = 0;
    for (const auto& rp : store.Ms().records) {
        const M& r = *rp;
        const M* twin = Find(r.Slot(M::kAnalogue));
        if (!twin || r.PinCount() == 0) continue;
        ++twins;
        SCOPED_TRACE(r.Name() + " -> " + twin->Name());
        EXPECT_EQ(Signals(r), Signals(*twin));
        EXPECT_EQ(r.Slot(M::kPackage), twin->Slot(M::kPackage));
        EXPECT_FALSE(twin->Slot(M::kAnalogue).empty()) << "the twin names no analogue back";
    }
    EXPECT_GE(twins, 100);
}

// Each series keeps its supply pins where the family puts them, states its supply range, and a
// domestic type names the imported type of its own speed class.
TEST_F(ShippedMicrocircuits, EachFamilyFollowsItsSeries) {
    struct Series {
        const char* name;      // the whole name
        const char* seriesLine;
        const char* supplyLine;
        const char* plus;      // the supply pin's signal name
        const char* analogue;  // the whole name of the twin, when a twin is named ("" = imported)
    };
    const Series series[] = {
        {"74[0-9]+", "Серия 74 (ТТЛ)", "Напряжение питания 4,75...5,25 В", "VCC", "(К155.*)?"},
        {"74LS[0-9]+", "Серия 74LS (ТТЛШ)", "Напряжение питания 4,75...5,25 В", "VCC", "(К555.*)?"},
        {"74HC[0-9]+", "Серия 74HC (быстродействующая КМОП)", "Напряжение питания 2...6 В", "VCC", ""},
        {"К155.*", "Серия К155 (ТТЛ)", "Напряжение питания 5 В ± 5 %", "VCC", "74[0-9]+"},
        {"К555.*", "Серия К555 (ТТЛШ)", "Напряжение питания 5 В ± 5 %", "VCC", "74LS[0-9]+"},
        {"КР1533.*", "Серия КР1533 (ТТЛШ, 74ALS)", "Напряжение питания 5 В ± 5 %", "VCC", "74ALS[0-9]+"},
        {"CD4[0-9]+U?B", "Серия CD4000B (КМОП)", "Напряжение питания 3...18 В", "VDD", "(К561.*|К176.*)?"},
        {"К561.*", "Серия К561 (КМОП)", "Напряжение питания 3...15 В", "VDD", "CD4[0-9]+U?B"},
        {"К176.*", "Серия К176 (КМОП)", "Напряжение питания 9 В ± 5 %", "VDD", "CD4[0-9]+U?B"},
    };
    // Pin-outs whose supply is not on the last pin and ground on the last pin of the first row.
    const std::map<std::string, std::pair<int, int>> odd = {
        {"ms_7490", {5, 10}}, {"ms_7492", {5, 10}}, {"ms_7493", {5, 10}}, {"ms_7475", {5, 12}},
        {"ms_7483", {5, 12}}, {"ms_4049", {1, 8}}, {"ms_4050", {1, 8}}, {"ms_74141", {5, 12}},
        {"ms_hc4049", {1, 8}}, {"ms_hc4050", {1, 8}}};
    int checked = 0;
    for (const auto& rp : store.Ms().records) {
        const M& r = *rp;
        if (kAwaitingPins.count(r.Name())) continue;
        for (const auto& s : series) {
            if (!std::regex_match(r.Name(), std::regex(s.name))) continue;
            SCOPED_TRACE(r.Name());
            ++checked;
            EXPECT_TRUE(HasLine(r, s.seriesLine)) << s.seriesLine;
            EXPECT_TRUE(HasLine(r, s.supplyLine)) << s.supplyLine;
            // no group, but the programmable dividers, which have a group of their own
            const bool divider = !r.functions.empty() && r.functions.front().text.rfind("Программируемый", 0) == 0;
            EXPECT_EQ(r.Slot(M::kGroup), divider ? "MS_PRG_SCHET" : "");
            EXPECT_EQ(r.Slot(M::kOrigin), r.Name().rfind("К", 0) == 0 ? "R" : "E");
            const int n = r.PinCount();
            ASSERT_GE(n, 8);
            auto [plus, ground] = std::pair<int, int>{n, n / 2};
            if (const auto it = odd.find(r.Slot(M::kCircuit)); it != odd.end()) std::tie(plus, ground) = it->second;
            EXPECT_EQ(r.pins[static_cast<std::size_t>(plus - 1)].signal, s.plus) << "pin " << plus;
            EXPECT_EQ(r.pins[static_cast<std::size_t>(ground - 1)].signal, "GND") << "pin " << ground;
            const int supplies = static_cast<int>(std::count_if(r.pins.begin(), r.pins.end(), [](const MicrocircuitPin& p) {
                return HandbookBar::IsSupplyPin(p.signal);
            }));
            // the supply and the ground, and the negative analogue supply of the multiplexers
            const bool analogueSupply = std::any_of(r.pins.begin(), r.pins.end(), [](const MicrocircuitPin& p) { return p.signal == "VEE"; });
            ASSERT_GE(r.FunctionCount(), 1);
            const std::string& f = r.functions[0].text;
            const auto has = [&](const char* part) { return f.find(part) != std::string::npos; };
            EXPECT_EQ(analogueSupply, (has("Аналогов") || has("аналогов")) && (has("мультиплексор") || has("переключател")));
            EXPECT_EQ(supplies, analogueSupply ? 3 : 2);
            EXPECT_TRUE(std::regex_match(r.Slot(M::kAnalogue), std::regex(s.analogue))) << r.Slot(M::kAnalogue);
        }
    }
    EXPECT_GE(checked, 200);
}

// Single pins as the makers' data sheets (and, for the domestic twins, the handbooks) number them.
TEST_F(ShippedMicrocircuits, PinsSitWhereTheDataSheetsPutThem) {
    const struct {
        const char* name;
        int pin;
        const char* signal;
    } cases[] = {
        {"74HC573", 1, "/OE"},   {"74HC573", 11, "LE"},   {"74HC573", 12, "8Q"},   {"74HC574", 11, "CLK"},
        {"74HC541", 19, "/OE2"}, {"74HC541", 11, "Y8"},   {"74HC240", 3, "2Y4"},   {"74HC273", 1, "/CLR"},
        {"74HC273", 11, "CLK"},  {"74HC238", 15, "Y0"},   {"74HC166", 15, "SH//LD"}, {"74HC166", 13, "QH"},
        {"74HC4060", 9, "RTC"},  {"74HC4060", 11, "RS"},  {"74HC4060", 12, "MR"},  {"74HC4040", 10, "/CP"},
        {"К555ИР35", 11, "CLK"}, {"К555АП3", 19, "/2OE"}, {"КР1533ИР33", 11, "LE"}, {"КР1533ИР37", 11, "CLK"},
        {"CD4047B", 3, "RC"}, {"CD4047B", 13, "OSC OUT"}, {"CD4043B", 5, "EN"}, {"CD4043B", 13, "NC"},
        {"К561ТР2", 1, "Q4"},    {"CD4042B", 6, "POL"},   {"К561ТМ3", 5, "CLK"},   {"CD4008B", 14, "CO"},
        {"К561ИМ1", 9, "CI"},    {"CD4021B", 9, "P/S"},   {"CD4014B", 3, "Q8"},    {"CD4073B", 9, "J"},
        {"TDA7294", 1, "STBY-GND"}, {"TDA7294", 4, "IN+MUTE"}, {"TDA7294", 9, "STBY"}, {"TDA7294", 10, "MUTE"},
        {"TDA7294", 6, "BOOT"},  {"TBA820M", 2, "GAIN"},  {"TBA820M", 7, "BOOT"},  {"TBA820M", 8, "RR"},
        {"74LS393", 1, "1CLK"},  {"74HC393", 12, "2CLR"}, {"К555ИЕ19", 8, "2QD"},  {"К155ЛИ6", 3, "NC"},
        {"К155ЛЕ4", 12, "1Y"},   {"7407", 2, "1Y"},       {"К155ЛП9", 13, "6A"},   {"74HC132", 3, "1Y"},
        {"7485", 5, "A>B OUT"},  {"7485", 6, "AEB OUT"}, {"74LS85", 3, "AEB IN"}, {"К555СП1", 2, "A<B IN"}, {"74LS283", 9, "C4"},   {"К555ИМ6", 7, "C0"},
        {"7442", 12, "D"},       {"К155ИД6", 15, "A"},    {"74141", 16, "/0"},     {"К155ИД1", 1, "/8"},
        {"К155ИД1", 5, "VCC"},   {"74LS112", 1, "1CLK"},  {"К555ТВ9", 15, "/1CLR"}, {"К555КП15", 7, "/G"},
        {"CD4514B", 11, "S0"},   {"CD4514B", 23, "INHIBIT"}, {"CD4515B", 9, "/S1"}, {"CD4543B", 6, "PH"},
        {"74HC4094", 15, "OE"},  {"74HC4094", 16, "VCC"},
        {"74HC85", 6, "AEB OUT"}, {"74HC283", 7, "C0"},   {"74HC42", 15, "A"},     {"74HC112", 4, "/1PRE"},
        {"74HC251", 7, "/G"},    {"74HC4049", 1, "VCC"},  {"74HC4049", 13, "NC"},  {"74HC4050", 15, "6Y"},
        {"74HC4020", 9, "Q0"},   {"74HC4020", 10, "/CP"}, {"74HC4024", 12, "Q0"},  {"74HC4024", 8, "NC"},
        {"К561ИЕ20", 10, "CLK"}, {"LF411", 8, "NC"},      {"OPA2134", 4, "VCC-"},  {"NJM4558", 7, "2OUT"},
        {"К555ИЕ9", 9, "/LOAD"}, {"74LS190", 5, "D/U"},   {"74HC191", 12, "MAX/MIN"}, {"74LS390", 15, "2CKA"},
        {"74HC390", 4, "1CKB"},  {"74LS367", 15, "/2G"},  {"74HC365", 1, "/G1"},   {"74LS259", 13, "D"},
        {"MAX485", 1, "RO"},     {"MAX485", 6, "A"},      {"SN75176B", 4, "D"},    {"24LC02B", 7, "WP"},
        {"DS1307", 3, "VBAT"},   {"DS1307", 7, "SQW/OUT"}, {"TL494", 13, "OUTPUT CTRL"}, {"К1114ЕУ4", 14, "REF"},
        {"UC3842", 3, "ISENSE"}, {"UC3845", 4, "RT/CT"},  {"SG3525A", 13, "VC"},   {"SG3525A", 16, "VREF"},
        {"IR2153", 8, "VB"},     {"IR2153", 6, "VS"},     {"ULN2004A", 9, "COM"},
        {"L293D", 8, "VCC2"},    {"L293D", 16, "VCC1"},   {"L293D", 9, "3,4EN"},  {"L298N", 4, "VCC2"},
        {"L298N", 9, "VCC1"},    {"L298N", 8, "GND"},     {"L298N", 15, "SENSE B"}, {"MAX7219", 18, "ISET"},
        {"MAX7219", 19, "VCC"},  {"MAX7219", 12, "LOAD"}, {"PCF8574", 13, "/INT"}, {"ICL7660", 6, "LV"},
        {"PIC12F675", 1, "VDD"}, {"PIC12F675", 4, "GP3"}, {"PIC16F628A", 4, "RA5"}, {"PIC16F628A", 14, "VDD"},
        {"TDA2822M", 3, "2OUT"}, {"TDA2822M", 8, "1IN-"}, {"LM2901", 12, "GND"},
        {"74LS109", 3, "/1K"},   {"74HC109", 12, "2CLK"}, {"74LS221", 15, "1REXT/CEXT"}, {"74HC221", 3, "/1CLR"},
        {"CA3140", 8, "STROBE"}, {"OP27", 5, "NC"},       {"LF356", 8, "NC"},      {"LM833", 8, "VCC+"},
        {"LM741CH", 4, "VCC-"},  {"LM741CH", 8, "NC"},    {"К140УД6", 6, "OUT"},   {"К140УД12", 8, "ISET"},
        {"TCA440", 8, "GND"},    {"TCA440", 14, "VCC"},   {"TCA440", 12, "IF IN"}, {"К174ХА2", 7, "IF OUT"},
        {"TEA6415C", 9, "VCC"},  {"TEA6415C", 12, "GND"}, {"TEA6415C", 19, "GND"}, {"TEA6415C", 7, "PROG"},
        {"TDA8395", 3, "VCC"},   {"TDA8395", 15, "SAND"}, {"TDA8395", 16, "CVBS"}, {"TDA8170", 4, "GND"},
        {"TDA8170", 2, "VCC"},   {"TDA8170", 5, "OUT"},   {"SAA3010", 14, "GND"},  {"SAA3010", 28, "VDD"},
        {"SAA3010", 8, "DATA"},  {"SAA3010", 18, "OSC"},  {"SAA3010", 21, "X0"},   {"SAA3010", 9, "DR7"},
        {"CD4526B", 12, "0"},     {"CD4526B", 13, "CF"},   {"CD4526B", 6, "CLOCK"}, {"CD4526B", 8, "GND"},
        {"TDA4661", 1, "VCC2"},  {"TDA4661", 5, "SAND"},  {"TDA4661", 9, "VCC1"},  {"TDA4661", 16, "VI(R-Y)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " pin " + std::to_string(c.pin));
        const M* r = Find(c.name);
        ASSERT_NE(r, nullptr);
        ASSERT_GE(r->PinCount(), c.pin);
        EXPECT_EQ(r->pins[static_cast<std::size_t>(c.pin - 1)].signal, c.signal);
    }
}

// Audio power amplifiers: where the supply, ground and output are, which protections and functions
// their data sheets state, and the supply range of the parameter block.
TEST_F(ShippedMicrocircuits, AudioAmplifiersShowTheirDataSheetPinsAndParameters) {
    const struct {
        const char* name;
        int vccPlus, vccMinusOrGround, out;  // pin numbers
        int shortCircuit, thermal, standBy, mute;
        const char* supply;
    } cases[] = {
        {"TDA2003", 5, 3, 4, 1, 1, 0, 0, "8...18"},
        {"TDA2030", 5, 3, 4, 1, 1, 0, 0, "±6...±18"},
        {"TDA2030A", 5, 3, 4, 1, 1, 0, 0, "±6...±22"},
        {"TDA2006", 5, 3, 4, 1, 1, 0, 0, "±6...±15"},
        {"TDA2040", 5, 3, 4, 1, 1, 0, 0, "±2.5...±20"},
        {"TDA2050", 5, 3, 4, 1, 1, 0, 0, "±4.5...±25"},
        {"К174УН19", 5, 3, 4, 1, 1, 0, 0, ""},
        {"TDA7294", 7, 8, 14, 1, 1, 1, 1, "±10...±40"},
        {"LM386N-1", 6, 4, 5, 0, 0, 0, 0, "4...12"},
        {"LM386N-3", 6, 4, 5, 0, 0, 0, 0, "4...12"},
        {"LM386N-4", 6, 4, 5, 0, 0, 0, 0, "5...18"},
        {"TBA820M", 6, 4, 5, 0, 0, 0, 0, ""},
        {"TDA2822M", 2, 4, 1, 0, 0, 0, 0, "1.8...15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const M* r = Find(c.name);
        ASSERT_NE(r, nullptr);
        ASSERT_GE(r->PinCount(), std::max({c.vccPlus, c.vccMinusOrGround, c.out}));
        EXPECT_EQ(r->Slot(M::kGroup), "MS_UNCH");
        const auto signal = [&](int pin) { return r->pins[static_cast<std::size_t>(pin - 1)].signal; };
        EXPECT_EQ(signal(c.vccPlus).rfind("VCC", 0), 0u) << signal(c.vccPlus);
        EXPECT_TRUE(HandbookBar::IsSupplyPin(signal(c.vccMinusOrGround))) << signal(c.vccMinusOrGround);
        EXPECT_EQ(signal(c.out).find("OUT"), signal(c.out).size() - 3) << signal(c.out);
        EXPECT_EQ(r->Int(18), c.shortCircuit);
        EXPECT_EQ(r->Int(19), c.thermal);
        EXPECT_EQ(r->Int(20), c.standBy);
        EXPECT_EQ(r->Int(21), c.mute);
        EXPECT_EQ(r->Slot(22), c.supply);
    }
}

// The parts as their makers print them: Cyrillic series names typed in either case, imported
// types with their usual prefixes. Each prefix lists the records expected among the results.
TEST_F(ShippedMicrocircuits, TheSearchFindsThePartsUnderTheNamesTheyAreSoldAs) {
    HandbookNameTable names;
    names.Load(platform::JoinPath(platform::JoinPath(stage, "LANGUAGE"), "Russian.lng"));
    HandbookBar bar{store, names};
    bar.FillCategoryList();
    bar.FillSubgroupList();
    store.BuildAllElementsIndex();
    bar.FillElementList();
    const auto& items = bar.categories().Items();
    const auto at = std::find(items.begin(), items.end(), names.CategoryName(14));
    ASSERT_NE(at, items.end());
    bar.OnSelChangeCategory(static_cast<int>(at - items.begin()));
    ASSERT_EQ(bar.category(), 14);
    const struct {
        const char* typed;
        std::vector<std::string> found;
    } cases[] = {
        {"к155ла", {"К155ЛА1", "К155ЛА2", "К155ЛА3", "К155ЛА4"}},
        {"К155ЛА3", {"К155ЛА3"}},
        {"к561", {"К561ЛА7", "К561ЛЕ5", "К561ТМ2", "К561ИЕ8", "К561КТ3"}},
        {"к176", {"К176ЛА7", "К176ЛЕ5", "К176ТМ2", "К176ИЕ8"}},
        {"74ls0", {"74LS00", "74LS02", "74LS04", "74LS05", "74LS08"}},
        {"74hc", {"74HC00", "74HC14", "74HC595"}},
        {"cd40", {"CD4001B", "CD4011B", "CD4013B", "CD4017B", "CD4060B", "CD4066B", "CD4069UB"}},
        {"ne55", {"NE555", "NE556"}},
        {"lm3", {"LM311", "LM324", "LM339", "LM358", "LM386N-1", "LM393"}},
        {"tl0", {"TL061", "TL071", "TL072", "TL074", "TL081", "TL082", "TL084"}},
        {"кр140уд", {"КР140УД608", "КР140УД708", "КР140УД1208"}},
        {"к140уд", {"К140УД6", "К140УД12"}},
        {"к174", {"К174УН14", "К174УН19", "К174ХА2"}},
        {"ua7", {"UA741", "UA776"}},
        {"tda20", {"TDA2003", "TDA2006", "TDA2030", "TDA2030A", "TDA2040", "TDA2050"}},
        {"tda72", {"TDA7294"}},
        {"к174ун", {"К174УН14", "К174УН19"}},
        {"lm386", {"LM386N-1", "LM386N-3", "LM386N-4"}},
        {"74hc5", {"74HC541", "74HC573", "74HC574", "74HC595"}},
        {"к555ир3", {"К555ИР35"}},
        {"кр1533ир3", {"КР1533ИР33", "КР1533ИР37"}},
        {"lf35", {"LF351", "LF353", "LF356"}},
        {"к555ли", {"К555ЛИ1", "К555ЛИ3", "К555ЛИ6"}},
        {"к155л", {"К155ЛА12", "К155ЛА13", "К155ЛЕ4", "К155ЛИ3", "К155ЛИ6", "К155ЛП9"}},
        {"74hc13", {"74HC132", "74HC138", "74HC139"}},
        {"cd407", {"CD4070B", "CD4071B", "CD4072B", "CD4073B", "CD4075B", "CD4077B"}},
        {"к561ие", {"К561ИЕ8", "К561ИЕ16", "К561ИЕ20"}},
        {"opa", {"OPA2134"}},
        {"uc384", {"UC3842", "UC3843", "UC3844", "UC3845"}},
        {"tl49", {"TL494"}},
        {"к1114", {"К1114ЕУ4"}},
        {"к561т", {"К561ТЛ1", "К561ТМ2", "К561ТМ3", "К561ТР2"}},
        {"кр1006", {"КР1006ВИ1"}},
    };
    for (const auto& c : cases) {
        bar.SetSearchText(c.typed);
        const auto& found = bar.elements().Items();
        for (const auto& name : c.found)
            EXPECT_NE(std::find(found.begin(), found.end(), name), found.end()) << c.typed << " does not find " << name;
    }
}

// Pin-out records: each shows its picture from the folder it names, and every type it names in
// front of the package can be found by the beginning of its own name.
TEST_F(ShippedMicrocircuits, EveryPinoutShowsItsPictureAndEachTypeIsFoundByItsName) {
    if (!RALVIK_PICTURES_DRAWN) GTEST_SKIP() << "pictures are drawn only in the Qt build";
    const std::set<std::string> kinds = {"T", "D", "S", "V", "FD", "FT", "SD", "TI", "SB", "IND"};
    std::vector<std::string> names;
    for (const auto& rp : store.Pin().records) {
        const PinoutRecord& r = *rp;
        SCOPED_TRACE(r.Name());
        names.push_back(r.Name());
        EXPECT_TRUE(r[1] == "R" || r[1] == "E");
        EXPECT_TRUE(kinds.count(r[4]));
        ASSERT_FALSE(r[3].empty());
        ASSERT_TRUE(r[5] == "P" || r[5] == "K");
        EXPECT_TRUE(PictureExists(r[5] == "P" ? "Pin" : "Korpus", r[3])) << r[3];
    }
    // "КТ315/КТ361": each type of a shared record starts some record's name of its own; a range
    // ("КТ814-КТ817") is named by its ends and its middle types are checked below.
    for (const auto& name : names) {
        if (name.find(' ') != std::string::npos || name.find('/') == std::string::npos) continue;
        std::size_t from = 0;
        while (from < name.size()) {
            const std::size_t slash = name.find('/', from);
            const std::string type = name.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
            EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const std::string& n) { return n.rfind(type, 0) == 0; }))
                << type << " of " << name;
            from = slash == std::string::npos ? name.size() : slash + 1;
        }
    }
    for (const char* type : {"КТ815", "КТ816", "КТ817"})
        EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const std::string& n) { return n.rfind(type, 0) == 0; })) << type;
}

}  // namespace
}  // namespace ralvik
