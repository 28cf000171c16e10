// Modal dialogs by name: the Qt host's RunDialog(name) looks the name up here. Each
// subsystem fills in its own names (RegisterCalcDialogs, RegisterReferenceDialogs).
#pragma once
#include <functional>
#include <map>
#include <string>

class QWidget;

namespace ralvik {

using DialogRunner = std::function<int(QWidget* parent)>;
std::map<std::string, DialogRunner>& DialogRegistry();

// Runs the dialog registered under name; IDCANCEL (2) when no dialog has that name.
int RunDialogByName(const std::string& name, QWidget* parent = nullptr);

// "CKalkulator": the calculator command's whole chooser/sheet cycle.
void RegisterCalcDialogs();
// "CRows" and the four data sheets (see refcommands.h for the names of every command).
void RegisterReferenceDialogs();

}  // namespace ralvik
