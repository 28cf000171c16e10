// CObPreobR: the reverse-conversion dialog. The user types a resistor's value and picks its
// unit, tolerance and temperature coefficient; OK hands them to the view's command through
// ObPreobRExchange(). A value the conversion cannot mark is answered with a message and the
// dialog stays open.
#pragma once
#include <QDialog>

#include "ui/qt/templatewidgets.h"
#include "marking/reverse.h"

class QComboBox;
class QLineEdit;
class QLabel;
class QPushButton;

namespace ralvik {

class CObPreobR : public QDialog {
    Q_OBJECT
public:
    explicit CObPreobR(QWidget* parent = nullptr);

    // The band count 3, 4, 5 or 6 (before the dialog is shown): three bands take no tolerance
    // and no TCR, four and five bands no TCR.
    void SetMode(int bandCount);

    // Controls -> request, request -> controls.
    ReverseRequest Request() const;
    void SetRequest(const ReverseRequest& request);

    QLineEdit* valueEdit() const { return m_value; }
    QComboBox* unitCombo() const { return m_unit; }
    QComboBox* toleranceCombo() const { return m_tolerance; }
    QComboBox* tcrCombo() const { return m_tcr; }

    void accept() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void OnInitDialog();

    int m_bandCount = 4;
    QLineEdit* m_value = nullptr;
    QComboBox* m_unit = nullptr;
    QComboBox* m_tolerance = nullptr;
    QComboBox* m_tcr = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QLabel* m_labels[4] = {};
    DialogHeader m_header;
};

// Registers "CObPreobR" in the dialog registry: it runs the dialog with the band count of
// ObPreobRExchange() and writes the texts back on OK.
void RegisterResistorDialogs();

}  // namespace ralvik
