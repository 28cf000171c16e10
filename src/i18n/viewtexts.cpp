#include "i18n/viewtexts.h"

#include <string>

#include "i18n/langfile.h"
#include "platform/version.h"
#include "i18n/langpath.h"
#include "platform/files.h"
#include "platform/notices.h"
#include "platform/profile.h"

namespace ralvik {
namespace {

// Key lists of the view's sections, in the order the view reads them.
const char* const kStartPageKeys[] = {
    "newpossibilities", "determination", "elementreaon", "ralvik", "marking", "referencebook", "detailreadreference",
};
const char* const kTitleKeys[] = {
    "typebody", "CAPACITOR", "SMD", "DETERMINATION_CHIP",
    "RESISTOR_ON", "DETERMINATION_TYPE_TRANSISTOR", "DETERMINATION_NOMINAL_RESISTOR", "DETERMINATION_NOMINAL_CAPACITOR",
    "DETERMINATION_TYPE_DIODE", "DETERMINATION_TYPE_DIODE_SOD_123", "DETERMINATION_TYPE_DIODE_SOD_80", "DETERMINATION_TYPE_STABILITRON",
    "DETERMINATION_TYPE_STABILITRON_JIS_C_7012", "DETERMINATION_TYPE_VARIKAPA", "DETERMINATION_NOMINAL_INDUCTANCES", "POINT_COLOUR_MARKING",
    "COLOUR_MARKING", "CODE_MARKING", "MARKING_1_O", "MARKING_2_X",
    "ON_MARKING_2_X", "ON_MARKING_3_X", "ON_MARKING_4_X", "MARKING_3_X",
    "MARKING_3_h_inwardly_branded", "MARKING_4_X", "MARKING_5_I", "MARKING_6_I",
    "SERIESES_3x", "SERIESES_81x", "HORIZONTAL_MARKING", "VERTICAL_MARKING",
    "MIXED_MARKING", "NON_STANDARD_CODE_MARKING", "NON_STANDARD_COLOR_MARKING", "ON_CODE_MARKING",
    "ON_2x_POINT_COLOR_MARKING", "ON_4x_POINT_COLOR_MARKING", "STANDART_PROEL",
};
const char* const kProgramKeys[] = {
    "MP_DETERMINATION", "MP_RESULT", "MP_IMPORTANCE_NOT_FOUND", "MP_BOURNS_M3",
    "MP_BOURNS_M3_IN", "MP_BOURNS_M4", "MP_PANASONIC_R_VID_0_1", "MP_PANASONIC_R_VID_0_2",
    "MP_PANASONIC_R_VID_0_3",
};
const char* const kReferenceBookKeys[] = {
    "GUIDETO", "TRANSISTOR", "DIODE", "STABILITRONYSTABISTOR",
    "VARIKAPY", "STABILIZER", "BODY", "HOLDERFUZES",
    "OPTOPARY", "FOTOALEMENTS", "MS", "PIN",
    "PEREKL", "RADIOALEMENTS",
};
// The category of each MESSAGES_REFERENCEBOOK key after GUIDETO (index 1..13).
const int kReferenceBookCategory[] = {0, 2, 3, 4, 5, 8, 10, 11, 12, 13, 14, 15, 16, 17};

// Storage for the owned key texts of the news and calculator keys, built once.
struct ViewKeyList {
    std::vector<std::string> owned;  // backing strings for generated names
    std::array<LangKey, ViewTextTable::kCount> keys{};
    int newsStart = 0, calcStart = 0, referenceStart = 0;

    ViewKeyList() {
        owned.reserve(ViewTextTable::kCount);
        std::size_t n = 0;
        auto add = [&](const char* section, const char* key) { keys[n++] = {section, key}; };
        auto addOwned = [&](const char* section, std::string key) {
            owned.push_back(std::move(key));
            keys[n++] = {section, owned.back().c_str()};
        };
        for (const char* k : kStartPageKeys) add("STARTING_PAGE", k);
        newsStart = static_cast<int>(n);
        for (int block = 1; block <= 5; ++block) {
            addOwned("STARTING_PAGE_NEWS", "Title_" + std::to_string(block));
            for (int line = 1; line <= 7; ++line)
                addOwned("STARTING_PAGE_NEWS", "SubTitle_" + std::to_string(block) + std::to_string(line));
            for (int line = 1; line <= 7; ++line)
                addOwned("STARTING_PAGE_NEWS", "SubPic_" + std::to_string(block) + std::to_string(line));
        }
        add("STARTING_PAGE_NEWS", "DISP_UNDER_FOLL_START");
        for (const char* k : {"attention", "ini_1", "ini_2"}) add("MESSAGEBOX", k);
        calcStart = static_cast<int>(n);
        for (int page = 1; page <= 15; ++page) addOwned("DLG_CALCULATOR", "calc_" + std::to_string(page));
        referenceStart = static_cast<int>(n);
        for (const char* k : kReferenceBookKeys) add("MESSAGES_REFERENCEBOOK", k);
        for (const char* k : kTitleKeys) add("TITLE", k);
        for (const char* k : kProgramKeys) add("MESSAGES_PROGRAM", k);
    }
};

const ViewKeyList& KeyList() {
    static const ViewKeyList list;
    return list;
}

const std::string& Empty() {
    static const std::string empty;
    return empty;
}

}  // namespace

const std::array<LangKey, ViewTextTable::kCount>& ViewTextTable::Keys() { return KeyList().keys; }

int ViewTextTable::IndexOf(std::string_view key) {
    const auto& keys = Keys();
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (key == keys[i].key) return static_cast<int>(i);
    return -1;
}

const std::string& ViewTextTable::Text(std::string_view key) const {
    const int i = IndexOf(key);
    return i < 0 ? Empty() : m_texts[static_cast<std::size_t>(i)];
}

const std::string& ViewTextTable::NewsTitle(int block) const {
    if (block < 1 || block > 5) return Empty();
    return m_texts[static_cast<std::size_t>(KeyList().newsStart + (block - 1) * 15)];
}

const std::string& ViewTextTable::NewsLine(int block, int line) const {
    if (block < 1 || block > 5 || line < 1 || line > 7) return Empty();
    return m_texts[static_cast<std::size_t>(KeyList().newsStart + (block - 1) * 15 + line)];
}

const std::string& ViewTextTable::NewsPic(int block, int line) const {
    if (block < 1 || block > 5 || line < 1 || line > 7) return Empty();
    return m_texts[static_cast<std::size_t>(KeyList().newsStart + (block - 1) * 15 + 7 + line)];
}

const std::string& ViewTextTable::CalcTab(int page) const {
    if (page < 1 || page > 15) return Empty();
    return m_texts[static_cast<std::size_t>(KeyList().calcStart + page - 1)];
}

std::string ViewTextTable::HandbookCaption(int category) const {
    const int start = KeyList().referenceStart;
    std::string caption = m_texts[static_cast<std::size_t>(start)] + " ";
    for (int i = 1; i < 14; ++i)
        if (kReferenceBookCategory[i] == category) caption += m_texts[static_cast<std::size_t>(start + i)];
    return caption;
}

std::string ViewTextTable::ConversionNoticeText() const {
    return Text("ini_1") + " " + kPreviousVersion + ".\r" + Text("ini_2") + " " + kCurrentVersion + ".\r";
}

void ViewTextTable::Load(const std::string& path) {
    // One parse per load: each load still sees the file as it is at that moment.
    const platform::ProfileFile file = platform::ProfileFile::Load(path);
    const auto& keys = Keys();
    for (std::size_t i = 0; i < kCount; ++i) m_texts[i] = file.Get(keys[i].section, keys[i].key, "", 260);
}

void ViewTextTable::Clear() {
    for (auto& t : m_texts) t.clear();
}

void LoadLanguageTexts(ViewLanguageState& state, ViewTextTable& texts) {
    state.fileName = ReadLanguageName();
    state.currentDirectory = platform::CurrentDirectory();
    state.path = LanguagePathIn(state.currentDirectory, state.fileName);
    texts.Load(state.path);
    platform::LoadNoticeTexts(state.path);
}

std::string JoinTitlePositions(const std::vector<std::string>& positions) {
    std::string title;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (i) title += ' ';
        title += positions[i];
    }
    return title;
}

bool HasStartPageLayout(const std::string& languageFileName) {
    return languageFileName == "Russian.lng" || languageFileName == "English.lng" ||
           languageFileName == "Ukrainian.lng";
}

}  // namespace ralvik
