// The logic of the merge dialogs (CAddBase: choice of the file to merge, CAddSpisok: the list of
// added elements) and of the database information (CInfoBase). The Qt dialogs of
// handbook/qt/mergedialogs_qt.h only move these values into their controls.
//
// The view fills the dialog's model (AddBaseDialogModel() and so on) before it opens the dialog
// through platform::GetHost().RunDialog(name) and reads it back afterwards.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "handbook/danfile.h"
#include "handbook/merge.h"

namespace ralvik {

inline constexpr const char* kAddBaseDialogName = "CAddBase";
inline constexpr const char* kAddSpisokDialogName = "CAddSpisok";
inline constexpr const char* kInfoBaseDialogName = "CInfoBase";

class CAddBaseModel {
public:
    // The current version of each database, set by the caller before the dialog runs.
    void SetVersionDergpred(std::string v) { m_versions[static_cast<int>(DanKind::DergPred)] = std::move(v); }
    void SetVersionVar(std::string v) { m_versions[static_cast<int>(DanKind::Var)] = std::move(v); }
    void SetVersionTranz(std::string v) { m_versions[static_cast<int>(DanKind::Tranz)] = std::move(v); }
    void SetVersionDiod(std::string v) { m_versions[static_cast<int>(DanKind::Diod)] = std::move(v); }
    void SetVersionStab(std::string v) { m_versions[static_cast<int>(DanKind::Stab)] = std::move(v); }
    void SetVersionStabiliz(std::string v) { m_versions[static_cast<int>(DanKind::Stabiliz)] = std::move(v); }
    void SetVersionKorpus(std::string v) { m_versions[static_cast<int>(DanKind::Korpus)] = std::move(v); }
    void SetVersionOptp(std::string v) { m_versions[static_cast<int>(DanKind::Optp)] = std::move(v); }
    void SetVersionFotoalem(std::string v) { m_versions[static_cast<int>(DanKind::FotoAlem)] = std::move(v); }
    void SetVersionMs(std::string v) { m_versions[static_cast<int>(DanKind::Ms)] = std::move(v); }
    void SetVersionPin(std::string v) { m_versions[static_cast<int>(DanKind::Pin)] = std::move(v); }
    void SetVersionPerekl(std::string v) { m_versions[static_cast<int>(DanKind::Perekl)] = std::move(v); }

    // The dialog's initialisation: statics empty, merge button disabled, texts of DLG_ADD_BASE.
    void OnInitDialog(const std::string& languagePath);
    // A file chosen in the file dialog. Its two header strings are read; a file that cannot be
    // opened or read changes nothing (the path, file name and type tag stay those of the last
    // readable choice, so a merge always gets a path and a tag of the same file). A file too
    // short for its header is reported as damaged.
    void OnFileChosen(const std::string& path, const std::string& fileName);

    std::string GetBaseType() const { return m_typeTag; }
    std::string GetBasePath() const { return m_path; }
    std::string GetBaseFileName() const { return m_fileName; }

    // What the controls show.
    struct Texts {
        std::string logo, comment, static1, static2, static3, static4, select, add, cancel;
    };
    const Texts& texts() const { return m_texts; }
    const std::string& shownPath() const { return m_shownPath; }
    const std::string& typeName() const { return m_typeName; }
    const std::string& fileVersion() const { return m_fileVersion; }
    const std::string& currentVersion() const { return m_currentVersion; }
    bool mergeEnabled() const { return m_mergeEnabled; }

private:
    std::array<std::string, kDanKindCount> m_versions{};
    std::string m_languagePath;
    Texts m_texts;
    std::string m_typeTag, m_path, m_fileName;
    std::string m_shownPath, m_typeName, m_fileVersion, m_currentVersion;
    bool m_mergeEnabled = false;
};

class CAddSpisokModel {
public:
    void ClearRecords() { m_entries.clear(); }
    void SetCount(int count) { m_count = count; }
    void AddRecord(std::string element, std::string package, std::string function, std::string delay) {
        m_entries.push_back(MergeEntry{std::move(element), std::move(package), std::move(function), std::move(delay)});
    }
    // The cells of the rows to show: the first entry-count entries (never more than it holds);
    // a picture name gets ".gif", an empty one shows "-".
    std::vector<std::array<std::string, 4>> Rows() const;

    struct Texts {
        std::string logo, comment, element, korpus, func, time;
    };
    static Texts ReadTexts(const std::string& languagePath);

private:
    std::vector<MergeEntry> m_entries;
    int m_count = 0;
};

// One row of the database information list.
struct InfoBaseRow {
    std::string name, count, file, analogue;
};

class CInfoBaseModel {
public:
    // The record counts in row order: transistors, diodes, zener diodes and stabistors, varicaps,
    // regulators, packages, fuse holders, optocouplers, photo elements, microcircuits, pin-outs,
    // switches.
    std::array<std::int32_t, 12> counts{};

    struct Texts {
        std::string logo, comment;
        std::array<std::string, 4> headings;
    };
    static Texts ReadTexts(const std::string& languagePath);
    // The twelve database rows, an empty row and the total row.
    std::vector<InfoBaseRow> Rows(const std::string& languagePath) const;
};

// The models of the (modal) dialogs.
CAddBaseModel& AddBaseDialogModel();
CAddSpisokModel& AddSpisokDialogModel();
CInfoBaseModel& InfoBaseDialogModel();

}  // namespace ralvik
