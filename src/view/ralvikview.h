// CRalvikView: the one view of the program and the holder of its identification state.
//
// A plain C++ class: it has no window of its own. The Qt view widget owns the 910 x 710 canvas,
// forwards paint, mouse and command events here and blits the canvas; every screen is painted
// and hit-tested by arithmetic. The view holds the state every screen shares (kind, standard,
// variant, the entry) and owns one CIdentScreen per screen family, which holds the state only
// its screens use; the paint and mouse dispatch forwards to the family of the current screen.
// It owns as well what the screens share (the painter of buttons and pictures, the palette and
// grid arithmetic, the undo command, the picture store) and the start and characteristics pages.
// Members are grouped by role; a member without a meaningful value after construction is noted
// with the operation that sets it.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>
#include "i18n/viewtexts.h"
#include "marking/codetables.h"
#include "marking/marktable.h"
#include "platform/commands.h"
#include "platform/dc.h"
#include "platform/gdi.h"
#include "platform/picture.h"
#include "platform/settings.h"

namespace ralvik {

class CSodScreen;
class CTransistorScreen;
class CDsvScreens;
class CResistorCodeScreens;
class CResistorBandScreen;
class CInductorScreen;
class CCapacitorColourScreen;
class CCapCodeScreen;
class CSmdCapScreen;
class CHandbookTablePages;
class CHandbookPicturePages;
class CHandbookMsPages;
class CHandbookPrintPage;
class CViewSettings;
class CViewCommands;
class CCharacteristicsPages;
class CStartPage;
class CViewPainter;
class CEntryPalette;
class CEntryUndo;
class CViewPictures;
class CRalvikView;

// --- enumerations (stored as 32-bit ints) -----------------------------------------------------
// ViewScreen
enum : int { kScreenStart = 0, kScreenIdentify = 1, kScreenCharacteristics = 2 };
// ComponentKind (8 is never set)
enum : int {
    kKindResistor = 0, kKindCapacitor = 1, kKindTransistor = 2, kKindDiode = 3, kKindZener = 4,
    kKindVaricap = 5, kKindInductor = 6, kKindChip = 7, kKindHandbook = 9
};
// MarkingStandard
enum : int {
    kStdGost = 0, kStdPhilips = 1, kStdCorning = 2, kStdPanasonic = 3, kStdBourns = 4, kStdGostCode = 5,
    kStdSmdCap = 6, kStdDomestic = 7, kStdProElectron = 8, kStdSod123 = 9, kStdSod80 = 10, kStdJis = 11
};
// MarkingVariant (what a value means depends on the kind)
enum : int {
    kVarMarks1 = 0, kVarMarks2 = 1, kVarMarks3 = 2, kVarMarks3InHouse = 3, kVarMarks4 = 4, kVarMarks5 = 5,
    kVarMarks6 = 6, kVarCode = 7, kVarNonStdColour = 8, kVarNonStdCode = 9, kVarHorizontal = 10,
    kVarVertical = 11, kVarMixed = 12, kVarSeries81x = 13, kVarSeries3x = 14
};
// ChipKind (2 is never set)
enum : int { kChipResistor = 0, kChipCapacitor = 1, kChipDiode = 3 };
// CapacitorMarkingMode
enum : int { kCapColour = 0, kCapCode = 1 };
// HandbookPage
enum : int {
    kPageTable = 0, kPagePackage = 1, kPageScheme = 2, kPageSupply = 3, kPageDelay = 4, kPageAppearance = 5,
    kPageParameters = 6
};
// ButtonState; the start check button uses kCheckOff..kCheckOffHover
enum : int {
    kButtonDisabled = 0, kButtonNormal = 1, kButtonPressed = 2, kButtonHover = 3,
    kCheckOff = 0, kCheckOn = 4, kCheckOnHover = 5, kCheckOffHover = 6
};
// Mark position 0..6 is the mark being entered; this one means the marking is complete.
inline constexpr int kMarkComplete = 7;
inline constexpr int kMarkPositions = 7;

// Databases of the handbook, in the order the frame loads them (Perekl, Pin, Ms, Stab, Diod,
// Tranz, Var, Stabiliz, Korpus, DergPred, Optp, FotoAlem).
enum : int {
    kDbSwitches = 0, kDbPinouts, kDbMicrocircuits, kDbZeners, kDbDiodes, kDbTransistors, kDbVaricaps,
    kDbRegulators, kDbPackages, kDbFuseHolders, kDbOptocouplers, kDbPhotoElements, kDbCount
};

// One mark of positions 0..3: its digit value (-1 for none or a letter) and its symbol text
// ("-" for none).
struct MarkSlot {
    double value = -1;
    std::string text;
};

// A bitmap button of the canvas: one picture per visible state, its size, position and state.
struct BitmapButton {
    std::array<platform::PicturePtr, 4> bitmaps;  // normal, pressed, hover, disabled (by the loader)
    int height = 0;
    int width = 0;
    int top = 0;
    int left = 0;
    int state = kButtonDisabled;
};

// Geometry of the active palette or keypad column (cells of 72 x 19 on every screen).
struct PaletteGeometry {
    int cellWidth = 72;
    int cellHeight = 19;
    int x = 0;        // top-left of the active column; set by ResetEntry
    int y = 0;
    int columns = 1;
    int hovered = -1; // cell under the cursor, -1 none
};

// The column of body-variant pictures at (640, 65): cells 130 x 72, five visible rows.
struct VariantGrid {
    int cellWidth = 130;
    int cellHeight = 72;
    int x = 640;
    int y = 65;
    int columns = 1;
    int visibleRows = 5;
    int topRow = 0;          // first row shown
    int rowCount = 0;        // rows of the appearance picture (height / 72)
    int pictureHeight = 0;   // height of the appearance picture
    int lastTopRow = 0;      // largest top row (rowCount - visibleRows, at least 0)
    int clickableHeight = 0; // scratch of the mouse dispatch
    int frameCell = 0;       // scratch of the body-variant frame
};

// The grid of marking-sample pictures (non-standard colour / code, mixed transistors, SOD-123).
struct SampleGrid {
    int cellWidth = 0;
    int cellHeight = 0;
    int x = 0;
    int y = 0;
    int columns = 0;
    int hovered = -1;  // sample cell under the cursor or picked
};

// Size and column count of one sample picture (set when the pictures are loaded).
struct SamplePictureInfo {
    int width = 0;
    int height = 0;
    int columns = 0;
};

// One handbook database as the view sees it (copied from the frame when the start page is left).
struct DatabaseBlock {
    int count = 0;
    int selected = -1;  // record shown by the handbook pages; for transistors, diodes, zeners and
                        // varicaps also the record index the identification screens set
    std::string version;
};

// A handbook page painter: the page family that draws the page and that family's member. Every
// painter takes the canvas, a memory context compatible with the screen (for the resource bitmaps
// it blits; may be null), the line height and two integers that the dispatcher always passes as
// 0. A default-constructed painter names no page.
struct HandbookPagePainter {
    using TablePainter = void (CHandbookTablePages::*)(platform::CDC& dc, platform::CDC* memoryDc, int lineHeight,
                                                       int offset, int flag);
    using PicturePainter = void (CHandbookPicturePages::*)(platform::CDC& dc, platform::CDC* memoryDc,
                                                           int lineHeight, int offset, int flag);
    using MsPainter = void (CHandbookMsPages::*)(platform::CDC& dc, platform::CDC* memoryDc, int lineHeight,
                                                 int offset, int flag);
    HandbookPagePainter() = default;
    HandbookPagePainter(std::nullptr_t) {}
    HandbookPagePainter(TablePainter p) : painter(p) {}
    HandbookPagePainter(PicturePainter p) : painter(p) {}
    HandbookPagePainter(MsPainter p) : painter(p) {}
    explicit operator bool() const { return painter.index() != 0; }
    bool operator==(const HandbookPagePainter&) const = default;
    // Runs the painter on the family of view that it names; nothing for no page.
    void operator()(CRalvikView& view, platform::CDC& dc, platform::CDC* memoryDc, int lineHeight, int offset,
                    int flag) const;
    std::variant<std::monostate, TablePainter, PicturePainter, MsPainter> painter;
};

class CRalvikView {
public:
    CRalvikView();
    ~CRalvikView();
    CRalvikView(const CRalvikView&) = delete;
    CRalvikView& operator=(const CRalvikView&) = delete;

    // ============================================================================================
    // Identification state
    int m_screen = kScreenStart;
    int m_kind = kKindResistor;
    int m_kindBeforeHandbook = kKindResistor;  // set by the handbook command
    int m_standard = kStdGost;
    int m_variant = kVarMarks4;
    int m_markPos = 0;
    int m_chipKind = kChipResistor;            // set by the chip commands
    int m_capMode = kCapColour;
    int m_handbookPage = kPageTable;           // the frame keeps a copy
    int m_handbookCategory = 2;                // the frame's category copy; PreCreateWindow sets 2
    int m_bodyVariant = -1;                    // variant-grid selection; -1 none
    int m_reverse = 0;                         // 1 while the marking came from the reverse conversion
    int m_undoAvailable = 0;                   // set by the undo command's state

    // ============================================================================================
    // Entry state: the marking being entered and its decoded result
    std::array<int, kMarkPositions> m_colour{-1, -1, -1, -1, -1, -1, -1};  // cell per position
    std::array<MarkSlot, 4> m_slot{};
    std::string m_result;           // the decoded value line
    std::string m_number;           // scratch for "%G" / "%i" formatting
    double m_multiplier = 0;
    std::string m_tolerance;
    std::string m_tcClass;
    std::string m_voltage;
    std::string m_combination;
    std::string m_typeText;         // semiconductor result texts
    std::string m_groupLetter;
    std::string m_month;
    std::string m_year;
    std::string m_scratch;          // temporary text of the painters
    std::array<DatabaseBlock, kDbCount> m_databases{};

    // The four record indices (-1 none): views onto the database blocks.
    int& TranzRecordIndex() { return m_databases[kDbTransistors].selected; }
    int& DiodRecordIndex() { return m_databases[kDbDiodes].selected; }
    int& StabRecordIndex() { return m_databases[kDbZeners].selected; }
    int& VarRecordIndex() { return m_databases[kDbVaricaps].selected; }
    int TranzRecordIndex() const { return m_databases[kDbTransistors].selected; }
    int DiodRecordIndex() const { return m_databases[kDbDiodes].selected; }
    int StabRecordIndex() const { return m_databases[kDbZeners].selected; }
    int VarRecordIndex() const { return m_databases[kDbVaricaps].selected; }

    // ============================================================================================
    // Palette, variant grid, sample grid
    PaletteGeometry m_palette;
    VariantGrid m_grid;
    SampleGrid m_samples;

    // ============================================================================================
    // Canvas and drawing (the canvas itself belongs to the view widget)
    static constexpr int kCanvasWidth = 910;
    static constexpr int kCanvasHeight = 710;
    int m_lineHeight = 16;           // character height of the window's font; set at creation
    platform::CPoint m_cellPoint{};  // scratch of the painters
    platform::Font m_labelFont{"Arial", 24, 700};
    std::string m_versionText;       // "9.6"
    std::string m_printFooter;       // "Ralvik 9.6" and the maker's contact line

    // ============================================================================================
    // Buttons
    BitmapButton m_nextButton;       // (860, 630), normal
    BitmapButton m_backButton;       // placed when the start page is left, disabled
    BitmapButton m_startCheckButton; // placed by the start page, on
    BitmapButton m_upArrow;          // variant grid, (773, 65), disabled
    BitmapButton m_downArrow;        // variant grid, (772, 409), disabled
    // The same arrow pictures on the handbook pages (their states live in the frame).
    static constexpr platform::CPoint kHandbookUpArrow{846, 320};
    static constexpr platform::CPoint kHandbookDownArrow{845, 474};

    // ============================================================================================
    // Pictures of the current screen and the handbook (loaded by the picture store, released by
    // OnDestroy)
    platform::PicturePtr m_markingPicture;     // reloaded by ResetEntry and every left press
    platform::PicturePtr m_appearancePicture;  // strip of body variants in the variant grid
    platform::PicturePtr m_tablePicture;       // drawn at (10, 50) by most screens
    platform::PicturePtr m_handbookPicture;    // the handbook page's picture
    int m_titleParamsHeight = 0;   // "Title_Parametrs.gif"
    int m_tableParamsHeight = 0;   // "Table_Parametrs.gif"

    // ============================================================================================
    // Settings (Ralvik.ini) and the favourites list.
    CViewSettings& Settings() { return *m_settings; }
    const CViewSettings& Settings() const { return *m_settings; }

    // ============================================================================================
    // Language: file name, path and the view's texts
    ViewLanguageState m_language;
    ViewTextTable m_texts;

    // ============================================================================================
    // Helpers owned by the view
    std::unique_ptr<CCodeTables> m_codeTables;  // always usable: see Codes()
    std::string m_programFolder;

    const CCodeTables& Codes() const;

    // ============================================================================================
    // Families of identification screens: each holds its own state and paints and hit-tests its
    // screens; the paint and mouse dispatch forwards to the family of the current screen.
    CSodScreen& SodScreen() { return *m_sodScreen; }
    const CSodScreen& SodScreen() const { return *m_sodScreen; }
    CTransistorScreen& TransistorScreen() { return *m_transistorScreen; }
    const CTransistorScreen& TransistorScreen() const { return *m_transistorScreen; }
    CDsvScreens& DsvScreens() { return *m_dsvScreens; }
    const CDsvScreens& DsvScreens() const { return *m_dsvScreens; }
    CResistorCodeScreens& ResistorCodeScreens() { return *m_resistorCodeScreens; }
    const CResistorCodeScreens& ResistorCodeScreens() const { return *m_resistorCodeScreens; }
    CResistorBandScreen& ResistorBandScreen() { return *m_resistorBandScreen; }
    CInductorScreen& InductorScreen() { return *m_inductorScreen; }
    CCapacitorColourScreen& CapacitorColourScreen() { return *m_capacitorColourScreen; }
    CCapCodeScreen& CapCodeScreen() { return *m_capCodeScreen; }
    CSmdCapScreen& SmdCapScreen() { return *m_smdCapScreen; }
    // Families of handbook pages: each draws its pages of the chosen record.
    CHandbookTablePages& HandbookTables() { return *m_handbookTables; }
    CHandbookPicturePages& HandbookPictures() { return *m_handbookPictures; }
    CHandbookMsPages& HandbookMs() { return *m_handbookMs; }
    CHandbookPrintPage& HandbookPrint() { return *m_handbookPrint; }
    // The characteristics pages of an identified semiconductor (screen 2).
    CCharacteristicsPages& Characteristics() { return *m_characteristics; }
    // The start page, with its bitmaps.
    CStartPage& StartPage() { return *m_startPage; }
    // The drawing helpers that the screens and pages share (buttons, pictures, caption bar).
    CViewPainter& Painter() const { return *m_painter; }
    // Palette, keypad, sample and variant-grid hit-tests and frames, and the palettes' brush.
    CEntryPalette& EntryPalette() const { return *m_entryPalette; }
    // "Отменить цвет" and its state.
    CEntryUndo& EntryUndo() const { return *m_entryUndo; }
    // The picture store: resource bitmaps, the fixed pictures of Graf and the loaders of the
    // current screen's and the handbook's pictures.
    CViewPictures& Pictures() const { return *m_pictures; }

    // ============================================================================================
    // Entry reset and life
    // keep = 0 starts a new screen (new body variant, grid scrolled back, pictures reloaded);
    // keep = 1 repeats the entry on the same screen and body variant. The caller invalidates.
    void ResetEntry(int keep);
    // The screens with a variant grid, where a press in the grid picks the body variant: every
    // capacitor, diode, zener, varicap and inductor screen, the series 3x transistors, and the
    // resistors with body pictures (GOST five marks, Philips and Panasonic four, CORNING three).
    bool HasVariantGrid() const;
    // The strip of body pictures at the grid's place ("" for none); the picture store loads
    // this name + ".gif". A grid screen whose variant has no pictures shows no strip, and the SMD
    // chip-capacitor screen shows its strip, framing body variant 0, without being a grid screen.
    std::string AppearancePictureName() const;
    bool ShowsAppearanceStrip() const { return !AppearancePictureName().empty(); }
    // Releases what the view owns, in the order favourites, code tables (zener, diode,
    // varicap), bitmaps and fonts, pictures, the CCodeTables object.
    void OnDestroy();
    // Runs "Резисторы" after every print job and print preview.
    void OnEndPrinting();

    // ============================================================================================
    // Commands: every command of the message map is wired by RegisterCommands (mode commands,
    // dialogs, the language item, the reverse conversion, the entry undo, parameters, databases,
    // printing, handbook); the groups are reached through Commands().
    void RegisterCommands(platform::CommandTarget& target);
    // Runs the mode command id (kind, new calculation, variant, standard, chip kind, capacitor
    // mode); nothing for any other id.
    void OnModeCommand(unsigned id);
    CViewCommands& Commands() { return *m_commands; }
    const CViewCommands& Commands() const { return *m_commands; }

    // ============================================================================================
    // The right button: "Отменить цвет" while it is enabled.
    void OnRButtonDown(unsigned flags, platform::CPoint point);

private:
    std::unique_ptr<CSodScreen> m_sodScreen;
    std::unique_ptr<CTransistorScreen> m_transistorScreen;
    std::unique_ptr<CDsvScreens> m_dsvScreens;
    std::unique_ptr<CResistorCodeScreens> m_resistorCodeScreens;
    std::unique_ptr<CResistorBandScreen> m_resistorBandScreen;
    std::unique_ptr<CInductorScreen> m_inductorScreen;
    std::unique_ptr<CCapacitorColourScreen> m_capacitorColourScreen;
    std::unique_ptr<CCapCodeScreen> m_capCodeScreen;
    std::unique_ptr<CSmdCapScreen> m_smdCapScreen;
    std::unique_ptr<CHandbookTablePages> m_handbookTables;
    std::unique_ptr<CHandbookPicturePages> m_handbookPictures;
    std::unique_ptr<CHandbookMsPages> m_handbookMs;
    std::unique_ptr<CHandbookPrintPage> m_handbookPrint;
    std::unique_ptr<CViewSettings> m_settings;
    std::unique_ptr<CViewCommands> m_commands;
    std::unique_ptr<CCharacteristicsPages> m_characteristics;
    std::unique_ptr<CStartPage> m_startPage;
    std::unique_ptr<CViewPainter> m_painter;
    std::unique_ptr<CEntryPalette> m_entryPalette;
    std::unique_ptr<CEntryUndo> m_entryUndo;
    std::unique_ptr<CViewPictures> m_pictures;

    void Invalidate() const;
    void SetVariantArrows();

public:
    // --- creation, painting and mouse input
    // The main frame this view lives in (set by the window before creation; null in tests that
    // drive the view alone, where every frame call is skipped).
    class ViewFrame* m_frame = nullptr;
    void SetFrame(class ViewFrame* frame) { m_frame = frame; }

    // Creation, before and after the window exists. PreCreateWindow: the language key, the
    // program folder (the current directory), the bitmaps and fixed pictures, the colour-code
    // tables of Base. OnCreate: line height from the window's font (dc), fonts, code tables,
    // language texts, the settings archive; returns 0.
    bool PreCreateWindow();
    int OnCreate(platform::CDC& windowDC);
    // After the frame's first activation: leaves the start page at once when the settings
    // switch it off, so that no paint ever changes the screen.
    void OnInitialUpdate();


    // Painting. OnDraw fills the canvas and dispatches; dc is the canvas.
    void OnDraw(platform::CDC& dc);
    void DrawAll(platform::CDC& dc, int lineHeight, int flag);
    // The client size (the part of the canvas the window shows); the painter's DrawImageClipped
    // uses it.
    platform::CSize m_clientSize{kCanvasWidth, kCanvasHeight};

    // Mouse input (client coordinates = canvas coordinates).
    void OnLButtonDown(unsigned flags, platform::CPoint point);
    void OnLButtonUp(unsigned flags, platform::CPoint point);
    void OnMouseMove(unsigned flags, platform::CPoint point);
    // The open hit box of a button; a screen that shows the next button at mark position 7.
    static bool InButton(const BitmapButton& button, platform::CPoint point);
    bool ShowsNextButton() const;
    platform::CRect VariantGridBox() const;

    // --- identification screen painters
    // Each screen's painter and its pick and hover routines; until a screen is built its
    // painter shows the caption bar alone and its picks do nothing. (The resistor screens have
    // their own block below.)
    void DrawHandbook(platform::CDC& dc, int lineHeight, int offset, int flag);
    // In handbook mode, takes the frame's category and its page copy (when 0 or 1) as the paint
    // dispatcher does. The frame's window runs it before asking the command states, so that a
    // choice in the handbook bar shows its states before the next paint, as after idle time.
    void SyncHandbookFromFrame();

    // --- resistor screens
    // "Обратное преобразование" (32992): value, unit, tolerance and TCR to colour bands.
    void OnReverseConversion();

    // --- handbook mode and pages
    // The painter of a category (2..16) and page (0..6); null for a page the category has none for.
    static HandbookPagePainter HandbookPainterFor(int category, int page);
    // Scratch text that the dispatcher and the painters build their lines in.
    std::string m_captionText;
    // The entry chosen in the all-elements list (category 17), -1 none.
    int m_allElementsSelection = -1;
    // Wheel over the pin lists of the microcircuit table and supply pages (one row per message).
    // Returns true: the default handling has nothing to add for the canvas.
    bool OnMouseWheel(unsigned flags, int delta, platform::CPoint point);

    // --- the handbook picture, shared by the picture, microcircuit and print pages (loaded by the
    // picture store's LoadHandbookPicture)
    int m_handbookLoadResult = -1;  // 0 after a successful load of the handbook picture
};

}  // namespace ralvik
