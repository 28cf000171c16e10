// The reference dialogs: a fixed table in a report list (the family), and the static data
// sheets of a picture and fixed texts.
#pragma once
#include <QDialog>

#include "calc/templatewidgets.h"
#include "reference/datasheets.h"
#include "reference/reftable.h"

class QTableWidget;

namespace ralvik {

// Window flags of a template with a caption: a close box only with a system menu.
Qt::WindowFlags TemplateWindowFlags(const DialogTemplate& dialog);

class CReferenceDialog : public QDialog {
    Q_OBJECT
public:
    // The table is built by the member (its OnInitDialog work) before the dialog shows.
    CReferenceDialog(ReferenceTable table, QWidget* parent = nullptr);
    const ReferenceTable& table() const { return m_table; }
    QTableWidget* list() const { return m_list; }
    const TemplateControls& controls() const { return m_controls; }

private:
    void FillList();
    ReferenceTable m_table;
    TemplateControls m_controls;
    QTableWidget* m_list = nullptr;
};

// The value series E3..E192 (template 317).
class CRows : public CReferenceDialog {
    Q_OBJECT
public:
    explicit CRows(QWidget* parent = nullptr);
};

// One of the four data sheets: nothing but its template.
class CDataSheet : public QDialog {
    Q_OBJECT
public:
    CDataSheet(const DataSheetSpec& sheet, QWidget* parent = nullptr);
    const TemplateControls& controls() const { return m_controls; }
private:
    TemplateControls m_controls;
};

}  // namespace ralvik
