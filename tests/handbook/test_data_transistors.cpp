// The transistor and package data that the build stages in Base: every record carries the
// characteristics its table page shows, every package it names is a drawn package record, every
// name an identification screen produces either resolves or stands in the list below with its
// reason, and the families keep the values of their series.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "handbook/recordstore.h"
#include "marking/codetables_data.h"
#include "platform/files.h"
#include "platform/notifier.h"

using namespace ralvik;
using T = TransistorRecord;

namespace {

std::string DataFolder() {
    const char* d = std::getenv("RALVIK_DATA");
    return d ? d : "";
}

// data/base/Tranz-unresolved.txt: the names the transistor screens produce that have no record,
// one "name | reason" a line, the reason "no such part" (the series has no group of that letter)
// or "not found" (no data sheet or handbook entry for the name was at hand).
const char* const kNoSuchPart = "no such part";
const char* const kNotFound = "not found";

std::vector<std::pair<std::string, std::string>> UnresolvedList() {
    const char* src = std::getenv("RALVIK_SOURCE");
    std::vector<std::pair<std::string, std::string>> out;
    if (!src) return out;
    std::ifstream in(platform::JoinPath(platform::JoinPath(platform::JoinPath(src, "data"), "base"), "Tranz-unresolved.txt"));
    auto trim = [](std::string t) {
        const auto b = t.find_first_not_of(" \t\r"), e = t.find_last_not_of(" \t\r");
        return b == std::string::npos ? std::string() : t.substr(b, e - b + 1);
    };
    for (std::string line; std::getline(in, line);) {
        line = trim(line);
        if (line.empty() || line[0] == '#') continue;
        const auto bar = line.find('|');
        out.emplace_back(trim(line.substr(0, bar)), bar == std::string::npos ? "" : trim(line.substr(bar + 1)));
    }
    return out;
}

// Every name the screens look up: type + group letter for the mark screens, whole names for the
// sample grids, built from the screens' own tables.
std::set<std::string> ProducedNames() {
    using codedata::TextColumn;
    std::set<std::string> names;
    auto cells = [](const TextColumn& c) {
        std::vector<std::string> v;
        for (int i = 0; i < c.count; ++i)
            if (c.cells[i] && std::string(c.cells[i]) != "-") v.push_back(c.cells[i]);
        return v;
    };
    auto cross = [&](const std::vector<std::string>& types, const std::vector<std::string>& letters) {
        for (const auto& t : types)
            for (const auto& l : letters) names.insert(t + l);
    };
    const auto l11 = cells(codedata::kGroupLetter11), l15 = cells(codedata::kGroupLetter15);
    cross({"КТ315", "КТ361"}, l15);
    cross(cells(codedata::kSeries81xTypeName), l11);
    cross(cells(codedata::kCodeTypeName), l11);
    cross(cells(codedata::kHorizontalTypeName), l11);
    cross(cells(codedata::kVerticalTypeName), l11);
    cross(cells(codedata::kTranz2TypeName), l11);
    cross(cells(codedata::kTranz4TypeName), cells(codedata::kTranz4GroupLetter));
    for (const TextColumn* grid : {&codedata::kNonStdColourTypeName, &codedata::kNonStdCodeTypeName, &codedata::kMixedTypeName})
        for (const auto& n : cells(*grid)) names.insert(n);
    return names;
}

// The first number of a value as the pages show it: "25", "[80]", "100...300" -> 100.
std::optional<double> Lead(const std::string& text) {
    std::string t = text;
    if (!t.empty() && (t[0] == '[' || t[0] == '(')) t = t.substr(1);
    if (t.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    if (end == t.c_str()) return std::nullopt;
    return v;
}

// A value with its unit slot in the base unit (A, W, MHz).
std::optional<double> Scaled(const T& r, int slot, int unitSlot) {
    const auto v = Lead(r[slot]);
    if (!v) return std::nullopt;
    const std::string& u = r[unitSlot];
    if (u == "мА" || u == "мВт") return *v / 1000;
    if (u == "ГГц") return *v * 1000;
    return *v;
}

// The slots a record's table page must show; the names of the empty ones.
std::vector<std::string> MissingKeySlots(const T& r) {
    std::vector<std::string> missing;
    auto need = [&](bool ok, const char* what) {
        if (!ok) missing.push_back(what);
    };
    const std::string& kind = r[T::kKind];
    if (kind == "BT") {
        need(r[T::kBtStructure] == "NP" || r[T::kBtStructure] == "PN" || r[T::kBtStructure] == "NPPN", "structure");
        need(!r[T::kBtBuild].empty(), "build");
        need(!r[T::kBtIcMax].empty() && !r[T::kBtIcUnit].empty(), "Ic max");
        need(!r[T::kBtUceMax].empty() || !r[T::kBtUcboMax].empty(), "Uce max");
        need(!r[T::kBtPcMax].empty() && !r[T::kBtPcUnit].empty(), "Pc max");
        need(!r[T::kBtH21e].empty() || !r[T::kBtFt].empty(), "h21e or ft");
        need(!r[T::kPackage].empty(), "package");
    } else if (kind == "PT") {
        need(r[T::kPtChannel] == "N" || r[T::kPtChannel] == "P", "channel");
        need(!r[T::kPtUdsMax].empty(), "Uds max");
        need(!r[T::kPtIdss].empty() || !r[T::kPtS].empty() || !r[T::kPtRdsOn].empty(), "Idss, S or Rds on");
        need(!r[T::kPackage].empty(), "package");
    } else if (kind == "OT") {
        need(!r[T::kOtIeMax].empty(), "Ie max");
        need(!r[T::kOtUbbMax].empty(), "Ubb max");
        need(!r[T::kOtEta].empty(), "eta");
    } else if (kind == "DIG") {
        need(r[T::kDigStructure] == "N-P-N" || r[T::kDigStructure] == "P-N-P", "structure");
        for (int s = 83; s <= 87; ++s)
            if (s != 84) need(!r[s].empty(), "table column");  // R2 is empty when there is none
        need(!r[T::kPackage].empty(), "package");
    } else if (kind == "SVCH_GAAS_P") {
        need(!r[88].empty(), "f");
        need(!r[T::kSvchPurpose].empty() && !r[T::kSvchBand].empty(), "purpose and band");
    } else {
        missing.push_back("kind");
    }
    return missing;
}

class TransistorData : public ::testing::Test {
protected:
    void SetUp() override {
        base = platform::JoinPath(DataFolder(), "Base");
        if (!platform::DirectoryExists(base)) GTEST_SKIP() << "no staged Base folder at " << base;
        platform::ResetDamagedFileReports();
        store.LoadAllBases(DataFolder());
    }
    const T* Find(const std::string& name) const {
        const int i = store.FindTranzRecord(name, "");
        return i >= 0 ? store.Tranz().records[i].get() : nullptr;
    }
    std::string base;
    CRecordStore store;
};

}  // namespace

TEST_F(TransistorData, HoldsTheCommonParts) {
    EXPECT_GE(store.Tranz().count, 1000);
    for (const char* n : {"КТ3102БМ", "КТ829А", "BC547C", "BC847B", "BC817-40", "2N2222", "2N5551", "MMBT2222A",
                          "TIP31C", "TIP122", "TIP3055", "BD139-16", "BD243C", "MJE13005", "MJL21193", "2SC1815GR",
                          "2SC5200", "2SD882", "IRF540", "IRFZ44N", "IRF3205S", "IRF9540", "IRFP250", "2N7002", "J310",
                          "2SK170BL", "DTC114EUA", "C1815", "D882", "BC847BW", "2SC4116GR"})
        EXPECT_NE(Find(n), nullptr) << n;
}

// The key slots of each record's table page; a record without them is kept only when a screen produces
// its name (then it keeps what is known).
TEST_F(TransistorData, EveryRecordHasTheSlotsItsPageShowsOrIsAScreenName) {
    const auto produced = ProducedNames();
    for (const auto& r : store.Tranz().records) {
        const auto missing = MissingKeySlots(*r);
        if (missing.empty()) continue;
        std::string list;
        for (const auto& m : missing) list += (list.empty() ? "" : ", ") + m;
        EXPECT_TRUE(produced.count(r->Name())) << r->Name() << " lacks " << list << " and no screen produces it";
    }
}

TEST_F(TransistorData, EveryPackageIsADrawnPackageRecord) {
    if (!RALVIK_PICTURES_DRAWN) GTEST_SKIP() << "pictures are drawn only in the Qt build";
    std::set<std::string> packages;
    for (const auto& k : store.Korpus().records) {
        packages.insert(k->Name());
        std::string file = k->Name();
        for (char& c : file)
            if (c == '/') c = '_';
        EXPECT_TRUE(platform::FileExists(platform::JoinPath(platform::JoinPath(DataFolder(), "Korpus"), file + ".gif")))
            << "no picture for package " << k->Name();
    }
    for (const auto& k : store.Korpus().records) {
        const std::string& twin = (*k)[2];
        if (!twin.empty()) { EXPECT_TRUE(packages.count(twin)) << k->Name() << " names " << twin; }
    }
    for (const auto& r : store.Tranz().records) {
        const std::string& p = (*r)[T::kPackage];
        if (!p.empty()) { EXPECT_TRUE(packages.count(p)) << r->Name() << ": " << p; }
    }
    // The names the other databases share with us.
    for (const char* n : {"KT-1", "KT-2", "KT-57", "TO-5", "TO-66", "TO-202", "TO-220F", "TO-264", "SOT-143", "SOT-323",
                          "SOD-323", "SMA", "SMB", "SMC", "MELF", "MiniMELF", "DIP-22", "DIP-40", "SO-14", "SO-16",
                          "SO-20", "SIP-9", "Multiwatt-15"})
        EXPECT_TRUE(packages.count(n)) << n;
}

TEST_F(TransistorData, EveryProducedNameResolvesOrIsListedWithItsReason) {
    const auto produced = ProducedNames();
    const auto list = UnresolvedList();
    ASSERT_FALSE(list.empty()) << "data/base/Tranz-unresolved.txt not read";
    std::map<std::string, std::string> listed;
    for (const auto& [name, reason] : list) {
        EXPECT_TRUE(listed.emplace(name, reason).second) << "listed twice: " << name;
        EXPECT_TRUE(reason == kNoSuchPart || reason == kNotFound) << name << ": " << reason;
        EXPECT_TRUE(produced.count(name)) << name << " is listed but no screen produces it";
        EXPECT_EQ(Find(name), nullptr) << name << " is listed as unresolved but has a record";
    }
    for (const auto& n : produced)
        if (!Find(n)) { EXPECT_TRUE(listed.count(n)) << n << " does not resolve and is not listed"; }
}

// Units where the page expects them, and the classes the type description prints agree with the
// values: power class with Pc max, frequency class with ft (ГОСТ 15172: low below 3 MHz, medium
// to 30, high to 300, microwave above).
TEST_F(TransistorData, UnitsAndClassesAgreeWithTheValues) {
    for (const auto& rp : store.Tranz().records) {
        const T& r = *rp;
        if (r[T::kKind] != "BT") continue;
        SCOPED_TRACE(r.Name());
        if (!r[T::kBtIcUnit].empty()) { EXPECT_TRUE(r[T::kBtIcUnit] == "мА" || r[T::kBtIcUnit] == "А"); }
        if (!r[T::kBtPcUnit].empty()) { EXPECT_TRUE(r[T::kBtPcUnit] == "мВт" || r[T::kBtPcUnit] == "Вт"); }
        if (!r[T::kBtFtUnit].empty()) { EXPECT_TRUE(r[T::kBtFtUnit] == "МГц" || r[T::kBtFtUnit] == "ГГц"); }
        if (const auto ic = Lead(r[T::kBtIcMax]); ic && r[T::kBtIcUnit] == "мА") { EXPECT_LT(*ic, 1000) << "Ic in А"; }
        if (const auto p = Lead(r[T::kBtPcMax]); p && r[T::kBtPcUnit] == "мВт") { EXPECT_LT(*p, 1000) << "Pc in Вт"; }
        const auto pc = Scaled(r, T::kBtPcMax, T::kBtPcUnit);
        if (pc && r[T::kPower] == "MM") { EXPECT_LE(*pc, 1.0); }
        if (pc && (r[T::kPower] == "SM" || r[T::kPower] == "BM")) { EXPECT_GT(*pc, 1.0); }
        if (const auto ft = Scaled(r, T::kBtFt, T::kBtFtUnit)) {
            // At a boundary either neighbouring class is read; the handbooks differ there.
            std::set<std::string> cls;
            const double bounds[] = {3, 30, 300};
            const char* names[] = {"NCH", "SCH", "VCH", "SVCH"};
            int band = 0;
            while (band < 3 && *ft > bounds[band]) ++band;
            cls.insert(names[band]);
            if (band < 3 && *ft == bounds[band]) cls.insert(names[band + 1]);
            EXPECT_TRUE(cls.count(r[T::kBtFrequency])) << "ft " << *ft << " MHz, class " << r[T::kBtFrequency];
        }
        // A gain range reads low...high.
        const std::string& h = r[T::kBtH21e];
        if (const auto dots = h.find("..."); dots != std::string::npos) {
            EXPECT_LT(*Lead(h), *Lead(h.substr(dots + 3))) << h;
        }
    }
}

// The groups of a series share its structure, current, power and package; the letters that
// raise the voltage or the gain do so in order.
TEST_F(TransistorData, FamiliesFollowTheirSeries) {
    struct Family {
        std::string prefix;
        std::vector<std::string> groups;  // in the order of rising `rising` slot
        int rising;                       // -1: no order checked
    };
    const int U = T::kBtUceMax, H = T::kBtH21e;
    const std::vector<Family> families = {
        {"КТ3102", {"Б", "Г"}, H}, {"КТ3102", {"А", "Б", "В", "Г", "Д", "Е"}, -1},
        {"КТ3102", {"АМ", "БМ", "ВМ", "ГМ", "ДМ", "ЕМ"}, -1}, {"КТ3107", {"А", "Б", "Д"}, H},
        {"КТ315", {"А", "Б", "В", "Г", "Д", "Е"}, -1}, {"КТ361", {"А", "Б", "В", "Г", "Д", "Е"}, -1},
        {"КТ502", {"А", "В", "Д", "Е"}, U}, {"КТ503", {"А", "В", "Д", "Е"}, U},
        {"КТ814", {"А", "Б", "В", "Г"}, U}, {"КТ815", {"А", "Б", "В", "Г"}, U}, {"КТ816", {"А", "Б", "В", "Г"}, U},
        {"КТ817", {"А", "Б", "В", "Г"}, U}, {"КТ829", {"Г", "В", "Б", "А"}, U}, {"КТ827", {"В", "Б", "А"}, U},
        {"КТ818", {"А", "Б", "В", "Г"}, U}, {"КТ819", {"А", "Б", "В", "Г"}, U}, {"КТ818", {"АМ", "БМ", "ВМ", "ГМ"}, U},
        {"КТ819", {"АМ", "БМ", "ВМ", "ГМ"}, U}, {"МП40", {"", "А"}, U}, {"МП41", {"", "А"}, H},
        {"МП42", {"", "А", "Б"}, H},
        {"BC546", {"A", "B"}, H}, {"BC547", {"A", "B", "C"}, H}, {"BC548", {"A", "B", "C"}, H},
        {"BC557", {"A", "B", "C"}, H}, {"BC846", {"A", "B"}, H}, {"BC847", {"A", "B", "C"}, H},
        {"BC848", {"A", "B", "C"}, H}, {"BC856", {"A", "B"}, H}, {"BC857", {"A", "B", "C"}, H},
        {"BC858", {"A", "B", "C"}, H}, {"BC108", {"A", "B", "C"}, H}, {"BC817", {"-16", "-25", "-40"}, H},
        {"BC807", {"-16", "-25", "-40"}, H}, {"BC337", {"-16", "-25", "-40"}, H}, {"BC327", {"-16", "-25", "-40"}, H},
        {"2SC1815", {"O", "Y", "GR", "BL"}, H}, {"2SA1015", {"O", "Y", "GR"}, H}, {"2SC2712", {"O", "Y", "GR", "BL"}, H},
        {"2SC945", {"R", "Q", "P", "K"}, H}, {"2SA733", {"R", "Q", "P", "K"}, H},
        {"TIP29", {"", "A", "B", "C"}, U}, {"TIP30", {"", "A", "B", "C"}, U}, {"TIP31", {"", "A", "B", "C"}, U},
        {"TIP32", {"", "A", "B", "C"}, U}, {"TIP41", {"", "A", "B", "C"}, U}, {"TIP42", {"", "A", "B", "C"}, U},
        {"TIP35", {"", "A", "B", "C"}, U}, {"TIP36", {"", "A", "B", "C"}, U}, {"TIP4", {"7", "8", "9"}, U},
        {"TIP12", {"0", "1", "2"}, U}, {"TIP12", {"5", "6", "7"}, U}, {"TIP14", {"0", "1", "2"}, U},
        {"TIP14", {"5", "6", "7"}, U}, {"TIP10", {"0", "1", "2"}, U}, {"TIP11", {"0", "1", "2"}, U},
        {"BD24", {"1", "1A", "1B", "1C"}, U}, {"BD24", {"2", "2A", "2B", "2C"}, U}, {"BD24", {"3", "3A", "3B", "3C"}, U},
        {"BD24", {"4", "4A", "4B", "4C"}, U}, {"BDX53", {"", "A", "B", "C"}, U}, {"BDX54", {"", "A", "B", "C"}, U},
        {"BDW93", {"", "A", "B", "C"}, U}, {"BDW94", {"", "A", "B", "C"}, U}, {"BD13", {"5", "7", "9"}, U},
        {"BD23", {"3", "5", "7"}, U}, {"BD6", {"75", "77", "79", "81"}, U}, {"MJE1300", {"5", "7", "9"}, T::kBtIcMax},
    };
    for (const auto& f : families) {
        const T* first = nullptr;
        std::optional<double> last;
        for (const auto& g : f.groups) {
            const std::string name = f.prefix + g;
            const T* r = Find(name);
            ASSERT_NE(r, nullptr) << name;
            if (!first) first = r;
            for (int s : {T::kBtStructure, T::kBtBuild, T::kBtIcPulseMax, T::kPackage, T::kPower})
                EXPECT_EQ((*r)[s], (*first)[s]) << name << " slot " << s << " differs from " << first->Name();
            if (f.rising != T::kBtIcMax) {
                EXPECT_EQ(Scaled(*r, T::kBtIcMax, T::kBtIcUnit), Scaled(*first, T::kBtIcMax, T::kBtIcUnit)) << name;
                if (f.prefix.rfind("BD23", 0) != 0) {  // BD233 ... BD237 share the power, not the voltage rows
                    EXPECT_EQ(Scaled(*r, T::kBtPcMax, T::kBtPcUnit), Scaled(*first, T::kBtPcMax, T::kBtPcUnit)) << name; }
            }
            if (f.rising < 0) continue;
            const auto v = Lead((*r)[f.rising]);
            ASSERT_TRUE(v) << name;
            if (last) { EXPECT_GT(*v, *last) << name << " does not rise over the group before it"; }
            last = v;
        }
    }
}

// A domestic name carries its material (ГОСТ 10862: Г germanium, К silicon; the older МП types are
// germanium), so a block copied from another material shows here.
TEST_F(TransistorData, DomesticBipolarNamesAgreeWithTheMaterial) {
    auto starts = [](const std::string& n, const char* p) { return n.rfind(p, 0) == 0; };
    for (const auto& rp : store.Tranz().records) {
        const T& r = *rp;
        if (r[T::kKind] != "BT" || r[T::kOrigin] != "R") continue;
        const std::string& n = r.Name();
        if (starts(n, "Г") || starts(n, "МП")) { EXPECT_EQ(r[T::kBtMaterial], "Ge") << n; }
        if (starts(n, "К")) { EXPECT_EQ(r[T::kBtMaterial], "Si") << n; }
    }
}

// A domestic part and its foreign twin (the same structure) name each other in the analogue slot,
// so a user who finds either one is led to the other: the twin names the part itself or a group
// of its series (several groups of a series often share one foreign twin).
TEST_F(TransistorData, DomesticAndForeignTwinsNameEachOther) {
    auto names = [](const std::string& text) {
        std::set<std::string> out;
        size_t from = 0;
        while (from <= text.size()) {
            size_t to = text.find(", ", from);
            if (to == std::string::npos) to = text.size();
            if (to > from) out.insert(text.substr(from, to - from));
            from = to + 2;
        }
        return out;
    };
    int twins = 0;
    for (const auto& rp : store.Tranz().records) {
        const T& r = *rp;
        for (const auto& a : names(r[T::kAnalogue])) {
            const T* other = Find(a);
            if (!other || (*other)[T::kOrigin] == r[T::kOrigin] || (*other)[T::kKind] != r[T::kKind]) continue;
            if (r[T::kKind] == "BT" && (*other)[T::kBtStructure] != r[T::kBtStructure]) continue;
            ++twins;
            auto series = [](std::string n) {
                const std::string m = "М";
                if (n.size() > m.size() && n.compare(n.size() - m.size(), m.size(), m) == 0) n.resize(n.size() - m.size());
                // drop the group letter (one UTF-8 letter or one ASCII letter)
                size_t cut = n.size() - 1;
                while (cut > 0 && (static_cast<unsigned char>(n[cut]) & 0xC0) == 0x80) --cut;
                return n.substr(0, cut);
            };
            bool back = false;
            for (const auto& b : names((*other)[T::kAnalogue])) back = back || b == r.Name() || series(b) == series(r.Name());
            EXPECT_TRUE(back)
                << r.Name() << " names " << a << ", whose analogue \"" << (*other)[T::kAnalogue] << "\" does not name it back";
        }
    }
    EXPECT_GT(twins, 20);
}
