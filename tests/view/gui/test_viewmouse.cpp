// Mouse input: open hit boxes of the buttons and grid arrows, and presses and releases that must
// both fall on a button.
#include <gtest/gtest.h>

#include "datafolder.h"
#include "platform/notifier.h"
#include "platform/recording_dc.h"
#include "view/ralvikview.h"

using namespace ralvik;
using platform::CPoint;

namespace {

struct View : ::testing::Test {
    testdata::DataFolder data;
    platform::RecordingNotifier notifier;
    CRalvikView v;
    void SetUp() override {
        v.PreCreateWindow();
        platform::RecordingDC window;
        v.OnCreate(window);
    }
    // An identification screen whose variant grid has seven rows (two more than fit).
    void ScrollableGrid() {
        v.m_screen = kScreenIdentify;
        v.m_kind = kKindResistor;
        v.m_standard = kStdGost;
        v.m_variant = kVarMarks5;
        v.m_markPos = 0;
        v.m_bodyVariant = 0;
        v.m_grid.rowCount = 7;
        v.m_grid.pictureHeight = 7 * 72;
        v.m_grid.lastTopRow = 2;
        v.m_grid.topRow = 0;
        v.m_upArrow.state = kButtonDisabled;
        v.m_downArrow.state = kButtonNormal;
    }
};

}  // namespace

TEST_F(View, ButtonBoxesAreOpen) {
    // Next button at (860,630), 24 x 24: its border lies outside.
    const struct {
        CPoint p;
        bool inside;
    } cases[] = {{{860, 640}, false}, {{861, 640}, true},  {{883, 640}, true},  {{884, 640}, false},
                 {{870, 630}, false}, {{870, 631}, true},  {{870, 653}, true},  {{870, 654}, false}};
    for (const auto& c : cases) {
        v.m_nextButton.state = kButtonNormal;
        v.OnLButtonDown(1, c.p);
        EXPECT_EQ(v.m_nextButton.state == kButtonPressed, c.inside) << c.p.x << "," << c.p.y;
        v.OnLButtonUp(0, {0, 0});
    }
    EXPECT_EQ(v.m_screen, kScreenStart);
}

TEST_F(View, TheNextButtonActsOnlyWhenPressAndReleaseBothFallOnIt) {
    v.OnLButtonDown(1, {870, 640});
    v.OnLButtonUp(0, {870, 600});  // released off the button
    EXPECT_EQ(v.m_screen, kScreenStart);
    EXPECT_EQ(v.m_nextButton.state, kButtonNormal);

    v.OnLButtonDown(1, {500, 300});  // pressed elsewhere, dragged onto it
    v.OnLButtonUp(0, {870, 640});
    EXPECT_EQ(v.m_screen, kScreenStart);

    v.OnLButtonDown(1, {870, 640});
    v.OnLButtonUp(0, {872, 645});
    EXPECT_EQ(v.m_screen, kScreenIdentify);
}

TEST_F(View, StartCheckButtonTogglesAndHovers) {
    // The start page painter places the box at (290,577).
    platform::RecordingDC dc;
    v.OnDraw(dc);
    const CPoint inside{296, 583};
    const CPoint outside{100, 100};
    v.OnMouseMove(0, inside);
    EXPECT_EQ(v.m_startCheckButton.state, kCheckOnHover);
    v.OnLButtonDown(1, inside);
    EXPECT_EQ(v.m_startCheckButton.state, kCheckOffHover);
    v.OnMouseMove(0, outside);
    EXPECT_EQ(v.m_startCheckButton.state, kCheckOff);
    v.OnLButtonDown(1, inside);
    EXPECT_EQ(v.m_startCheckButton.state, kCheckOnHover);
}

TEST_F(View, GridArrowsScrollOneRowPerClickAndOnlyOnTheirOwnRelease) {
    ScrollableGrid();
    const CPoint down{772 + 8, 409 + 8};
    const CPoint up{773 + 8, 65 + 8};

    v.OnLButtonDown(1, up);  // disabled: takes no press
    EXPECT_EQ(v.m_upArrow.state, kButtonDisabled);
    v.OnLButtonUp(0, up);
    EXPECT_EQ(v.m_grid.topRow, 0);

    v.OnLButtonDown(1, down);
    EXPECT_EQ(v.m_downArrow.state, kButtonPressed);
    v.OnLButtonUp(0, {600, 600});  // released off the arrow
    EXPECT_EQ(v.m_grid.topRow, 0);
    EXPECT_EQ(v.m_downArrow.state, kButtonNormal);

    v.OnLButtonUp(0, down);  // a release without a press does nothing
    EXPECT_EQ(v.m_grid.topRow, 0);

    for (int row = 1; row <= 2; ++row) {
        v.OnLButtonDown(1, down);
        v.OnLButtonUp(0, down);
        EXPECT_EQ(v.m_grid.topRow, row);
        EXPECT_EQ(v.m_bodyVariant, row) << "the selection moves with the top row";
        EXPECT_EQ(v.m_upArrow.state, kButtonNormal);
    }
    EXPECT_EQ(v.m_downArrow.state, kButtonDisabled) << "greyed at the last top row";
    v.OnLButtonDown(1, down);
    v.OnLButtonUp(0, down);
    EXPECT_EQ(v.m_grid.topRow, 2);

    v.OnLButtonDown(1, up);
    v.OnLButtonUp(0, up);
    EXPECT_EQ(v.m_grid.topRow, 1);
}

TEST_F(View, GridArrowBoxesAreOpenAndHover) {
    ScrollableGrid();
    v.OnMouseMove(0, {772, 415});  // on the down arrow's left border
    EXPECT_EQ(v.m_downArrow.state, kButtonNormal);
    v.OnMouseMove(0, {773, 415});
    EXPECT_EQ(v.m_downArrow.state, kButtonHover);
    v.OnMouseMove(0, {788, 425});  // x 788 = 772 + 16 lies inside, y 425 = 409 + 16 too
    EXPECT_EQ(v.m_downArrow.state, kButtonHover);
    v.OnMouseMove(0, {789, 415});
    EXPECT_EQ(v.m_downArrow.state, kButtonNormal);
    EXPECT_EQ(v.m_upArrow.state, kButtonDisabled) << "a disabled arrow takes no hover";
}

TEST_F(View, APressInTheGridPicksTheBodyVariant) {
    ScrollableGrid();
    v.m_grid.topRow = 1;
    v.m_bodyVariant = 1;
    v.m_upArrow.state = kButtonNormal;
    const int before = notifier.beeps;
    // Third visible row: y inside 65 + 2*72 .. 65 + 3*72.
    v.OnLButtonDown(1, {700, 65 + 2 * 72 + 10});
    EXPECT_EQ(v.m_bodyVariant, 3);
    EXPECT_EQ(notifier.beeps, before) << "a press in the grid never reaches the pick";
    // On the border of the grid's box nothing is picked.
    v.OnLButtonDown(1, {640, 100});
    EXPECT_EQ(v.m_bodyVariant, 3);
}

TEST_F(View, CharacteristicsPageBackButton) {
    v.m_screen = kScreenCharacteristics;
    v.m_kind = kKindTransistor;
    v.m_backButton.left = 712;
    v.m_backButton.top = 465;
    v.m_backButton.state = kButtonNormal;
    v.m_nextButton.state = kButtonDisabled;
    v.OnLButtonDown(1, {712 + 12, 465 + 12});
    EXPECT_EQ(v.m_backButton.state, kButtonPressed);
    v.OnLButtonUp(0, {712 + 12, 465 + 12});
    EXPECT_EQ(v.m_screen, kScreenIdentify);
    EXPECT_EQ(v.m_backButton.state, kButtonDisabled);
    EXPECT_EQ(v.m_nextButton.state, kButtonNormal);
}
