#include "calc/qt/conductorpage.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "calc/qt/calcsheet.h"
#include "i18n/langfile.h"
#include "ui/qt/dialogregistry.h"
#include "calc/qt/materialeditor.h"
#include "calc/qt/pagebuttonwidgets.h"
#include "platform/files.h"

namespace ralvik {

CProvodniki::CProvodniki(QWidget* parent) : CCalcPage(12, ConductorTemplate(), parent) {
    if (QListWidget* l = list())
        connect(l, &QListWidget::currentRowChanged, this, [this](int row) {
            if (row >= 0) OnSelChangeAlloy();
        });
    if (auto* r = controls().Get<QRadioButton>(IDC_COND_MODE_RESISTANCE))
        connect(r, &QRadioButton::clicked, this, [this] { OnModeResistance(); });
    if (auto* r = controls().Get<QRadioButton>(IDC_COND_MODE_LENGTH))
        connect(r, &QRadioButton::clicked, this, [this] { OnModeLength(); });
}

QListWidget* CProvodniki::list() const { return controls().Get<QListWidget>(IDC_MAT_LIST); }

void CProvodniki::OnInitPage() {
    // Data exchange of the base initialisation: the diameter empty, the first radio checked.
    if (auto* e = controls().Get<QLineEdit>(IDC_COND_DIAMETER)) e->clear();
    if (auto* r = controls().Get<QRadioButton>(IDC_COND_MODE_RESISTANCE)) r->setChecked(true);
    m_mode = ConductorMode::Resistance;

    const auto text = [this](const char* key) { return ReadLangString(m_langPath, kConductorSection, key); };
    m_lengthLabel = text("DLINA_PROVODNIKA");
    m_resistanceLabel = text("ZNACHENIE_R");
    m_calcRLabel = text("calc_R");
    m_calcLLabel = text("calc_L");
    SetControlText(controls().Get<QWidget>(1041), text("static1"));
    SetControlText(controls().Get<QWidget>(1042), text("static2"));
    SetControlText(controls().Get<QWidget>(1043), text("static3"));
    SetControlText(controls().Get<QWidget>(IDC_COND_MODE_RESISTANCE), text("radio1"));
    SetControlText(controls().Get<QWidget>(IDC_COND_MODE_LENGTH), text("radio2"));

    LoadLibrary();

    if (auto* l = controls().Get<QLabel>(IDC_COND_INPUT_LABEL)) m_inputLabelRect = l->geometry();
    SetInputLabel(m_lengthLabel);
    // The frame empties the result label 1124 after this.
}

void CProvodniki::LoadLibrary() {
    m_records.clear();
    m_resistivity.reset();
    m_selection = 0;
    // The page always reads the library of selector 0; a damaged one is reported and shows
    // as an empty list.
    MaterialLoadResult loaded = LoadMaterialLibrary(platform::CurrentDirectory(), kMaterialLibraryFile);
    if (loaded.status == MaterialLoadStatus::Loaded) {
        m_signature = loaded.library.signature;
        m_records = std::move(loaded.library.records);
    }
    QListWidget* l = list();
    if (!l) return;
    const QSignalBlocker block(l);
    l->clear();
    for (const MaterialRecord& r : m_records) l->addItem(Utf8ToQ(r.name));  // file order, not sorted
    if (!m_records.empty()) {
        l->setCurrentRow(0);
        m_resistivity = m_records[0].resistivity;
    }
}

void CProvodniki::SetInputLabel(const std::string& text) {
    SetControlText(controls().Get<QWidget>(IDC_COND_INPUT_LABEL), text);
    update(m_inputLabelRect);
}

void CProvodniki::OnSelChangeAlloy() {
    const QListWidget* l = list();
    const int row = l ? l->currentRow() : -1;
    if (row < 0 || row >= static_cast<int>(m_records.size())) return;
    m_selection = row;
    m_resistivity = m_records[static_cast<std::size_t>(row)].resistivity;
}

void CProvodniki::OnModeResistance() {
    m_mode = ConductorMode::Resistance;
    SetInputLabel(m_lengthLabel);
    SetControlText(controls().Get<QWidget>(IDC_COND_RESULT), "");
}

void CProvodniki::OnModeLength() {
    m_mode = ConductorMode::Length;
    SetInputLabel(m_resistanceLabel);
    SetControlText(controls().Get<QWidget>(IDC_COND_RESULT), "");
}

void CProvodniki::OnCalc() {
    // Without an alloy there is no specific resistance to compute with: the result stays empty
    // rather than showing a number made from nothing.
    if (!m_resistivity) {
        SetControlText(controls().Get<QWidget>(IDC_COND_RESULT), "");
        return;
    }
    if (!RequireNumbers({IDC_COND_DIAMETER, IDC_COND_VALUE})) return;
    const auto* d = controls().Get<QLineEdit>(IDC_COND_DIAMETER);
    const auto* x = controls().Get<QLineEdit>(IDC_COND_VALUE);
    const std::string result = CalcConductor(m_mode, *m_resistivity, d ? QToUtf8(d->text()) : std::string(),
                                             x ? QToUtf8(x->text()) : std::string());
    ShowResultLabel(m_mode == ConductorMode::Resistance ? m_calcRLabel : m_calcLLabel);
    SetControlText(controls().Get<QWidget>(IDC_COND_RESULT), result);
}

void RegisterConductorDialogs() {
    RegisterCalculatorPage("K_PROVODNIKI", [] { return new CProvodniki; });
    DialogRegistry()["CEditMaterial"] = [](QWidget* parent) { return RunMaterialEditor(parent); };
}

}  // namespace ralvik
