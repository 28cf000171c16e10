// The handbook bar (dialog bar 387) as a Qt widget along the bottom of the main window: the
// element list, the search field, the category and subgroup lists with their labels and the
// origin of the selected element. It shows the frame's HandbookBar model and passes the user's
// choices and typing to it; the model decides everything.
#pragma once
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;

namespace ralvik {

class CMainFrame;

class HandbookBarWidget : public QWidget {
public:
    HandbookBarWidget(CMainFrame& frame, QWidget* parent = nullptr);
    // Shows the model's lists, selections, search text, labels and origin text again.
    void Refresh();
    // Runs after every choice and every typed search text the bar passed to the model (the
    // window's command-state pass).
    std::function<void()> afterChoice;

    QListWidget* elementList() const { return m_elements; }
    QListWidget* categoryList() const { return m_categories; }
    QListWidget* subgroupList() const { return m_subgroups; }
    QLineEdit* searchField() const { return m_search; }
    QLabel* originLabel() const { return m_origin; }

private:
    CMainFrame& m_frame;
    QListWidget* m_elements = nullptr;
    QListWidget* m_categories = nullptr;
    QListWidget* m_subgroups = nullptr;
    QLineEdit* m_search = nullptr;
    QLabel* m_categoryLabel = nullptr;
    QLabel* m_subgroupLabel = nullptr;
    QLabel* m_origin = nullptr;
    bool m_refreshing = false;
};

}  // namespace ralvik
