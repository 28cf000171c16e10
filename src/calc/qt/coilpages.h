// Calculator pages 13 (single-layer coil) and 14 (coil on a ferrite ring), and the
// registration of the pages of this set (13, 14 and the divider page 15).
#pragma once
#include <string>

#include "calc/qt/calcpage.h"
#include "calc/coil.h"
#include "calc/qt/pagebuttonwidgets.h"

namespace ralvik {

class CCilOdnKat : public CCalcPage {
    Q_OBJECT
public:
    explicit CCilOdnKat(QWidget* parent = nullptr);

    SingleLayerMode mode() const { return m_mode; }
    bool coreFlag() const { return m_coreFlag; }
    const ButtonControls& buttons() const { return m_buttons; }

    // Dialog-data exchange: the input edits -> fields; an outcome -> the result edits.
    SingleLayerFields ControlsToData() const;
    void DataToControls(const SingleLayerOutcome& outcome);

    void OnCoreCheck();
    void OnModeInductance();
    void OnModeTurns();
    void OnCalc() override;

protected:
    void OnInitPage() override;

private:
    void ShowModeLabels();

    PageTemplate m_template;
    ButtonControls m_buttons;
    SingleLayerMode m_mode = SingleLayerMode::Inductance;
    bool m_coreFlag = false;
    // PEREMEN, PEREMEN_REZULT, PEREMEN_2, PEREMEN_REZULT_2, PEREMEN_REZULT1_2, read once.
    std::string m_inputLabel, m_resultLabel, m_inputLabel2, m_resultLabel2, m_wireLabel2;
    int m_radioIndex = 0;
};

class CTorKatFerKol : public CCalcPage {
    Q_OBJECT
public:
    explicit CTorKatFerKol(QWidget* parent = nullptr);

    RingMode mode() const { return m_mode; }
    const ButtonControls& buttons() const { return m_buttons; }

    RingFields ControlsToData() const;
    void DataToControls(const std::string& result);

    void OnModeInductance() { SetMode(RingMode::Inductance); }
    void OnModeTurns() { SetMode(RingMode::Turns); }
    void OnModePermeability() { SetMode(RingMode::Permeability); }
    void OnCalc() override;

protected:
    void OnInitPage() override;

private:
    void SetMode(RingMode mode);

    PageTemplate m_template;
    ButtonControls m_buttons;
    RingMode m_mode = RingMode::Inductance;
    RingModeLabels m_labels[3];  // the nine label texts, three per mode
    int m_radioIndex = 0;
};

// Registers pages 13, 14 and 15 with the calculator sheets.
void RegisterCoilPages();

}  // namespace ralvik
