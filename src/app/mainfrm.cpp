#include "app/mainfrm.h"

namespace ralvik {

CMainFrame::CMainFrame() = default;
CMainFrame::~CMainFrame() = default;

}  // namespace ralvik
