#include "reference/reftable.h"

#include "i18n/langfile.h"
#include "platform/valueseries.h"

namespace ralvik {

ReferenceTable BuildValueSeriesTable(const std::string& langPath) {
    ReferenceTable t;
    t.dialogClass = "CRows";
    t.listId = 1055;
    using K = ControlKind;
    // "Ряды значений сопротивлений и емкости"
    t.dialog = {317, 347, 265,
                "\u0420\u044f\u0434\u044b \u0437\u043d\u0430\u0447\u0435\u043d\u0438\u0439 "
                "\u0441\u043e\u043f\u0440\u043e\u0442\u0438\u0432\u043b\u0435\u043d\u0438\u0439 "
                "\u0438 \u0435\u043c\u043a\u043e\u0441\u0442\u0438",
                true, false,
                {{1055, K::ReportList, "", 15, 14, 318, 215}, {1, K::DefaultButton, "OK", 147, 236, 50, 14}}};
    t.title = ReadLangString(langPath, "DLG_ROWS", "logo");
    t.extendedStyle = LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT;
    t.singleSelection = true;
    for (const char* name : {"E3", "E6", "E12", "E24", "E48", "E96", "E192"}) t.columns.push_back({name, 65});
    for (const auto& row : ValueSeriesRows()) t.AddRow({row.begin(), row.end()});
    return t;
}

}  // namespace ralvik
