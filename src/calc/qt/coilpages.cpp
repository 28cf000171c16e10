#include "calc/qt/coilpages.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "calc/qt/calcsheet.h"
#include "calc/qt/dividerpage.h"
#include "i18n/langfile.h"

namespace ralvik {
namespace {

// Wires a button control's click to a handler of the page.
template <class Page>
void OnClicked(const ButtonControls& buttons, int id, Page* page, void (Page::*handler)()) {
    if (auto* b = buttons.Get<QAbstractButton>(id)) QObject::connect(b, &QAbstractButton::clicked, page, [page, handler] { (page->*handler)(); });
}

}  // namespace

// --- Page 13 -------------------------------------------------------------------------------

CCilOdnKat::CCilOdnKat(QWidget* parent)
    : CCalcPage(13, SingleLayerCoilTemplate().dialog, parent), m_template(SingleLayerCoilTemplate()) {
    m_buttons = BuildButtonControls(this, m_template, controls());
    OnClicked(m_buttons, IDC_COIL_CORE, this, &CCilOdnKat::OnCoreCheck);
    OnClicked(m_buttons, IDC_COIL_MODE_INDUCTANCE, this, &CCilOdnKat::OnModeInductance);
    OnClicked(m_buttons, IDC_COIL_MODE_TURNS, this, &CCilOdnKat::OnModeTurns);
}

void CCilOdnKat::OnInitPage() {
    // The data exchange of the base initialisation checks the radio of m_radioIndex.
    if (auto* r = m_buttons.Get<QRadioButton>(IDC_COIL_MODE_INDUCTANCE + m_radioIndex)) r->setChecked(true);
    m_mode = SingleLayerMode::Inductance;
    if (auto* c = m_buttons.Get<QCheckBox>(IDC_COIL_CORE)) c->setChecked(false);
    m_coreFlag = false;
    if (auto* e = controls().Get<QLineEdit>(IDC_COIL_PERMEABILITY)) e->setEnabled(false);

    const auto text = [this](const char* key) { return ReadLangString(m_langPath, kSingleLayerSection, key); };
    SetControlText(m_buttons.byId[IDC_COIL_MODE_INDUCTANCE], text("radio1"));
    SetControlText(m_buttons.byId[IDC_COIL_MODE_TURNS], text("radio2"));
    SetControlText(controls().Get<QWidget>(1041), text("STATIC1"));
    SetControlText(controls().Get<QWidget>(1042), text("STATIC2"));
    SetControlText(m_buttons.byId[1043], text("STATIC3"));
    SetControlText(controls().Get<QWidget>(1044), text("STATIC4"));
    SetControlText(m_buttons.byId[1045], text("STATIC5"));
    SetControlText(m_buttons.byId[IDC_COIL_CORE], text("FER_SERD"));

    m_inputLabel = text("PEREMEN");
    m_resultLabel = text("PEREMEN_REZULT");
    m_inputLabel2 = text("PEREMEN_2");
    m_resultLabel2 = text("PEREMEN_REZULT_2");
    m_wireLabel2 = text("PEREMEN_REZULT1_2");
    ShowModeLabels();
}

void CCilOdnKat::ShowModeLabels() {
    const bool turns = m_mode == SingleLayerMode::TurnsAndWire;
    SetControlText(controls().Get<QWidget>(IDC_COIL_INPUT_LABEL), turns ? m_inputLabel2 : m_inputLabel);
    SetControlText(controls().Get<QWidget>(IDC_COIL_RESULT_LABEL), turns ? m_resultLabel2 : m_resultLabel);
    SetControlText(controls().Get<QWidget>(IDC_COIL_WIRE_LABEL), turns ? m_wireLabel2 : std::string());
    // A disabled wire edit keeps the last diameter it showed.
    if (auto* e = controls().Get<QLineEdit>(IDC_COIL_WIRE)) e->setEnabled(turns);
}

void CCilOdnKat::OnCoreCheck() {
    // The page keeps its own flag; the automatic box starts unchecked with it and stays in step.
    m_coreFlag = !m_coreFlag;
    if (auto* e = controls().Get<QLineEdit>(IDC_COIL_PERMEABILITY)) e->setEnabled(m_coreFlag);
}

void CCilOdnKat::OnModeInductance() {
    m_mode = SingleLayerMode::Inductance;
    ShowModeLabels();
}

void CCilOdnKat::OnModeTurns() {
    m_mode = SingleLayerMode::TurnsAndWire;
    ShowModeLabels();
}

SingleLayerFields CCilOdnKat::ControlsToData() const {
    SingleLayerFields f;
    f.diameter = ControlText(controls().Get<QWidget>(IDC_COIL_DIAMETER));
    f.length = ControlText(controls().Get<QWidget>(IDC_COIL_LENGTH));
    f.permeability = ControlText(controls().Get<QWidget>(IDC_COIL_PERMEABILITY));
    f.input = ControlText(controls().Get<QWidget>(IDC_COIL_INPUT));
    return f;
}

void CCilOdnKat::DataToControls(const SingleLayerOutcome& outcome) {
    SetControlText(controls().Get<QWidget>(IDC_COIL_RESULT), outcome.result);
    if (outcome.hasWire) SetControlText(controls().Get<QWidget>(IDC_COIL_WIRE), outcome.wire);
}

void CCilOdnKat::OnCalc() {
    // Without a core the permeability field is not read.
    if (!RequireNumbers({IDC_COIL_DIAMETER, IDC_COIL_LENGTH}) ||
        (m_coreFlag && !RequireNumbers({IDC_COIL_PERMEABILITY})) || !RequireNumbers({IDC_COIL_INPUT}))
        return;
    DataToControls(CalcSingleLayerCoil(m_mode, m_coreFlag, ControlsToData()));
}

// --- Page 14 -------------------------------------------------------------------------------

CTorKatFerKol::CTorKatFerKol(QWidget* parent)
    : CCalcPage(14, RingCoilTemplate().dialog, parent), m_template(RingCoilTemplate()) {
    m_buttons = BuildButtonControls(this, m_template, controls());
    OnClicked(m_buttons, IDC_COIL_MODE_INDUCTANCE, this, &CTorKatFerKol::OnModeInductance);
    OnClicked(m_buttons, IDC_COIL_MODE_TURNS, this, &CTorKatFerKol::OnModeTurns);
    OnClicked(m_buttons, IDC_COIL_MODE_PERMEABILITY, this, &CTorKatFerKol::OnModePermeability);
}

void CTorKatFerKol::OnInitPage() {
    if (auto* r = m_buttons.Get<QRadioButton>(IDC_COIL_MODE_INDUCTANCE + m_radioIndex)) r->setChecked(true);
    const auto text = [this](const std::string& key) { return ReadLangString(m_langPath, kRingSection, key); };
    for (int m = 0; m < 3; ++m) {
        const RingModeLabels keys = RingLabelsFor(static_cast<RingMode>(m));
        m_labels[m] = {text(keys.p), text(keys.q), text(keys.result)};
    }
    SetMode(RingMode::Inductance);
    SetControlText(m_buttons.byId[IDC_COIL_MODE_INDUCTANCE], text("RADIO1"));
    SetControlText(m_buttons.byId[IDC_COIL_MODE_TURNS], text("RADIO2"));
    SetControlText(m_buttons.byId[IDC_COIL_MODE_PERMEABILITY], text("RADIO3"));
    SetControlText(controls().Get<QWidget>(1041), text("STATIC1"));
    SetControlText(controls().Get<QWidget>(1042), text("STATIC2"));
    SetControlText(controls().Get<QWidget>(1043), text("STATIC3"));
    SetControlText(m_buttons.byId[1044], text("STATIC4"));
}

void CTorKatFerKol::SetMode(RingMode mode) {
    m_mode = mode;
    const RingModeLabels& labels = m_labels[static_cast<int>(mode)];
    SetControlText(controls().Get<QWidget>(IDC_RING_P_LABEL), labels.p);
    SetControlText(controls().Get<QWidget>(IDC_RING_Q_LABEL), labels.q);
    SetControlText(controls().Get<QWidget>(IDC_RING_RESULT_LABEL), labels.result);
}

RingFields CTorKatFerKol::ControlsToData() const {
    RingFields f;
    f.outer = ControlText(controls().Get<QWidget>(IDC_RING_OUTER));
    f.inner = ControlText(controls().Get<QWidget>(IDC_RING_INNER));
    f.height = ControlText(controls().Get<QWidget>(IDC_RING_HEIGHT));
    f.p = ControlText(controls().Get<QWidget>(IDC_RING_P));
    f.q = ControlText(controls().Get<QWidget>(IDC_RING_Q));
    return f;
}

void CTorKatFerKol::DataToControls(const std::string& result) {
    SetControlText(controls().Get<QWidget>(IDC_COIL_RESULT), result);
}

void CTorKatFerKol::OnCalc() {
    if (!RequireNumbers({IDC_RING_OUTER, IDC_RING_INNER, IDC_RING_HEIGHT, IDC_RING_P, IDC_RING_Q})) return;
    DataToControls(CalcRingCoil(m_mode, ControlsToData()));
}

void RegisterCoilPages() {
    RegisterCalculatorPage("K_CIL_ODN_KAT", [] { return new CCilOdnKat; });
    RegisterCalculatorPage("K_TOR_KAT_FER_KOL", [] { return new CTorKatFerKol; });
    RegisterCalculatorPage("K_PROG_DVDF", [] { return new Cprog_dvdf; });
}

}  // namespace ralvik
