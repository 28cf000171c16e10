// Number fields of the dialogs: a decimal comma is read as a point.
#pragma once
#include <string>

namespace ralvik {

// Every ',' becomes '.'; nothing else changes.
std::string CommaToPoint(std::string text);
// A number field's value: CommaToPoint, then atof in the C locale.
double ReadNumberField(const std::string& text);

}  // namespace ralvik
