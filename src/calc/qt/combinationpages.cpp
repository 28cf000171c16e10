#include "calc/qt/combinationpages.h"

#include <QLabel>
#include <QLineEdit>

namespace ralvik {
namespace {

CombinationFields ReadFields(const TemplateControls& c) {
    CombinationFields f;
    if (auto* e = c.Get<QLineEdit>(IDC_FIRST_VALUE)) f.first = QToUtf8(e->text());
    if (auto* e = c.Get<QLineEdit>(IDC_SECOND_VALUE)) f.second = QToUtf8(e->text());
    if (auto* e = c.Get<QLineEdit>(IDC_RESULT_VALUE)) f.result = QToUtf8(e->text());
    if (auto* l = c.Get<QLabel>(IDC_RESULT_LABEL)) f.label = QToUtf8(l->text());
    return f;
}

void WriteFields(const TemplateControls& c, const CombinationFields& f) {
    if (auto* e = c.Get<QLineEdit>(IDC_FIRST_VALUE)) e->setText(Utf8ToQ(f.first));
    if (auto* e = c.Get<QLineEdit>(IDC_SECOND_VALUE)) e->setText(Utf8ToQ(f.second));
    if (auto* e = c.Get<QLineEdit>(IDC_RESULT_VALUE)) {
        e->setText(Utf8ToQ(f.result));
        e->setCursorPosition(0);
    }
}

}  // namespace

CCombinationPage::CCombinationPage(int number, QWidget* parent)
    : CCalcPage(number, CombinationTemplate(number), parent), m_spec(CombinationPage(number)) {}

void CCombinationPage::OnInitPage() {
    // Fixed texts: the language file does not rename the inputs.
    if (auto* l = controls().Get<QLabel>(IDC_LABEL_FIRST)) l->setText(Utf8ToQ(m_spec->firstLabel));
    if (auto* l = controls().Get<QLabel>(IDC_LABEL_SECOND)) l->setText(Utf8ToQ(m_spec->secondLabel));
    SetSecondBitmap(m_spec->circuitBitmap);
}

CombinationFields CCombinationPage::ControlsToData() const { return ReadFields(controls()); }
void CCombinationPage::DataToControls(const CombinationFields& fields) { WriteFields(controls(), fields); }

void CCombinationPage::OnCalc() {
    if (!RequireNumbers({IDC_FIRST_VALUE, IDC_SECOND_VALUE})) return;
    CombinationFields f = ControlsToData();
    const CalcOutcome outcome = CalcCombination(*m_spec, f.first, f.second);
    f.result = outcome.result;
    DataToControls(f);
    ShowResultLabel(outcome.label);
}

CObratOpredRC::CObratOpredRC(QWidget* parent) : CCalcPage(9, SecondElementTemplate(), parent) {}

CombinationFields CObratOpredRC::ControlsToData() const { return ReadFields(controls()); }
void CObratOpredRC::DataToControls(const CombinationFields& fields) { WriteFields(controls(), fields); }

void CObratOpredRC::OnCalc() {
    if (!RequireNumbers({IDC_FIRST_VALUE, IDC_SECOND_VALUE})) return;
    CombinationFields f = ControlsToData();
    const CalcOutcome outcome = CalcSecondElement(f.first, f.second);
    f.result = outcome.result;
    DataToControls(f);
    ShowResultLabel(outcome.label);
}

}  // namespace ralvik
