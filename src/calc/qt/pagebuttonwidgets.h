// Qt widgets of a page template's button controls (group boxes, check boxes, radio buttons).
#pragma once
#include <QWidget>
#include <map>

#include "calc/pagebuttons.h"
#include "ui/qt/templatewidgets.h"

class QAbstractButton;
class QGroupBox;

namespace ralvik {

struct ButtonControls {
    std::map<int, QWidget*> byId;
    template <class W>
    W* Get(int id) const {
        const auto it = byId.find(id);
        return it == byId.end() ? nullptr : qobject_cast<W*>(it->second);
    }
};

// Creates the button controls of page on client at their pixel rectangles. Group boxes go to
// the bottom of the stack so the controls they frame take the mouse; each radio group is
// exclusive on its own; radios and group boxes take no tab focus; and the tab order follows
// page.tabStops over the plain controls and these.
ButtonControls BuildButtonControls(QWidget* client, const PageTemplate& page, const TemplateControls& plain);

// Shortcuts for pages.
void SetControlText(QWidget* control, const std::string& text);
std::string ControlText(const QWidget* control);

}  // namespace ralvik
