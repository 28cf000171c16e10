// Calculator page 12: the resistance of a round wire of a library alloy from its length, or its
// length from a resistance. The alloys come from Base/UdelSoprMat.lib, read at initialisation.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "calc/qt/calcpage.h"
#include "calc/material.h"

class QListWidget;

namespace ralvik {

class CProvodniki : public CCalcPage {
    Q_OBJECT
public:
    explicit CProvodniki(QWidget* parent = nullptr);

    ConductorMode mode() const { return m_mode; }
    int selection() const { return m_selection; }
    const std::vector<MaterialRecord>& records() const { return m_records; }
    // The specific resistance in use: none while the library gave no alloy.
    std::optional<double> resistivity() const { return m_resistivity; }
    QListWidget* list() const;

    void OnSelChangeAlloy();
    void OnModeResistance();
    void OnModeLength();
    void OnCalc() override;

protected:
    void OnInitPage() override;

private:
    void LoadLibrary();
    void SetInputLabel(const std::string& text);

    std::string m_lengthLabel, m_resistanceLabel;  // DLINA_PROVODNIKA, ZNACHENIE_R
    std::string m_calcRLabel, m_calcLLabel;        // calc_R, calc_L
    QRect m_inputLabelRect;
    int m_selection = 0;
    std::vector<MaterialRecord> m_records;
    std::string m_signature;  // read and not used
    std::optional<double> m_resistivity;
    ConductorMode m_mode = ConductorMode::Resistance;
};

// Registers page 12 with the calculator sheets and "CEditMaterial" with the dialog registry.
void RegisterConductorDialogs();

}  // namespace ralvik
