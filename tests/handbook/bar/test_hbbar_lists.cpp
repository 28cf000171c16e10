// The bar's lists against a plain model of the list control: every name of the category is
// passed through the subgroup filter or the prefix test one by one and sorted in as the control
// does, case-insensitively, an equal entry after those already there. The store holds names that
// differ only in case, repeat, are empty, mix Latin and Cyrillic, and fall in every subgroup.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "handbook/bar.h"
#include "handbook/namelist.h"
#include "platform/files.h"
#include "platform/text.h"

namespace ralvik {
namespace {

std::vector<std::string> Entries(const BarList& list) { return {list.Items().begin(), list.Items().end()}; }

// The list control: sorted insertion of each name in turn.
void SortIn(std::vector<std::string>& list, const std::string& name) {
    const auto at = std::upper_bound(list.begin(), list.end(), name, [](const std::string& a, const std::string& b) {
        return platform::CompareNoCase(a, b) < 0;
    });
    list.insert(at, name);
}

bool BeginsUpperCased(const std::string& name, const std::string& text) {
    const std::u32string n = platform::Utf8ToUtf32(platform::ToUpperUtf8(name));
    const std::u32string t = platform::Utf8ToUtf32(platform::ToUpperUtf8(text));
    return n.size() >= t.size() && n.compare(0, t.size(), t) == 0;
}

class BarListsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string language = platform::JoinPath(platform::JoinPath(RALVIK_STAGE_DIR, "LANGUAGE"), "Russian.lng");
        if (!platform::FileExists(language)) GTEST_SKIP() << "no staged language file";
        names.Load(language);
        std::mt19937 random(7);
        const char* const stems[] = {"КТ315", "кт315", "KT315", "Кт3", "2SC1815", "2sc1815", "BC547", "bc547b",
                                     "ГТ308", "ёлка", "Ёлка", "ЁЛКА", "", "A", "a", "КТ315"};
        const struct {
            const char *kind, *structure, *build;
        } kinds[] = {{"BT", "NP", "ES"}, {"BT", "PN", "ES"}, {"BT", "NP", "SS"}, {"BT", "NPPN", "TS"},
                     {"BT", "NPPN", "ES"}, {"PT", "", ""}, {"DIG", "", ""}, {"SVCH_GAAS_P", "", ""}};
        for (int i = 0; i < 400; ++i) {
            auto r = std::make_unique<TransistorRecord>();
            std::string name = stems[random() % std::size(stems)];
            if (!name.empty() && random() % 3) name += std::to_string(random() % 20);
            (*r)[TransistorRecord::kName] = name;
            const auto& k = kinds[random() % std::size(kinds)];
            (*r)[TransistorRecord::kKind] = k.kind;
            (*r)[TransistorRecord::kBtStructure] = k.structure;
            (*r)[TransistorRecord::kBtBuild] = k.build;
            (*r)[TransistorRecord::kOrigin] = random() % 2 ? "R" : "E";
            store.AddTranzRecord(std::move(r));
        }
        bar.FillCategoryList();
        bar.FillSubgroupList();
        store.BuildAllElementsIndex();
        bar.FillElementList();
    }
    // What the element list holds after a filling, or after a search for text.
    std::vector<std::string> Expected(const std::string* text) const {
        std::vector<std::string> list;
        for (int i = 0; i < store.GetTranzCount(); ++i) {
            const std::string name = bar.FilterName(2, i);
            if (name.empty() || (text && !BeginsUpperCased(name, *text))) continue;
            SortIn(list, name);
        }
        return list;
    }
    void ExpectFirstRecordOfTheFirstEntry() const {
        ASSERT_GT(bar.elements().Count(), 0);
        const std::string& first = bar.elements().Items()[0];
        int record = -1;
        for (int i = 0; i < store.GetTranzCount() && record < 0; ++i)
            if (store.GetTranzRecord(i)->Name() == first) record = i;
        EXPECT_EQ(bar.selectedIndex(), record) << first;
    }
    CRecordStore store;
    HandbookNameTable names;
    HandbookBar bar{store, names};
};

TEST_F(BarListsTest, FillingsAndSearchesListWhatTheListControlWould) {
    const std::vector<std::string> searches = {"", "к", "КТ", "кт315", "kt", "Kt315", "2S", "ё", "ЁЛ", "a", "КТ315Я", "zz"};
    for (int subgroup = 0; subgroup < bar.subgroups().Count(); ++subgroup) {
        bar.OnSelChangeSubgroup(subgroup);
        const std::string shown = bar.subgroupText();
        EXPECT_EQ(Entries(bar.elements()), Expected(nullptr)) << shown;
        if (bar.elements().Count() > 0) ExpectFirstRecordOfTheFirstEntry();
        for (const std::string& text : searches) {
            bar.SetSearchText(text);
            EXPECT_EQ(Entries(bar.elements()), Expected(&text)) << shown << " / " << text;
            if (bar.elements().Count() > 0) ExpectFirstRecordOfTheFirstEntry();
        }
    }
}

TEST_F(BarListsTest, PickingAnyOfEqualEntriesSelectsTheFirstRecordOfThatName) {
    for (int p = 0; p < bar.elements().Count(); ++p) {
        bar.OnSelChangeElement(p);
        const std::string& name = bar.elements().Items()[static_cast<std::size_t>(p)];
        EXPECT_EQ(store.GetTranzRecord(bar.selectedIndex())->Name(), name);
        for (int i = 0; i < bar.selectedIndex(); ++i) EXPECT_NE(store.GetTranzRecord(i)->Name(), name) << p;
    }
}

TEST_F(BarListsTest, RepaintingTheStartPageKeepsTheListsAndChangesFollowTheStore) {
    bar.SelectDefaultCategory(0);
    const std::uint64_t elements = bar.elements().Revision();
    const std::uint64_t categories = bar.categories().Revision();
    const std::uint64_t subgroups = bar.subgroups().Revision();
    bar.OnSelChangeElement(3);
    for (int paint = 0; paint < 3; ++paint) {
        bar.SelectDefaultCategory(0);
        EXPECT_EQ(bar.elements().Revision(), elements);
        EXPECT_EQ(bar.categories().Revision(), categories);
        EXPECT_EQ(bar.subgroups().Revision(), subgroups);
        EXPECT_EQ(bar.elements().Selected(), 0);  // the filling still selects the first entry
        ExpectFirstRecordOfTheFirstEntry();
    }
    // a record added, or a name changed through the database itself, is listed at the next filling
    auto added = std::make_unique<TransistorRecord>();
    (*added)[TransistorRecord::kName] = "0000";
    store.AddTranzRecord(std::move(added));
    bar.SelectDefaultCategory(0);
    EXPECT_NE(bar.elements().Revision(), elements);
    EXPECT_EQ(bar.elements().Items()[0], "0000");
    (*store.Tranz().records.back())[TransistorRecord::kName] = "00";
    bar.SelectDefaultCategory(0);
    EXPECT_EQ(bar.elements().Items()[0], "00");
    EXPECT_EQ(Entries(bar.elements()), Expected(nullptr));
}

TEST_F(BarListsTest, ACountBeyondTheRecordsHeldListsWhatIsHeld) {
    const std::vector<std::string> held = Expected(nullptr);
    store.Tranz().count = 1000000000;  // as a file could claim
    bar.FillElementList();
    EXPECT_EQ(Entries(bar.elements()), held);
    bar.SetSearchText("кт3");
    EXPECT_GT(bar.elements().Count(), 0);
    EXPECT_EQ(store.GetTranzRecord(bar.selectedIndex())->Name(), bar.elements().Items()[0]);
}

TEST(NameList, OrderAndRangesFollowTheCaseInsensitiveComparison) {
    const std::vector<std::string> names = {"кт315", "КТ315", "", "Kt3", "KT3", "kt", "ЁЖ", "ёж", "Яя", "bc", "\xff\xfe", "кт3"};
    const NameList list(names);
    std::vector<std::string> expected;
    for (const std::string& n : names) SortIn(expected, n);
    std::vector<std::string> sorted;
    for (std::uint32_t row : list.Sorted()) sorted.push_back(list.Name(row));
    EXPECT_EQ(sorted, expected);

    const struct {
        const char* text;
        std::vector<std::string> prefixed;
    } kCases[] = {
        {"КТ3", {"кт3", "кт315", "КТ315"}},
        {"kt", {"kt", "Kt3", "KT3"}},
        {"Kt3", {"Kt3", "KT3"}},
        {"ЁЖ", {"ЁЖ", "ёж"}},
        {"я", {"Яя"}},
        {"кт3150", {}},
        {"", expected},
    };
    for (const auto& c : kCases) {
        const auto [first, end] = list.PrefixRange(FoldName(c.text));
        std::vector<std::string> got;
        for (std::size_t p = first; p < end; ++p) got.push_back(list.Name(list.Sorted()[p]));
        EXPECT_EQ(got, c.prefixed) << c.text;
    }
    const auto [first, end] = list.EqualRange(FoldName("КТ315"));
    ASSERT_EQ(end - first, 2u);
    EXPECT_EQ(list.Sorted()[first], 0u);  // equal names in row order
    EXPECT_EQ(list.Sorted()[first + 1], 1u);
}

}  // namespace
}  // namespace ralvik
