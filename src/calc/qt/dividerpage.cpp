#include "calc/qt/dividerpage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "calc/calccycle.h"
#include "i18n/langfile.h"
#include "platform/notifier.h"

namespace ralvik {

Cprog_dvdf::Cprog_dvdf(QWidget* parent) : CCalcPage(15, DividerTemplate().dialog, parent), m_template(DividerTemplate()) {
    m_buttons = BuildButtonControls(this, m_template, controls());
    if (auto* r = m_buttons.Get<QRadioButton>(IDC_DVDF_MODE_SINGLE))
        connect(r, &QRadioButton::clicked, this, [this] { OnModeSingle(); });
    // The pin statics are one character: centre it on the pin's row.
    for (int id = IDC_DVDF_J1; id <= IDC_DVDF_K1 + 2; ++id)
        if (auto* l = controls().Get<QLabel>(id)) l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void Cprog_dvdf::OnInitPage() {
    if (auto* r = m_buttons.Get<QRadioButton>(IDC_DVDF_MODE_SINGLE + m_radioIndex)) r->setChecked(true);
    const auto text = [this](const char* key) { return ReadLangString(m_langPath, kDividerSection, key); };
    SetControlText(m_buttons.byId[IDC_DVDF_GROUP], text("static"));
    SetControlText(m_buttons.byId[IDC_DVDF_MODE_SINGLE], text("radio1"));
    SetControlText(m_buttons.byId[IDC_DVDF_MODE_GRID], text("radio2"));
    m_text1 = text("text_1");
    m_text12 = text("text_1_2");
    m_text2 = text("text_2");
    m_text3 = text("text_3");
    const char* comments[] = {"COMMENT_1", "COMMENT_2", "COMMENT_3", "COMMENT_4"};
    for (int k = 0; k < 4; ++k) SetControlText(controls().Get<QWidget>(IDC_DVDF_COMMENT_1 + k), text(comments[k]));
    SetControlText(controls().Get<QWidget>(IDC_DVDF_CALC), text("CALC"));
    // No level is shown before the first calculation; L and C are never written.
    for (int id = IDC_DVDF_J1; id <= IDC_DVDF_K1 + 2; ++id) SetControlText(controls().Get<QWidget>(id), "");
    SetControlText(controls().Get<QWidget>(IDC_DVDF_PIN_L), "");
    SetControlText(controls().Get<QWidget>(IDC_DVDF_PIN_C), "");
    SetControlText(controls().Get<QWidget>(IDC_DVDF_PRESCALER), "");
    OnModeSingle();
}

void Cprog_dvdf::OnModeSingle() {
    m_mode = 1;
    SetControlText(controls().Get<QWidget>(IDC_DVDF_RATIO_LABEL), m_text1);
    SetControlText(controls().Get<QWidget>(IDC_DVDF_LAST_LABEL), "");
    SetControlText(controls().Get<QWidget>(IDC_DVDF_STEP_LABEL), "");
    if (auto* e = controls().Get<QLineEdit>(IDC_DVDF_LAST)) e->setEnabled(false);
    if (auto* e = controls().Get<QLineEdit>(IDC_DVDF_STEP)) e->setEnabled(false);
}

std::string Cprog_dvdf::ControlsToData() const { return ControlText(controls().Get<QWidget>(IDC_DVDF_RATIO)); }

void Cprog_dvdf::DataToControls(const DividerLevels& levels) {
    for (int k = 0; k < 16; ++k) SetControlText(controls().Get<QWidget>(IDC_DVDF_J1 + k), levels.jam[static_cast<std::size_t>(k)]);
    for (int k = 0; k < 3; ++k) SetControlText(controls().Get<QWidget>(IDC_DVDF_K1 + k), levels.mode[static_cast<std::size_t>(k)]);
    SetControlText(controls().Get<QWidget>(IDC_DVDF_PRESCALER), levels.prescalerText);
}

void Cprog_dvdf::OnCalc() {
    if (m_mode != 1) return;
    // The ratio is read without the comma conversion of the other pages.
    if (!RequireNumbers({IDC_DVDF_RATIO}, false)) return;
    m_levels = ComputeDividerLevels(ReadDividerRatio(ControlsToData()));
    DataToControls(m_levels);
    // Dashes alone would leave the user guessing why there are no levels.
    if (!m_levels.expressible)
        platform::MessageBox(ReadDividerOutOfRangeText(m_langPath), kCalculatorSheetCaption,
                             platform::MB_ICONINFORMATION);
}

}  // namespace ralvik
