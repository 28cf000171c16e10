// The coil calculators as the pages compute and print them: one table of field texts and the
// exact texts of the result edits per page.
#include <gtest/gtest.h>

#include <clocale>

#include "calc/coil.h"

namespace ralvik {
namespace {

struct SingleLayerCase {
    const char* what;
    SingleLayerMode mode;
    bool core;
    SingleLayerFields fields;  // D, l, mu, x
    const char* result;        // edit 1124
    const char* wire;          // edit 1167, nullptr when the calculation leaves it alone
};

TEST(SingleLayerCoil, PrintsTheResultsOfEachMode) {
    using M = SingleLayerMode;
    const SingleLayerCase cases[] = {
        {"air core: 100 * 900 / 24890", M::Inductance, false, {"10", "20", "", "30"}, "3.61591", nullptr},
        {"core, mu 2.5", M::Inductance, true, {"10", "20", "2.5", "30"}, "9.03978", nullptr},
        {"decimal comma", M::Inductance, true, {"10", "20", "2,5", "30"}, "9.03978", nullptr},
        {"mu ignored without the core", M::Inductance, false, {"10", "20", "2.5", "30"}, "3.61591", nullptr},
        {"turns and wire", M::TurnsAndWire, false, {"10", "20", "", "10"}, "49.8899", "0.400883"},
        {"turns and wire, core mu 4", M::TurnsAndWire, true, {"10", "20", "4", "10"}, "24.9449", "0.801766"},
        {"comma in every field", M::TurnsAndWire, true, {"10,0", "20,0", "4,0", "10,0"}, "24.9449", "0.801766"},
        {"D and l zero: 0/0", M::Inductance, false, {"0", "0", "", "30"}, "NAN", nullptr},
        {"empty fields read as 0", M::Inductance, false, {"", "", "", ""}, "NAN", nullptr},
        {"non-numbers read as 0", M::Inductance, false, {"abc", "20", "", "x"}, "0", nullptr},
        {"zero mu with the core: endless turns, no wire", M::TurnsAndWire, true, {"10", "20", "0", "10"}, "INF", "0"},
        {"negative inductance: root of a negative", M::TurnsAndWire, false, {"10", "20", "", "-10"}, "NAN", "NAN"},
        {"negative turns enter squared", M::Inductance, false, {"10", "20", "", "-30"}, "3.61591", nullptr},
        {"negative length", M::Inductance, false, {"10", "-20", "", "30"}, "-5.71429", nullptr},
        {"zero inductance: no turns, wire endless", M::TurnsAndWire, false, {"10", "20", "", "0"}, "0", "INF"},
    };
    for (const auto& c : cases) {
        const SingleLayerOutcome out = CalcSingleLayerCoil(c.mode, c.core, c.fields);
        EXPECT_EQ(out.result, c.result) << c.what;
        EXPECT_EQ(out.hasWire, c.wire != nullptr) << c.what;
        if (c.wire) {
            EXPECT_EQ(out.wire, c.wire) << c.what;
        }
    }
}

TEST(SingleLayerCoil, TurnsSolveTheInductanceFormula) {
    // Round trip: the turns for an inductance give that inductance back.
    for (const double mu : {1.0, 2.5, 100.0}) {
        const double n = SingleLayerTurns(12, 30, 47, mu);
        EXPECT_NEAR(SingleLayerInductance(12, 30, n, mu), 47, 1e-9) << mu;
    }
}

TEST(SingleLayerCoil, LabelKeysPerMode) {
    const auto m0 = SingleLayerLabelsFor(SingleLayerMode::Inductance);
    EXPECT_STREQ(m0.input, "PEREMEN");
    EXPECT_STREQ(m0.result, "PEREMEN_REZULT");
    EXPECT_STREQ(m0.wire, "");
    const auto m1 = SingleLayerLabelsFor(SingleLayerMode::TurnsAndWire);
    EXPECT_STREQ(m1.input, "PEREMEN_2");
    EXPECT_STREQ(m1.result, "PEREMEN_REZULT_2");
    EXPECT_STREQ(m1.wire, "PEREMEN_REZULT1_2");
}

struct RingCase {
    const char* what;
    RingMode mode;
    RingFields fields;  // d, b, h, p, q
    const char* result;
};

TEST(RingCoil, PrintsTheResultOfEachMode) {
    using M = RingMode;
    const RingCase cases[] = {
        // d 20, b 10, h 5: (d - b) / (d + b) = 1/3.
        {"inductance", M::Inductance, {"20", "10", "5", "2000", "10"}, "133.333"},
        {"turns", M::Turns, {"20", "10", "5", "150", "1000"}, "15"},
        {"permeability", M::Permeability, {"20", "10", "5", "150", "15"}, "1000"},
        {"decimal comma", M::Inductance, {"20,0", "10", "2,5", "2000", "10"}, "66.6667"},
        {"d equal to b: permeability endless", M::Permeability, {"10", "10", "5", "150", "15"}, "INF"},
        {"d equal to b: turns endless", M::Turns, {"10", "10", "5", "150", "1000"}, "INF"},
        {"d + b zero: a division by zero", M::Inductance, {"10", "-10", "5", "2000", "10"}, "INF"},
        {"d smaller than b: root of a negative", M::Turns, {"10", "20", "5", "150", "1000"}, "NAN"},
        {"d smaller than b: negative inductance", M::Inductance, {"10", "20", "5", "2000", "10"}, "-133.333"},
        {"empty fields", M::Inductance, {"", "", "", "", ""}, "NAN"},
        {"non-numbers read as 0", M::Inductance, {"20", "10", "5", "abc", "10"}, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(CalcRingCoil(c.mode, c.fields), c.result) << c.what;
}

TEST(RingCoil, ThreeModesAreOneRelation) {
    const double L = RingInductance(31, 18.5, 7, 2000, 23);
    EXPECT_NEAR(RingTurns(31, 18.5, 7, L, 2000), 23, 1e-9);
    EXPECT_NEAR(RingPermeability(31, 18.5, 7, L, 23), 2000, 1e-9);
}

TEST(RingCoil, LabelKeysPerMode) {
    const auto m2 = RingLabelsFor(RingMode::Permeability);
    EXPECT_EQ(m2.p, "STATIC5_2");
    EXPECT_EQ(m2.q, "STATIC6_2");
    EXPECT_EQ(m2.result, "STATIC7_2");
}

TEST(CoilTemplates, ControlsStandWhereTheTemplatesPutThem) {
    const PageTemplate single = SingleLayerCoilTemplate();
    EXPECT_EQ(single.dialog.id, 408);
    EXPECT_EQ(ClientSizePx(single.dialog).cx, 666);
    ASSERT_NE(single.dialog.Find(IDC_COIL_WIRE), nullptr);
    EXPECT_EQ(single.dialog.Find(IDC_COIL_WIRE)->kind, ControlKind::ReadOnlyEdit);
    ASSERT_NE(single.FindButton(IDC_COIL_CORE), nullptr);
    EXPECT_EQ(single.FindButton(IDC_COIL_CORE)->kind, ButtonControlKind::CheckBox);
    EXPECT_TRUE(single.FindButton(IDC_COIL_MODE_INDUCTANCE)->groupStart);
    const PageTemplate ring = RingCoilTemplate();
    EXPECT_EQ(ring.dialog.id, 409);
    EXPECT_EQ(ring.dialog.height, 228);
    EXPECT_EQ(ring.dialog.controls.front().bitmap, 410);
    EXPECT_EQ(ring.FindButton(IDC_COIL_MODE_PERMEABILITY)->text, "Магнитную проницаемость");
}

TEST(CoilUnderRussianLocale, PrintsAPoint) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = old ? old : "C";
    if (!std::setlocale(LC_NUMERIC, "ru_RU.UTF-8")) GTEST_SKIP() << "no ru_RU locale";
    EXPECT_EQ(CalcSingleLayerCoil(SingleLayerMode::Inductance, true, {"10", "20", "2,5", "30"}).result, "9.03978");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
}  // namespace ralvik
