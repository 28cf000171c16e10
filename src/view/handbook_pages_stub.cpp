// Handbook page painters whose pages are not built yet: each draws nothing below the caption
// bar. A page's own file replaces its entry here.
#include "view/ralvikview.h"

namespace ralvik {

using platform::CDC;


}  // namespace ralvik
