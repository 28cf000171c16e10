#include "app/mainfrm.h"

#include "i18n/langfile.h"
#include "ui/toolbars.h"
#include "i18n/langpath.h"
#include "platform/files.h"

namespace ralvik {

namespace {
// The kind commands and the toolbar mode each selects.
constexpr struct {
    unsigned command;
    int mode;
} kKindCommands[] = {{181, 2}, {142, 0}, {190, 3}, {191, 4}, {207, 5}, {244, 6}, {254, 7}, {204, 9}, {277, 1}};
}  // namespace

CMainFrame::CMainFrame() {
    for (const auto& layout : ToolbarSpecs()) m_toolbarVisible[layout.resourceId] = false;
    for (const auto& k : kKindCommands) {
        const int mode = k.mode;
        m_commands.OnUpdate(k.command, [this, mode](platform::CmdUI&) { OnUpdateKindCommand(mode); });
    }
    m_commands.OnCommand(kToggleKindToolbar, [this] { OnToggleKindToolbar(); });
    m_commands.OnUpdate(kToggleKindToolbar, [this](platform::CmdUI& ui) { OnUpdateToggleKindToolbar(ui); });
}

CMainFrame::~CMainFrame() {
    // The record store frees the index and every database's records in its own destructor.
    m_records.FreeAll();
}

int CMainFrame::OnCreate(const std::string& programFolder, Databases databases) {
    // Every bar starts hidden and the window has no menu until the second activation.
    for (auto& [id, visible] : m_toolbarVisible) visible = false;
    m_statusBarVisible = false;
    m_handbookBarVisible = false;
    m_menu.reset();

    m_programFolder = programFolder.empty() ? platform::CurrentDirectory() : programFolder;
    m_created = true;
    if (databases == Databases::WithFrame) {
        m_records.LoadAllBases(m_programFolder);
        m_databasesLoaded = true;
    }

    m_barLabels = LoadHandbookBarTexts(LanguagePathIn(m_programFolder, ReadLanguageName()), m_handbookNames);
    m_bar.FillCategoryList();
    m_bar.FillSubgroupList();
    if (m_databasesLoaded) m_records.BuildAllElementsIndex();
    m_bar.FillElementList();
    Changed();
    return 0;
}

void CMainFrame::LoadDatabases() {
    if (!m_created || m_databasesLoaded) return;
    m_databasesLoaded = true;
    m_records.LoadAllBases(m_programFolder);
    m_records.BuildAllElementsIndex();
    // The lists of category and subgroup hold no records; the elements and the counts do.
    m_bar.FillElementList();
}

void CMainFrame::ActivateFrame(int) {
    if (m_activated == 0) {
        m_activated = 1;
        return;
    }
    LoadDatabases();
    ShowToolbar(kResistorToolbar, true);
    ShowToolbar(kKindSelectionToolbar, true);
    m_statusBarVisible = true;
    // A fresh copy each time: the translation finds items by their built-in captions.
    m_menu = std::make_unique<platform::Menu>(BuildMenu128());
    ++m_menuGeneration;
    TranslateFrame(*m_menu, m_texts);
    m_activated = 1;
    Changed();
}

void CMainFrame::ShowToolbar(unsigned resourceId, bool show) {
    if (resourceId == kGeneralToolbar) return;  // created, never shown
    m_toolbarVisible[resourceId] = show;
}

bool CMainFrame::IsToolbarVisible(unsigned resourceId) const {
    const auto it = m_toolbarVisible.find(resourceId);
    return it != m_toolbarVisible.end() && it->second;
}

void CMainFrame::OnUpdateKindCommand(int mode) {
    m_toolbarMode = mode;
    UpdateKindToolbars();
}

void CMainFrame::UpdateKindToolbars() {
    // Only after the second activation are bars shown at all.
    if (!m_statusBarVisible) return;
    bool changed = !IsToolbarVisible(kKindSelectionToolbar);
    ShowToolbar(kKindSelectionToolbar, true);
    const unsigned shown = ToolbarForMode(m_toolbarMode);
    for (const auto& layout : ToolbarSpecs()) {
        if (layout.mode == kToolbarNoKind) continue;
        const bool want = layout.resourceId == shown;
        if (IsToolbarVisible(layout.resourceId) != want) {
            ShowToolbar(layout.resourceId, want);
            changed = true;
        }
    }
    if (changed) Changed();
}

void CMainFrame::OnToggleKindToolbar() {
    m_toolbarVisibleFlag = m_toolbarVisibleFlag ? 0 : 1;
    const unsigned id = ToolbarForMode(m_toolbarMode);
    if (id != 0) ShowToolbar(id, !IsToolbarVisible(id));
    Changed();
}

void CMainFrame::OnUpdateToggleKindToolbar(platform::CmdUI& ui) const { ui.SetCheck(m_toolbarVisibleFlag != 0); }

void CMainFrame::ShowHandbookBar(bool show) {
    if (show) {
        LoadDatabases();
        m_barLabels = LoadHandbookBarTexts(LanguagePathIn(m_programFolder, ReadLanguageName()), m_handbookNames);
        m_bar.OnShow();
    }
    m_handbookBarVisible = show;
    Changed();
}

void CMainFrame::SelectDefaultCategory(int option) {
    m_bar.SelectDefaultCategory(option);
}

std::string CMainFrame::MessageString(unsigned id, const char* text) const {
    // The resource prompt of a command is its built-in menu caption, the same in every language.
    static const platform::Menu builtIn = BuildMenu128();
    std::string resourcePrompt;
    if (id == kIdleMessageId) {
        resourcePrompt = "Готово";
    } else if (const auto* item = builtIn.Find(id)) {
        resourcePrompt = item->caption;
    }
    return ChooseMessageString(m_texts, id, text, resourcePrompt);
}

std::string CMainFrame::ToolTipText(unsigned id) const { return m_texts.ToolTip(id); }

}  // namespace ralvik
