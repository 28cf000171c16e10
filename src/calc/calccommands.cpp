#include "calc/calccommands.h"

#include "platform/host.h"

namespace ralvik {

void OnCalculatorCommand() { platform::GetHost().RunDialog(kCalculatorDialogName); }

}  // namespace ralvik
