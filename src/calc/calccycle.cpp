#include "calc/calccycle.h"

namespace ralvik {

const char* const kCalculatorSheetCaption = "\u041a\u0430\u043b\u044c\u043a\u0443\u043b\u044f\u0442\u043e\u0440";

DialogTemplate ChooserTemplate() {
    DialogTemplate t;
    t.id = 337;
    t.width = 390;
    t.height = 254;
    t.hasCaption = false;
    using K = ControlKind;
    t.controls = {
        {IDC_CALC_LIST, K::ListBox, "", 3, 87, 384, 128},
        {kIdOk, K::DefaultButton, "OK", 136, 223, 50, 14},
        {kIdCancel, K::Button, "\u041e\u0442\u043c\u0435\u043d\u0430", 208, 223, 50, 14},  // "Отмена"
    };
    return t;
}

int RunCalculatorCycle(const std::function<ChooserResult()>& runChooser,
                       const std::function<int(const std::string& key)>& runSheet) {
    int sheets = 0;
    for (;;) {
        const ChooserResult chosen = runChooser();
        if (chosen.code != kIdOk) return sheets;
        ++sheets;
        if (runSheet(chosen.key) != kIdOk) return sheets;
    }
}

}  // namespace ralvik
