#include "marking/qt/obpreobr_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "i18n/langfile.h"
#include "ui/dlgheader.h"
#include "ui/qt/dialogregistry.h"
#include "ui/dlgtemplate.h"
#include "marking/resistor_texts.h"
#include "platform/notifier.h"

namespace ralvik {
namespace {

// Template 376 in dialog units: 411 x 195, no caption bar.
constexpr int kWidthDlu = 411, kHeightDlu = 195;

QRect Dlu(int x, int y, int w, int h) { return {DluToPxX(x), DluToPxY(y), DluToPxX(w), DluToPxY(h)}; }

QComboBox* MakeCombo(QWidget* parent, const QRect& rect) {
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // The template's height is that of the open list; the closed box takes the edit's height.
    combo->setGeometry(rect.x(), rect.y(), rect.width(), DluToPxY(14));
    return combo;
}

}  // namespace

CObPreobR::CObPreobR(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName("CObPreobR");
    setFont(DialogFont());
    setFixedSize(DluToPxX(kWidthDlu), DluToPxY(kHeightDlu));
    setAutoFillBackground(true);

    const QRect labelRects[4] = {Dlu(13, 92, 67, 8), Dlu(109, 92, 75, 8), Dlu(205, 92, 68, 8), Dlu(301, 91, 40, 8)};
    for (int i = 0; i < 4; ++i) {
        m_labels[i] = new QLabel(Utf8ToQ(resistor_texts::kReverseStatics[i]), this);
        m_labels[i]->setGeometry(labelRects[i]);
    }
    m_value = new QLineEdit(this);
    m_value->setObjectName("value");
    m_value->setGeometry(Dlu(13, 107, 88, 14));
    m_unit = MakeCombo(this, Dlu(109, 107, 88, 73));
    m_unit->setObjectName("unit");
    m_tolerance = MakeCombo(this, Dlu(205, 107, 88, 74));
    m_tolerance->setObjectName("tolerance");
    m_tcr = MakeCombo(this, Dlu(301, 107, 88, 74));
    m_tcr->setObjectName("tcr");
    for (const char* t : resistor_texts::kReverseTolerances) m_tolerance->addItem(Utf8ToQ(t));
    for (const char* t : resistor_texts::kReverseTcrs) m_tcr->addItem(Utf8ToQ(t));

    m_ok = new QPushButton("OK", this);
    m_ok->setGeometry(Dlu(150, 163, 50, 14));
    m_ok->setDefault(true);
    m_ok->setAutoDefault(true);
    m_cancel = new QPushButton(Utf8ToQ(resistor_texts::kReverseCancel), this);
    m_cancel->setGeometry(Dlu(217, 163, 50, 14));
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    OnInitDialog();
}

void CObPreobR::OnInitDialog() {
    m_header.layout = HeaderLayoutFor("CObPreobR");
    m_header.clientWidth = width();
    m_header.headerBitmap = platform::LoadResourceBitmap(378);

    const std::string path = LanguageFilePath();
    m_header.texts.title = ReadLangString(path, "DLG_OB_PREOB", "logo");
    m_header.texts.subtitle = ReadLangString(path, "DLG_OB_PREOB", "comment");
    for (int i = 0; i < 4; ++i)
        m_labels[i]->setText(Utf8ToQ(ReadLangString(path, "DLG_OB_PREOB", "STATIC" + std::to_string(i + 1))));
    m_cancel->setText(Utf8ToQ(ReadLangString(path, "DLG_ADD_BASE", "cancel")));

    m_tolerance->setCurrentIndex(1);  // "+/- 5 %"
    m_tcr->setCurrentIndex(0);        // "100 ppm/С*"
    for (const char* u : kReverseUnits) m_unit->addItem(Utf8ToQ(u));
    m_unit->setCurrentIndex(0);
    SetMode(m_bandCount);
}

void CObPreobR::SetMode(int bandCount) {
    m_bandCount = bandCount;
    m_tolerance->setEnabled(bandCount > 3);
    m_tcr->setEnabled(bandCount == 6);
}

ReverseRequest CObPreobR::Request() const {
    ReverseRequest r;
    r.bandCount = m_bandCount;
    r.value = QToUtf8(m_value->text());
    r.unit = QToUtf8(m_unit->currentText());
    r.tolerance = QToUtf8(m_tolerance->currentText());
    r.tcr = QToUtf8(m_tcr->currentText());
    return r;
}

void CObPreobR::SetRequest(const ReverseRequest& r) {
    SetMode(r.bandCount);
    m_value->setText(Utf8ToQ(r.value));
    m_unit->setEditText(Utf8ToQ(r.unit));
    m_tolerance->setEditText(Utf8ToQ(r.tolerance));
    m_tcr->setEditText(Utf8ToQ(r.tcr));
}

void CObPreobR::accept() {
    // Refuse what cannot be marked here, where the user can still correct it.
    const ReverseResult result = ConvertToBands(Request());
    if (!result.ok) {
        platform::MessageBox(result.error, QToUtf8(windowTitle().isEmpty() ? QString("Ralvik") : windowTitle()),
                             platform::MB_ICONINFORMATION);
        m_value->setFocus();
        m_value->selectAll();
        return;
    }
    QDialog::accept();
}

void CObPreobR::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    m_header.Paint(this, painter);
}

void RegisterResistorDialogs() {
    DialogRegistry()["CObPreobR"] = [](QWidget* parent) {
        CObPreobR dialog(parent);
        ReverseRequest& exchange = ObPreobRExchange();
        dialog.SetMode(exchange.bandCount);
        dialog.setWindowTitle(Utf8ToQ(ReadLangString(LanguageFilePath(), "DLG_OB_PREOB", "logo")));
        const int result = dialog.exec();
        if (result == QDialog::Accepted) {
            exchange = dialog.Request();
            return static_cast<int>(platform::IDOK);
        }
        return static_cast<int>(platform::IDCANCEL);
    };
}

}  // namespace ralvik
