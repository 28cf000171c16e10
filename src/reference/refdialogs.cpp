#include "reference/refdialogs.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "app/dlghelpers.h"
#include "calc/dialogregistry.h"

namespace ralvik {

Qt::WindowFlags TemplateWindowFlags(const DialogTemplate& dialog) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (dialog.hasCaption) flags |= Qt::WindowTitleHint;
    else flags |= Qt::FramelessWindowHint;
    if (dialog.systemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

namespace {

void SetUpDialog(QDialog* dialog, const DialogTemplate& t, TemplateControls& controls) {
    dialog->setWindowFlags(TemplateWindowFlags(t));
    dialog->setModal(true);
    dialog->setWindowTitle(Utf8ToQ(t.caption));
    const platform::CSize size = ClientSizePx(t);
    dialog->setFixedSize(size.cx, size.cy);
    controls = BuildTemplateControls(dialog, t);
    if (auto* ok = controls.Get<QPushButton>(1)) QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
}

}  // namespace

CReferenceDialog::CReferenceDialog(ReferenceTable table, QWidget* parent) : QDialog(parent), m_table(std::move(table)) {
    SetUpDialog(this, m_table.dialog, m_controls);
    // The template's caption shows only until the title from the language file replaces it,
    // also when that title is empty.
    if (m_table.setsTitle) setWindowTitle(Utf8ToQ(m_table.title));
    m_list = m_controls.Get<QTableWidget>(m_table.listId);
    FillList();
    if (m_list) m_list->setFocus();
}

void CReferenceDialog::FillList() {
    if (!m_list) return;
    const bool grid = (m_table.extendedStyle & LVS_EX_GRIDLINES) != 0;
    const bool fullRow = (m_table.extendedStyle & LVS_EX_FULLROWSELECT) != 0;
    m_list->setShowGrid(grid);
    m_list->setSelectionBehavior(fullRow ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    m_list->setSelectionMode(m_table.singleSelection ? QAbstractItemView::SingleSelection
                                                     : QAbstractItemView::ExtendedSelection);
    m_list->setColumnCount(static_cast<int>(m_table.columns.size()));
    m_list->setRowCount(static_cast<int>(m_table.rows.size()));
    for (int c = 0; c < static_cast<int>(m_table.columns.size()); ++c) {
        const auto& column = m_table.columns[static_cast<std::size_t>(c)];
        auto* head = new QTableWidgetItem(Utf8ToQ(column.title));
        head->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_list->setHorizontalHeaderItem(c, head);
        m_list->setColumnWidth(c, column.width);
    }
    m_list->horizontalHeader()->setStretchLastSection(false);
    for (int r = 0; r < static_cast<int>(m_table.rows.size()); ++r) {
        const auto& cells = m_table.rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < static_cast<int>(cells.size()) && c < m_list->columnCount(); ++c) {
            auto* item = new QTableWidgetItem(Utf8ToQ(cells[static_cast<std::size_t>(c)]));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            m_list->setItem(r, c, item);
        }
    }
}

CRows::CRows(QWidget* parent) : CReferenceDialog(BuildValueSeriesTable(LanguageFilePath()), parent) {}

CDataSheet::CDataSheet(const DataSheetSpec& sheet, QWidget* parent) : QDialog(parent) {
    SetUpDialog(this, sheet.dialog, m_controls);
}

void RegisterReferenceDialogs() {
    DialogRegistry()["CRows"] = [](QWidget* parent) {
        CRows dialog(parent);
        return dialog.exec() == QDialog::Accepted ? 1 : 2;
    };
    for (const auto& sheet : DataSheets()) {
        const std::string name = sheet.dialogClass;
        DialogRegistry()[name] = [name](QWidget* parent) {
            const DataSheetSpec* sheet = FindDataSheet(name);
            if (!sheet) return 2;
            CDataSheet dialog(*sheet, parent);
            return dialog.exec() == QDialog::Accepted ? 1 : 2;
        };
    }
}

}  // namespace ralvik
