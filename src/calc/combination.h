// Combination calculators: two resistors or capacitors in parallel or in series (pages 1-4)
// and the second element of a parallel-resistor or series-capacitor pair (page 9).
// The inputs are plain numbers in one unit, whatever unit the user has in mind.
#pragma once
#include <string>
#include "ui/dlgtemplate.h"

namespace ralvik {

enum class CombinationFormula {
    Reciprocal,  // a*b / (a + b): resistors in parallel, capacitors in series
    Sum,         // a + b: resistors in series, capacitors in parallel
};

// One page of the family of pages 1 to 4.
struct CombinationPageSpec {
    int number;             // calculator number 1..4
    const char* pageClass;  // CCalcParSR ...
    int templateId;         // 390..393
    const char* key;        // K_PAR_SR ...
    const char* firstLabel;   // static 1041
    const char* secondLabel;  // static 1042
    int circuitBitmap;        // 175, 176, 367, 368: drawn at (10, 130) with SRCAND
    CombinationFormula formula;
    const char* resultLabel;  // static 1124 after a calculation
    int resultLabelWidth;     // width of static 1124 in dialog units
};

// Pages 1..4; nullptr for any other number.
const CombinationPageSpec* CombinationPage(int number);

// Control ids of the family (and of page 9).
enum CombinationControl {
    IDC_LABEL_SECOND = 1042,
    IDC_LABEL_FIRST = 1041,
    IDC_RESULT_LABEL = 1124,
    IDC_FIRST_VALUE = 1125,
    IDC_SECOND_VALUE = 1126,
    IDC_CALC_FAMILY = 1127,
    IDC_CALC_SECOND_ELEMENT = 1080,
    IDC_RESULT_VALUE = 1150,
};

// What a calculation leaves in the page: the result edit's text and the label's text.
struct CalcOutcome {
    std::string result;
    std::string label;
    friend bool operator==(const CalcOutcome&, const CalcOutcome&) = default;
};

// Page results as double, exactly as the pages compute them (product and sum first).
double CombineValues(CombinationFormula formula, double a, double b);
// Page 9: |a*b / (a - b)|, a the total and b the known element; a NaN stays NaN.
double SecondElementValue(double total, double known);

// A result as the pages print it: "%G" in the C locale. A not-a-number prints without a
// sign ("NAN") whatever sign bit the arithmetic left on it, and a zero prints as "0".
std::string FormatCalcResult(double value);

// The calculate handlers on the edit texts (comma accepted, non-numbers read as 0).
CalcOutcome CalcCombination(const CombinationPageSpec& page, const std::string& first, const std::string& second);
CalcOutcome CalcSecondElement(const std::string& total, const std::string& known);

// Text of static 1124 after a calculation of page 9.
extern const char* const kSecondElementLabel;

// Templates 390..393 (by page number 1..4) and 398 (page 9).
DialogTemplate CombinationTemplate(int number);
DialogTemplate SecondElementTemplate();

}  // namespace ralvik
