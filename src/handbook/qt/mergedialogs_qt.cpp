#include "handbook/qt/mergedialogs_qt.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QPainter>

#include "ui/qt/dialogunits.h"
#include "i18n/langfile.h"
#include "ui/qt/dialogregistry.h"
#include "platform/files.h"
#include "platform/qt/qtcanvas.h"

namespace ralvik {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The templates' font, MS Shell Dlg 8: an 11-pixel sans face.
QFont DialogFont() {
    QFont f("Liberation Sans");
    f.setPixelSize(11);
    return f;
}

void SetUpDialog(QDialog* dialog, int widthDu, int heightDu) {
    // A pop-up with a modal frame and no caption bar.
    dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    dialog->setFont(DialogFont());
    dialog->setFixedSize(DialogUnitsToPixels(0, 0, widthDu, heightDu).size());
}

QTreeWidget* ReportList(QWidget* parent, int x, int y, int w, int h, const std::vector<std::pair<QString, int>>& columns) {
    auto* list = new QTreeWidget(parent);
    list->setGeometry(DialogUnitsToPixels(x, y, w, h));
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);  // full-row selection
    list->setFrameShape(QFrame::Box);
    list->setColumnCount(static_cast<int>(columns.size()));
    QStringList headings;
    for (const auto& c : columns) headings << c.first;
    list->setHeaderLabels(headings);
    list->header()->setStretchLastSection(false);
    list->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) list->setColumnWidth(i, columns[static_cast<std::size_t>(i)].second);
    return list;
}

void PaintBandAndFrame(QWidget* w, const QImage& band) {
    QPainter p(w);
    p.drawImage(0, 0, band);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(w->rect().adjusted(0, 0, -1, -1));
}

}  // namespace

DialogHeaderBand::DialogHeaderBand(const char* dialogClass, int bitmapId)
    : m_layout(HeaderLayoutFor(dialogClass)), m_bitmap(platform::LoadResourceBitmap(bitmapId)) {}

QImage DialogHeaderBand::Image(int clientWidth, const QColor& background) const {
    QImage image(clientWidth, m_layout.bandHeight, QImage::Format_RGB32);
    image.fill(background);
    platform::QtCanvasDC dc(image);
    PaintDialogHeader(dc, m_layout, clientWidth, m_bitmap.get(), nullptr, texts);
    return image;
}

// --- CAddBase ---------------------------------------------------------------------------------

std::function<QString(QWidget*)>& CAddBase::FileChooser() {
    static std::function<QString(QWidget*)> chooser = [](QWidget* parent) {
        return QFileDialog::getOpenFileName(parent, QString(), QString(), "Данные (*.dan);;Все файлы (*.*)");
    };
    return chooser;
}

CAddBase::CAddBase(CAddBaseModel& model, QWidget* parent) : QDialog(parent), m_model(model), m_band("CAddBase", 379) {
    SetUpDialog(this, 503, 258);
    m_model.OnInitDialog(LanguageFilePath());
    const auto& t = m_model.texts();
    m_band.texts.title = t.logo;
    m_band.texts.subtitle = t.comment;

    auto button = [this](int id, const std::string& text, int x, int y, int w, int h) {
        auto* b = new QPushButton(Q(text), this);
        b->setGeometry(DialogUnitsToPixels(x, y, w, h));
        m_buttons[id] = b;
        return b;
    };
    auto label = [this](int id, const std::string& text, int x, int y, int w, int h) {
        auto* l = new QLabel(Q(text), this);
        l->setGeometry(DialogUnitsToPixels(x, y, w, h).adjusted(0, -2, 0, 2));
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_statics[id] = l;
    };
    QPushButton* merge = button(1, t.add, 22, 195, 464, 14);
    merge->setDefault(true);
    QPushButton* cancel = button(2, t.cancel, 227, 223, 50, 14);
    QPushButton* select = button(1080, t.select, 22, 94, 464, 14);
    label(1041, t.static1, 22, 122, 69, 8);
    label(1042, t.static2, 22, 142, 69, 8);
    label(1114, "", 100, 122, 386, 8);
    label(1115, "", 100, 142, 177, 8);
    label(1043, t.static3, 22, 159, 70, 8);
    label(1116, "", 100, 159, 68, 8);
    label(1044, t.static4, 22, 176, 70, 8);
    label(1117, "", 100, 176, 46, 8);
    // A long path is shown whole in its static, elided in the middle.
    m_statics[1114]->setTextFormat(Qt::PlainText);
    connect(merge, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(select, &QPushButton::clicked, this, &CAddBase::OnSelectBase);
    ShowModel();
}

void CAddBase::OnSelectBase() {
    const QString path = FileChooser()(this);
    if (path.isEmpty()) return;
    m_model.OnFileChosen(path.toStdString(), QFileInfo(path).fileName().toStdString());
    ShowModel();
}

void CAddBase::ShowModel() {
    const QString path = Q(m_model.shownPath());
    QLabel* pathLabel = m_statics[1114];
    pathLabel->setText(pathLabel->fontMetrics().elidedText(path, Qt::ElideMiddle, pathLabel->width()));
    pathLabel->setToolTip(path);
    m_statics[1115]->setText(Q(m_model.typeName()));
    m_statics[1116]->setText(Q(m_model.fileVersion()));
    m_statics[1117]->setText(Q(m_model.currentVersion()));
    m_buttons[1]->setEnabled(m_model.mergeEnabled());
}

QLabel* CAddBase::Static(int id) const {
    const auto it = m_statics.find(id);
    return it == m_statics.end() ? nullptr : it->second;
}
QPushButton* CAddBase::Button(int id) const {
    const auto it = m_buttons.find(id);
    return it == m_buttons.end() ? nullptr : it->second;
}

void CAddBase::paintEvent(QPaintEvent*) { PaintBandAndFrame(this, HeaderImage()); }

// --- CAddSpisok -------------------------------------------------------------------------------

CAddSpisok::CAddSpisok(const CAddSpisokModel& model, QWidget* parent) : QDialog(parent), m_band("CAddSpisok", 382) {
    SetUpDialog(this, 520, 250);
    const auto t = CAddSpisokModel::ReadTexts(LanguageFilePath());
    m_band.texts.title = t.logo;
    m_band.texts.subtitle = t.comment;
    m_list = ReportList(this, 0, 63, 520, 137, {{Q(t.element), 155}, {Q(t.korpus), 190}, {Q(t.func), 190}, {Q(t.time), 230}});
    for (const auto& row : model.Rows()) InsertRow(row);
    auto* ok = new QPushButton("OK", this);
    ok->setGeometry(DialogUnitsToPixels(233, 214, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void CAddSpisok::InsertRow(const std::array<std::string, 4>& cells) {
    auto* item = new QTreeWidgetItem(m_list);
    for (int i = 0; i < 4; ++i) item->setText(i, Q(cells[static_cast<std::size_t>(i)]));
}

void CAddSpisok::paintEvent(QPaintEvent*) { PaintBandAndFrame(this, HeaderImage()); }

// --- CInfoBase --------------------------------------------------------------------------------

CInfoBase::CInfoBase(const CInfoBaseModel& model, QWidget* parent) : QDialog(parent), m_band("CInfoBase", 278) {
    SetUpDialog(this, 415, 254);
    const std::string path = LanguageFilePath();
    const auto t = CInfoBaseModel::ReadTexts(path);
    m_band.texts.title = t.logo;
    m_band.texts.subtitle = t.comment;
    m_list = ReportList(this, 0, 74, 415, 145,
                        {{Q(t.headings[0]), 200}, {Q(t.headings[1]), 120}, {Q(t.headings[2]), 150}, {Q(t.headings[3]), 120}});
    for (const InfoBaseRow& row : model.Rows(path)) AddBaseRow(row);
    auto* ok = new QPushButton("OK", this);
    ok->setGeometry(DialogUnitsToPixels(183, 225, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void CInfoBase::AddBaseRow(const InfoBaseRow& row) {
    auto* item = new QTreeWidgetItem(m_list);
    item->setText(0, Q(row.name));
    item->setText(1, Q(row.count));
    item->setText(2, Q(row.file));
    item->setText(3, Q(row.analogue));
}

void CInfoBase::paintEvent(QPaintEvent*) { PaintBandAndFrame(this, HeaderImage()); }

void RegisterDatabaseDialogs() {
    auto& registry = DialogRegistry();
    registry[kAddBaseDialogName] = [](QWidget* parent) {
        CAddBase dlg(AddBaseDialogModel(), parent);
        return dlg.exec() == QDialog::Accepted ? 1 : 2;
    };
    registry[kAddSpisokDialogName] = [](QWidget* parent) {
        CAddSpisok dlg(AddSpisokDialogModel(), parent);
        return dlg.exec() == QDialog::Accepted ? 1 : 2;
    };
    registry[kInfoBaseDialogName] = [](QWidget* parent) {
        CInfoBase dlg(InfoBaseDialogModel(), parent);
        return dlg.exec() == QDialog::Accepted ? 1 : 2;
    };
}

}  // namespace ralvik
