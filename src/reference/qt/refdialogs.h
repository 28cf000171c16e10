// The reference dialogs: a fixed table in a report list (the family), and the static data
// sheets of a picture and fixed texts.
#pragma once
#include <QDialog>

class QHeaderView;

#include "ui/qt/templatewidgets.h"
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
    // The room for a title's text in a header section of that width (the section's margins off).
    static int TitleRoom(const QHeaderView* header, int sectionWidth);

private:
    void FillList();
    void FitColumnTitles();
    void FitSingleLineLabels();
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

// Chip resistor ("R") or chip capacitor ("C") sizes (template 320). The mode, which the
// opener sets before the dialog initialises, is given here because the table is built when
// the dialog is constructed.
class CTRChepRC : public CReferenceDialog {
    Q_OBJECT
public:
    explicit CTRChepRC(const std::string& mode, QWidget* parent = nullptr);
};

// Semiconductor designations by GOST 10862-64 (template 327), in mode "GOST".
class CPpAlem : public CReferenceDialog {
    Q_OBJECT
public:
    explicit CPpAlem(const std::string& mode, QWidget* parent = nullptr);
};

// The notch filters (template 363): above the list a white band 200 pixels high with the
// outline drawing and the attenuation curve of the selected row.
class CFIL_REG_RU : public CReferenceDialog {
    Q_OBJECT
public:
    explicit CFIL_REG_RU(QWidget* parent = nullptr);
    int selectedRow() const { return m_selectedRow; }
    // The band's rectangle: from (0, 0) to the client's right edge taken at initialisation, 200 high.
    QRect bandRect() const { return QRect(0, 0, m_clientRight, 200); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void OnItemChangedList();
    int m_selectedRow = -1;  // -1: none
    QPixmap m_outline;       // 361
    QPixmap m_curves[3];     // rows 0, 1, 2: 420, 419, 418
    int m_clientRight = 0;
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
