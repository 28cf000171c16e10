#include <algorithm>
#include <string>

#include "i18n/viewtexts.h"
#include "platform/profile.h"

namespace ralvik {
namespace {

const char* const kSubgroupKeys[] = {
    "allelements", "diode", "transistor",
    "tir", "bipolar_npn_usual", "digital_tranz_npn",
    "digital_tranz_pnp", "TSVCHGAASP", "bipolar_pnp_usual",
    "bipolar_npn_component", "bipolar_pnp_component", "transistor_assemblies_npn_bipolar",
    "transistor_assemblies_pnp_bipolar", "transistor_assemblies_npn_and_pnp_bipolar", "one_connecting_n_base",
    "field_pn_transition_channel_n_type", "field_pn_transition_channel_p_type", "usual",
    "hung_radiating", "IK_range", "stabilitrony_general_purpose",
    "stabilitrony_precizion", "stabilitrony_pulsed", "stabilitrony_two_anode",
    "stabistors", "linear_positive_voltage", "linear_negative_voltage",
    "controlled_pol", "controlled_otr", "pulsed_voltages",
    "montage_on_charge", "on_wire", "car_fuzes",
    "fotodiod", "fototranz", "MS_VD",
    "MS_DC_PAL", "MS_DC_SECAM", "MS_DIGITAL_DC_SECAM",
    "MS_DC_NTSC", "MS_DC_PAL_NTSC", "MS_DIGITAL_DC_MUSE_NTSC",
    "MS_KSY", "MS_KSC", "MS_S_CPU",
    "MS_OUT_K", "MS_IN_IK", "MS_OUT_IK",
    "MS_SU_IIP_MT", "MS_DIG_LINE_DEL_FROM_1_STR", "MS_UNCH",
    "MS_SDZS", "MS_PVS", "MS_PAS",
    "MS_PAVS", "MS_PRGB", "MS_PDSK",
    "MS_IVS", "MS_DAC", "MS_ADC",
    "MS_PRG_SCHET", "PIN_T", "PIN_D",
    "PIN_S", "PIN_V", "PIN_FD",
    "PIN_FT", "PIN_SD", "PIN_TI",
    "PIN_SB", "PIN_IND", "PEREKL_DIP",
    "PEREKL_KLAV",
};
static_assert(sizeof(kSubgroupKeys) / sizeof(kSubgroupKeys[0]) == HandbookNameTable::kSubgroupCount);

// Pin-out kind codes of the records and the subgroup key that names each.
const char* const kPinKindCodes[][2] = {
    {"T", "PIN_T"},   {"D", "PIN_D"},   {"S", "PIN_S"},   {"V", "PIN_V"},   {"FD", "PIN_FD"},
    {"FT", "PIN_FT"}, {"SD", "PIN_SD"}, {"TI", "PIN_TI"}, {"SB", "PIN_SB"}, {"IND", "PIN_IND"},
};

const std::string& Empty() {
    static const std::string empty;
    return empty;
}

int SubgroupIndex(std::string_view key) {
    for (std::size_t i = 0; i < HandbookNameTable::kSubgroupCount; ++i)
        if (key == kSubgroupKeys[i]) return static_cast<int>(i);
    return -1;
}

}  // namespace

const std::array<const char*, HandbookNameTable::kCategoryCount>& HandbookNameTable::CategoryKeys() {
    static const std::array<const char*, kCategoryCount> keys = {
        "transistors", "diodes", "stabilitronystabistors", "varikapy", "stabilizers", "body", "holdersfuzes",
        "optopary", "fotoalem", "ms", "pin", "perekl", "radioalements",
    };
    return keys;
}

const std::array<int, HandbookNameTable::kCategoryCount>& HandbookNameTable::CategoryValues() {
    static const std::array<int, kCategoryCount> values = {2, 3, 4, 5, 8, 10, 11, 12, 13, 14, 15, 16, 17};
    return values;
}

const std::array<const char*, HandbookNameTable::kSubgroupCount>& HandbookNameTable::SubgroupKeys() {
    static const std::array<const char*, kSubgroupCount> keys = [] {
        std::array<const char*, kSubgroupCount> a{};
        std::copy(std::begin(kSubgroupKeys), std::end(kSubgroupKeys), a.begin());
        return a;
    }();
    return keys;
}

const std::array<const char*, 26>& HandbookNameTable::MsGroupKeys() {
    static const std::array<const char*, 26> keys = [] {
        std::array<const char*, 26> a{};
        const int first = SubgroupIndex("MS_VD");
        for (std::size_t i = 0; i < a.size(); ++i) a[i] = kSubgroupKeys[static_cast<std::size_t>(first) + i];
        return a;
    }();
    return keys;
}

const std::string& HandbookNameTable::Category(std::size_t position) const {
    return position < kCategoryCount ? m_categories[position] : Empty();
}

const std::string& HandbookNameTable::CategoryName(int handbookCategory) const {
    const auto& values = CategoryValues();
    for (std::size_t i = 0; i < kCategoryCount; ++i)
        if (values[i] == handbookCategory) return m_categories[i];
    return Empty();
}

const std::string& HandbookNameTable::Subgroup(std::string_view key) const {
    const int i = SubgroupIndex(key);
    return i < 0 ? Empty() : m_subgroups[static_cast<std::size_t>(i)];
}

std::string HandbookNameTable::MsGroupName(std::string_view key) const {
    std::string result;
    for (const char* group : MsGroupKeys())
        if (key == group) result = Subgroup(group);
    return result;
}

std::string HandbookNameTable::PinKindName(std::string_view code) const {
    std::string result;
    for (const auto& row : kPinKindCodes)
        if (code == row[0]) result = Subgroup(row[1]);
    return result;
}

HandbookBarLabels HandbookNameTable::Load(const std::string& path) {
    const platform::ProfileFile file = platform::ProfileFile::Load(path);
    HandbookBarLabels labels;
    labels.label1042 = file.Get("DLG_REFERENCEBOOK", "STATIC2", "", 260);
    labels.label1043 = file.Get("DLG_REFERENCEBOOK", "STATIC3", "", 260);
    const auto& categories = CategoryKeys();
    for (std::size_t i = 0; i < kCategoryCount; ++i)
        m_categories[i] = file.Get("DLG_REFERENCEBOOK_BASE", categories[i], "", 260);
    for (std::size_t i = 0; i < kSubgroupCount; ++i)
        m_subgroups[i] = file.Get("DLG_REFERENCEBOOK_SUBGROUP", kSubgroupKeys[i], "", 260);
    return labels;
}

void HandbookNameTable::Clear() {
    for (auto& s : m_categories) s.clear();
    for (auto& s : m_subgroups) s.clear();
}

HandbookBarLabels LoadHandbookBarTexts(const std::string& path, HandbookNameTable& names) { return names.Load(path); }

}  // namespace ralvik
