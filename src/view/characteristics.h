// CCharacteristicsPages: the characteristics page of an identified semiconductor, shown after
// the next button of a complete marking. Each page draws the table or package page of the
// handbook record that the identification chose in its database, the identified type above it
// and, while the marking is complete, the next and back buttons.
#pragma once
#include "platform/dc.h"

namespace ralvik {

class CRalvikView;

class CCharacteristicsPages {
public:
    explicit CCharacteristicsPages(CRalvikView& view) : m_view(view) {}
    CCharacteristicsPages(const CCharacteristicsPages&) = delete;
    CCharacteristicsPages& operator=(const CCharacteristicsPages&) = delete;

    // The page of the current kind (transistors, diodes, zener diodes, varicaps); nothing for
    // another kind. lineHeight, offset and flag are those of the view's paint dispatch.
    void Draw(platform::CDC& dc, int lineHeight, int offset, int flag);

    // The pages of one database each: transistors (type, group letter, month and year of the
    // marking), diodes, zener diodes and varicaps (the type text).
    void DrawTranz(platform::CDC& dc, int lineHeight, int offset, int flag);
    void DrawDiod(platform::CDC& dc, int lineHeight, int offset, int flag);
    void DrawStab(platform::CDC& dc, int lineHeight, int offset, int flag);
    void DrawVar(platform::CDC& dc, int lineHeight, int offset, int flag);

private:
    // The handbook page of category (2..5) for the chosen record, then the type text at (10, 50)
    // before or after it, then the buttons.
    void DrawPage(platform::CDC& dc, int lineHeight, int category);
    void DrawButtons(platform::CDC& dc);

    CRalvikView& m_view;
};

}  // namespace ralvik
