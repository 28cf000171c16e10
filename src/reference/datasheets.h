// The four static data sheets of imported ceramic filters and discriminators: a picture
// and fixed texts each, all of it held in the dialog template.
#pragma once
#include <string>
#include <vector>
#include "ui/dlgtemplate.h"

namespace ralvik {

struct DataSheetSpec {
    std::string dialogClass;  // CFilter_LT10_7MS3, CFilter_XT6_5MB, CDiskrem_JT6_5MC, CDiskrim_JT10_7MG31
    DialogTemplate dialog;
};

const std::vector<DataSheetSpec>& DataSheets();
// nullptr for a name that is no data sheet.
const DataSheetSpec* FindDataSheet(const std::string& dialogClass);

}  // namespace ralvik
