// CResistorCodeScreens: the code-marking screens of resistors, the resistor code keypad of
// GOST/62 and IEC 115-2 (4K7 and its tolerance letter) and the chip-resistor keypads of the
// BOURNS and Philips codes.
#pragma once
#include <string>

#include "view/screens/identscreen.h"

namespace ralvik {

class CResistorCodeScreens : public CIdentScreen {
public:
    explicit CResistorCodeScreens(CRalvikView& view) : CIdentScreen(view) {}

    // The resistor code screen on kind kKindResistor, the chip-resistor screen on kKindChip.
    void Draw(platform::CDC& dc, int lineHeight, int offset, int flag) override;
    void Pick(unsigned flags, int x, int y) override;
    void Hover(unsigned flags, int x, int y) override;
    void Undo() override;

    // The letter state of the resistor code keypad. The hover sets the two flags (a letter at
    // position 0 makes the next symbol a letter position too) and the entry reset clears them;
    // the keypad letter is the letter of the last cell taken, which the reset leaves.
    struct KeypadLetters {
        int firstLetter = 0;
        int letter = 0;
        std::string keypadLetter;
    };
    KeypadLetters& Letters() { return m_letters; }
    const KeypadLetters& Letters() const { return m_letters; }

    // Chip-resistor keypad symbols at the current mark position, "-" where the symbol is refused.
    std::string CodeDigitChar(int cell) const;     // digits with the refusal rules of each code
    double CodeDigitValue(int cell) const;         // -1 where refused
    std::string MultiplierLetter(int cell) const;  // in-house code: "S","R","A".."F"

private:
    void DrawResistorCodeScreen(platform::CDC& dc, int lineHeight, int offset, int flag);
    void DrawChipResistorScreen(platform::CDC& dc, int lineHeight, int offset, int flag);
    // The code keypad of standard 5: the left click. A refused symbol beeps and keeps the mark
    // position.
    void PickResistorCodeKey(int x, int y);
    // Chip resistors (BOURNS and Philips codes): the left click and the value.
    void PickChipResistorCode(int x, int y);
    void CalcChipValue();
    void HoverResistorCodeKeypad(int x, int y);
    void HoverChipResistorKeypad(int x, int y);
    // The value of the hovered code keypad cell (digits 0..9, -1 for a letter, which goes into
    // the keypad letter instead, or for a refused symbol).
    double CodeSymbolValue(int letterRefused, int digitRefused);
    // The result text of a complete code marking (4K7 and its tolerance letter).
    void FormatCodeResistance();
    // count blank keypad cells (white, black 1-pixel frame shared with the neighbour) downwards
    // from (x, y).
    void DrawKeypadColumn(platform::CDC& dc, int x, int y, int count) const;

    KeypadLetters m_letters;
};

}  // namespace ralvik
