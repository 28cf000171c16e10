#include "app/qt/handbookbar.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QListView>
#include <QPixmap>

#include "app/mainfrm.h"
#include "platform/host.h"
#include "platform/picture.h"
#include "platform/qt/qtcanvas.h"

namespace ralvik {

namespace {

// Dialog units of the bar's template ("MS Shell Dlg" 8: 6 x 13 pixel base units) in pixels.
QRect Dlu(int x, int y, int w, int h) { return QRect(x * 3 / 2, y * 13 / 8, w * 3 / 2, h * 13 / 8); }

QString Q(const std::string& s) { return QString::fromStdString(s); }

QLabel* Picture(int resourceId, const QRect& box, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setGeometry(box.x(), box.y(), 14, 14);
    if (const auto bmp = platform::LoadResourceBitmap(resourceId))
        label->setPixmap(QPixmap::fromImage(platform::PictureToImage(*bmp)));
    return label;
}

}  // namespace

int BarListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_shownCount; }

QVariant BarListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_shownCount || index.row() >= m_list.Count())
        return {};
    return Q(m_list.Item(index.row()));
}

bool BarListModel::Sync() {
    if (m_list.Revision() == m_shownRevision && m_list.Count() == m_shownCount) return false;
    beginResetModel();
    m_shownRevision = m_list.Revision();
    m_shownCount = m_list.Count();
    endResetModel();
    return true;
}

HandbookBarWidget::HandbookBarWidget(CMainFrame& frame, QWidget* parent) : QWidget(parent), m_frame(frame) {
    setFixedSize(Dlu(0, 0, 580, 68).size());
    // The template's "MS Shell Dlg" 8 is 11 pixels high on a 96 dpi screen.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    setFont(font);
    setAutoFillBackground(true);
    HandbookBar& bar = m_frame.handbookBar();
    auto list = [this](const QRect& box, const BarList& entries, BarListModel*& model) {
        auto* l = new QListView(this);
        l->setGeometry(box);
        l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // One line of text each: the view lays out any number of rows without measuring them.
        l->setUniformItemSizes(true);
        model = new BarListModel(entries, l);
        l->setModel(model);
        return l;
    };
    m_elements = list(Dlu(4, 3, 92, 61), bar.elements(), m_elementModel);
    m_categoryLabel = new QLabel(this);
    m_categoryLabel->setGeometry(Dlu(205, 5, 124, 8));
    m_search = new QLineEdit(this);
    m_search->setGeometry(Dlu(117, 7, 81, 14));
    m_categories = list(Dlu(201, 18, 131, 47), bar.categories(), m_categoryModel);
    m_subgroups = list(Dlu(337, 18, 231, 47), bar.subgroups(), m_subgroupModel);
    m_subgroupLabel = new QLabel(this);
    m_subgroupLabel->setGeometry(Dlu(337, 5, 108, 8));
    Picture(384, Dlu(102, 10, 9, 9), this);
    m_origin = new QLabel(QStringLiteral("Static"), this);
    m_origin->setGeometry(Dlu(117, 28, 80, 8));
    Picture(385, Dlu(102, 27, 9, 9), this);

    bar.onInvalidate = [] { platform::GetHost().Invalidate(); };
    auto after = [this] {
        Refresh();
        if (afterChoice) afterChoice();
    };
    connect(m_categories->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, after](const QModelIndex& current) {
        const int row = current.row();
        if (m_refreshing || row < 0) return;
        m_frame.handbookBar().OnSelChangeCategory(row);
        after();
    });
    connect(m_subgroups->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, after](const QModelIndex& current) {
        const int row = current.row();
        if (m_refreshing || row < 0) return;
        m_frame.handbookBar().OnSelChangeSubgroup(row);
        after();
    });
    connect(m_elements->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, after](const QModelIndex& current) {
        const int row = current.row();
        if (m_refreshing || row < 0) return;
        m_frame.handbookBar().OnSelChangeElement(row);
        after();
    });
    connect(m_search, &QLineEdit::textChanged, this, [this, after](const QString& text) {
        if (m_refreshing) return;
        m_frame.handbookBar().SetSearchText(text.toStdString());
        after();
    });
    Refresh();
}

void HandbookBarWidget::Refresh() {
    if (m_refreshing) return;
    m_refreshing = true;
    const HandbookBar& bar = m_frame.handbookBar();
    const HandbookBarLabels& labels = m_frame.handbookBarLabels();
    m_categoryLabel->setText(Q(labels.label1042));
    m_subgroupLabel->setText(Q(labels.label1043));
    Show(m_categories, m_categoryModel, bar.categories());
    Show(m_subgroups, m_subgroupModel, bar.subgroups());
    Show(m_elements, m_elementModel, bar.elements());
    if (m_search->text().toStdString() != bar.searchField()) m_search->setText(Q(bar.searchField()));
    m_origin->setText(Q(bar.originText()));
    m_refreshing = false;
}

void HandbookBarWidget::Show(QListView* view, BarListModel* model, const BarList& list) {
    const bool reset = model->Sync();
    const QModelIndex want = list.Selected() >= 0 ? model->index(list.Selected(), 0) : QModelIndex();
    if (!reset && view->currentIndex() == want && (!want.isValid() || view->selectionModel()->isSelected(want))) return;
    if (want.isValid()) {
        view->selectionModel()->setCurrentIndex(want, QItemSelectionModel::ClearAndSelect);
        view->scrollTo(want);
    } else {
        view->selectionModel()->clearSelection();
        view->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
}

}  // namespace ralvik
