// CRalvikView: construction, the entry reset and the release of what the view owns.
#include <algorithm>

#include "platform/version.h"
#include "platform/host.h"
#include "view/ralvikview.h"
#include "view/screens/sod_screen.h"
#include "view/screens/dsv_screens.h"
#include "view/screens/inductor_screen.h"
#include "view/screens/capacitor_colour_screen.h"
#include "view/screens/capcode_screen.h"
#include "view/screens/smdcap_screen.h"
#include "view/screens/resistor_code_screen.h"
#include "view/screens/resistor_screen.h"
#include "view/screens/transistor_screen.h"
#include "view/handbook_ms.h"
#include "view/handbook_pictures.h"
#include "view/handbook_print.h"
#include "view/handbook_tables.h"
#include "view/modecommandids.h"
#include "view/viewcommands.h"
#include "view/viewsettings.h"
#include "view/characteristics.h"
#include "view/startpage.h"
#include "view/viewpainter.h"
#include "view/screens/entry_palette.h"
#include "view/screens/entry_undo.h"
#include "view/viewpictures.h"

namespace ralvik {

CRalvikView::CRalvikView()
    : m_codeTables(std::make_unique<CCodeTables>()), m_sodScreen(std::make_unique<CSodScreen>(*this)),
      m_transistorScreen(std::make_unique<CTransistorScreen>(*this)),
      m_dsvScreens(std::make_unique<CDsvScreens>(*this)),
      m_resistorCodeScreens(std::make_unique<CResistorCodeScreens>(*this)),
      m_resistorBandScreen(std::make_unique<CResistorBandScreen>(*this)),
      m_inductorScreen(std::make_unique<CInductorScreen>(*this)),
      m_capacitorColourScreen(std::make_unique<CCapacitorColourScreen>(*this)),
      m_capCodeScreen(std::make_unique<CCapCodeScreen>(*this)),
      m_smdCapScreen(std::make_unique<CSmdCapScreen>(*this)),
      m_handbookTables(std::make_unique<CHandbookTablePages>(*this)),
      m_handbookPictures(std::make_unique<CHandbookPicturePages>(*this)),
      m_handbookMs(std::make_unique<CHandbookMsPages>(*this)),
      m_handbookPrint(std::make_unique<CHandbookPrintPage>(*this)),
      m_settings(std::make_unique<CViewSettings>(m_texts)), m_commands(std::make_unique<CViewCommands>(*this)),
      m_characteristics(std::make_unique<CCharacteristicsPages>(*this)),
      m_startPage(std::make_unique<CStartPage>(*this)),
      m_painter(std::make_unique<CViewPainter>(*this)),
      m_entryPalette(std::make_unique<CEntryPalette>(*this)),
      m_entryUndo(std::make_unique<CEntryUndo>(*this)),
      m_pictures(std::make_unique<CViewPictures>(*this)) {
    m_nextButton.left = 860;
    m_nextButton.top = 630;
    m_nextButton.state = kButtonNormal;
    m_backButton.state = kButtonDisabled;
    m_startCheckButton.state = kCheckOn;
    m_upArrow.left = 773;
    m_upArrow.top = 65;
    m_upArrow.state = kButtonDisabled;
    m_downArrow.left = 772;
    m_downArrow.top = 409;
    m_downArrow.state = kButtonDisabled;
    m_versionText = kCurrentVersion;
    m_printFooter = std::string("Ralvik ") + kCurrentVersion + " — определитель и справочник радиокомпонентов";
}

CRalvikView::~CRalvikView() = default;

const CCodeTables& CRalvikView::Codes() const {
    // The object is stateless, so a shared one stands in before creation and after release.
    static const CCodeTables fallback;
    return m_codeTables ? *m_codeTables : fallback;
}

void CRalvikView::Invalidate() const { platform::GetHost().Invalidate(); }

std::string CRalvikView::AppearancePictureName() const {
    switch (m_kind) {
    case kKindTransistor:
        return m_variant == kVarSeries3x ? "Vid_Tranz_3X" : "";
    case kKindCapacitor:
        if (m_capMode == kCapCode) return m_variant == kVarMarks3 ? "Vid_Kond_CODE_3" : "";
        switch (m_variant) {
        case kVarMarks3: return "Vid_Kond_G2_3";
        case kVarMarks4: return "Vid_Kond_G2_4";
        case kVarMarks5: return "Vid_Kond_G2_5";
        case kVarMarks6: return "Vid_Kond_G2_6";
        default: return "";
        }
    case kKindResistor:
        if (m_standard == kStdGost && m_variant == kVarMarks5) return "Vid_Rez_Gost";
        if (m_standard == kStdPhilips && m_variant == kVarMarks4) return "Vid_Rez_PHILIPS";
        if (m_standard == kStdCorning && m_variant == kVarMarks3) return "Vid_Rez_CGW";
        if (m_standard == kStdPanasonic && m_variant == kVarMarks4) return "Vid_Rez_PANASONIC";
        return "";
    case kKindInductor:
        if (m_variant == kVarMarks3) return "Vid_LC_3";
        if (m_variant == kVarMarks4) return "Vid_LC_4";
        return "";
    case kKindVaricap:
        if (m_variant == kVarMarks1) return "Vid_Var_1";
        if (m_variant == kVarMarks2) return "Vid_Var_2";
        return "";
    case kKindZener:
        if (m_variant == kVarMarks1) return "Vid_Stab_1";
        if (m_variant == kVarMarks2) return "Vid_Stab_2";
        return "";
    case kKindDiode:
        if (m_variant == kVarMarks1) return "Vid_Diod_1";
        if (m_variant == kVarMarks2) return "Vid_Diod_2";
        if (m_variant == kVarMarks3) return "Vid_Diod_3";
        return "";
    case kKindChip:
        if (m_chipKind != kChipCapacitor || m_standard != kStdSmdCap) return "";
        if (m_variant == kVarMarks2) return "Vid_SMD_2";
        if (m_variant == kVarMarks3) return "Vid_SMD_3";
        if (m_variant == kVarMarks4) return "Vid_SMD_4";
        return "";
    default:
        return "";
    }
}

// The arrows show where the grid really stands: the up arrow is live only below the top,
// the down arrow only above the last top row. A live arrow keeps its hover or pressed state.
void CRalvikView::SetVariantArrows() {
    auto live = [](BitmapButton& b, bool on) {
        if (!on)
            b.state = kButtonDisabled;
        else if (b.state == kButtonDisabled)
            b.state = kButtonNormal;
    };
    live(m_upArrow, m_grid.topRow > 0);
    live(m_downArrow, m_grid.topRow < m_grid.lastTopRow);
}

void CRalvikView::ResetEntry(int keep) {
    if (keep == 0) m_bodyVariant = -1;
    m_result.clear();
    for (auto& slot : m_slot) slot.text = "-";
    m_resistorCodeScreens->Letters().firstLetter = 0;
    m_resistorCodeScreens->Letters().letter = 0;
    m_colour.fill(-1);
    m_palette.columns = 1;
    // A cell hovered on the screen before is not under the pointer on this one: without this the
    // new screen would hatch it (and a click off the keypad would take it) until the next move.
    m_palette.hovered = -1;
    m_grid.columns = 1;
    m_samples.hovered = -1;
    m_grid.visibleRows = 5;
    m_palette.cellWidth = 72;
    m_palette.cellHeight = 19;
    m_grid.cellWidth = 130;
    m_grid.cellHeight = 72;
    m_typeText.clear();
    m_groupLetter.clear();
    m_month.clear();
    m_year.clear();
    for (auto& name : m_dsvScreens->MarkColourNames()) name.clear();
    // The type-number, month-code and year-code texts stay: the transistor painter rewrites them.
    m_markPos = 0;
    m_grid.x = 640;
    m_grid.y = 65;

    const bool fresh = keep == 0;
    auto palette = [this](int x, int y) {
        m_palette.x = x;
        m_palette.y = y;
    };
    auto samples = [this](int w, int h, const SamplePictureInfo& pic) {
        m_samples.cellWidth = w;
        m_samples.cellHeight = h;
        m_samples.x = 10;
        m_samples.y = 40;
        m_samples.columns = pic.columns;
    };

    switch (m_kind) {
    case kKindChip:
        if (fresh) m_bodyVariant = 0;
        palette(10, 84);
        if (m_chipKind == kChipDiode && m_standard == kStdSod123)
            samples(CSodScreen::kSampleCellWidth, CSodScreen::kSampleCellHeight, m_sodScreen->SamplePicture());
        if (m_chipKind == kChipDiode && m_standard == kStdSod80) palette(118, 109);
        if (m_chipKind == kChipCapacitor && m_variant == kVarMarks2) palette(82, 84);
        // The two-character SMD code has no voltage letter: it starts at position 1.
        if (m_standard == kStdSmdCap && m_chipKind == kChipCapacitor && m_variant == kVarMarks2) m_markPos = 1;
        break;
    case kKindInductor:
        if (fresh) m_bodyVariant = 0;
        palette(118, 109);
        break;
    case kKindVaricap:
        if (fresh) m_bodyVariant = 0;
        if (m_variant == kVarMarks2) m_markPos = 1;
        palette(118, 84);
        break;
    case kKindZener:
        if (fresh) m_bodyVariant = 0;
        if (m_standard == kStdDomestic) {
            palette(118, 84);
            // Body variant 3 carries a fixed black first mark.
            if (m_bodyVariant == 3) {
                m_markPos = 1;
                m_dsvScreens->MarkColourNames()[0] = Codes().DsvColourName(5);
            }
        } else if (m_standard == kStdJis) {
            palette(118, 109);
        }
        break;
    case kKindDiode:
        if (fresh) m_bodyVariant = 0;
        if (m_standard == kStdProElectron) {
            palette(118, 109);
        } else if (m_standard == kStdDomestic) {
            palette(118, 84);
            if (m_variant == kVarMarks3 && (m_bodyVariant == 0 || m_bodyVariant == 1)) m_markPos = 2;
        }
        break;
    case kKindResistor:
        if (m_standard == kStdGostCode)
            palette(10, 84);
        else
            palette(118, 109);
        if (fresh) {
            if ((m_standard == kStdPanasonic && m_variant == kVarMarks4) ||
                (m_standard == kStdCorning && m_variant == kVarMarks3) ||
                (m_standard == kStdPhilips && m_variant == kVarMarks4))
                m_bodyVariant = 0;
            else if (m_standard == kStdGost && m_variant == kVarMarks5)
                m_bodyVariant = 1;
        }
        break;
    case kKindTransistor:
        palette(118, 84);
        switch (m_variant) {
        case kVarSeries3x:
            if (fresh) m_bodyVariant = 0;
            palette(10, 83);
            break;
        case kVarSeries81x:
        case kVarHorizontal:
        case kVarVertical:
        case kVarCode:
            palette(10, 83);
            break;
        case kVarMixed:
            samples(CTransistorScreen::kSampleCellWidth, CTransistorScreen::kSampleCellHeight,
                    m_transistorScreen->SamplePicture(kVarMixed));
            break;
        case kVarNonStdColour:
            samples(CTransistorScreen::kSampleCellWidth, CTransistorScreen::kSampleCellHeight,
                    m_transistorScreen->SamplePicture(kVarNonStdColour));
            break;
        case kVarNonStdCode:
            samples(CTransistorScreen::kSampleCellWidth, CTransistorScreen::kSampleCellHeight,
                    m_transistorScreen->SamplePicture(kVarNonStdCode));
            break;
        default:
            break;
        }
        break;
    case kKindCapacitor:
        if (fresh) m_bodyVariant = 0;
        if (m_capMode == kCapCode)
            palette(10, 84);
        else
            palette(118, 109);
        break;
    default:  // the handbook: nothing further
        break;
    }

    if (fresh) {
        // A new screen always starts with its grid scrolled back to the top, whatever strip
        // the screen before it showed.
        m_grid.topRow = 0;
        m_pictures->LoadMarkingPicture();
        m_pictures->LoadAppearancePicture();
        m_pictures->LoadTablePicture();
    }
    if (!ShowsAppearanceStrip()) {
        // The strip of the screen before is not this screen's: no rows, nothing to scroll.
        m_appearancePicture.reset();
        m_grid.rowCount = 0;
        m_grid.pictureHeight = 0;
        m_grid.lastTopRow = 0;
    }
    m_grid.lastTopRow = std::max(0, m_grid.lastTopRow);
    m_grid.topRow = std::clamp(m_grid.topRow, 0, m_grid.lastTopRow);
    SetVariantArrows();
}

void CRalvikView::OnDestroy() {
    m_settings->FreeFavouriteList();
    m_dsvScreens->FreeCodes();
    for (auto* b : {&m_nextButton, &m_backButton, &m_startCheckButton, &m_upArrow, &m_downArrow})
        for (auto& pic : b->bitmaps) pic.reset();
    m_pictures->m_bitmaps.clear();
    m_pictures->m_deferredBitmaps.clear();
    m_markingPicture.reset();
    m_appearancePicture.reset();
    m_tablePicture.reset();
    m_handbookPicture.reset();
    m_pictures->m_grafPictures.clear();
    m_pictures->m_deferredGrafPictures.clear();
    m_codeTables.reset();
}

void CRalvikView::OnEndPrinting() { OnModeCommand(cmd::kResistors); }

}  // namespace ralvik
