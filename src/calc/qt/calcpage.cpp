#include "calc/qt/calcpage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "calc/combination.h"
#include "i18n/langfile.h"
#include "calc/qt/pagebuttonwidgets.h"
#include "platform/notifier.h"
#include "ui/numberfield.h"

namespace ralvik {

CCalcPage::CCalcPage(int number, const DialogTemplate& dialog, QWidget* parent)
    : QWidget(parent), m_number(number < 1 || number > kCalculatorCount ? 1 : number) {
    const platform::CSize size = ClientSizePx(dialog);
    setFixedSize(size.cx, size.cy);
    setAutoFillBackground(true);
    m_controls = BuildTemplateControls(this, dialog);
    if (QPushButton* button = calcButton()) connect(button, &QPushButton::clicked, this, [this] { OnCalc(); });
}

QPushButton* CCalcPage::calcButton() const {
    return m_controls.Get<QPushButton>(PageHeaderSpecFor(m_number).calcButtonId);
}

QLabel* CCalcPage::resultLabel() const { return m_controls.Get<QLabel>(IDC_RESULT_LABEL); }

void CCalcPage::EnsureInitialised() {
    if (m_initialised) return;
    m_initialised = true;
    m_header.layout = HeaderLayoutFor(row().pageClass);
    m_header.headerBitmap = platform::LoadResourceBitmap(338);
    m_header.clientWidth = width();
    m_langPath = LanguageFilePath();
    const PageHeaderTexts texts = ReadPageHeaderTexts(m_number, m_langPath);
    m_header.texts = {texts.title, texts.subtitle, texts.thirdLine};
    OnInitPage();
    if (m_number <= 12) {
        if (QLabel* label = resultLabel()) {
            m_resultLabelRect = label->geometry();
            label->clear();
        }
    }
}

void CCalcPage::SetSecondBitmap(int id) { m_header.secondBitmap = platform::LoadResourceBitmap(id); }

void CCalcPage::ShowResultLabel(const std::string& text) {
    if (QLabel* label = resultLabel()) label->setText(Utf8ToQ(text));
    update(m_resultLabelRect);
}

bool CCalcPage::RequireNumbers(std::initializer_list<int> fieldIds, bool commaIsPoint) {
    for (int id : fieldIds) {
        QWidget* field = m_controls.Get<QWidget>(id);
        if (!field || ParseNumberField(ControlText(field), commaIsPoint)) continue;
        platform::MessageBox(NotANumberText(m_langPath), "Ralvik", platform::MB_ICONWARNING);
        field->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
        return false;
    }
    return true;
}

void CCalcPage::showEvent(QShowEvent* event) {
    EnsureInitialised();
    QWidget::showEvent(event);
}

void CCalcPage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    m_header.Paint(this, p);
}

}  // namespace ralvik
