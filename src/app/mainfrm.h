// CMainFrame: the logic of the main frame window. It decides which bars and which menu the
// window shows, holds the handbook record store and the frame's translated texts, and serves
// the view's calls to the frame. The Qt MainWindow hosts it: it creates the real toolbars,
// status bar and menu bar and mirrors the visibility kept here after every change.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "handbook/bar.h"
#include "handbook/recordstore.h"
#include "i18n/viewtexts.h"
#include "platform/commands.h"
#include "platform/menu.h"
#include "view/viewframe.h"

namespace ralvik {

class CRalvikView;

// The framework's ids the frame uses.
inline constexpr unsigned kStatusBarId = 59393;
inline constexpr unsigned kToolbarControlId = 59392;
inline constexpr unsigned kHandbookBarId = 387;
inline constexpr unsigned kToggleKindToolbar = 219;
inline constexpr unsigned kIdleMessageId = 57345;
// Status-bar indicator panes after the message pane.
inline constexpr unsigned kIndicatorCaps = 59137;
inline constexpr unsigned kIndicatorNum = 59138;
inline constexpr unsigned kIndicatorScroll = 59139;

// Menu 128 as the program's resources hold it: seven popups with their built-in Russian captions.
platform::Menu BuildMenu128();


class CMainFrame : public ViewFrame {
public:
    CMainFrame();
    ~CMainFrame();
    CMainFrame(const CMainFrame&) = delete;
    CMainFrame& operator=(const CMainFrame&) = delete;

    platform::CommandTarget& commands() { return m_commands; }

    // When the twelve databases are read: with the frame, or when first needed (the second
    // activation, that is leaving the start page, or the handbook bar's first show). The start
    // page shows nothing of them.
    enum class Databases { WithFrame, WhenNeeded };
    // Creation (after the view's): bars created hidden, menu removed, the twelve databases
    // loaded with programFolder/Base current (or left for LoadDatabases), the handbook bar's
    // names read. Returns 0.
    int OnCreate(const std::string& programFolder, Databases databases = Databases::WithFrame);
    // Reads the databases and builds the all-elements index, once, after OnCreate; the handbook
    // bar's element list follows them.
    void LoadDatabases();
    bool databasesLoaded() const { return m_databasesLoaded; }
    // The first call only marks the frame as activated; every later one shows toolbars 128
    // and 315 and the status bar, loads menu 128 afresh and translates it and the frame texts.
    void ActivateFrame(int showCommand);
    bool activated() const { return m_activated != 0; }

    // Kind toolbars: the kind commands' state handlers store the mode and switch.
    void OnUpdateKindCommand(int mode);
    void UpdateKindToolbars();
    void OnToggleKindToolbar();
    void OnUpdateToggleKindToolbar(platform::CmdUI& ui) const;
    int toolbarMode() const { return m_toolbarMode; }

    // What the window shows.
    bool IsToolbarVisible(unsigned resourceId) const;
    bool IsStatusBarVisible() const { return m_statusBarVisible; }
    bool IsHandbookBarVisible() const { return m_handbookBarVisible; }
    void ShowHandbookBar(bool show);
    // The menu bar, or nullptr while the frame has none (before the second activation).
    const platform::Menu* menu() const { return m_menu.get(); }
    // Called after any change of bars or menu (the window mirrors them).
    std::function<void()> onLayoutChanged;
    // Increments on every menu load, so the window rebuilds its menu bar only then.
    int menuGeneration() const { return m_menuGeneration; }

    // Status bar and tooltips.
    std::string MessageString(unsigned id, const char* text) const;
    std::string ToolTipText(unsigned id) const;
    const FrameTextTable& texts() const { return m_texts; }

    // Handbook state that the view reads and sets while painting.
    void SetGroupingOption(int option) {
        m_groupingOption = option;
        m_bar.SetGroupingOption(option);
    }
    int groupingOption() const { return m_groupingOption; }
    void SelectDefaultCategory(int option);
    int GetHandbookCategory() const { return m_bar.category(); }
    int GetHandbookPage() const { return m_bar.page(); }
    int GetHandbookIndex() const { return m_bar.selectedIndex(); }
    void SetHandbookPage(int page) { m_bar.SetPage(page); }
    void BuildSupplyPinList() { m_bar.BuildSupplyPinList(); }
    bool IsSelectedMsKsc() const { return m_bar.IsSelectedMsKsc(); }
    HandbookBar& handbookBar() { return m_bar; }
    ListScrollState& functionList() { return m_bar.functionList(); }
    ListScrollState& supplyList() { return m_bar.supplyList(); }
    CRecordStore& records() { return m_records; }
    const CRecordStore& records() const { return m_records; }
    const HandbookNameTable& handbookNames() const { return m_handbookNames; }
    const HandbookBarLabels& handbookBarLabels() const { return m_barLabels; }

    // Record counts and versions of the databases (the start page copies them into the view).
    int GetPereklCount() const { return m_records.GetPereklCount(); }
    int GetPinCount() const { return m_records.GetPinCount(); }
    int GetMsCount() const { return m_records.GetMsCount(); }
    int GetFotoAlemCount() const { return m_records.GetFotoAlemCount(); }
    int GetDergPredCount() const { return m_records.GetDergPredCount(); }
    int GetTranzCount() const { return m_records.GetTranzCount(); }
    int GetDiodCount() const { return m_records.GetDiodCount(); }
    int GetStabCount() const { return m_records.GetStabCount(); }
    int GetVarCount() const { return m_records.GetVarCount(); }
    int GetStabilizCount() const { return m_records.GetStabilizCount(); }
    int GetKorpusCount() const { return m_records.GetKorpusCount(); }
    int GetOptpCount() const { return m_records.GetOptpCount(); }
    std::string GetPereklVersion() const { return m_records.GetPereklVersion(); }
    std::string GetPinVersion() const { return m_records.GetPinVersion(); }
    std::string GetMsVersion() const { return m_records.GetMsVersion(); }
    std::string GetFotoAlemVersion() const { return m_records.GetFotoAlemVersion(); }
    std::string GetDergPredVersion() const { return m_records.GetDergPredVersion(); }
    std::string GetTranzVersion() const { return m_records.GetTranzVersion(); }
    std::string GetDiodVersion() const { return m_records.GetDiodVersion(); }
    std::string GetStabVersion() const { return m_records.GetStabVersion(); }
    std::string GetVarVersion() const { return m_records.GetVarVersion(); }
    std::string GetStabilizVersion() const { return m_records.GetStabilizVersion(); }
    std::string GetKorpusVersion() const { return m_records.GetKorpusVersion(); }
    std::string GetOptpVersion() const { return m_records.GetOptpVersion(); }

private:
    void ShowToolbar(unsigned resourceId, bool show);
    void Changed() const {
        if (onLayoutChanged) onLayoutChanged();
    }

    platform::CommandTarget m_commands;
    std::unique_ptr<platform::Menu> m_menu;
    int m_menuGeneration = 0;
    int m_activated = 0;
    int m_toolbarMode = 0;
    int m_toolbarVisibleFlag = 1;  // command 219
    std::map<unsigned, bool> m_toolbarVisible;
    bool m_statusBarVisible = false;
    bool m_handbookBarVisible = false;
    FrameTextTable m_texts;
    HandbookNameTable m_handbookNames;
    HandbookBarLabels m_barLabels;
    CRecordStore m_records;
    HandbookBar m_bar{m_records, m_handbookNames};
    std::string m_programFolder;
    bool m_created = false;
    bool m_databasesLoaded = false;
    int m_groupingOption = 0;
};

}  // namespace ralvik
