// The handbook bar (dialog bar 387) as a Qt widget along the bottom of the main window: the
// element list, the search field, the category and subgroup lists with their labels and the
// origin of the selected element. It shows the frame's HandbookBar model and passes the user's
// choices and typing to it; the model decides everything.
//
// The three lists are views over models that read the bar's lists on demand: a refill of the
// model's list resets the view once, whatever the number of entries, and a refresh without a
// change of the entries only moves the selection.
#pragma once
#include <QAbstractListModel>
#include <QWidget>
#include <functional>
#include <cstdint>

class QLabel;
class QLineEdit;
class QListView;

namespace ralvik {

class BarList;
class CMainFrame;

// One of the bar's lists as a Qt model: its entries as display texts, read when shown.
class BarListModel : public QAbstractListModel {
public:
    BarListModel(const BarList& list, QObject* parent) : QAbstractListModel(parent), m_list(list) {}
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Resets the views when the list's entries changed since the last call; true when it did.
    bool Sync();

private:
    const BarList& m_list;
    std::uint64_t m_shownRevision = 0;
    int m_shownCount = 0;
};

class HandbookBarWidget : public QWidget {
public:
    HandbookBarWidget(CMainFrame& frame, QWidget* parent = nullptr);
    // Shows the model's lists, selections, search text, labels and origin text again.
    void Refresh();
    // Runs after every choice and every typed search text the bar passed to the model (the
    // window's command-state pass).
    std::function<void()> afterChoice;

    QListView* elementList() const { return m_elements; }
    QListView* categoryList() const { return m_categories; }
    QListView* subgroupList() const { return m_subgroups; }
    QLineEdit* searchField() const { return m_search; }
    QLabel* originLabel() const { return m_origin; }

private:
    void Show(QListView* view, BarListModel* model, const BarList& list);

    CMainFrame& m_frame;
    QListView* m_elements = nullptr;
    QListView* m_categories = nullptr;
    QListView* m_subgroups = nullptr;
    BarListModel* m_elementModel = nullptr;
    BarListModel* m_categoryModel = nullptr;
    BarListModel* m_subgroupModel = nullptr;
    QLineEdit* m_search = nullptr;
    QLabel* m_categoryLabel = nullptr;
    QLabel* m_subgroupLabel = nullptr;
    QLabel* m_origin = nullptr;
    bool m_refreshing = false;
};

}  // namespace ralvik
