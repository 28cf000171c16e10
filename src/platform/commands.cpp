#include "platform/commands.h"

#include <algorithm>

namespace platform {

void CommandTarget::OnCommandRange(unsigned first, unsigned last, std::function<void(unsigned)> h) {
    for (unsigned id = first; id <= last; ++id) m_handlers[id] = [h, id] { h(id); };
}

bool CommandTarget::Execute(unsigned id) const {
    const auto it = m_handlers.find(id);
    if (it == m_handlers.end()) return false;
    it->second();
    return true;
}

bool CommandTarget::Update(CmdUI& ui) const {
    const auto it = m_states.find(ui.id);
    if (it == m_states.end()) return false;
    ui.handled = true;
    it->second(ui);
    return true;
}

void CommandRouter::RemoveTarget(CommandTarget* target) {
    m_targets.erase(std::remove(m_targets.begin(), m_targets.end(), target), m_targets.end());
}

bool CommandRouter::Execute(unsigned id) const {
    for (const auto* t : m_targets)
        if (t->Execute(id)) return true;
    return false;
}

CmdUI CommandRouter::Update(unsigned id) const {
    CmdUI ui;
    ui.id = id;
    bool any = false;
    for (const auto* t : m_targets) {
        ui.continueRouting = false;
        if (t->Update(ui)) {
            any = true;
            if (!ui.continueRouting) break;
        }
    }
    if (!any) ui.enabled = IsHandled(id);  // no state handler: enabled when a handler exists
    ui.continueRouting = false;
    return ui;
}

bool CommandRouter::IsHandled(unsigned id) const {
    for (const auto* t : m_targets)
        if (t->HasCommand(id)) return true;
    return false;
}

}  // namespace platform
