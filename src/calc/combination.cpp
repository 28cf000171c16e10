#include "calc/combination.h"

#include <array>
#include <cmath>

#include "ui/numberfield.h"
#include "platform/numfmt.h"

namespace ralvik {
namespace {

// "Rобщ" and "Cобщ": a Latin capital followed by the Cyrillic "общ".
constexpr const char* kTotalR = "R\u043e\u0431\u0449";
constexpr const char* kTotalC = "C\u043e\u0431\u0449";

const std::array<CombinationPageSpec, 4> kFamily = {{
    {1, "CCalcParSR", 390, "K_PAR_SR", "R1", "R2", 175, CombinationFormula::Reciprocal, kTotalR, 34},
    {2, "CCalcPosSR", 391, "K_POS_SR", "R1", "R2", 176, CombinationFormula::Sum, kTotalR, 28},
    {3, "CCalcParSC", 392, "K_PAR_SC", "C1", "C2", 367, CombinationFormula::Sum, kTotalC, 24},
    {4, "CCalcPosSC", 393, "K_POS_SC", "C1", "C2", 368, CombinationFormula::Reciprocal, kTotalC, 26},
}};

// "Расчет"
constexpr const char* kCalcCaption = "\u0420\u0430\u0441\u0447\u0435\u0442";

}  // namespace

// "Второй элемент R или C" (R and C Latin).
const char* const kSecondElementLabel =
    "\u0412\u0442\u043e\u0440\u043e\u0439 \u044d\u043b\u0435\u043c\u0435\u043d\u0442 R \u0438\u043b\u0438 C";

const CombinationPageSpec* CombinationPage(int number) {
    if (number < 1 || number > 4) return nullptr;
    return &kFamily[static_cast<std::size_t>(number - 1)];
}

double CombineValues(CombinationFormula formula, double a, double b) {
    if (formula == CombinationFormula::Sum) return a + b;
    const double product = a * b;
    const double sum = a + b;
    return product / sum;
}

double SecondElementValue(double total, double known) {
    // From 1/R = 1/R1 + 1/R2 (and 1/C = 1/C1 + 1/C2): R2 = R*R1 / (R1 - R). The magnitude is
    // taken so that the order of the two entries does not matter.
    double x = total * known / (total - known);
    if (x < 0) x *= -1;
    return x;
}

std::string FormatCalcResult(double value) {
    // Neither a sign on a not-a-number nor a negative zero means anything to the user.
    if (std::isnan(value)) value = std::fabs(value);
    if (value == 0) value = 0.0;
    return platform::FormatG(value);
}

CalcOutcome CalcCombination(const CombinationPageSpec& page, const std::string& first, const std::string& second) {
    const double a = ReadNumberField(first);
    const double b = ReadNumberField(second);
    return {FormatCalcResult(CombineValues(page.formula, a, b)), page.resultLabel};
}

CalcOutcome CalcSecondElement(const std::string& total, const std::string& known) {
    const double a = ReadNumberField(total);
    const double b = ReadNumberField(known);
    return {FormatCalcResult(SecondElementValue(a, b)), kSecondElementLabel};
}

DialogTemplate CombinationTemplate(int number) {
    const CombinationPageSpec* page = CombinationPage(number);
    DialogTemplate t;
    if (!page) return t;
    t.id = page->templateId;
    t.width = 444;
    t.height = 180;
    t.hasCaption = false;
    using K = ControlKind;
    t.controls = {
        {IDC_LABEL_SECOND, K::Static, "Static", 147, 122, 19, 8},
        {IDC_LABEL_FIRST, K::Static, "Static", 147, 97, 19, 8},
        {IDC_RESULT_LABEL, K::Static, "Static", 147, 147, page->resultLabelWidth, 8},
        {IDC_FIRST_VALUE, K::Edit, "", 190, 94, 71, 14},
        {IDC_SECOND_VALUE, K::Edit, "", 190, 121, 71, 14},
        {IDC_CALC_FAMILY, K::Button, kCalcCaption, 271, 94, 91, 14},
        {IDC_RESULT_VALUE, K::ReadOnlyEdit, "", 190, 143, 71, 14},
    };
    return t;
}

DialogTemplate SecondElementTemplate() {
    DialogTemplate t;
    t.id = 398;
    t.width = 444;
    t.height = 180;
    t.hasCaption = false;
    using K = ControlKind;
    t.controls = {
        {-1, K::Picture, "", 15, 66, 85, 58, 175},
        {-1, K::Picture, "", 15, 135, 90, 30, 368},
        // "Rобщ. или Cобщ."
        {-1, K::Static, "R\u043e\u0431\u0449. \u0438\u043b\u0438 C\u043e\u0431\u0449.", 127, 82, 60, 8},
        // "R1 или R2 или С1 или C2": the third "С" is the Cyrillic Es.
        {-1, K::Static, "R1 \u0438\u043b\u0438 R2 \u0438\u043b\u0438 \u04211 \u0438\u043b\u0438 C2", 127, 105, 53, 17},
        {IDC_RESULT_LABEL, K::Static, "IDC_REZULT", 127, 135, 61, 21},
        {IDC_FIRST_VALUE, K::Edit, "", 199, 79, 60, 14},
        {IDC_SECOND_VALUE, K::Edit, "", 199, 108, 60, 14},
        {IDC_CALC_SECOND_ELEMENT, K::Button, kCalcCaption, 277, 79, 135, 14},
        {IDC_RESULT_VALUE, K::ReadOnlyEdit, "", 199, 134, 60, 14},
    };
    return t;
}

}  // namespace ralvik
