// The logic of the merge dialogs and of the database information (see mergedialogs.h).
#include "handbook/mergedialogs.h"

#include "i18n/langfile.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "platform/notifier.h"

namespace ralvik {

namespace {

// The header of a .dan file starts with two strings; no more than this is needed to read them
// (a length prefix says how long each is, and the reader is bounded).
constexpr std::size_t kHeaderReadLimit = 1u << 16;

struct ChoiceRule {
    const char* tag;
    const char* nameKey;  // in DLG_REFERENCEBOOK_BASE
    DanKind kind;
    bool anyVersion;      // the reader converts older files of this database
};

constexpr ChoiceRule kChoiceRules[] = {
    {"SPECIFIC_DAN_STAB", "stabilitronystabistors", DanKind::Stab, false},
    {"SPECIFIC_DAN_DIOD", "diodes", DanKind::Diod, false},
    {"SPECIFIC_DAN_TRANZ", "transistors", DanKind::Tranz, true},
    {"SPECIFIC_DAN_VAR", "varikapy", DanKind::Var, false},
    {"SPECIFIC_DAN_STABILIZ", "stabilizers", DanKind::Stabiliz, false},
    {"SPECIFIC_DAN_KORPUS", "body", DanKind::Korpus, false},
    {"SPECIFIC_DAN_DERGPRED", "holdersfuzes", DanKind::DergPred, false},
    {"SPECIFIC_DAN_OPTP", "optopary", DanKind::Optp, true},
    {"SPECIFIC_DAN_FOTOALEM", "fotoalem", DanKind::FotoAlem, false},
    {"SPECIFIC_DAN_MS", "ms", DanKind::Ms, true},
    {"SPECIFIC_DAN_PIN", "pin", DanKind::Pin, true},
    {"SPECIFIC_DAN_PEREKL", "perekl", DanKind::Perekl, false},
};

struct InfoRowDef {
    const char* key;
    const char* file;
    const char* analogue;
};

constexpr InfoRowDef kInfoRows[12] = {
    {"transistors", "Tranz.dan", "+"}, {"diodes", "Diod.dan", "+"},
    {"stabilitronyandstabistors", "Stab.dan", "+"}, {"varikapy", "Var.dan", "-"},
    {"stabilizers", "Stabiliz.dan", "+"}, {"body", "Korpus.dan", "+"},
    {"holdersfuzes", "DergPred.dan", "+"}, {"optopary", "Optp.dan", "+"},
    {"fotoalem", "FotoAlem.dan", "+"}, {"ms", "Ms.dan", "+"},
    {"pin", "Pin.dan", "+"}, {"perekl", "Perekl.dan", "+"},
};

std::string CellOf(const std::string& picture) { return picture.empty() ? "-" : picture + ".gif"; }

}  // namespace

void CAddBaseModel::OnInitDialog(const std::string& languagePath) {
    m_shownPath.clear();
    m_typeName.clear();
    m_fileVersion.clear();
    m_currentVersion.clear();
    m_mergeEnabled = false;
    m_languagePath = languagePath;
    auto text = [&](const char* key) { return ReadLangString(languagePath, "DLG_ADD_BASE", key); };
    m_texts = Texts{text("logo"), text("comment"), text("STATIC1"), text("STATIC2"), text("STATIC3"),
                    text("STATIC4"), text("select"), text("add"), text("cancel")};
}

void CAddBaseModel::OnFileChosen(const std::string& path, const std::string& fileName) {
    // Another installation's file, read only when it is a regular file and no link.
    const auto bytes = platform::ReadPlainFile(path, 256u << 20);
    if (!bytes) return;
    platform::ArchiveReader in(bytes->data(), std::min(bytes->size(), kHeaderReadLimit));
    std::string version = in.ReadString();
    std::string tag = in.ReadString();
    if (!in.ok()) {
        platform::ReportDamagedFile(path);
        return;
    }
    m_path = path;
    m_fileName = fileName;
    m_fileVersion = std::move(version);
    m_typeTag = std::move(tag);
    m_shownPath = path;
    const ChoiceRule* rule = nullptr;
    for (const ChoiceRule& r : kChoiceRules)
        if (m_typeTag == r.tag) rule = &r;
    if (rule) {
        m_typeName = ReadLangString(m_languagePath, "DLG_REFERENCEBOOK_BASE", rule->nameKey);
        m_currentVersion = m_versions[static_cast<std::size_t>(rule->kind)];
    }
    m_mergeEnabled = m_fileVersion == m_currentVersion;
    if (rule && rule->anyVersion) m_mergeEnabled = true;
}

std::vector<std::array<std::string, 4>> CAddSpisokModel::Rows() const {
    std::vector<std::array<std::string, 4>> rows;
    const std::size_t n = std::min<std::size_t>(m_count < 0 ? 0 : static_cast<std::size_t>(m_count), m_entries.size());
    for (std::size_t i = 0; i < n; ++i) {
        const MergeEntry& e = m_entries[i];
        rows.push_back({e.element, CellOf(e.package), CellOf(e.function), CellOf(e.delay)});
    }
    return rows;
}

CAddSpisokModel::Texts CAddSpisokModel::ReadTexts(const std::string& languagePath) {
    auto text = [&](const char* key) { return ReadLangString(languagePath, "DLG_ADD_SPISOK", key); };
    return Texts{text("logo"), text("comment"), text("element"), text("korpus"), text("func"), text("time")};
}

CInfoBaseModel::Texts CInfoBaseModel::ReadTexts(const std::string& languagePath) {
    auto text = [&](const char* key) { return ReadLangString(languagePath, "DLG_INFORMATIONONBASE", key); };
    return Texts{text("logo"), text("comment"),
                 {text("elementbase"), text("amountdetails"), text("namefile"), text("conclusionanalogue")}};
}

std::vector<InfoBaseRow> CInfoBaseModel::Rows(const std::string& languagePath) const {
    std::vector<InfoBaseRow> rows;
    std::int64_t total = 0;  // twelve int32 counts cannot overflow a 64-bit sum
    for (std::size_t i = 0; i < 12; ++i) {
        rows.push_back({ReadLangString(languagePath, "DLG_INFORMATIONONBASE", kInfoRows[i].key),
                        std::to_string(counts[i]), kInfoRows[i].file, kInfoRows[i].analogue});
        total += counts[i];
    }
    rows.push_back({});
    rows.push_back({ReadLangString(languagePath, "DLG_INFORMATIONONBASE", "wholeelement"), std::to_string(total), "", ""});
    return rows;
}

CAddBaseModel& AddBaseDialogModel() {
    static CAddBaseModel model;
    return model;
}
CAddSpisokModel& AddSpisokDialogModel() {
    static CAddSpisokModel model;
    return model;
}
CInfoBaseModel& InfoBaseDialogModel() {
    static CInfoBaseModel model;
    return model;
}

}  // namespace ralvik
