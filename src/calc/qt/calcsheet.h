// The calculator sheet (a modal property sheet) and the factory of calculator pages.
#pragma once
#include <QDialog>
#include <functional>
#include <string>

class QPushButton;
class QTabWidget;

namespace ralvik {

class CCalcPage;

// A property sheet: pages on tabs, OK and Cancel, and Apply unless the sheet has no Apply
// button. OK and Apply are what the pages make of them (the calculator pages keep nothing).
class PropertySheetDialog : public QDialog {
    Q_OBJECT
public:
    PropertySheetDialog(const std::string& caption, bool hasApply, QWidget* parent = nullptr);
    // Adds a page under a tab caption; the sheet takes ownership.
    void AddPage(QWidget* page, const std::string& tabCaption);
    int pageCount() const;
    QWidget* page(int index) const;
    QTabWidget* tabs() const { return m_tabs; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* applyButton() const { return m_apply; }

private:
    void Relayout();
    QTabWidget* m_tabs;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QPushButton* m_apply = nullptr;
};

// Creates the page of a calculator key; pages register themselves by key.
using CalcPageFactory = std::function<CCalcPage*()>;
void RegisterCalculatorPage(const std::string& key, CalcPageFactory factory);
// The page of key, or nullptr for a key without a page (no row, or no page built).
CCalcPage* CreateCalculatorPage(const std::string& key);
// Whether key names a calculator whose page this program has.
bool HasCalculatorPage(const std::string& key);
// The pages of this folder: 1 to 4 and 9.
void RegisterCombinationPages();

// Puts the page of key into the sheet: the tab caption is calc_<i> of the language file.
// A key in no row of the table adds nothing. Returns the page added, or nullptr.
CCalcPage* AddCalculatorPage(PropertySheetDialog& sheet, const std::string& key);

// The calculator sheet ("Калькулятор", no Apply button) with the page of key.
class CCalcSheet : public PropertySheetDialog {
    Q_OBJECT
public:
    explicit CCalcSheet(const std::string& key, QWidget* parent = nullptr);
};

// The calculator command's cycle with parent as the dialogs' owner. A calculator without a
// page gets a short notice instead of an empty sheet, and the chooser comes back.
void RunCalculatorCommand(QWidget* parent);

}  // namespace ralvik
