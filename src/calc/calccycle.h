// The calculator command: chooser, then a sheet with the chosen page, again and again
// until the user cancels one of them.
#pragma once
#include <functional>
#include <string>
#include "ui/dlgtemplate.h"

namespace ralvik {

// Dialog results as the dialogs return them.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

// Caption of the calculator sheet ("Калькулятор").
extern const char* const kCalculatorSheetCaption;

// Template 337 of the chooser: list 1073, OK and "Отмена".
DialogTemplate ChooserTemplate();
inline constexpr int IDC_CALC_LIST = 1073;

struct ChooserResult {
    int code = kIdCancel;  // kIdOk or kIdCancel
    std::string key;       // the chosen calculator key (with kIdOk)
};

// Runs the cycle: runChooser shows the chooser; on OK, runSheet shows a sheet with the page
// of the chosen key and returns its result; OK there starts over, anything else ends. Each
// call returns only after its dialog is gone, so no two cycles overlap. Returns the number
// of sheets shown.
int RunCalculatorCycle(const std::function<ChooserResult()>& runChooser,
                       const std::function<int(const std::string& key)>& runSheet);

}  // namespace ralvik
