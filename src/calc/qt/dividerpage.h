// Calculator page 15: the jam-input levels of the КА561ИЕ15 programmable divider.
#pragma once
#include <string>

#include "calc/qt/calcpage.h"
#include "calc/divider.h"
#include "calc/qt/pagebuttonwidgets.h"

namespace ralvik {

class Cprog_dvdf : public CCalcPage {
    Q_OBJECT
public:
    explicit Cprog_dvdf(QWidget* parent = nullptr);

    int mode() const { return m_mode; }
    const ButtonControls& buttons() const { return m_buttons; }
    const DividerLevels& levels() const { return m_levels; }

    // Dialog-data exchange: the ratio field's text; the levels -> the pin and prescaler statics.
    std::string ControlsToData() const;
    void DataToControls(const DividerLevels& levels);

    void OnModeSingle();
    void OnCalc() override;

protected:
    void OnInitPage() override;

private:
    PageTemplate m_template;
    ButtonControls m_buttons;
    // text_1 (label of the ratio field), and the grid mode's text_1_2, text_2, text_3.
    std::string m_text1, m_text12, m_text2, m_text3;
    int m_mode = 1;  // 1: one ratio; 2, the grid of ratios, is never entered
    int m_radioIndex = 0;
    DividerLevels m_levels;
};

}  // namespace ralvik
