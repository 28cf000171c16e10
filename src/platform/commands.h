// Command routing: every menu and toolbar command is an id with a handler and, where it
// has one, a command-state handler that sets enabled/checked. Targets are asked in order
// (the view first, then the frame); a state handler can pass routing on to the next target.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

struct CmdUI {
    unsigned id = 0;
    bool enabled = true;
    bool checked = false;
    bool handled = false;          // a state handler ran
    bool continueRouting = false;  // set by a handler that lets the next target see it too
    void Enable(bool on = true) { enabled = on; }
    void SetCheck(bool on = true) { checked = on; }
    void ContinueRouting() { continueRouting = true; }
};

class CommandTarget {
public:
    using Handler = std::function<void()>;
    using StateHandler = std::function<void(CmdUI&)>;

    void OnCommand(unsigned id, Handler h) { m_handlers[id] = std::move(h); }
    void OnCommandRange(unsigned first, unsigned last, std::function<void(unsigned)> h);
    void OnUpdate(unsigned id, StateHandler h) { m_states[id] = std::move(h); }

    bool HasCommand(unsigned id) const { return m_handlers.count(id) != 0; }
    bool HasUpdate(unsigned id) const { return m_states.count(id) != 0; }
    bool Execute(unsigned id) const;
    bool Update(CmdUI& ui) const;

private:
    std::map<unsigned, Handler> m_handlers;
    std::map<unsigned, StateHandler> m_states;
};

class CommandRouter {
public:
    // Targets are consulted in the order they were added; the router does not own them.
    void AddTarget(CommandTarget* target) { m_targets.push_back(target); }
    void RemoveTarget(CommandTarget* target);

    // Runs the first handler found; false when no target handles the id.
    bool Execute(unsigned id) const;
    // Runs state handlers in order until one does not continue routing. A command with
    // no handler anywhere is disabled, as the framework does.
    CmdUI Update(unsigned id) const;
    bool IsHandled(unsigned id) const;

private:
    std::vector<CommandTarget*> m_targets;
};

}  // namespace platform
