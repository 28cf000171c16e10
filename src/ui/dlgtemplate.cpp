#include "ui/dlgtemplate.h"

namespace ralvik {

const ControlTemplate* DialogTemplate::Find(int controlId) const {
    for (const auto& c : controls)
        if (c.id == controlId) return &c;
    return nullptr;
}

platform::CRect ControlRectPx(const ControlTemplate& control) {
    // Windows maps the position and the size separately, not the right and bottom edges.
    const int left = DluToPxX(control.x), top = DluToPxY(control.y);
    return {left, top, left + DluToPxX(control.w), top + DluToPxY(control.h)};
}

platform::CSize ClientSizePx(const DialogTemplate& dialog) {
    return {DluToPxX(dialog.width), DluToPxY(dialog.height)};
}

}  // namespace ralvik
