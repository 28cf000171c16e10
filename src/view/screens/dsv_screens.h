// CDsvScreens: the identification screens of diodes, zener diodes and varicaps, and the mark
// places of their domestic marking (which chosen colour fills which shape on the marking
// picture, in canvas pixels, right and bottom edge excluded).
#pragma once
#include <array>
#include <string>
#include <vector>

#include "marking/marktable.h"
#include "platform/gdi.h"
#include "view/screens/identscreen.h"

namespace ralvik {

struct DsvMark {
    enum class Shape { Rectangle, Ellipse };
    int position = 0;  // mark position whose chosen colour fills the shape
    Shape shape = Shape::Rectangle;
    platform::CRect rect;
};

// The marks of a diode (variant 0..2 = one..three marks) and body variant; empty where the
// screen shows neither marking picture nor marks.
std::vector<DsvMark> DiodeMarkLayout(int variant, int bodyVariant);
// The same for zener diodes of domestic marking (one or two marks).
std::vector<DsvMark> ZenerMarkLayout(int variant, int bodyVariant);

// Domestic diodes, zeners and varicaps are picked by rgb_dsv colour marks and looked up in
// Base/Diod.cod, Stab.cod, Var.cod; PRO ELECTRON diodes by four bands spelling the type;
// JIS-C-7012 zener diodes by two bands giving the zener voltage. Draw, Pick and Hover serve
// the screen of the view's kind (diode, zener or varicap) and standard.
class CDsvScreens : public CIdentScreen {
public:
    explicit CDsvScreens(CRalvikView& view) : CIdentScreen(view) {}

    void Draw(platform::CDC& dc, int lineHeight, int offset, int flag) override;
    void Pick(unsigned flags, int x, int y) override;
    void Hover(unsigned flags, int x, int y) override;
    void Undo() override;

    // The rgb_dsv names of marks 1..3 chosen so far ("" for none); the entry reset clears them.
    std::array<std::string, 3>& MarkColourNames() { return m_markColourName; }
    const std::array<std::string, 3>& MarkColourNames() const { return m_markColourName; }

    // Colour-code tables, read from the current directory; the table of kKindDiode (Diod.cod),
    // kKindZener (Stab.cod) or kKindVaricap (Var.cod, also for any other kind).
    void LoadDiodCodes();
    void LoadStabCodes();
    void LoadVarCodes();
    // Frees the three tables, zener first, then diode, then varicap.
    void FreeCodes();
    ColourCodeTable& CodeTable(int kind);
    const ColourCodeTable& CodeTable(int kind) const;
    // The type for the chosen mark colours on the current body variant, or the not-found text
    // (MESSAGES_PROGRAM / MP_IMPORTANCE_NOT_FOUND).
    std::string FindDiodType() const;
    std::string FindStabType() const;
    std::string FindVarType() const;
    std::string NotFoundText() const;

    // The four PRO ELECTRON symbols joined (prefix, letter, two digits).
    std::string JoinDiodDigits() const;
    // The JIS-C-7012 voltage: form 2 "47 В", form 3 "4,7 В", any other form " В".
    std::string FormatZenerVoltage(int form) const;

private:
    void DrawDiodeScreen(platform::CDC& dc, int lineHeight, int offset, int flag);
    void DrawDiodeCodeScreen(platform::CDC& dc, int lineHeight, int offset, int flag);
    void DrawZenerColourScreen(platform::CDC& dc, int lineHeight, int offset, int flag);
    void DrawZenerBandScreen(platform::CDC& dc, int lineHeight, int offset, int flag);
    void DrawVaricapScreen(platform::CDC& dc, int lineHeight, int offset, int flag);
    void PickDiodeColour(int x, int y);
    void PickZenerColour(int x, int y);
    void PickVaricapColour(int x, int y);
    void UndoDiodeMark();
    void UndoZenerMark();
    // The end of a domestic entry of kind 3, 4 or 5: type from the colour-code table, record
    // index from the handbook (-1 without a frame), position 7.
    void FinishDsvEntry(int kind);
    void DrawDsvMarks(platform::CDC& dc, const std::vector<DsvMark>& marks, bool bandPalette);
    void DrawDsvHatchAndFrame(platform::CDC& dc, bool frame);
    void DrawDsvResultLine(platform::CDC& dc, int y, const std::string& prefix, bool blank);

    std::array<std::string, 3> m_markColourName{};
    ColourCodeTable m_varCodes;   // Var.cod
    ColourCodeTable m_stabCodes;  // Stab.cod
    ColourCodeTable m_diodCodes;  // Diod.cod
};

}  // namespace ralvik
