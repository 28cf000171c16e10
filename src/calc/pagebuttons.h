// Button-style controls of a page template that the plain dialog template does not carry:
// group boxes, automatic check boxes and automatic radio buttons, in dialog units. The Qt
// layer builds them beside the template's other controls.
#pragma once
#include <string>
#include <vector>

#include "ui/dlgtemplate.h"

namespace ralvik {

enum class ButtonControlKind { GroupBox, CheckBox, Radio };

struct ButtonControlTemplate {
    int id = -1;
    ButtonControlKind kind = ButtonControlKind::Radio;
    std::string text;
    int x = 0, y = 0, w = 0, h = 0;  // dialog units
    bool groupStart = false;         // first radio of its group
    bool disabled = false;           // disabled in the template
};

// A page template: the plain controls, the button controls, and the tab stops in template
// order (ids).
struct PageTemplate {
    DialogTemplate dialog;
    std::vector<ButtonControlTemplate> buttons;
    std::vector<int> tabStops;

    const ButtonControlTemplate* FindButton(int controlId) const {
        for (const auto& b : buttons)
            if (b.id == controlId) return &b;
        return nullptr;
    }
};

}  // namespace ralvik
