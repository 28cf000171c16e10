#include "calc/qt/reactancepages.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "i18n/langfile.h"
#include "calc/qt/calcsheet.h"

namespace ralvik {
namespace {

std::string EditText(const TemplateControls& c, int id) {
    if (auto* e = c.Get<QLineEdit>(id)) return QToUtf8(e->text());
    return {};
}

void SetEditText(const TemplateControls& c, int id, const std::string& text) {
    if (auto* e = c.Get<QLineEdit>(id)) {
        e->setText(Utf8ToQ(text));
        e->setCursorPosition(0);
    }
}

std::string LabelText(const TemplateControls& c, int id) {
    if (auto* l = c.Get<QLabel>(id)) return QToUtf8(l->text());
    return {};
}

template <std::size_t N>
void FillUnits(QComboBox* combo, const std::array<UnitItem, N>& units) {
    if (!combo) return;
    for (const UnitItem& u : units) combo->addItem(Utf8ToQ(u.text));
}

void SelectFirst(QComboBox* combo) {
    if (combo) combo->setCurrentIndex(0);
}

}  // namespace

// --- the six pages' frame

CReactancePageBase::CReactancePageBase(int number, QWidget* parent)
    : CCalcPage(number, ReactanceTemplate(number), parent), m_template(ReactanceTemplate(number)) {}

QWidget* CReactancePageBase::FirstUnnamedControl() const {
    const auto& all = controls().all;
    for (std::size_t i = 0; i < m_template.controls.size() && i < all.size(); ++i)
        if (m_template.controls[i].id == -1) return all[i];
    return nullptr;
}

std::string CReactancePageBase::SelectedItemText(const QComboBox* combo) {
    // The factor follows the selected item only; the editable field's text is never read.
    if (!combo || combo->currentIndex() < 0) return {};
    return QToUtf8(combo->itemText(combo->currentIndex()));
}

QComboBox* CReactancePageBase::Combo(int id) const { return controls().Get<QComboBox>(id); }

void CReactancePageBase::SetResult(const std::string& text) { SetEditText(controls(), IDC_RESULT_VALUE, text); }

void CReactancePageBase::ReadValueLabels() {
    const char* section = row().ownSection ? row().ownSection : "";
    // A key the language file lacks still replaces the built-in text, with an empty one.
    if (auto* label = qobject_cast<QLabel*>(FirstUnnamedControl()))
        label->setText(Utf8ToQ(ReadLangString(m_langPath, section, "static")));
    if (auto* label = controls().Get<QLabel>(IDC_VALUE_LABEL2))
        label->setText(Utf8ToQ(ReadLangString(m_langPath, section, "static2")));
}

// --- pages 5 and 7

CReactanceListPage::CReactanceListPage(int number, ReactanceKind kind, QWidget* parent)
    : CReactancePageBase(number, parent),
      m_kind(kind),
      m_componentEdit(kind == ReactanceKind::Capacitive ? IDC_CAPACITANCE_VALUE : IDC_INDUCTANCE_VALUE) {}

QComboBox* CReactanceListPage::componentUnits() const {
    return Combo(m_kind == ReactanceKind::Capacitive ? IDC_CAPACITANCE_UNIT : IDC_INDUCTANCE_UNIT);
}

void CReactanceListPage::OnInitPage() {
    ReadValueLabels();
    m_componentFactor = 1;
    m_frequencyFactor = 1;
    FillUnits(frequencyUnits(), kFrequencyUnits);
    if (m_kind == ReactanceKind::Capacitive)
        FillUnits(componentUnits(), kCapacitanceUnits);
    else
        FillUnits(componentUnits(), kInductanceUnits);
    SelectFirst(frequencyUnits());
    SelectFirst(componentUnits());
}

ReactanceFields CReactanceListPage::ControlsToData() const {
    return {EditText(controls(), m_componentEdit), EditText(controls(), IDC_FREQUENCY_VALUE),
            EditText(controls(), IDC_RESULT_VALUE), LabelText(controls(), IDC_RESULT_LABEL)};
}

void CReactanceListPage::DataToControls(const ReactanceFields& f) {
    SetEditText(controls(), m_componentEdit, f.component);
    SetEditText(controls(), IDC_FREQUENCY_VALUE, f.frequency);
    SetResult(f.result);
}

void CReactanceListPage::OnCalc() {
    if (!RequireNumbers({m_componentEdit, IDC_FREQUENCY_VALUE})) return;
    const std::string frequencyUnit = SelectedItemText(frequencyUnits());
    const std::string componentUnit = SelectedItemText(componentUnits());
    m_frequencyFactor = UnitFactor(kFrequencyUnits, frequencyUnit);
    m_componentFactor = m_kind == ReactanceKind::Capacitive ? UnitFactor(kCapacitanceUnits, componentUnit)
                                                            : UnitFactor(kInductanceUnits, componentUnit);
    ReactanceFields f = ControlsToData();
    const CalcOutcome out = CalcReactance(m_kind, f.component, m_componentFactor, f.frequency, m_frequencyFactor);
    f.result = out.result;
    DataToControls(f);
    ShowResultLabel(out.label);
}

// --- pages 6 and 8

CReactancePowerPage::CReactancePowerPage(int number, ReactanceKind kind, QWidget* parent)
    : CReactancePageBase(number, parent),
      m_kind(kind),
      m_componentEdit(kind == ReactanceKind::Capacitive ? IDC_CAPACITANCE_VALUE : IDC_INDUCTANCE_VALUE) {
    // One handler per radio: a click (or an arrow key inside the row) stores that radio's factor.
    for (const PowerRadio& r : componentRow())
        if (auto* b = controls().Get<QAbstractButton>(r.id))
            connect(b, &QAbstractButton::toggled, this, [this, id = r.id](bool on) {
                if (on) OnComponentPower(id);
            });
    for (const PowerRadio& r : kFrequencyPowerRow)
        if (auto* b = controls().Get<QAbstractButton>(r.id))
            connect(b, &QAbstractButton::toggled, this, [this, id = r.id](bool on) {
                if (on) OnFrequencyPower(id);
            });
}

const PowerRow& CReactancePowerPage::componentRow() const {
    return m_kind == ReactanceKind::Capacitive ? kCapacitancePowerRow : kInductancePowerRow;
}

void CReactancePowerPage::OnComponentPower(int radioId) {
    for (const PowerRadio& r : componentRow())
        if (r.id == radioId) m_componentFactor = r.factor;
}

void CReactancePowerPage::OnFrequencyPower(int radioId) {
    for (const PowerRadio& r : kFrequencyPowerRow)
        if (r.id == radioId) m_frequencyFactor = r.factor;
}

void CReactancePowerPage::OnInitPage() {
    const int group = m_kind == ReactanceKind::Capacitive ? IDC_CAPACITANCE_GROUP : IDC_INDUCTANCE_GROUP;
    if (auto* box = controls().Get<QGroupBox>(group))
        box->setTitle(Utf8ToQ(m_kind == ReactanceKind::Capacitive ? "Емкость" : "Индуктивность"));
    // The exchange of data at initialisation checks radio 0 of each row, matching factors 1.
    if (auto* b = controls().Get<QAbstractButton>(componentRow()[0].id)) b->setChecked(true);
    if (auto* b = controls().Get<QAbstractButton>(kFrequencyPowerRow[0].id)) b->setChecked(true);
    m_componentFactor = 1;
    m_frequencyFactor = 1;
}

ReactanceFields CReactancePowerPage::ControlsToData() const {
    return {EditText(controls(), m_componentEdit), EditText(controls(), IDC_FREQUENCY_VALUE),
            EditText(controls(), IDC_RESULT_VALUE), LabelText(controls(), IDC_RESULT_LABEL)};
}

void CReactancePowerPage::DataToControls(const ReactanceFields& f) {
    SetEditText(controls(), m_componentEdit, f.component);
    SetEditText(controls(), IDC_FREQUENCY_VALUE, f.frequency);
    SetResult(f.result);
}

void CReactancePowerPage::OnCalc() {
    if (!RequireNumbers({m_componentEdit, IDC_FREQUENCY_VALUE})) return;
    ReactanceFields f = ControlsToData();
    const CalcOutcome out = CalcReactance(m_kind, f.component, m_componentFactor, f.frequency, m_frequencyFactor);
    f.result = out.result;
    DataToControls(f);
    ShowResultLabel(out.label);
}

// --- pages 10 and 11

CComponentPage::CComponentPage(int number, ComponentKind kind, QWidget* parent)
    : CReactancePageBase(number, parent), m_kind(kind) {}

void CComponentPage::OnInitPage() {
    ReadValueLabels();
    FillUnits(frequencyUnits(), kFrequencyUnits);
    FillUnits(reactanceUnits(), kReactanceUnits);
    SelectFirst(frequencyUnits());
    SelectFirst(reactanceUnits());
}

void COprc::OnInitPage() {
    CComponentPage::OnInitPage();
    if (auto* label = controls().Get<QLabel>(IDC_SERIES_LABEL))
        label->setText(Utf8ToQ(ReadLangString(m_langPath, row().ownSection, "static3")));
    if (QComboBox* series = seriesList()) {
        series->addItem(Utf8ToQ(kE24SeriesName));
        SelectFirst(series);
    }
    m_valueTable.clear();
    for (double v : E24ValueTable()) AddSeriesValue(v);
}

ComponentFields CComponentPage::ControlsToData() const {
    const TemplateControls& c = controls();
    return {EditText(c, IDC_REACTANCE_VALUE), EditText(c, IDC_FREQUENCY_VALUE), EditText(c, IDC_RESULT_VALUE),
            LabelText(c, IDC_RESULT_LABEL),   EditText(c, IDC_SERIES_MIN),      EditText(c, IDC_SERIES_MAX)};
}

void CComponentPage::DataToControls(const ComponentFields& f) {
    const TemplateControls& c = controls();
    SetEditText(c, IDC_REACTANCE_VALUE, f.reactance);
    SetEditText(c, IDC_FREQUENCY_VALUE, f.frequency);
    SetEditText(c, IDC_RESULT_VALUE, f.result);
    SetEditText(c, IDC_SERIES_MIN, f.min);
    SetEditText(c, IDC_SERIES_MAX, f.max);
}

void CComponentPage::OnCalc() {
    if (!RequireNumbers({IDC_REACTANCE_VALUE, IDC_FREQUENCY_VALUE})) return;
    ComponentFields f = ControlsToData();
    // The series list is read by its window text: a series typed into the field counts.
    std::string series;
    if (auto* list = controls().Get<QComboBox>(IDC_SERIES_LIST)) series = QToUtf8(list->currentText());
    const ComponentOutcome out =
        CalcComponent(m_kind, f.reactance, SelectedItemText(reactanceUnits()), f.frequency,
                      SelectedItemText(frequencyUnits()), series, m_kind == ComponentKind::Capacitance ? &m_valueTable : nullptr);
    f.result = out.result;
    if (out.neighboursShown) {
        f.min = out.neighbours.min;
        f.max = out.neighbours.max;
    }
    DataToControls(f);
    ShowResultLabel(out.unit);
}

void RegisterReactancePages() {
    RegisterCalculatorPage("K_RSC", [] { return new CReactC; });
    RegisterCalculatorPage("K_RSC_PLUS", [] { return new CReacCPlus; });
    RegisterCalculatorPage("K_RSL", [] { return new CReactL; });
    RegisterCalculatorPage("K_RSL_PLUS", [] { return new CReacLPlus; });
    RegisterCalculatorPage("K_OPR_L", [] { return new COprl; });
    RegisterCalculatorPage("K_OPR_C", [] { return new COprc; });
}

}  // namespace ralvik
