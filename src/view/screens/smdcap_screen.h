// CSmdCapScreen: the SMD capacitor screen (chip capacitors, SMD standard), codes of two
// characters (value letter, multiplier digit), three characters (voltage letter first) and four
// characters (voltage letter, two digits, multiplier digit), picked on a keypad of one column per
// character.
#pragma once
#include <string>

#include "view/screens/identscreen.h"

namespace ralvik {

class CSmdCapScreen : public CIdentScreen {
public:
    explicit CSmdCapScreen(CRalvikView& view) : CIdentScreen(view) {}

    void Draw(platform::CDC& dc, int lineHeight, int offset, int flag) override;
    // The left click inside the key area of the character being entered; a row without a
    // character beeps and keeps the position, a click elsewhere is ignored without a repaint.
    void Pick(unsigned flags, int x, int y) override;
    // The preview of the key under the cursor: its character goes into the code on the body.
    void Hover(unsigned flags, int x, int y) override;
    // One step back along the characters of the code; the keypad keeps the picked cell, only
    // the character of the position is withdrawn.
    void Undo() override;

    // Keypad symbols at the current mark position, "-" where the symbol is refused.
    std::string KeyChar3(int cell) const;  // two or three characters
    std::string KeyChar4(int cell) const;  // four characters

private:
    // The keypads of two or three characters / of four characters: at position 0 the call sets
    // the voltage text (empty for a row without a letter) and returns -1; at the value positions
    // it returns the row's value, -1 for a row without a character.
    double Code3Value(int cell);
    double Code4Value(int cell);
    // The result texts: the capacitance and, with a voltage letter, ", " and the voltage text.
    void FormatValue();
    void FormatValue4();
};

}  // namespace ralvik
