// Compiled into every program that links the Qt layer (an interface source of ralvik_gui): it
// registers the Parameters sheet in the dialog registry before main() runs, and so also keeps
// the sheet's code from being dropped from the static library.
#include "view/qt/paramsheet.h"

namespace {
const bool kParametersSheetRegistered = (ralvik::RegisterParameterDialogs(), true);
}  // namespace
