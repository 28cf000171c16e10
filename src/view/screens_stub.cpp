// The identification screens that are not built yet: each shows its caption bar with the title
// of its kind, and its picks and hovers do nothing. A screen's own file replaces its entries here.
#include "view/ralvikview.h"

namespace ralvik {

using platform::CDC;

}  // namespace ralvik
