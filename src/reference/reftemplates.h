// Dialog templates of the reference dialogs that show a table: CTRChepRC (320), the three
// SMD inductor sizes (340, 348, 349), the colour codes (339, 328), the filter tables (363,
// 421, 423) and CPpAlem (327).
#pragma once
#include "ui/dlgtemplate.h"

namespace ralvik {

// nullptr for an id that is none of them.
const DialogTemplate* FindReferenceTemplate(int templateId);

}  // namespace ralvik
