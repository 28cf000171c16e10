// The calculator command (menu "Калькулятор" > "Калькулятор", id 172).
#pragma once

namespace ralvik {

inline constexpr int ID_CALCULATOR = 172;
// The dialog name under which the Qt layer runs the whole chooser/sheet cycle.
inline constexpr const char* kCalculatorDialogName = "CKalkulator";

// The view's handler body: platform::GetHost().RunDialog("CKalkulator").
void OnCalculatorCommand();

// The cycle itself, with Qt dialogs (implemented in the Qt layer): the chooser, then a
// sheet with the chosen page; OK in the sheet brings the chooser back, Cancel ends.
void RunCalculatorCommand();

}  // namespace ralvik
