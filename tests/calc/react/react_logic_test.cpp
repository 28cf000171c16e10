// The reactance pages (5 to 8) and the component-from-reactance pages (10, 11) as printed:
// one table of inputs and exact results per page, pi taken as 3.141592.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "calc/reactance.h"

namespace ralvik {
namespace {

const std::string kOhm = " Ом";

struct ListCase {
    const char* value;
    const char* valueUnit;
    const char* frequency;
    const char* frequencyUnit;
    const char* result;
};

TEST(ReactancePages, CapacitiveWithUnitLists) {
    const ListCase cases[] = {
        {"1", "МикроФарад", "50", "Герц", "3183.1"},
        {"100", "ПикоФарад", "1", "Мегагерц", "1591.55"},
        {"0,5", "МикроФарад", "50", "Герц", "6366.2"},       // decimal comma
        {"1", "Фарад", "1", "Герц", "0.159155"},
        {"47", "НаноФарад", "10", "Килогерц", "338.628"},
        {"1", "МикроФарад", "", "Герц", "INF"},               // empty frequency
        {"", "МикроФарад", "", "Герц", "INF"},
        {"abc", "Фарад", "50", "Герц", "INF"},                // a non-number reads as 0
        {"-1", "МикроФарад", "50", "Герц", "-3183.1"},        // negative values are taken as typed
        {"1", "МикроФарад", "-0", "Герц", "-INF"},
        {"1e3abc", "ПикоФарад", "1", "Мегагерц", "159.155"},  // the rest of the text is ignored
        // An unknown or empty unit text (no selected item) counts as factor 1.
        {"1", "микрофарад", "1", "", "0.159155"},
        {"1", "", "1", "мегагерц", "0.159155"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " " + c.valueUnit + " / " + c.frequency + " " + c.frequencyUnit);
        const CalcOutcome out = CalcReactanceWithUnits(ReactanceKind::Capacitive, c.value, c.valueUnit, c.frequency,
                                                       c.frequencyUnit);
        EXPECT_EQ(out.result, c.result);
        EXPECT_EQ(out.label, kOhm);
    }
}

TEST(ReactancePages, InductiveWithUnitLists) {
    const ListCase cases[] = {
        {"100", "МикроГенри", "1", "Мегагерц", "628.318"},
        {"1", "Генри", "50", "Герц", "314.159"},
        {"2,2", "НаноГенри", "100", "Мегагерц", "1.3823"},
        {"10", "МикроГенри", "3,5", "Килогерц", "0.219911"},
        {"", "Генри", "50", "Герц", "0"},
        {"1", "Генри", "", "Герц", "0"},
        {"-0", "Генри", "50", "Герц", "0"},  // no negative zero on the screen
        {"-1", "Генри", "50", "Герц", "-314.159"},
        {"1", "МикроФарад", "1", "Герц", "6.28318"},  // a capacitance unit is not an inductance unit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " " + c.valueUnit + " / " + c.frequency + " " + c.frequencyUnit);
        const CalcOutcome out = CalcReactanceWithUnits(ReactanceKind::Inductive, c.value, c.valueUnit, c.frequency,
                                                       c.frequencyUnit);
        EXPECT_EQ(out.result, c.result);
        EXPECT_EQ(out.label, kOhm);
    }
}

TEST(ReactancePages, PowerRowsStoreTheDecimalConstants) {
    const struct {
        const PowerRow* row;
        int firstId;
        const char* sign;
    } rows[] = {{&kFrequencyPowerRow, 1011, ""}, {&kCapacitancePowerRow, 1015, "-"}, {&kInductancePowerRow, 1133, "-"}};
    for (const auto& r : rows) {
        EXPECT_EQ((*r.row)[0].id, r.firstId);
        for (int k = 0; k < 13; ++k) {
            // Each factor is the double nearest 10^k or 10^-k, not a product of tens.
            const std::string decimal = std::string("1e") + r.sign + std::to_string(k);
            EXPECT_EQ((*r.row)[static_cast<std::size_t>(k)].factor, std::strtod(decimal.c_str(), nullptr)) << decimal;
        }
    }
    // The ids are not consecutive: the places where the rows jump.
    EXPECT_EQ(kFrequencyPowerRow[10].id, 1101);
    EXPECT_EQ(kFrequencyPowerRow[11].id, 1092);
    EXPECT_EQ(kCapacitancePowerRow[7].id, 1094);
    EXPECT_EQ(kCapacitancePowerRow[10].id, 1102);
    EXPECT_EQ(kInductancePowerRow[12].id, 1145);
}

TEST(ReactancePages, PowerRowPages) {
    const struct {
        ReactanceKind kind;
        const char* value;
        int valuePower;  // k of the value row (10^-k)
        const char* frequency;
        int frequencyPower;  // k of the frequency row (10^k)
        const char* result;
    } cases[] = {
        {ReactanceKind::Capacitive, "1", 0, "1", 0, "0.159155"},  // fresh page: both factors 1
        {ReactanceKind::Capacitive, "1", 3, "1", 0, "159.155"},
        {ReactanceKind::Capacitive, "4,7", 9, "1", 6, "33.8628"},
        {ReactanceKind::Capacitive, "1", 12, "1", 12, "0.159155"},
        {ReactanceKind::Capacitive, "0", 0, "1", 0, "INF"},
        {ReactanceKind::Inductive, "1", 4, "1", 6, "628.318"},
        {ReactanceKind::Inductive, "1", 12, "1", 12, "6.28318"},
        {ReactanceKind::Inductive, "-2", 0, "3", 0, "-37.6991"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " / " + c.frequency);
        const PowerRow& valueRow =
            c.kind == ReactanceKind::Capacitive ? kCapacitancePowerRow : kInductancePowerRow;
        const CalcOutcome out =
            CalcReactance(c.kind, c.value, valueRow[static_cast<std::size_t>(c.valuePower)].factor, c.frequency,
                          kFrequencyPowerRow[static_cast<std::size_t>(c.frequencyPower)].factor);
        EXPECT_EQ(out.result, c.result);
        EXPECT_EQ(out.label, kOhm);
    }
}

TEST(ReactancePages, UnitListsAreTheFixedTexts) {
    EXPECT_EQ(UnitFactor(kFrequencyUnits, "Герц"), 1);
    EXPECT_EQ(UnitFactor(kFrequencyUnits, "Килогерц"), 1e3);
    EXPECT_EQ(UnitFactor(kFrequencyUnits, "Мегагерц"), 1e6);
    EXPECT_EQ(UnitFactor(kCapacitanceUnits, "ПикоФарад"), 1e-12);
    EXPECT_EQ(UnitFactor(kInductanceUnits, "НаноГенри"), 1e-9);
    EXPECT_EQ(UnitFactor(kReactanceUnits, "кОм"), 1e3);
    EXPECT_EQ(UnitFactor(kReactanceUnits, "КОм"), 1);  // exact and case-sensitive
    EXPECT_EQ(UnitFactor(kInductanceUnits, "МилиГенри"), 1);  // no millihenry item
}

struct ComponentCase {
    const char* reactance;
    const char* reactanceUnit;
    const char* frequency;
    const char* frequencyUnit;
    const char* result;
    const char* unit;
    const char* min = "";
    const char* max = "";
};

TEST(ComponentFromReactance, Inductance) {
    const ComponentCase cases[] = {
        {"100", "Ом", "1", "Килогерц", "15.9155", " миллигенри (мГн)"},
        {"1", "Ом", "1", "Килогерц", "159.155", " микрогенри (мкГн)"},
        {"10", "Ом", "100", "Мегагерц", "15.9155", " наногенри (нГн)"},
        {"0.001", "Ом", "1", "Мегагерц", "159.155", " пикогенри (пГн)"},
        {"0,001", "Ом", "1", "Мегагерц", "159.155", " пикогенри (пГн)"},
        {"2", "кОм", "50", "Герц", "6366.2", " миллигенри (мГн)"},
        // 0 fails every unit step; 0/0 is not a number; a zero frequency is infinite.
        {"0", "Ом", "1", "Герц", "0", ""},
        {"", "Ом", "", "Герц", "NAN", ""},
        {"1", "Ом", "0", "Герц", "INF", ""},
        // Negative: every step fails, the value comes out times 10^12.
        {"-100", "Ом", "1", "Килогерц", "-1.59155E+10", ""},
        // L * 10^3 of 2^31 or more fails every step.
        {"100000", "кОм", "1", "Герц", "1.59155E+19", ""},
        // Below a picohenry: shown times 10^12, no unit.
        {"0,001", "Ом", "1000", "Мегагерц", "0.159155", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.reactance) + " " + c.reactanceUnit + " / " + c.frequency + " " + c.frequencyUnit);
        const ComponentOutcome out =
            CalcComponent(ComponentKind::Inductance, c.reactance, c.reactanceUnit, c.frequency, c.frequencyUnit);
        EXPECT_EQ(out.result, c.result);
        EXPECT_EQ(out.unit, c.unit);
        EXPECT_FALSE(out.neighboursShown);
    }
}

TEST(ComponentFromReactance, CapacitanceWithItsE24Neighbours) {
    const std::vector<double> table = E24ValueTable();
    const ComponentCase cases[] = {
        {"100", "Ом", "1", "Килогерц", "1.59155", " микрофарад (мкФ)", "1.5", "1.6"},
        {"1", "кОм", "1", "Мегагерц", "159.155", " пикофарад (пФ)", "150", "160"},
        // Just under 1 uF: the microfarad step fails; 999.99985 nF prints as 1000.
        {"159.155", "Ом", "1", "Килогерц", "1000", " нанофарад (нФ)", "910", "1000"},
        {"159,155", "Ом", "1", "Килогерц", "1000", " нанофарад (нФ)", "910", "1000"},
        {"1000", "кОм", "1", "Мегагерц", "0.159155", "", "1", "1"},             // below 1 pF
        {"1", "Ом", "1", "Герц", "159155", " микрофарад (мкФ)", "n/a", "n/a"},  // above 91000
        {"3,3", "кОм", "10", "Килогерц", "4.82288", " нанофарад (нФ)", "4.7", "5.1"},
        {"-100", "Ом", "1", "Килогерц", "-1.59155E+06", "", "1", "1"},          // negative
        {"0", "Ом", "1", "Килогерц", "INF", "", "n/a", "n/a"},                  // zero reactance
        {"100", "Ом", "", "Килогерц", "INF", "", "n/a", "n/a"},                 // zero frequency
        {"", "Ом", "", "Герц", "INF", "", "n/a", "n/a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.reactance) + " " + c.reactanceUnit + " / " + c.frequency + " " + c.frequencyUnit);
        const ComponentOutcome out = CalcComponent(ComponentKind::Capacitance, c.reactance, c.reactanceUnit,
                                                   c.frequency, c.frequencyUnit, "E24", &table);
        EXPECT_EQ(out.result, c.result);
        EXPECT_EQ(out.unit, c.unit);
        ASSERT_TRUE(out.neighboursShown);
        EXPECT_EQ(out.neighbours, (SeriesNeighbours{c.min, c.max}));
    }
    // Another series text (typed into the list's field) leaves Min and Max as they were.
    const ComponentOutcome typed =
        CalcComponent(ComponentKind::Capacitance, "100", "Ом", "1", "Килогерц", "E12", &table);
    EXPECT_EQ(typed.result, "1.59155");
    EXPECT_FALSE(typed.neighboursShown);
}

TEST(ComponentFromReactance, E24TableAndNeighbourRules) {
    const std::vector<double> t = E24ValueTable();
    ASSERT_EQ(t.size(), 120u);
    EXPECT_EQ(t[0], 1.0);
    EXPECT_EQ(t[1], 1.1);  // the double nearest 1.1
    EXPECT_EQ(t[23], 9.1);
    EXPECT_EQ(t[24], 10.0);
    EXPECT_EQ(t[24 * 2 + 16], 470.0);
    EXPECT_EQ(t[119], 91000.0);
    for (std::size_t i = 1; i < t.size(); ++i) EXPECT_LT(t[i - 1], t[i]) << i;
    for (std::size_t i = 24; i < t.size(); ++i) EXPECT_EQ(t[i], std::floor(t[i])) << i;

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double v;
        const char* min;
        const char* max;
    } cases[] = {
        {4.5, "4.3", "4.7"},   {4.7, "4.7", "4.7"},     {1.0, "1", "1"},           {0.5, "1", "1"},
        {-3, "1", "1"},        {-inf, "1", "1"},        {9.5, "9.1", "10"},        {10, "10", "10"},
        {91000, "91000", "91000"}, {90999.9, "82000", "91000"}, {91000.5, "n/a", "n/a"}, {inf, "n/a", "n/a"},
        {nan, "n/a", "n/a"},   {3.2999999, "3", "3.3"}, {1.1000000000000001, "1.1", "1.1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindSeriesNeighbours(t, c.v), (SeriesNeighbours{c.min, c.max})) << c.v;
}

TEST(ReactanceTemplates, SizesAndTheFirstUnnamedControlIsTheValueLabel) {
    const struct {
        int page, id, width, height;
        const char* firstText;
    } pages[] = {
        {5, 394, 444, 180, "Емкость"},   {6, 396, 444, 257, nullptr}, {7, 395, 444, 180, "Индуктивность"},
        {8, 397, 444, 257, nullptr},     {10, 400, 444, 180, "Реактивное сопротивление"},
        {11, 401, 444, 190, "Реактивное сопротивление"},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        const DialogTemplate t = ReactanceTemplate(p.page);
        EXPECT_EQ(t.id, p.id);
        EXPECT_EQ(t.width, p.width);
        EXPECT_EQ(t.height, p.height);
        ASSERT_NE(t.Find(IDC_RESULT_VALUE), nullptr);
        ASSERT_NE(t.Find(IDC_RESULT_LABEL), nullptr);
        if (p.firstText) {
            ASSERT_FALSE(t.controls.empty());
            EXPECT_EQ(t.controls.front().id, -1);
            EXPECT_EQ(t.controls.front().text, p.firstText);
        }
    }
    EXPECT_TRUE(ReactanceTemplate(9).controls.empty());

    // Pages 6 and 8: two groups of 13 radios, each led by its group radio, and the radio
    // k = 1 .. 12 at x 54 + 30 (k - 1) in the value row.
    for (int page : {6, 8}) {
        const DialogTemplate t = ReactanceTemplate(page);
        int radios = 0, groups = 0;
        for (const auto& c : t.controls)
            if (c.kind == ControlKind::RadioButton) {
                ++radios;
                groups += c.group ? 1 : 0;
            }
        EXPECT_EQ(radios, 26);
        EXPECT_EQ(groups, 2);
        const PowerRow& row = page == 6 ? kCapacitancePowerRow : kInductancePowerRow;
        EXPECT_EQ(t.Find(row[0].id)->x, 28);
        EXPECT_EQ(t.Find(row[12].id)->x, 384);
        EXPECT_EQ(t.Find(kFrequencyPowerRow[12].id)->x, 383);
        EXPECT_EQ(t.Find(kFrequencyPowerRow[12].id)->text, "10");
    }
}

}  // namespace
}  // namespace ralvik
