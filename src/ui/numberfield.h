// Number fields of the dialogs: a decimal comma is read as a point.
#pragma once
#include <optional>
#include <string>

namespace ralvik {

// Every ',' becomes '.'; nothing else changes.
std::string CommaToPoint(std::string text);
// A number field's value: CommaToPoint, then atof in the C locale.
double ReadNumberField(const std::string& text);
// A number field as the calculator pages take it: blanks at the ends, then a decimal number
// (sign, digits with one decimal point or comma, an exponent), nothing else; with
// commaIsPoint false a comma is no decimal sign. nullopt for an empty field, a word, or a
// number followed by anything ("4.7k").
std::optional<double> ParseNumberField(const std::string& text, bool commaIsPoint = true);

}  // namespace ralvik
