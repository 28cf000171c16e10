// CIdentScreen: one family of identification screens, owned by CRalvikView.
//
// The view keeps what every screen shares (kind, standard, variant, the entry with its mark
// position, colours and result texts, the palette and the grids) and dispatches paint and mouse
// input to the family of the current screen. A family holds the state only its screens use,
// paints through the device-context interface and hit-tests by arithmetic.
#pragma once
#include <initializer_list>
#include <utility>

#include "platform/dc.h"
#include "platform/host.h"

namespace ralvik {

class CRalvikView;

// The position an undo step moves back to from `from`, or -1 when the table has no step.
inline int StepTarget(int from, std::initializer_list<std::pair<int, int>> steps) {
    for (const auto& [f, t] : steps)
        if (f == from) return t;
    return -1;
}

class CIdentScreen {
public:
    explicit CIdentScreen(CRalvikView& view) : m_view(view) {}
    virtual ~CIdentScreen() = default;
    CIdentScreen(const CIdentScreen&) = delete;
    CIdentScreen& operator=(const CIdentScreen&) = delete;

    // The screen of the current kind, standard and variant; lineHeight, offset and flag are
    // those of the view's paint dispatch.
    virtual void Draw(platform::CDC& dc, int lineHeight, int offset, int flag) = 0;
    // The left press (client coordinates = canvas coordinates) outside the variant grid.
    virtual void Pick(unsigned flags, int x, int y) = 0;
    // The mouse-over preview.
    virtual void Hover(unsigned flags, int x, int y) = 0;
    // "Отменить цвет": one step back in the entry; a screen without undo steps does nothing.
    virtual void Undo() {}

protected:
    // Asks the host to repaint the canvas, as the view's own handlers do.
    static void Invalidate() { platform::GetHost().Invalidate(); }
    // One undo step: clears the mark being entered (its colour, slot text and transistor text as
    // asked) and moves back to position to (nothing for a negative to); keypadY >= 0 moves the
    // keypad to the column of to at that height. The families build their undo tables on it.
    void StepBack(int to, bool clearColour, bool clearSlotText, bool clearTransistorText, int keypadY);

    CRalvikView& m_view;
};

}  // namespace ralvik
