#include "calc/qt/calcchooser.h"

#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include "calc/calccycle.h"
#include "calc/calctable.h"
#include "i18n/langfile.h"

namespace ralvik {
namespace {

// A caption-less pop-up with a modal frame: the window manager's frame is off, the
// dialog draws its own raised edge around the client area.
constexpr int kFrame = 3;

class ChooserClient : public QWidget {
public:
    ChooserClient(QWidget* parent, const DialogHeader& header) : QWidget(parent), m_header(header) {}
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        m_header.Paint(this, p);
    }
private:
    const DialogHeader& m_header;
};

}  // namespace

CKalkulator::CKalkulator(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setModal(true);
    const DialogTemplate t = ChooserTemplate();
    const platform::CSize size = ClientSizePx(t);
    setFixedSize(size.cx + 2 * kFrame, size.cy + 2 * kFrame);
    m_client = new ChooserClient(this, m_header);
    m_client->setGeometry(kFrame, kFrame, size.cx, size.cy);
    const TemplateControls controls = BuildTemplateControls(m_client, t);
    m_list = controls.Get<QListWidget>(IDC_CALC_LIST);
    auto* ok = controls.Get<QPushButton>(kIdOk);
    auto* cancel = controls.Get<QPushButton>(kIdCancel);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { OnSelChangeCalcList(); });
    OnInitDialog();
}

void CKalkulator::OnInitDialog() {
    m_header.layout = HeaderLayoutFor("CKalkulator");
    m_header.headerBitmap = platform::LoadResourceBitmap(338);
    m_header.clientWidth = m_client->width();
    m_langPath = LanguageFilePath();
    const PageHeaderTexts texts = ReadChooserHeaderTexts(m_langPath);
    m_header.texts = {texts.title, texts.subtitle, {}};
    m_names = ReadCalculatorNames(m_langPath);
    m_chosenRow = 0;
    DataToControls();
    ControlsToData();
    m_list->setFocus();
}

void CKalkulator::DataToControls() {
    const QSignalBlocker block(m_list);
    m_list->clear();
    for (const auto& name : m_names) m_list->addItem(Utf8ToQ(name));  // empty names stay as empty lines
    m_list->setCurrentRow(m_chosenRow);
}

void CKalkulator::ControlsToData() {
    const int row = m_list->currentRow();
    // A single-selection list keeps its selection; the guard only keeps the key sound.
    m_chosenRow = row >= 0 ? row : 0;
    // The row, not the name, names the calculator: two equal names, or the empty names of a
    // missing language file, still open the calculator of the chosen line.
    m_chosenKey = ChooserRowKey(m_chosenRow);
}

void CKalkulator::OnSelChangeCalcList() { ControlsToData(); }

void CKalkulator::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    // Raised dialog frame: light outer top-left, dark bottom-right.
    p.fillRect(r, palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom());
    p.setPen(palette().color(QPalette::Shadow));
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
}

}  // namespace ralvik
