// CModeCommands: the mode commands of menu 128 and the kind toolbars (kind, new calculation,
// variant, standard, chip kind, capacitor mode) as one table, walked by one dispatcher.
//
// A row says what its command sets in the view, how the entry starts again afterwards, when the
// command is enabled and which field its check mark compares. Every command starts a fresh entry
// and clears the reverse flag: a marking produced by the reverse conversion belongs to the screen
// it was made on, and a fresh entry on another screen (or another standard of the same kind) must
// not be painted as one.
#pragma once
#include <array>
#include <initializer_list>
#include <span>

namespace platform {
struct CmdUI;
class CommandTarget;
}  // namespace platform

namespace ralvik {

class CRalvikView;

namespace mode {

// A field the row leaves as it is; a condition that matches any value.
inline constexpr int kKeep = -1;
inline constexpr int kAny = -1;
// A kind condition met by every kind but the handbook.
inline constexpr int kNotHandbook = -2;

// How the entry starts after the fields are set.
enum class Start {
    kFresh,      // a new screen: new body variant, grid scrolled back, pictures reloaded
    kFreshKind,  // the same, on the identification screen of the row's kind, with the buttons reset
    kRepeat,     // the same marking entered again: kind, standard, variant and body variant stay
};

// The field a check mark compares with the row's own value of it; kNone is never checked.
enum class Checked { kNone, kKind, kStandard, kVariant, kChipKind, kCapMode };

// The set of standards (as bits) that a condition accepts; the empty set accepts any.
template <typename... S>
constexpr unsigned Standards(S... standards) {
    return ((1u << standards) | ...);
}

// One state the command is enabled in: kind, one of a set of standards, chip kind, capacitor mode.
struct Condition {
    int kind = kAny;
    unsigned standards = 0;
    int chipKind = kAny;
    int capMode = kAny;
    bool Holds(const CRalvikView& view) const;
};

// The states a command is enabled in (any one of them will do).
struct Conditions {
    constexpr Conditions() = default;
    constexpr Conditions(std::initializer_list<Condition> list) {
        for (const Condition& c : list) items[count++] = c;
    }
    bool AnyHolds(const CRalvikView& view) const;
    std::array<Condition, 8> items{};
    int count = 0;
};

// A variant set only while the view shows the given kind.
struct VariantOfKind {
    int kind = kKeep;
    int variant = kKeep;
};

struct Command {
    unsigned id = 0;
    Start start = Start::kFresh;
    int kind = kKeep;
    int standard = kKeep;
    int variant = kKeep;
    int chipKind = kKeep;
    int capMode = kKeep;
    int markPos = kKeep;  // set before the reset, which sets the final position itself
    std::array<VariantOfKind, 2> variantOfKind{};
    Checked checked = Checked::kNone;
    Conditions enabled{};
};

// Every mode command, in the order of the view's message map.
std::span<const Command> Table();
// The row of id, or null when id is no mode command.
const Command* Find(unsigned id);

}  // namespace mode

class CModeCommands {
public:
    explicit CModeCommands(CRalvikView& view) : m_view(view) {}
    CModeCommands(const CModeCommands&) = delete;
    CModeCommands& operator=(const CModeCommands&) = delete;

    // Runs the mode command id; false (and nothing changes) when id is no mode command.
    bool Execute(unsigned id);
    // Whether the mode command id is enabled / checked in the current state (false for ids that
    // are not mode commands).
    bool IsEnabled(unsigned id) const;
    bool IsChecked(unsigned id) const;
    // The command state of ui.id: enabled and checked; a kind command continues routing to the
    // frame while its kind is current (the frame's handler shows that kind's toolbar). Nothing
    // for an id that is no mode command.
    void OnUpdate(platform::CmdUI& ui) const;
    // Wires every mode command with its state into target.
    void Register(platform::CommandTarget& target);

private:
    CRalvikView& m_view;
};

}  // namespace ralvik
