#include "dansource.h"

#include <cstdlib>
#include <initializer_list>
#include <set>
#include <sstream>

#include "platform/files.h"
#include "platform/text.h"

namespace dbgen {
namespace {

using namespace ralvik;

constexpr int kFunctionsColumn = -1;
constexpr int kPinsColumn = -2;

std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : s) {
        if (c == sep) {
            parts.push_back(platform::Trim(cur));
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts.push_back(platform::Trim(cur));
    return parts;
}

bool ParseInt(const std::string& s, std::int32_t& v) {
    if (s.empty()) {
        v = 0;
        return true;
    }
    char* end = nullptr;
    const long n = std::strtol(s.c_str(), &end, 10);
    if (*end != '\0') return false;
    v = static_cast<std::int32_t>(n);
    return true;
}

bool IsMsInt(int s) { return s == 7 || s == 8 || s == 9 || (s >= 18 && s <= 21) || (s >= 42 && s <= 53); }
bool IsMsText(int s) { return (s >= 0 && s <= 6) || (s >= 10 && s <= 17) || (s >= 22 && s <= 28) || s == 41 || (s >= 54 && s <= 66); }

template <class R>
bool SlotExists(int s) {
    if constexpr (std::is_same_v<R, MicrocircuitRecord>) return IsMsInt(s) || IsMsText(s) || s == kFunctionsColumn || s == kPinsColumn;
    else return s >= 0 && s < R::kSlotCount;
}

// Sets one slot; false with a message when the value does not fit the slot.
template <class R>
bool SetSlot(R& r, int s, const std::string& v, std::string& why) {
    if constexpr (std::is_same_v<R, MicrocircuitRecord>) {
        if (s == kFunctionsColumn) {
            r.functions.clear();
            if (!v.empty())
                for (const auto& f : Split(v, ';')) r.functions.push_back({f});
            r.SyncCounts();
            return true;
        }
        if (s == kPinsColumn) {
            r.pins.clear();
            if (!v.empty()) {
                for (const auto& p : Split(v, ';')) {
                    const auto eq = p.find('=');
                    if (eq == std::string::npos) {
                        why = "pin without '=': " + p;
                        return false;
                    }
                    r.pins.push_back({platform::Trim(p.substr(0, eq)), platform::Trim(p.substr(eq + 1))});
                }
            }
            r.SyncCounts();
            return true;
        }
        if (IsMsInt(s)) {
            if (!ParseInt(v, r.ints[static_cast<std::size_t>(s)])) {
                why = "not an integer: " + v;
                return false;
            }
            return true;
        }
        r.texts[static_cast<std::size_t>(s)] = v;
        return true;
    } else if constexpr (std::is_same_v<R, FuseHolderRecord>) {
        if (s == FuseHolderRecord::kDiameterFlag) {
            if (!ParseInt(v, r.diameterFlag)) {
                why = "not an integer: " + v;
                return false;
            }
            return true;
        }
        r[static_cast<std::size_t>(s)] = v;
        return true;
    } else {
        r[static_cast<std::size_t>(s)] = v;
        return true;
    }
}

int ParseColumn(const std::string& c) {
    if (c == "fn") return kFunctionsColumn;
    if (c == "pins") return kPinsColumn;
    char* end = nullptr;
    const long n = std::strtol(c.c_str(), &end, 10);
    if (c.empty() || *end != '\0') return -1000;
    return static_cast<int>(n);
}

using Codes = std::initializer_list<const char*>;

bool OneOf(const std::string& v, Codes codes) {
    for (const char* c : codes)
        if (v == c) return true;
    return false;
}

struct Checker {
    const std::string& file;
    std::vector<SourceError>& errors;
    const std::string& name;
    void Code(const std::string& v, int slot, Codes codes) {
        if (!OneOf(v, codes)) errors.push_back({file, 0, name + ": slot " + std::to_string(slot) + " has unknown code '" + v + "'"});
    }
    void Picture(const std::string& v, int slot) {
        if (!v.empty() && (!platform::IsSafeFileName(v) || v.find(' ') != std::string::npos))
            errors.push_back({file, 0, name + ": slot " + std::to_string(slot) + " is not a plain picture name: '" + v + "'"});
    }
};

const Codes kOrigin{"R", "E"};
const Codes kColours{"CH", "KOR", "KR", "OR", "GEL", "ZEL", "SIN", "GOL", "SER", "BEL", "NC"};

void Check(Checker& c, const TransistorRecord& r) {
    c.Code(r[1], 1, {"BT", "PT", "OT", "DIG", "SVCH_GAAS_P"});
    c.Code(r[2], 2, kOrigin);
    c.Code(r[4], 4, {"", "MM", "SM", "BM", "SMBM"});
    c.Picture(r[3], 3);
    if (r[1] == "BT") {
        c.Code(r[27], 27, {"", "NP", "PN", "NPPN"});
        c.Code(r[28], 28, {"", "NCH", "SCH", "NCH+SCH", "VCH", "SVCH"});
        c.Code(r[36], 36, {"", "ES", "SS", "TS"});
        c.Code(r[29], 29, {"", "мкс", "нс"});
        c.Code(r[30], 30, {"", "МГц", "ГГц", "кГц"});
        c.Code(r[31], 31, {"", "мВт", "Вт"});
        for (int s : {32, 33, 35}) c.Code(r[s], s, {"", "мА", "А"});
        c.Code(r[34], 34, {"", "мкА", "мА", "нА"});
        c.Code(r[39], 39, {"", "мкс", "нс"});
    } else if (r[1] == "PT") {
        c.Code(r[58], 58, {"", "PN"});
        c.Code(r[59], 59, {"", "P", "N"});
    } else if (r[1] == "OT") {
        c.Code(r[81], 81, {"", "N", "P"});
    } else if (r[1] == "DIG") {
        c.Code(r[82], 82, {"N-P-N", "P-N-P"});
    } else {
        c.Code(r[93], 93, {"FOR_VCH_USIL", "FOR_VCH"});
        c.Code(r[94], 94, {"LS_D", "C_D", "XKU_D"});
    }
}
void Check(Checker& c, const DiodeRecord& r) {
    c.Code(r[2], 2, {"OB", "IZ"});
    c.Code(r[3], 3, kOrigin);
    c.Picture(r[4], 4);
    if (r[2] == "OB") {
        c.Code(r[19], 19, {"VP", "UI", "NT"});
        c.Code(r[20], 20, {"MM", "SM", "BM", "NT"});
    } else {
        c.Code(r[21], 21, {"R", "O", "A", "G", "Y", "B", "2Y", "2G", "2R", "RGB", "RG", "RO", "NT"});
        c.Code(r[34], 34, {"SV", "IK"});
        c.Code(r[35], 35, {"", "мкс", "мс", "нс"});
    }
}
void Check(Checker& c, const ZenerRecord& r) {
    c.Picture(r[2], 2);
    c.Code(r[14], 14, {"OB", "PR", "IM", "DA", "NT"});
    c.Code(r[15], 15, kOrigin);
    c.Code(r[16], 16, {"ST", "SB"});
}
void Check(Checker& c, const VaricapRecord& r) {
    c.Picture(r[1], 1);
    c.Code(r[13], 13, kOrigin);
}
void Check(Checker& c, const RegulatorRecord& r) {
    c.Picture(r[8], 8);
    c.Code(r[9], 9, {"LIN", "REG", "IMP"});
    c.Code(r[10], 10, {"POL", "OTR", "NAP"});
    c.Code(r[11], 11, kOrigin);
    c.Code(r[12], 12, {"", "мА", "А"});
}
void Check(Checker& c, const PackageRecord& r) {
    c.Code(r[1], 1, kOrigin);
    if (r[0] != "HC-49/U" && r[0] != "HC-49/US" && r[0] != "H/C-1") c.Picture(r[0], 0);
}
void Check(Checker& c, const FuseHolderRecord& r) {
    c.Picture(r[0], 0);
    c.Code(r[2], 2, kOrigin);
    c.Code(r[6], 6, {"OB", "MP", "NP", "AP", "NT"});
    c.Code(r[8], 8, {"PLAST_HITEMP", "BAK", "MED_SER", "NT"});
    c.Code(r[9], 9, {"MED_SER", "NT"});
}
void Check(Checker& c, const OptocouplerRecord& r) {
    c.Code(r[1], 1, {"DI", "TR", "TI"});
    c.Code(r[2], 2, kOrigin);
    c.Picture(r[3], 3);
    c.Picture(r[5], 5);
}
void Check(Checker& c, const PhotoElementRecord& r) {
    c.Picture(r[0], 0);
    c.Code(r[2], 2, kOrigin);
    c.Code(r[3], 3, {"F_D", "F_T"});
    c.Code(r[4], 4, {"B", "P"});
}
void Check(Checker& c, const SwitchRecord& r) {
    c.Code(r[1], 1, kOrigin);
    c.Code(r[4], 4, {"DIP", "KLAV"});
    c.Picture(r[5], 5);
    if (r[4] == "DIP") {
        c.Picture(r[2], 2);
        c.Code(r[11], 11, {"FB", "NG", "NC"});
        c.Code(r[14], 14, {"TP", "NC"});
        c.Code(r[16], 16, {"V", "NC"});
    } else {
        c.Code(r[19], 19, {"Да", "Нет"});
        for (int s : {25, 26, 27}) c.Code(r[s], s, kColours);
    }
}
void Check(Checker& c, const PinoutRecord& r) {
    c.Code(r[1], 1, kOrigin);
    c.Code(r[4], 4, {"T", "D", "S", "V", "FD", "FT", "SD", "TI", "SB", "IND"});
    c.Code(r[5], 5, {"P", "K"});
    c.Picture(r[3], 3);
}
void Check(Checker& c, const MicrocircuitRecord& r) {
    c.Code(r.texts[2], 2, kOrigin);
    // An empty group: a general-purpose part (logic, amplifier, timer) that none of the program's
    // groups names; the bar lists it under all elements only.
    c.Code(r.texts[3], 3,
           {"MS_VD", "MS_DC_PAL", "MS_DC_SECAM", "MS_DIGITAL_DC_SECAM", "MS_DC_NTSC", "MS_DC_PAL_NTSC",
            "MS_DIGITAL_DC_MUSE_NTSC", "MS_KSY", "MS_KSC", "MS_S_CPU", "MS_OUT_K", "MS_IN_IK", "MS_OUT_IK",
            "MS_SU_IIP_MT", "MS_DIG_LINE_DEL_FROM_1_STR", "MS_UNCH", "MS_SDZS", "MS_PVS", "MS_PAS", "MS_PAVS",
            "MS_PRGB", "MS_PDSK", "MS_IVS", "MS_DAC", "MS_ADC", "MS_PRG_SCHET", ""});
    for (int s : {4, 5, 6, 41}) c.Picture(r.texts[static_cast<std::size_t>(s)], s);
}

}  // namespace

template <class Record>
void ParseSource(const std::string& fileName, const std::string& text, DanDatabase<Record>& db,
                 std::vector<SourceError>& errors) {
    db.Reset();
    db.tag = InfoOf(KindOfRecord<Record>()).typeTag;
    std::vector<int> columns;
    std::vector<std::pair<int, std::string>> defaults;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& m) { errors.push_back({fileName, lineNo, m}); };
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string t = platform::Trim(line);
        if (t.empty() || t[0] == '#') continue;
        if (!platform::Utf8ToCp1251(t)) {
            fail("text that code page 1251 cannot hold");
            continue;
        }
        if (t.rfind("version:", 0) == 0) {
            db.version = platform::Trim(t.substr(8));
            continue;
        }
        if (t[0] == '@') {
            columns.clear();
            for (const auto& c : Split(t.substr(1), '|')) {
                const int s = ParseColumn(c);
                if (!SlotExists<Record>(s)) fail("no such column: " + c);
                columns.push_back(s);
            }
            continue;
        }
        if (t[0] == '!') {
            defaults.clear();
            const std::string body = platform::Trim(t.substr(1));
            if (body.empty()) continue;
            for (const auto& d : Split(body, '|')) {
                const auto eq = d.find('=');
                const int s = eq == std::string::npos ? -1000 : ParseColumn(platform::Trim(d.substr(0, eq)));
                if (!SlotExists<Record>(s)) {
                    fail("bad default: " + d);
                    continue;
                }
                defaults.push_back({s, platform::Trim(d.substr(eq + 1))});
            }
            continue;
        }
        if (columns.empty()) {
            fail("a row before any column line");
            continue;
        }
        const auto cells = Split(t, '|');
        if (cells.size() != columns.size()) {
            fail("expected " + std::to_string(columns.size()) + " cells, found " + std::to_string(cells.size()));
            continue;
        }
        auto rec = std::make_unique<Record>();
        std::string why;
        bool ok = true;
        for (const auto& [s, v] : defaults) ok = SetSlot(*rec, s, v, why) && ok;
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (SlotExists<Record>(columns[i])) ok = SetSlot(*rec, columns[i], cells[i], why) && ok;
        if (!ok) fail(why);
        if (rec->Name().empty()) fail("a record without a name");
        db.records.push_back(std::move(rec));
    }
    db.count = static_cast<std::int32_t>(db.records.size());
}

template <class Record>
void CheckVocabulary(const std::string& fileName, const DanDatabase<Record>& db, std::vector<SourceError>& errors) {
    for (const auto& r : db.records) {
        Checker c{fileName, errors, r->Name()};
        Check(c, *r);
    }
}

#define DBGEN_INSTANTIATE(R)                                                                                 \
    template void ParseSource<R>(const std::string&, const std::string&, DanDatabase<R>&, std::vector<SourceError>&); \
    template void CheckVocabulary<R>(const std::string&, const DanDatabase<R>&, std::vector<SourceError>&);
DBGEN_INSTANTIATE(TransistorRecord)
DBGEN_INSTANTIATE(DiodeRecord)
DBGEN_INSTANTIATE(ZenerRecord)
DBGEN_INSTANTIATE(VaricapRecord)
DBGEN_INSTANTIATE(RegulatorRecord)
DBGEN_INSTANTIATE(PackageRecord)
DBGEN_INSTANTIATE(FuseHolderRecord)
DBGEN_INSTANTIATE(OptocouplerRecord)
DBGEN_INSTANTIATE(PhotoElementRecord)
DBGEN_INSTANTIATE(MicrocircuitRecord)
DBGEN_INSTANTIATE(PinoutRecord)
DBGEN_INSTANTIATE(SwitchRecord)
#undef DBGEN_INSTANTIATE

}  // namespace dbgen
