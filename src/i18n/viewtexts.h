// Texts that the view and the main frame take from the chosen language file.
//
// Every text lives in the language file only: a table starts empty, and each load replaces every
// text of the table, an empty one included (a missing file, section or key gives "", and nothing
// reports it). The loaders take the full path of the language file, so they can be driven without a
// window; the view and the frame build the path (current directory/LANGUAGE/<ReadLanguageName()>)
// and call them at the moments described beside each loader.
#pragma once
#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "platform/menu.h"


namespace ralvik {

// One (section, key) of the language file.
struct LangKey {
    const char* section;
    const char* key;
};

// ---------------------------------------------------------------------------------------------
// The view's texts: start page, news, settings notice, calculator tab captions, handbook caption,
// screen-title parts and result-line words, with detailreadreference of the start page (read, shown
// nowhere): 163 texts. The keys of these sections are distinct, so the key alone names a text.
class ViewTextTable {
public:
    static constexpr std::size_t kCount = 163;

    // Every (section, key) of the table, in load order.
    static const std::array<LangKey, kCount>& Keys();
    // Position of a key in Keys() (exact, case-sensitive), or -1.
    static int IndexOf(std::string_view key);

    // The text of a key; "" for a key the table does not hold.
    const std::string& Text(std::string_view key) const;
    const std::string& operator[](std::string_view key) const { return Text(key); }
    const std::string& At(std::size_t index) const { return m_texts[index]; }

    // News block n (1..5): heading, line k (1..7), and the bullet flag text of line k.
    const std::string& NewsTitle(int block) const;
    const std::string& NewsLine(int block, int line) const;
    const std::string& NewsPic(int block, int line) const;
    // Tab caption of calculator page 1..15 (calc_1 .. calc_15).
    const std::string& CalcTab(int page) const;
    // The handbook caption: GUIDETO, a blank, and the name of the category (2..17; any other value
    // gives GUIDETO and the blank alone).
    std::string HandbookCaption(int category) const;
    // Text of the settings-conversion notice: ini_1 " 9.5." CR ini_2 " 9.6." CR.
    std::string ConversionNoticeText() const;

    // Reads every text from the file at path (one parse per load). Missing file/section/key: "".
    void Load(const std::string& path);
    void Clear();

private:
    std::array<std::string, kCount> m_texts{};
};

// The view's reading state: file name ("Russian.lng" until the first load), folder and path.
struct ViewLanguageState {
    std::string fileName = "Russian.lng";
    std::string currentDirectory;
    std::string path;
};

// CRalvikView::LoadLanguageTexts: file name from ReadLanguageName(), path from the current
// directory, then every text of the table. Call it in OnCreate (after the canvas, the fonts and the
// code tables, before the settings archive is read) and after a language change in the Parameters
// sheet (before the frame is activated again). It does not repaint.
void LoadLanguageTexts(ViewLanguageState& state, ViewTextTable& texts);

// The title of an identification screen: the positions joined with one blank between every two,
// also where a position is empty.
std::string JoinTitlePositions(const std::vector<std::string>& positions);

// The start page draws its five lead lines only under one of these exact names.
bool HasStartPageLayout(const std::string& languageFileName);

// ---------------------------------------------------------------------------------------------
// Handbook names: 13 category names (DLG_REFERENCEBOOK_BASE) and 73 subgroup names
// (DLG_REFERENCEBOOK_SUBGROUP). Held by CMainFrame.
// The two labels of the handbook bar (controls 1042 and 1043); the frame writes them into the bar
// and keeps nothing.
struct HandbookBarLabels {
    std::string label1042;  // DLG_REFERENCEBOOK STATIC2
    std::string label1043;  // DLG_REFERENCEBOOK STATIC3
};

class HandbookNameTable {
public:
    static constexpr std::size_t kCategoryCount = 13;
    static constexpr std::size_t kSubgroupCount = 73;

    static const std::array<const char*, kCategoryCount>& CategoryKeys();
    // HandbookCategory of each category position: 2,3,4,5,8,10,11,12,13,14,15,16,17.
    static const std::array<int, kCategoryCount>& CategoryValues();
    static const std::array<const char*, kSubgroupCount>& SubgroupKeys();
    // The 26 microcircuit group keys, in table order (also the codes of the records' group field).
    static const std::array<const char*, 26>& MsGroupKeys();

    // Category name by position 0..12 ("" outside).
    const std::string& Category(std::size_t position) const;
    // Category name by HandbookCategory value ("" for a value without a name).
    const std::string& CategoryName(int handbookCategory) const;
    // Subgroup name by key (exact, case-sensitive; "" for an unknown key).
    const std::string& Subgroup(std::string_view key) const;
    const std::string& AllElements() const { return Subgroup("allelements"); }

    // CMainFrame::MsGroupName / PinKindName: exact, case-sensitive; "" when nothing matches.
    std::string MsGroupName(std::string_view key) const;
    std::string PinKindName(std::string_view code) const;

    // Reads all 86 names from the file at path; returns the two bar labels.
    HandbookBarLabels Load(const std::string& path);
    void Clear();

private:
    std::array<std::string, kCategoryCount> m_categories{};
    std::array<std::string, kSubgroupCount> m_subgroups{};
};

// CMainFrame::LoadHandbookBarTexts: reads the labels and all 86 names. Call at frame creation after
// the databases are loaded (before the lists are filled), and in ShowHandbookBar each time the bar
// is shown (before the lists are refilled).
HandbookBarLabels LoadHandbookBarTexts(const std::string& path, HandbookNameTable& names);

// ---------------------------------------------------------------------------------------------
// The frame's texts: the 20 popup captions of the last menu translation, the status prompts and
// the tooltips by command id.
struct FrameTextTable {
    // Keys of the popup strings, in declaration order: file, elements, marks, ... wherebuy.
    static const std::array<const char*, 20>& PopupKeys();

    std::array<std::string, 20> popups{};        // last text read for each popup row
    std::map<unsigned, std::string> prompts;     // command id -> MESSAGES_STATUSBAR text
    std::map<unsigned, std::string> tooltips;    // command id -> MESSAGES_TOOLBAR text

    // The translated prompt of a command, or nullopt when the command has no row (then the
    // resource prompt stays). After a load a row's prompt may be "" and still replaces it.
    std::optional<std::string> StatusPrompt(unsigned id) const;
    // The tooltip of a toolbar button: "" for a command without a row or with an empty text (an
    // empty tooltip shows no tooltip). Cut at a character boundary so that it and its terminator fit
    // the 79 wide characters the tooltip conversion is given.
    std::string ToolTip(unsigned id) const;

    void Clear();
};

// One row of the menu translation table.
struct MenuRow {
    enum Kind { TopPopup, TopCommand, InnerPopup, InnerCommand };
    Kind kind;
    const char* section;
    const char* key;
    const char* builtinCaption;  // UTF-8
    unsigned commandId;          // 0 for popups
    int parentRow;               // index into MenuTranslationRows(), -1 for the menu bar
    int popupSlot;               // index into FrameTextTable::popups for popup rows, else -1
};
// The 96 rows, in application order.
const std::vector<MenuRow>& MenuTranslationRows();

// Position of the first item of a popup list whose caption equals text byte for byte (non-empty
// captions only), or -1.
int FindMenuItemByText(const std::vector<platform::MenuItem>& items, const std::string& text);

// Applies the translation table to menu (a fresh copy of menu 128) from the file at path; stores
// the popup texts in texts.popups. Rows whose popup or item is not found change nothing.
void TranslateMenu(platform::Menu& menu, const std::string& path, FrameTextTable& texts);

// Reads MESSAGES_STATUSBAR into texts.prompts and MESSAGES_TOOLBAR into texts.tooltips (every row
// replaced, empty texts included).
void LoadStatusPromptsAndTooltips(const std::string& path, FrameTextTable& texts);

// The (key, command id) rows of the prompt and tooltip tables.
struct CommandTextRow {
    const char* key;
    unsigned commandId;
};
const std::vector<CommandTextRow>& StatusPromptRows();
const std::vector<CommandTextRow>& ToolTipRows();

// CMainFrame::OnSetMessageString's choice of text: the given text when there is one; else for a
// non-zero id the translated prompt when the id has a row, else the resource prompt (up to its
// first newline); else "".
std::string ChooseMessageString(const FrameTextTable& texts, unsigned id, const char* text,
                                const std::string& resourcePrompt);

// The frame's translation at every activation but the first (CMainFrame::ActivateFrame, after the
// bars are shown and menu 128 is loaded fresh into menu): TranslateMenu, then
// LoadStatusPromptsAndTooltips, with one path built from the current directory and
// ReadLanguageName(). Returns the path used.
std::string TranslateFrame(platform::Menu& menu, FrameTextTable& texts);

}  // namespace ralvik
