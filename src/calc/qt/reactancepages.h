// Pages 5 to 8 (capacitive and inductive reactance, units from lists or from power-of-ten
// radio rows) and pages 10 and 11 (inductance or capacitance from a reactance).
#pragma once
#include <string>
#include <vector>

#include "calc/qt/calcpage.h"
#include "calc/reactance.h"

class QComboBox;

namespace ralvik {

// The texts a reactance page exchanges with its controls.
struct ReactanceFields {
    std::string component;  // capacitance or inductance edit (1129 / 1130), reactance 1148 on pages 10, 11
    std::string frequency;  // edit 1128
    std::string result;     // read-only edit 1150
    std::string label;      // static 1124
};

// Base of the six pages: the template kept for the texts that address the first id -1 control.
class CReactancePageBase : public CCalcPage {
    Q_OBJECT
public:
    CReactancePageBase(int number, QWidget* parent);
    const DialogTemplate& dialogTemplate() const { return m_template; }

protected:
    // The first control of the template with id -1 (the value label), which a text set on
    // id -1 reaches.
    QWidget* FirstUnnamedControl() const;
    // The text of the selected item of a combo box; "" when no item is selected.
    static std::string SelectedItemText(const QComboBox* combo);
    QComboBox* Combo(int id) const;
    void SetResult(const std::string& text);
    // Labels from the page's own language section: the value label (key static) and 1042 (static2).
    void ReadValueLabels();

private:
    DialogTemplate m_template;
};

// Pages 5 and 7: units from drop-down lists.
class CReactanceListPage : public CReactancePageBase {
    Q_OBJECT
public:
    CReactanceListPage(int number, ReactanceKind kind, QWidget* parent);
    void OnCalc() override;
    ReactanceFields ControlsToData() const;
    void DataToControls(const ReactanceFields& fields);
    QComboBox* componentUnits() const;
    QComboBox* frequencyUnits() const { return Combo(IDC_FREQUENCY_UNIT); }
    // Factors of the last calculation (1 before the first).
    double componentFactor() const { return m_componentFactor; }
    double frequencyFactor() const { return m_frequencyFactor; }

protected:
    void OnInitPage() override;

private:
    ReactanceKind m_kind;
    int m_componentEdit;
    double m_componentFactor = 1;
    double m_frequencyFactor = 1;
};

class CReactC : public CReactanceListPage {
    Q_OBJECT
public:
    explicit CReactC(QWidget* parent = nullptr) : CReactanceListPage(5, ReactanceKind::Capacitive, parent) {}
};
class CReactL : public CReactanceListPage {
    Q_OBJECT
public:
    explicit CReactL(QWidget* parent = nullptr) : CReactanceListPage(7, ReactanceKind::Inductive, parent) {}
};

// Pages 6 and 8: the factors are what the last clicked radio of each row stored.
class CReactancePowerPage : public CReactancePageBase {
    Q_OBJECT
public:
    CReactancePowerPage(int number, ReactanceKind kind, QWidget* parent);
    void OnCalc() override;
    ReactanceFields ControlsToData() const;
    void DataToControls(const ReactanceFields& fields);
    double componentFactor() const { return m_componentFactor; }
    double frequencyFactor() const { return m_frequencyFactor; }
    // The radio handlers: each stores its own constant into its row's factor.
    void OnComponentPower(int radioId);
    void OnFrequencyPower(int radioId);
    const PowerRow& componentRow() const;

protected:
    void OnInitPage() override;

private:
    ReactanceKind m_kind;
    int m_componentEdit;
    double m_componentFactor = 1;
    double m_frequencyFactor = 1;
};

class CReacCPlus : public CReactancePowerPage {
    Q_OBJECT
public:
    explicit CReacCPlus(QWidget* parent = nullptr) : CReactancePowerPage(6, ReactanceKind::Capacitive, parent) {}
    void OnCapacitancePower(int radioId) { OnComponentPower(radioId); }
};
class CReacLPlus : public CReactancePowerPage {
    Q_OBJECT
public:
    explicit CReacLPlus(QWidget* parent = nullptr) : CReactancePowerPage(8, ReactanceKind::Inductive, parent) {}
    void OnInductancePower(int radioId) { OnComponentPower(radioId); }
};

// Texts of pages 10 and 11; min and max only on page 11.
struct ComponentFields {
    std::string reactance;  // edit 1148
    std::string frequency;  // edit 1128
    std::string result;     // edit 1150
    std::string label;      // static 1124
    std::string min, max;   // edits 1152 and 1151
};

class CComponentPage : public CReactancePageBase {
    Q_OBJECT
public:
    CComponentPage(int number, ComponentKind kind, QWidget* parent);
    void OnCalc() override;
    ComponentFields ControlsToData() const;
    void DataToControls(const ComponentFields& fields);
    QComboBox* reactanceUnits() const { return Combo(IDC_REACTANCE_UNIT); }
    QComboBox* frequencyUnits() const { return Combo(IDC_FREQUENCY_UNIT); }

protected:
    void OnInitPage() override;
    ComponentKind m_kind;
    std::vector<double> m_valueTable;  // page 11 only, built at initialisation
};

class COprl : public CComponentPage {
    Q_OBJECT
public:
    explicit COprl(QWidget* parent = nullptr) : CComponentPage(10, ComponentKind::Inductance, parent) {}
};

class COprc : public CComponentPage {
    Q_OBJECT
public:
    explicit COprc(QWidget* parent = nullptr) : CComponentPage(11, ComponentKind::Capacitance, parent) {}
    QComboBox* seriesList() const { return Combo(IDC_SERIES_LIST); }
    const std::vector<double>& valueTable() const { return m_valueTable; }
    void AddSeriesValue(double value) { m_valueTable.push_back(value); }

protected:
    void OnInitPage() override;
};

// Registers the six pages with the calculator sheet.
void RegisterReactancePages();

}  // namespace ralvik
