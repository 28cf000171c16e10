// Dialog templates as data: controls with their ids, texts and rectangles in dialog units,
// and the conversion of dialog units to pixels. The Qt layer builds widgets from them; the
// logic and its tests read control rectangles without a display.
#pragma once
#include <string>
#include <vector>
#include "platform/gdi.h"

namespace ralvik {

// Dialog units of the dialog font ("MS Shell Dlg" 8): a base unit of 6 x 13 pixels, so one
// unit is 1.5 pixels across and 1.625 pixels down. Rounded to nearest as MulDiv rounds.
constexpr int DluToPxX(int units) { return units >= 0 ? (units * 6 + 2) / 4 : -((-units * 6 + 2) / 4); }
constexpr int DluToPxY(int units) { return units >= 0 ? (units * 13 + 4) / 8 : -((-units * 13 + 4) / 8); }

enum class ControlKind {
    Static,         // left-aligned label
    Picture,        // bitmap static: shows resource bitmap `bitmap` at its own size
    Edit,           // bordered single-line edit, auto horizontal scroll
    ReadOnlyEdit,
    Button,
    DefaultButton,
    ListBox,        // single selection, vertical scroll bar, not sorted
    ReportList,     // report-style list view
    ComboBox,       // drop-down combo box with an editable field, vertical scroll bar, unsorted;
                    // h is the height of the dropped list, the closed box is one line high
    RadioButton,    // automatic radio button; `group` starts a new group, and a control of
                    // any other kind ends it
    GroupBox,       // frame with a caption
};

struct ControlTemplate {
    int id = -1;  // -1: a control the program never addresses
    ControlKind kind = ControlKind::Static;
    std::string text;
    int x = 0, y = 0, w = 0, h = 0;  // dialog units
    int bitmap = 0;                  // Picture: resource bitmap id
    bool group = false;              // RadioButton: first of its group
};

struct DialogTemplate {
    int id = 0;
    int width = 0, height = 0;  // dialog units
    std::string caption;        // window caption ("" for a page or a caption-less pop-up)
    bool hasCaption = true;
    bool systemMenu = false;
    std::vector<ControlTemplate> controls;

    const ControlTemplate* Find(int controlId) const;
};

// A control's rectangle in client pixels.
platform::CRect ControlRectPx(const ControlTemplate& control);
// The client size in pixels.
platform::CSize ClientSizePx(const DialogTemplate& dialog);

}  // namespace ralvik
