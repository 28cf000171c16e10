// The calculator chooser: a caption-less dialog listing the fifteen calculator names.
#pragma once
#include <QDialog>
#include <string>
#include <vector>

#include "ui/qt/templatewidgets.h"

class QListWidget;

namespace ralvik {

class CKalkulator : public QDialog {
    Q_OBJECT
public:
    explicit CKalkulator(QWidget* parent = nullptr);

    // The key of the calculator chosen last (row 0 until the user picks another).
    std::string GetChosenKey() const { return m_chosenKey; }
    int chosenRow() const { return m_chosenRow; }
    QListWidget* list() const { return m_list; }
    QWidget* client() const { return m_client; }

    // Dialog-data exchange: members -> list, list -> members.
    void DataToControls();
    void ControlsToData();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void OnInitDialog();
    void OnSelChangeCalcList();

    QWidget* m_client = nullptr;
    QListWidget* m_list = nullptr;
    DialogHeader m_header;
    std::string m_langPath;
    std::vector<std::string> m_names;
    int m_chosenRow = 0;
    std::string m_chosenKey;
};

}  // namespace ralvik
