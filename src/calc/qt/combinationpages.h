// Pages 1 to 4 (two resistors or capacitors in parallel or in series) and page 9 (the
// second element from the total and the first).
#pragma once
#include <string>

#include "calc/qt/calcpage.h"
#include "calc/combination.h"

namespace ralvik {

// The texts a combination page exchanges with its controls.
struct CombinationFields {
    std::string first, second;  // edits 1125 and 1126
    std::string result;         // read-only edit 1150
    std::string label;          // static 1124
};

class CCombinationPage : public CCalcPage {
    Q_OBJECT
public:
    explicit CCombinationPage(int number, QWidget* parent = nullptr);
    const CombinationPageSpec& layout() const { return *m_spec; }

    void OnCalc() override;
    // Dialog-data exchange: controls -> fields, fields -> controls.
    CombinationFields ControlsToData() const;
    void DataToControls(const CombinationFields& fields);

protected:
    void OnInitPage() override;

private:
    const CombinationPageSpec* m_spec;
};

class CCalcParSR : public CCombinationPage {
public:
    explicit CCalcParSR(QWidget* parent = nullptr) : CCombinationPage(1, parent) {}
};
class CCalcPosSR : public CCombinationPage {
public:
    explicit CCalcPosSR(QWidget* parent = nullptr) : CCombinationPage(2, parent) {}
};
class CCalcParSC : public CCombinationPage {
public:
    explicit CCalcParSC(QWidget* parent = nullptr) : CCombinationPage(3, parent) {}
};
class CCalcPosSC : public CCombinationPage {
public:
    explicit CCalcPosSC(QWidget* parent = nullptr) : CCombinationPage(4, parent) {}
};

class CObratOpredRC : public CCalcPage {
    Q_OBJECT
public:
    explicit CObratOpredRC(QWidget* parent = nullptr);
    void OnCalc() override;
    CombinationFields ControlsToData() const;
    void DataToControls(const CombinationFields& fields);
};

}  // namespace ralvik
