// The material editor (CEditMaterial) and its record dialog (CAdEditMat): list, add, edit and
// delete the alloys of the material library; the file is rewritten after every change.
#pragma once
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "calc/material.h"
#include "ui/qt/templatewidgets.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace ralvik {

// Template 406: the name and the specific resistance of one record.
class CAdEditMat : public QDialog {
    Q_OBJECT
public:
    explicit CAdEditMat(QWidget* parent = nullptr);

    void SetTitle(const std::string& title) { m_title = title; }
    const std::string& title() const { return m_title; }
    // Set before the dialog runs, read after OK.
    std::string m_name;
    double m_value = 0.0;

    // Dialog-data exchange. ControlsToData refuses a value that does not start with a number
    // ("Enter a number.", focus on the value edit) and returns false.
    void DataToControls();
    bool ControlsToData();
    // Initialisation as the dialog runs it: the edits filled, the title set.
    void OnInitDialog();

    QLineEdit* nameEdit() const { return m_nameEdit; }
    QLineEdit* valueEdit() const { return m_valueEdit; }
    QPushButton* okButton() const { return m_ok; }

    void accept() override;
    int exec() override;

private:
    std::string m_title;
    QLineEdit* m_nameEdit = nullptr;
    QLineEdit* m_valueEdit = nullptr;
    QPushButton* m_ok = nullptr;
};

// Template 405.
class CEditMaterial : public QDialog {
    Q_OBJECT
public:
    explicit CEditMaterial(QWidget* parent = nullptr);

    // Selector 0 is UdelSoprMat.lib, the only one the program uses; any other names no file.
    void SetLibrary(int selector) { m_selector = selector; }
    // Initialises once (reads texts and the library); exec and the first show call it.
    void EnsureInitialised();
    int exec() override;

    // How the record dialog is run: true for OK. Tests answer for the user here.
    using RecordDialogRunner = std::function<bool(CAdEditMat&)>;
    void SetRecordDialogRunner(RecordDialogRunner runner) { m_runRecordDialog = std::move(runner); }

    void OnSelChangeMaterial();
    void OnAddMaterial();
    void OnEditMaterial();
    void OnDeleteMaterial();

    const std::vector<MaterialRecord>& records() const { return m_library.records; }
    const std::string& signature() const { return m_library.signature; }
    int selection() const { return m_selection; }
    const std::string& valueText() const { return m_valueText; }
    const std::string& fileName() const { return m_fileName; }
    QListWidget* list() const { return m_list; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* editButton() const { return m_edit; }
    QPushButton* deleteButton() const { return m_delete; }
    QLabel* label(int id) const;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OnInitDialog();
    void LoadLibrary();
    bool SaveLibrary();
    void FillList();
    void SelectRecord(int index);
    void ShowValueAndCount();

    int m_selector = 0;
    std::string m_fileName;
    std::string m_title;
    std::string m_valueText;
    int m_selection = 0;
    std::string m_programDir;  // taken at initialisation; the library lives in its Base folder
    QRect m_valueRect, m_countRect;
    MaterialLibrary m_library;
    std::string m_langPath;
    // edit, add, del, name_new_material, add_new_material, edit_material, del_tek_material,
    // mess and lib_usm.
    std::string m_editTip, m_addTip, m_deleteTip, m_newName, m_addTitle, m_editTitle, m_deleteQuestion,
        m_deleteCaption, m_libraryName;
    TemplateControls m_controls;
    QPushButton* m_add = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_delete = nullptr;
    QListWidget* m_list = nullptr;
    RecordDialogRunner m_runRecordDialog;
    bool m_initialised = false;
};

// Command 33024: the editor of library 0, run modally; the result is ignored.
int RunMaterialEditor(QWidget* parent);

}  // namespace ralvik
