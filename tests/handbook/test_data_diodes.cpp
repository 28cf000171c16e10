// The shipped diode, zener, varicap, regulator, optocoupler and photo-element records: each has
// the values its table page shows, every picture it names, names that follow their series, twins
// that name existing records, and every type the diode identification screens spell either has a
// record or stands in data/base/marks-unresolved.txt with its reason.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "handbook/recordstore.h"
#include "marking/codetables.h"
#include "platform/files.h"
#include "platform/notifier.h"

using namespace ralvik;

namespace {

std::string DataFolder() {
    const char* d = std::getenv("RALVIK_DATA");
    return d ? d : "";
}

std::optional<double> Number(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (*end != '\0') return std::nullopt;
    return v;
}

bool Near(double a, double b) { return std::fabs(a - b) < 1e-9 * std::max(1.0, std::fabs(b)); }

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

std::vector<std::string> Split(const std::string& text, const std::string& separators) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : text) {
        if (separators.find(c) != std::string::npos) {
            if (!Trim(cur).empty()) out.push_back(Trim(cur));
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!Trim(cur).empty()) out.push_back(Trim(cur));
    return out;
}

// Records kept although a key value is missing, because a check of the handbook bar needs a record
// of their subgroup or they are the names users look for; their values were not found for sure.
const std::set<std::string> kKeptIncomplete = {
    "КС175Ж", "КС182Ж", "КС213Ж",           // the only double-anode zener diodes: current and power
    "КС107А", "КС113А", "КС119А",           // the only stabistors: current and power
    "BB909A",                               // capacitance
    "КР142ЕН5А",                            // output current
    "АОД101А", "АОД101Б", "АОД101В", "АОД101Г",  // the only diode optocouplers
};
// Varicaps whose tuning ratio the sources at hand do not give.
const std::set<std::string> kNoTuningRatio = {"КВ109А", "КВ109Б", "BB909A", "КВ110А", "КВ110Б",
                                                "КВ110В", "КВ110Г", "КВ110Д", "КВ110Е"};

class DataDiodes : public ::testing::Test {
protected:
    void SetUp() override {
        base = platform::JoinPath(DataFolder(), "Base");
        if (!platform::DirectoryExists(base)) GTEST_SKIP() << "no staged Base folder at " << base;
        platform::ResetDamagedFileReports();
        store.LoadAllBases(DataFolder());
    }
    bool HasPicture(const char* folder, const std::string& name) const {
        for (const char* ext : {".gif", ".bmp"})
            if (platform::FileExists(platform::JoinPath(platform::JoinPath(DataFolder(), folder), name + ext))) return true;
        return false;
    }
    std::string base;
    CRecordStore store;
};

template <class Record>
void ExpectFilled(const Record& r, std::initializer_list<int> slots, const char* what) {
    if (kKeptIncomplete.count(r.Name())) return;
    for (int s : slots) EXPECT_FALSE(r[s].empty()) << what << " " << r.Name() << ": slot " << s;
}

}  // namespace

// Every record carries the values its table page is read for.
TEST_F(DataDiodes, EveryRecordHasItsKeyValues) {
    for (const auto& r : store.Diod().records) {
        if ((*r)[DiodeRecord::kKind] == "OB") {
            ExpectFilled(*r, {DiodeRecord::kObUrMax, DiodeRecord::kObIfMax}, "diode");
            EXPECT_TRUE(Number((*r)[DiodeRecord::kObUrMax]).has_value()) << r->Name();
            EXPECT_TRUE(Number((*r)[DiodeRecord::kObIfMax]).has_value()) << r->Name();
        } else {
            ExpectFilled(*r, {DiodeRecord::kIzUfMax, DiodeRecord::kIzIfMax, DiodeRecord::kIzColour}, "LED");
        }
    }
    for (const auto& r : store.Stab().records) {
        ExpectFilled(*r, {ZenerRecord::kUzNom, ZenerRecord::kPMax}, "zener");
        if (!kKeptIncomplete.count(r->Name())) {
            EXPECT_TRUE(!(*r)[ZenerRecord::kIzTest].empty() || !(*r)[ZenerRecord::kIzMax].empty()) << "zener current " << r->Name();
        }
    }
    for (const auto& r : store.Var().records) {
        ExpectFilled(*r, {VaricapRecord::kCMin, VaricapRecord::kCMax, VaricapRecord::kCUr, VaricapRecord::kUrMax}, "varicap");
        if (!kNoTuningRatio.count(r->Name())) ExpectFilled(*r, {VaricapRecord::kKcMin}, "varicap tuning ratio");
    }
    for (const auto& r : store.Stabiliz().records) {
        ExpectFilled(*r, {RegulatorRecord::kUoutMin, RegulatorRecord::kUoutMax, RegulatorRecord::kIout, RegulatorRecord::kPackage},
                     "regulator");
        if (!(*r)[RegulatorRecord::kIout].empty()) {
            const auto& unit = (*r)[RegulatorRecord::kIoutUnit];
            EXPECT_TRUE(unit == "А" || unit == "мА") << r->Name() << ": unit " << unit;
        }
    }
    for (const auto& r : store.Optp().records) {
        const auto& kind = (*r)[OptocouplerRecord::kKind];
        if (kind == "TR") ExpectFilled(*r, {16, 23, 24}, "transistor optocoupler");
        if (kind == "TI") ExpectFilled(*r, {28, 30, 32, 33, 35}, "triac optocoupler");
        if (kind == "DI") ExpectFilled(*r, {6, 7}, "diode optocoupler");
        ExpectFilled(*r, {OptocouplerRecord::kPackage, OptocouplerRecord::kCircuit}, "optocoupler");
    }
    for (const auto& r : store.FotoAlem().records) {
        if ((*r)[3] == "F_D") ExpectFilled(*r, {6, 7}, "photodiode");
        if ((*r)[3] == "F_T") ExpectFilled(*r, {12, 13}, "phototransistor");
    }
}

// The value columns of the zener table are 45 to 50 pixels wide: six digits in the bold table font
// fill one, a seventh runs into the next column (1 500 000 мВт of a pulse rating did).
TEST_F(DataDiodes, ZenerTableValuesFitTheirColumns) {
    for (const auto& r : store.Stab().records)
        for (int slot : {ZenerRecord::kUzNom, ZenerRecord::kUzMin, ZenerRecord::kUzMax, ZenerRecord::kIzMin, ZenerRecord::kIzMax,
                         ZenerRecord::kPMax, ZenerRecord::kIzTest, ZenerRecord::kRzMax, ZenerRecord::kTcPlus, ZenerRecord::kTcMinus})
            EXPECT_LE((*r)[slot].size(), 6u) << r->Name() << ": slot " << slot << " \"" << (*r)[slot] << "\"";
}

// A package, circuit or photo-element name is the name of a picture the build stages.
TEST_F(DataDiodes, EveryNamedPictureExists) {
    if (!RALVIK_PICTURES_DRAWN) GTEST_SKIP() << "pictures are drawn only in the Qt build";
    auto package = [&](const std::string& name, const std::string& owner) {
        if (name.empty()) return;
        EXPECT_GE(store.Korpus().Find(name), 0) << owner << ": package " << name << " has no record";
        EXPECT_TRUE(HasPicture("Korpus", name)) << owner << ": no picture Korpus/" << name;
    };
    for (const auto& r : store.Diod().records) package((*r)[DiodeRecord::kPackage], r->Name());
    for (const auto& r : store.Stab().records) package((*r)[ZenerRecord::kPackage], r->Name());
    for (const auto& r : store.Var().records) package((*r)[VaricapRecord::kPackage], r->Name());
    for (const auto& r : store.Stabiliz().records) package((*r)[RegulatorRecord::kPackage], r->Name());
    for (const auto& r : store.Optp().records) {
        package((*r)[OptocouplerRecord::kPackage], r->Name());
        const auto& circuit = (*r)[OptocouplerRecord::kCircuit];
        if (!circuit.empty()) {
            EXPECT_TRUE(HasPicture("Func", circuit)) << r->Name() << ": no picture Func/" << circuit;
        }
    }
    for (const auto& r : store.FotoAlem().records) EXPECT_TRUE(HasPicture("Korpus", r->Name())) << r->Name();
    for (const auto& r : store.DergPred().records) EXPECT_TRUE(HasPicture("Korpus", r->Name())) << r->Name();
}

namespace {

// The type names a SOD screen lists, with the shorthand written out: "BA582, 583" is BA582 and
// BA583, "LL4148, 50" LL4148 and LL4150 (the digits replace the end of the name before).
std::vector<std::string> ExpandTypeList(const std::string& text) {
    std::vector<std::string> out;
    std::string last;
    for (const auto& token : Split(text, ", ")) {
        const bool digits = token.find_first_not_of("0123456789") == std::string::npos;
        if (digits && !last.empty() && last.size() > token.size()) {
            out.push_back(last.substr(0, last.size() - token.size()) + token);
        } else {
            out.push_back(token);
            last = token;
        }
    }
    return out;
}

struct Unresolved {
    std::string screen, name, reason;
};

std::vector<Unresolved> ReadUnresolvedList() {
    std::vector<Unresolved> out;
    std::ifstream in(std::string(RALVIK_SOURCE_DIR) + "/data/base/marks-unresolved.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto cells = Split(line, "|");
        EXPECT_EQ(cells.size(), 3u) << line;
        if (cells.size() == 3) out.push_back({cells[0], cells[1], cells[2]});
    }
    return out;
}

}  // namespace

TEST(DiodeMarkNames, TypeListsExpandTheirShorthand) {
    EXPECT_EQ(ExpandTypeList("BA582, 583, 584"), (std::vector<std::string>{"BA582", "BA583", "BA584"}));
    EXPECT_EQ(ExpandTypeList("BAS32, BAS45, BAV105 LL4148, 50, 51,53, LL4448 BB241,BB249"),
              (std::vector<std::string>{"BAS32", "BAS45", "BAV105", "LL4148", "LL4150", "LL4151", "LL4153", "LL4448",
                                        "BB241", "BB249"}));
    EXPECT_EQ(ExpandTypeList("BA512, 515, BB515, 811"), (std::vector<std::string>{"BA512", "BA515", "BB515", "BB811"}));
}

// Every type an identification screen spells reaches a record, or the list says why it does not;
// and the list names nothing that resolves.
TEST_F(DataDiodes, EveryProducedNameResolvesOrIsListed) {
    std::map<std::string, std::set<std::string>> listed;
    for (const auto& u : ReadUnresolvedList()) {
        EXPECT_TRUE(u.reason == "values not found" || u.reason == "no part known") << u.name << ": " << u.reason;
        EXPECT_TRUE(listed[u.screen].insert(u.name).second) << "listed twice: " << u.screen << " " << u.name;
    }
    ASSERT_FALSE(listed.empty()) << "data/base/marks-unresolved.txt not read";

    CCodeTables codes;
    std::set<std::string> proElectron;
    for (int p = 0; p < 12; ++p)
        for (int l = 0; l < 12; ++l)
            for (int d1 = 0; d1 < 12; ++d1)
                for (int d2 = 0; d2 < 12; ++d2) {
                    const std::string prefix = codes.DiodePrefix(p), letter = codes.DiodeLetter(l),
                                      a = codes.DiodeDigit(d1, 3), b = codes.DiodeDigit(d2, 3);
                    if (prefix.empty() || letter.empty() || a.empty() || b.empty()) continue;
                    proElectron.insert(prefix + letter + a + b);
                }
    EXPECT_EQ(proElectron.count("BAX12"), 1u);
    int reached = 0;
    for (const auto& name : proElectron) {
        const bool found = store.FindDiodRecord(name) >= 0;
        reached += found;
        EXPECT_NE(found, listed["PROEL"].count(name) == 1) << "PRO ELECTRON " << name;
    }
    for (const char* n : {"BAS16", "BAT54", "BAV21", "BAV99", "BAW56", "BAT85"}) EXPECT_GE(store.FindDiodRecord(n), 0) << n;
    EXPECT_GE(reached, 18);

    auto resolvesByPrefix = [&](const std::string& name) {
        auto any = [&](const auto& db) {
            for (const auto& r : db.records)
                if (r->Name().compare(0, name.size(), name) == 0) return true;
            return false;
        };
        return any(store.Diod()) || any(store.Stab()) || any(store.Var());
    };
    auto checkList = [&](const std::string& screen, const std::string& text) {
        for (const auto& name : ExpandTypeList(text))
            EXPECT_NE(resolvesByPrefix(name), listed[screen].count(name) == 1) << screen << " " << name;
    };
    const std::string notFound = codes.Sod123TypeNames(5);
    for (int cell = 0; cell < 5; ++cell) {
        ASSERT_NE(codes.Sod123TypeNames(cell), notFound);
        checkList("SOD123", codes.Sod123TypeNames(cell));
    }
    for (int row = 0; row < 6; ++row) checkList("SOD80", codes.Sod80TypeNames(row));
    for (const char* n : {"LL4148", "LL4448", "BAS32", "BZV55", "BAS85", "BAS86"}) EXPECT_TRUE(resolvesByPrefix(n)) << n;
}

namespace {
// A zener series: the nominal voltages of consecutive type numbers.
void ExpectSeries(const CRecordStore& store, const std::string& prefix, int first, const std::string& suffix,
                  const std::vector<double>& volts, double tolerancePercent) {
    for (std::size_t i = 0; i < volts.size(); ++i) {
        const std::string name = prefix + std::to_string(first + static_cast<int>(i)) + suffix;
        const int at = store.FindStabRecord(name);
        ASSERT_GE(at, 0) << name;
        const auto& r = *store.Stab().records[static_cast<std::size_t>(at)];
        const auto nom = Number(r[ZenerRecord::kUzNom]), lo = Number(r[ZenerRecord::kUzMin]), hi = Number(r[ZenerRecord::kUzMax]);
        ASSERT_TRUE(nom && lo && hi) << name;
        EXPECT_TRUE(Near(*nom, volts[i])) << name << ": " << *nom;
        EXPECT_TRUE(Near(*lo, volts[i] * (1 - tolerancePercent / 100))) << name << ": " << *lo;
        EXPECT_TRUE(Near(*hi, volts[i] * (1 + tolerancePercent / 100))) << name << ": " << *hi;
    }
}
}  // namespace

TEST_F(DataDiodes, ZenerFamiliesFollowTheirSeries) {
    ExpectSeries(store, "1N", 4728, "A",
                 {3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1, 10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33,
                  36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91, 100},
                 5);
    ExpectSeries(store, "1N", 5221, "B",
                 {2.4, 2.5, 2.7, 2.8, 3.0, 3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.0, 6.2, 6.8, 7.5, 8.2, 8.7, 9.1, 10, 11, 12,
                  13, 14, 15, 16, 17, 18, 19, 20, 22, 24, 25, 27, 28, 30, 33, 36, 39, 43, 47, 51, 56, 60, 62, 68, 75},
                 5);
    // The MMSZ52xxB are the 1N52xxB in SOD-123: the same voltages and limits.
    for (int n = 5221; n <= 5267; ++n) {
        const int chip = store.FindStabRecord("MMSZ" + std::to_string(n) + "B"), leaded = store.FindStabRecord("1N" + std::to_string(n) + "B");
        ASSERT_GE(chip, 0) << n;
        ASSERT_GE(leaded, 0) << n;
        for (int slot : {ZenerRecord::kUzNom, ZenerRecord::kUzMin, ZenerRecord::kUzMax, ZenerRecord::kIzTest})
            EXPECT_EQ((*store.Stab().records[static_cast<std::size_t>(chip)])[static_cast<std::size_t>(slot)],
                      (*store.Stab().records[static_cast<std::size_t>(leaded)])[static_cast<std::size_t>(slot)])
                << n << " slot " << slot;
    }
    ExpectSeries(store, "1N", 746, "A", {3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1, 10, 12}, 5);
    ExpectSeries(store, "1N", 4370, "A", {2.4, 2.7, 3.0}, 5);
    // The voltage code of a BZX55C, BZX79-C, BZV55-C or BZX84-C name ("4V7", "12") is its nominal
    // voltage, within its limits; the three NXP series share their limits.
    const std::regex code(R"((BZX55C|BZX79-C|BZV55-C|BZX84-C)(\d+)(?:V(\d))?)");
    std::map<std::string, std::pair<std::string, std::string>> nxpLimits;
    int coded = 0;
    for (const auto& r : store.Stab().records) {
        std::smatch m;
        if (!std::regex_match(r->Name(), m, code)) continue;
        ++coded;
        const double v = std::stod(m[2].str()) + (m[3].matched ? std::stod(m[3].str()) / 10 : 0.0);
        const auto nom = Number((*r)[ZenerRecord::kUzNom]), lo = Number((*r)[ZenerRecord::kUzMin]),
                   hi = Number((*r)[ZenerRecord::kUzMax]);
        ASSERT_TRUE(nom && lo && hi) << r->Name();
        EXPECT_TRUE(Near(*nom, v)) << r->Name();
        EXPECT_LT(*lo, v) << r->Name();
        EXPECT_GT(*hi, v) << r->Name();
        if (m[1] == "BZX55C") continue;
        const std::string key = m[2].str() + "V" + m[3].str();
        const std::pair<std::string, std::string> limits{(*r)[ZenerRecord::kUzMin], (*r)[ZenerRecord::kUzMax]};
        const auto [it, fresh] = nxpLimits.emplace(key, limits);
        if (!fresh) {
            EXPECT_EQ(it->second, limits) << r->Name();
        }
    }
    EXPECT_GE(coded, 100);
}

TEST_F(DataDiodes, RegulatorFamiliesFollowTheirSeries) {
    // 78xx / 79xx under every maker's prefix, 78Mxx, 78Lxx; LM2940-, LM1117-, AMS1117- suffixes.
    const std::regex fixed(R"((?:L|LM|MC|KA)?(7[89])(M|L)?(\d\d)A?)");
    const std::regex suffixed(R"((?:LM2940|LM1117|AMS1117)-(\d+(?:\.\d)?))");
    int checked = 0;
    for (const auto& r : store.Stabiliz().records) {
        std::smatch m;
        double nominal = 0;
        bool negative = false;
        if (std::regex_match(r->Name(), m, fixed)) {
            nominal = std::stod(m[3].str());
            negative = m[1] == "79";
        } else if (std::regex_match(r->Name(), m, suffixed)) {
            nominal = std::stod(m[1].str());
        } else {
            continue;
        }
        ++checked;
        const auto lo = Number((*r)[RegulatorRecord::kUoutMin]), hi = Number((*r)[RegulatorRecord::kUoutMax]);
        ASSERT_TRUE(lo && hi) << r->Name();
        EXPECT_EQ((*r)[RegulatorRecord::kKind], "LIN") << r->Name();
        EXPECT_EQ((*r)[RegulatorRecord::kOutput], negative ? "OTR" : "POL") << r->Name();
        const double sign = negative ? -1 : 1;
        EXPECT_LT(sign * *lo, nominal) << r->Name();
        EXPECT_GT(sign * *hi, nominal) << r->Name();
        EXPECT_LT(sign * *hi - sign * *lo, nominal * 0.11) << r->Name();
    }
    EXPECT_GE(checked, 80);
    // A 78xx part with a maker's prefix has the plain family's limits.
    const std::regex prefixed(R"((L|MC|KA)(7[89]\d\d))");
    for (const auto& r : store.Stabiliz().records) {
        std::smatch m;
        if (!std::regex_match(r->Name(), m, prefixed)) continue;
        const int plain = store.Stabiliz().Find(m[2].str());
        ASSERT_GE(plain, 0) << r->Name();
        const auto& p = *store.Stabiliz().records[static_cast<std::size_t>(plain)];
        EXPECT_EQ((*r)[RegulatorRecord::kUoutMin], p[RegulatorRecord::kUoutMin]) << r->Name();
        EXPECT_EQ((*r)[RegulatorRecord::kUoutMax], p[RegulatorRecord::kUoutMax]) << r->Name();
        EXPECT_EQ((*r)[RegulatorRecord::kAnalogue], p.Name()) << r->Name();
    }
}

// A rectifier family's reverse voltages run with its type numbers.
TEST_F(DataDiodes, DiodeFamiliesFollowTheirSeries) {
    struct Family { std::vector<std::string> names; std::vector<int> volts; const char* amps; };
    const Family families[] = {
        {{"1N4001", "1N4002", "1N4003", "1N4004", "1N4005", "1N4006", "1N4007"}, {50, 100, 200, 400, 600, 800, 1000}, "1"},
        {{"M1", "M2", "M3", "M4", "M5", "M6", "M7"}, {50, 100, 200, 400, 600, 800, 1000}, "1"},
        {{"S1A", "S1B", "S1D", "S1G", "S1J", "S1K", "S1M"}, {50, 100, 200, 400, 600, 800, 1000}, "1"},
        {{"1N5400", "1N5401", "1N5402", "1N5403", "1N5404", "1N5405", "1N5406", "1N5407", "1N5408"},
         {50, 100, 200, 300, 400, 500, 600, 800, 1000}, "3"},
        {{"1N5391", "1N5392", "1N5393", "1N5394", "1N5395", "1N5396", "1N5397", "1N5398", "1N5399"},
         {50, 100, 200, 300, 400, 500, 600, 800, 1000}, "1.5"},
        {{"1N4933", "1N4934", "1N4935", "1N4936", "1N4937"}, {50, 100, 200, 400, 600}, "1"},
        {{"UF4001", "UF4002", "UF4003", "UF4004", "UF4005", "UF4006", "UF4007"}, {50, 100, 200, 400, 600, 800, 1000}, "1"},
        {{"FR101", "FR102", "FR103", "FR104", "FR105", "FR106", "FR107"}, {50, 100, 200, 400, 600, 800, 1000}, "1"},
        {{"1N5817", "1N5818", "1N5819"}, {20, 30, 40}, "1"},
        {{"HER101", "HER102", "HER103", "HER104", "HER105", "HER106", "HER107", "HER108"}, {50, 100, 200, 300, 400, 600, 800, 1000}, "1"},
        {{"HER201", "HER202", "HER203", "HER204", "HER205", "HER206", "HER207", "HER208"}, {50, 100, 200, 300, 400, 600, 800, 1000}, "2"},
        {{"HER301", "HER302", "HER303", "HER304", "HER305", "HER306", "HER307", "HER308"}, {50, 100, 200, 300, 400, 600, 800, 1000}, "3"},
        {{"1N5820", "1N5821", "1N5822"}, {20, 30, 40}, "3"},
        {{"КД243А", "КД243Б", "КД243В", "КД243Г", "КД243Д", "КД243Е", "КД243Ж"}, {50, 100, 200, 400, 600, 800, 1000}, "1"},
        {{"Д244", "Д242", "Д243", "Д245", "Д246", "Д247"}, {50, 100, 200, 300, 400, 500}, "10"},
        {{"Д244А", "Д242А", "Д243А", "Д245А", "Д246А"}, {50, 100, 200, 300, 400}, "10"},
        {{"Д244Б", "Д242Б", "Д243Б", "Д245Б", "Д246Б", "Д247Б", "Д248Б"}, {50, 100, 200, 300, 400, 500, 600}, "5"},
        {{"BAT81", "BAT82", "BAT83"}, {40, 50, 60}, "0.03"},
        {{"BAS81", "BAS82", "BAS83"}, {40, 50, 60}, "0.03"},
        {{"BAT47", "BAT48"}, {20, 40}, "0.35"},
        // One chip in three SOT-23 arrangements, and a pair of band-switching diodes.
        {{"BAS29", "BAS31", "BAS35"}, {90, 90, 90}, "0.25"},
        {{"BA682", "BA683"}, {35, 35}, "0.1"},
    };
    for (const auto& f : families)
        for (std::size_t i = 0; i < f.names.size(); ++i) {
            const int at = store.FindDiodRecord(f.names[i]);
            ASSERT_GE(at, 0) << f.names[i];
            const auto& r = *store.Diod().records[static_cast<std::size_t>(at)];
            EXPECT_EQ(r[DiodeRecord::kObUrMax], std::to_string(f.volts[i])) << f.names[i];
            EXPECT_EQ(r[DiodeRecord::kObIfMax], f.amps) << f.names[i];
        }
}

// The germanium stud rectifiers: each type has its own current and voltage, and its material.
TEST_F(DataDiodes, GermaniumRectifiersKeepTheirRatings) {
    struct Case { const char* name; const char* amps; const char* volts; };
    const Case cases[] = {{"Д302", "1", "200"}, {"Д303", "3", "150"}, {"Д304", "5", "100"}, {"Д305", "10", "50"}};
    for (const auto& c : cases) {
        const int at = store.FindDiodRecord(c.name);
        ASSERT_GE(at, 0) << c.name;
        const auto& r = *store.Diod().records[static_cast<std::size_t>(at)];
        EXPECT_EQ(r[DiodeRecord::kObIfMax], c.amps) << c.name;
        EXPECT_EQ(r[DiodeRecord::kObUrMax], c.volts) << c.name;
        EXPECT_EQ(r[DiodeRecord::kObMaterial], "Ge") << c.name;
        EXPECT_EQ(r[DiodeRecord::kOrigin], "R") << c.name;
    }
}

// Varicap groups: the capacitance range at the named reverse voltage, the maximum reverse voltage and
// the lower tuning ratio ("" where the sources give none).
TEST_F(DataDiodes, VaricapGroupsKeepTheirCapacitance) {
    struct Case { const char* name; const char* cMin; const char* cMax; const char* atVolts; const char* urMax; const char* kc; };
    const Case cases[] = {
        {"КВ102А", "14", "23", "4", "45", "2.5"},   {"КВ102Б", "19", "30", "4", "45", "2.5"},
        {"КВ102В", "25", "40", "4", "45", "2.5"},   {"КВ102Г", "19", "30", "4", "45", "2.5"},
        {"КВ102Д", "25", "40", "4", "45", "2.5"},   {"КВ110А", "12", "18", "4", "45", ""},
        {"КВ110Б", "14.4", "21.6", "4", "45", ""},  {"КВ110В", "17.6", "26.4", "4", "45", ""},
        {"КВ110Г", "12", "18", "4", "45", ""},      {"КВ110Д", "14.4", "21.6", "4", "45", ""},
        {"КВ110Е", "17.6", "26.4", "4", "45", ""},  {"КВС111А", "29.7", "36.3", "4", "30", "2.1"},
        {"КВС111Б", "26.4", "39.6", "4", "30", "2.1"}, {"MV104", "37", "42", "3", "32", "2.5"},
        {"MV2109", "29.7", "36.3", "4", "30", "2.5"}, {"MV209", "26", "32", "3", "30", "5"},
        {"BB535", "17.5", "20", "1", "30", "8.2"},    {"BB149", "18", "19.5", "1", "30", "8.2"},
        {"BB204B", "37", "42", "3", "30", "2.5"},     {"BB212", "500", "620", "0.5", "12", "22.5"},
        {"BBY40", "26", "32", "3", "30", "5"},        {"BB814-1", "43", "45.5", "2", "18", "2.05"},
    };
    for (const auto& c : cases) {
        const int at = store.Var().Find(c.name);
        ASSERT_GE(at, 0) << c.name;
        const auto& r = *store.Var().records[static_cast<std::size_t>(at)];
        EXPECT_EQ(r[VaricapRecord::kCMin], c.cMin) << c.name;
        EXPECT_EQ(r[VaricapRecord::kCMax], c.cMax) << c.name;
        EXPECT_EQ(r[VaricapRecord::kCUr], c.atVolts) << c.name;
        EXPECT_EQ(r[VaricapRecord::kUrMax], c.urMax) << c.name;
        EXPECT_EQ(r[VaricapRecord::kKcMin], c.kc) << c.name;
        const auto lo = Number(r[VaricapRecord::kCMin]), hi = Number(r[VaricapRecord::kCMax]);
        ASSERT_TRUE(lo && hi) << c.name;
        EXPECT_LT(*lo, *hi) << c.name;
    }
    // Every record: the capacitance is measured within the rated reverse voltage, and the tuning
    // ratio's limits are in order.
    for (const auto& r : store.Var().records) {
        const auto at = Number((*r)[VaricapRecord::kCUr]), rated = Number((*r)[VaricapRecord::kUrMax]);
        if (at && rated) {
            EXPECT_LE(*at, *rated) << r->Name();
        }
        const auto kMin = Number((*r)[VaricapRecord::kKcMin]), kMax = Number((*r)[VaricapRecord::kKcMax]);
        if (kMin && kMax) {
            EXPECT_LT(*kMin, *kMax) << r->Name();
        }
        if (kMin) {
            EXPECT_GT(*kMin, 1.0) << r->Name();
        }
    }
}

// A user finds a regulator family by the number alone, with a maker's prefix and by the domestic
// name; the search compares the upper-cased beginning of the name.
TEST_F(DataDiodes, NamesAsUsersTypeThem) {
    auto found = [&](const auto& db, const std::string& typed) {
        for (const auto& r : db.records)
            if (r->Name().compare(0, typed.size(), typed) == 0) return true;
        return false;
    };
    for (const char* typed : {"7805", "7812", "7905", "78L05", "78M05", "LM7805", "L7805", "MC7805", "KA7805",
                              "КР142ЕН5А", "КР142ЕН8Б", "LM317", "LM337", "LM2940", "LM1117", "AMS1117"})
        EXPECT_TRUE(found(store.Stabiliz(), typed)) << typed;
    for (const char* typed : {"1N4148", "1N400", "1N58", "UF400", "FR10", "SF1", "HER10", "BAV", "BAT", "BAW", "BY", "КД522",
                              "КД243", "АЛ307", "Д24", "Д30", "BAS8"})
        EXPECT_TRUE(found(store.Diod(), typed)) << typed;
    for (const char* typed : {"Д814", "Д81", "КС1", "1N47", "1N52", "BZX55", "BZX79", "BZX84", "BZV55", "MMSZ52"})
        EXPECT_TRUE(found(store.Stab(), typed)) << typed;
}

// Every name in an analogue slot is a record of the same database, so the twin can be looked up.
TEST_F(DataDiodes, TwinsNameExistingRecords) {
    auto check = [](const auto& db, int slot) {
        for (const auto& r : db.records)
            for (const auto& twin : Split((*r)[static_cast<std::size_t>(slot)], ","))
                EXPECT_GE(db.Find(twin), 0) << r->Name() << ": analogue " << twin;
    };
    check(store.Diod(), DiodeRecord::kAnalogue);
    check(store.Stab(), ZenerRecord::kAnalogue);
    check(store.Stabiliz(), RegulatorRecord::kAnalogue);
    check(store.Optp(), OptocouplerRecord::kAnalogue);
    // Domestic and imported twins name each other.
    const std::pair<const char*, const char*> twins[] = {{"КР142ЕН5А", "LM7805"}, {"КР142ЕН12А", "LM317T"}};
    for (auto [a, b] : twins) {
        EXPECT_EQ((*store.Stabiliz().records[static_cast<std::size_t>(store.Stabiliz().Find(a))])[RegulatorRecord::kAnalogue], b);
        EXPECT_EQ((*store.Stabiliz().records[static_cast<std::size_t>(store.Stabiliz().Find(b))])[RegulatorRecord::kAnalogue], a);
    }
    EXPECT_EQ((*store.Diod().records[static_cast<std::size_t>(store.FindDiodRecord("КД243Ж"))])[DiodeRecord::kAnalogue], "1N4007");
    for (auto [a, b] : {std::pair<const char*, const char*>{"BAT81", "BAS81"}, {"BAT82", "BAS82"}, {"BAT83", "BAS83"}}) {
        EXPECT_EQ((*store.Diod().records[static_cast<std::size_t>(store.FindDiodRecord(a))])[DiodeRecord::kAnalogue], b);
        EXPECT_EQ((*store.Diod().records[static_cast<std::size_t>(store.FindDiodRecord(b))])[DiodeRecord::kAnalogue], a);
    }
}
