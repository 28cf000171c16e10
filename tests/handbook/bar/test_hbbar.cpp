#include <gtest/gtest.h>

#include <algorithm>

#include "app/mainfrm.h"
#include "handbook/bar.h"
#include "platform/files.h"
#include "platform/recording_dc.h"
#include "platform/text.h"
#include "view/handbook_ms.h"
#include "view/handbook_pictures.h"
#include "view/handbook_tables.h"
#include "view/modecommandids.h"
#include "view/ralvikview.h"
#include "view/viewcommands.h"

namespace ralvik {
namespace {

bool Lists(const BarList& list, const std::string& name) {
    return std::find(list.Items().begin(), list.Items().end(), name) != list.Items().end();
}

class HandbookBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string base = platform::JoinPath(RALVIK_STAGE_DIR, "Base");
        if (!platform::DirectoryExists(base)) GTEST_SKIP() << "no staged Base folder";
        store.LoadAllBasesFrom(base);
        names.Load(platform::JoinPath(platform::JoinPath(RALVIK_STAGE_DIR, "LANGUAGE"), "Russian.lng"));
        bar.FillCategoryList();
        bar.FillSubgroupList();
        store.BuildAllElementsIndex();
        bar.FillElementList();
    }
    int Position(const BarList& list, const std::string& text) {
        const auto& items = list.Items();
        const auto at = std::find(items.begin(), items.end(), text);
        return at == items.end() ? -1 : static_cast<int>(at - items.begin());
    }
    void ChooseCategory(int category) { bar.OnSelChangeCategory(Position(bar.categories(), names.CategoryName(category))); }
    void ChooseSubgroup(const char* key) { bar.OnSelChangeSubgroup(Position(bar.subgroups(), names.Subgroup(key))); }
    CRecordStore store;
    HandbookNameTable names;
    HandbookBar bar{store, names};
};

TEST_F(HandbookBarTest, FirstFillingShowsTransistorsAndTheGroupedListHasFourCategories) {
    EXPECT_EQ(bar.category(), 2);
    EXPECT_EQ(bar.categories().Count(), 12);
    EXPECT_FALSE(Lists(bar.categories(), names.CategoryName(17)));
    EXPECT_EQ(bar.categories().SelectedText(), names.CategoryName(2));
    EXPECT_EQ(bar.subgroups().Count(), 14);
    EXPECT_EQ(bar.subgroups().SelectedText(), names.AllElements());
    EXPECT_EQ(bar.elements().Count(), store.GetTranzCount());
    EXPECT_TRUE(std::is_sorted(bar.elements().Items().begin(), bar.elements().Items().end(),
                               [](const std::string& a, const std::string& b) { return platform::CompareNoCase(a, b) < 0; }));
    EXPECT_EQ(store.GetTranzRecord(bar.selectedIndex())->Name(), bar.elements().Items()[0]);

    bar.SetGroupingOption(1);
    bar.SelectDefaultCategory(1);
    EXPECT_EQ(bar.categories().Count(), 4);
    EXPECT_EQ(bar.category(), 17);
    EXPECT_EQ(bar.subgroups().Count(), 10);
    EXPECT_EQ(bar.elements().Count(), store.GetIndexCount());
}

TEST_F(HandbookBarTest, RecordsMergedIntoTheShownCategoryAppearAtTheNextFilling) {
    auto added = std::make_unique<TransistorRecord>();
    (*added)[TransistorRecord::kName] = "КТ9999Я";
    (*added)[TransistorRecord::kKind] = "BT";
    const int before = bar.elements().Count();
    store.AddTranzRecord(std::move(added));
    bar.FillElementList();
    EXPECT_EQ(bar.elements().Count(), before + 1);
    EXPECT_TRUE(Lists(bar.elements(), "КТ9999Я"));
}

TEST_F(HandbookBarTest, SubgroupsListOnlyTheirRecordsAndCategoriesSetThePage) {
    ChooseSubgroup("bipolar_npn_usual");
    EXPECT_TRUE(Lists(bar.elements(), "КТ315Б"));
    EXPECT_FALSE(Lists(bar.elements(), "КТ361Б"));
    for (const std::string& name : bar.elements().Items()) {
        const TransistorRecord* r = store.GetTranzRecord(store.FindTranzRecord(name, ""));
        ASSERT_NE(r, nullptr) << name;
        EXPECT_EQ(r->Slot(1), "BT");
        EXPECT_EQ(r->Slot(27), "NP");
    }
    ChooseSubgroup("bipolar_pnp_usual");
    EXPECT_TRUE(Lists(bar.elements(), "КТ361Б"));

    const struct {
        int category;
        int page;
    } kCases[] = {{10, 1}, {15, 1}, {14, 0}, {3, 0}, {17, 0}};
    for (const auto& c : kCases) {
        if (c.category == 17) {
            bar.SetGroupingOption(1);
            bar.SelectDefaultCategory(1);
            ChooseCategory(10);
        }
        ChooseCategory(c.category);
        EXPECT_EQ(bar.category(), c.category);
        EXPECT_EQ(bar.page(), c.page) << c.category;
    }
    // category 17 subgroup "varicaps" lists the varicaps alone
    bar.OnSelChangeSubgroup(Position(bar.subgroups(), names.CategoryName(5)));
    EXPECT_EQ(bar.elements().Count(), store.GetVarCount());
}

TEST_F(HandbookBarTest, SearchByTheBeginningOfTheName) {
    bar.SetSearchText("кт3");
    EXPECT_TRUE(Lists(bar.elements(), "КТ315Б"));
    for (const std::string& n : bar.elements().Items()) EXPECT_EQ(n.rfind("КТ3", 0), 0u) << n;
    EXPECT_EQ(store.GetTranzRecord(bar.selectedIndex())->Name(), bar.elements().Items()[0]);
    const int shown = bar.selectedIndex();
    bar.SetSearchText("kt3");  // Latin letters do not find Cyrillic names
    EXPECT_EQ(bar.elements().Count(), 0);
    EXPECT_EQ(bar.selectedIndex(), shown);
    bar.SetSearchText("КТ315БXXXXXXXXXXXXXXXXXXXXX");
    EXPECT_EQ(bar.elements().Count(), 0);
    bar.SetSearchText("");
    EXPECT_EQ(bar.elements().Count(), store.GetTranzCount());

    // zeners: the search takes in the whole category whatever the subgroup
    ChooseCategory(4);
    ChooseSubgroup("stabistors");
    const int stabistors = bar.elements().Count();
    bar.SetSearchText("");
    EXPECT_EQ(bar.elements().Count(), store.GetStabCount());
    EXPECT_LT(stabistors, store.GetStabCount());
}

TEST_F(HandbookBarTest, SupplyPinsAndMicrocircuitCounters) {
    const struct {
        const char* signal;
        bool supply;
    } kSignals[] = {{"GND", true}, {"VCC1", true}, {"Vdd2", true}, {"GN", false}, {"Gnd", false}, {"vcc", false}, {"AGND", false}};
    for (const auto& s : kSignals) EXPECT_EQ(HandbookBar::IsSupplyPin(s.signal), s.supply) << s.signal;

    ChooseCategory(14);
    for (int i = 0; i < store.GetMsCount(); ++i) {
        const MicrocircuitRecord* ms = store.GetMsRecord(i);
        if (store.GetMsRecord(i) != store.GetMsRecord(bar.selectedIndex()) && ms->Name().empty()) continue;
        bar.SetSearchText(ms->Name());
        ASSERT_GE(bar.selectedIndex(), 0);
        const MicrocircuitRecord* shown = store.GetMsRecord(bar.selectedIndex());
        const int pins = shown->PinCount();
        EXPECT_EQ(bar.functionRowsPerPage(), std::min(9, pins));
        EXPECT_EQ(bar.functionList().lastFirstRow, std::max(0, pins - 9));
        if (pins > 9) { EXPECT_EQ(bar.functionList().downState, 1); }
        const auto supply = std::count_if(shown->pins.begin(), shown->pins.end(),
                                          [](const MicrocircuitPin& p) { return HandbookBar::IsSupplyPin(p.signal); });
        EXPECT_EQ(static_cast<long>(bar.supplyPins().size()), supply);
        EXPECT_EQ(bar.IsSelectedMsKsc(), shown->Slot(3) == "MS_KSC");
    }
    // delay page falls back when an element without delay data is chosen
    bar.SetPage(4);
    for (int i = 0; i < store.GetMsCount(); ++i)
        if (store.GetMsRecord(i)->Slot(3) != "MS_KSC") {
            bar.SetSearchText(store.GetMsRecord(i)->Name());
            break;
        }
    EXPECT_EQ(bar.page(), 0);
}

// --- handbook mode ----------------------------------------------------------------------------

class HandbookModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!platform::DirectoryExists(platform::JoinPath(RALVIK_STAGE_DIR, "Base"))) GTEST_SKIP();
        frame.OnCreate(RALVIK_STAGE_DIR);
        view.SetFrame(&frame);
    }
    CMainFrame frame;
    CRalvikView view;
};

TEST(HandbookDispatch, PainterPerCategoryAndPage) {
    using V = CRalvikView;
    using T = CHandbookTablePages;
    using I = CHandbookPicturePages;
    using M = CHandbookMsPages;
    const struct {
        int category, page;
        HandbookPagePainter painter;
    } kCases[] = {
        {2, 0, &T::DrawTranzTable},     {2, 1, &I::DrawTranzPackage},  {2, 2, nullptr},
        {3, 0, &T::DrawDiodTable},      {4, 1, &I::DrawStabPackage},   {5, 0, &T::DrawVarTable},
        {8, 1, &I::DrawStabilizPackage}, {10, 4, &I::DrawKorpusRecord}, {11, 0, &T::DrawDergPredTable},
        {12, 2, &I::DrawOptpCircuit},   {12, 3, nullptr},              {13, 1, &I::DrawFotoAlemPackage},
        {14, 0, &M::DrawMsTable},       {14, 3, &M::DrawMsPower},      {14, 4, &M::DrawMsDelay},
        {14, 5, &I::DrawMsOutline},     {14, 6, &M::DrawMsParameters}, {15, 0, &I::DrawPinRecord},
        {16, 1, &I::DrawPereklPackage}, {16, 6, nullptr},              {17, 0, nullptr},
        {9, 0, nullptr},                {2, 7, nullptr},
    };
    for (const auto& c : kCases) EXPECT_TRUE(V::HandbookPainterFor(c.category, c.page) == c.painter) << c.category << "/" << c.page;
}

TEST_F(HandbookModeTest, ToggleKeepsTheEntryAndShowsTheBar) {
    view.m_screen = kScreenIdentify;
    view.OnModeCommand(cmd::kCapacitors);
    view.m_colour[0] = 4;
    view.Commands().handbook.OnHandbook();
    EXPECT_EQ(view.m_kind, kKindHandbook);
    EXPECT_TRUE(frame.IsHandbookBarVisible());
    view.Commands().handbook.OnHandbook();
    EXPECT_EQ(view.m_kind, kKindCapacitor);
    EXPECT_EQ(view.m_colour[0], 4);
    EXPECT_FALSE(frame.IsHandbookBarVisible());
}

TEST_F(HandbookModeTest, PageCommandStates) {
    const struct {
        bool handbook;
        int category;
        std::array<bool, 7> enabled;  // pages 0..6
    } kCases[] = {
        {true, 2, {true, true, false, false, false, false, false}},
        {true, 10, {false, true, false, false, false, false, false}},
        {true, 12, {true, true, true, false, false, false, false}},
        {true, 14, {true, true, true, true, false, true, true}},
        {false, 12, {true, true, true, false, false, false, false}},  // characteristics page
    };
    for (const auto& c : kCases) {
        view.m_kind = c.handbook ? kKindHandbook : kKindZener;
        view.m_screen = kScreenCharacteristics;
        view.m_handbookCategory = c.category;
        for (int p = 0; p < 7; ++p) EXPECT_EQ(view.Commands().handbook.IsHandbookPageEnabled(p), c.enabled[p]) << c.category << "/" << p;
    }
    view.m_kind = kKindDiode;
    view.m_screen = kScreenIdentify;
    for (int p = 0; p < 7; ++p) EXPECT_FALSE(view.Commands().handbook.IsHandbookPageEnabled(p));
    view.Commands().handbook.OnHandbookPageCommand(kPagePackage);
    EXPECT_EQ(view.m_handbookPage, 1);
    EXPECT_EQ(frame.GetHandbookPage(), 1);
    platform::CmdUI ui;
    view.Commands().handbook.OnUpdateHandbookPage(ui, 1);
    EXPECT_TRUE(ui.checked);
}

TEST_F(HandbookModeTest, DispatchCopiesTheSelectionAndDrawsTheCaption) {
    view.Commands().handbook.OnHandbook();
    view.m_handbookCategory = frame.GetHandbookCategory();
    platform::RecordingDC dc;
    view.DrawHandbook(dc, 16, 0, 0);
    EXPECT_EQ(dc.TextAt(250, 1).value_or("?"), view.m_texts.HandbookCaption(2));
    EXPECT_EQ(view.TranzRecordIndex(), frame.GetHandbookIndex());

    // all elements: an entry tagged VAR selects the varicap record
    frame.handbookBar().SetGroupingOption(1);
    frame.handbookBar().SelectDefaultCategory(1);
    const auto& index = frame.records().Index();
    const auto var = std::find_if(index.begin(), index.end(), [](const HandbookIndexEntry& e) { return e.tag == "VAR"; });
    ASSERT_NE(var, index.end());
    frame.handbookBar().SetSearchText(var->name);
    view.m_handbookCategory = 17;
    view.DrawHandbook(dc, 16, 0, 0);
    EXPECT_EQ(view.VarRecordIndex(), frame.records().GetIndexRecord(frame.GetHandbookIndex())->recordIndex);
    EXPECT_EQ(view.m_allElementsSelection, frame.GetHandbookIndex());
}

TEST_F(HandbookModeTest, CharacteristicsPageOfAnIdentifiedTransistor) {
    view.m_kind = kKindTransistor;
    view.m_screen = kScreenCharacteristics;
    view.m_typeText = "КТ315";
    view.m_groupLetter = "Б";
    view.m_month = "Май";
    view.TranzRecordIndex() = frame.records().FindTranzRecord("КТ315", "Б");
    EXPECT_GE(view.TranzRecordIndex(), 0);
    view.m_markPos = kMarkComplete;
    platform::RecordingDC dc;
    view.DrawAll(dc, 16, 0);
    EXPECT_EQ(dc.TextAt(10, 50).value_or("?"), "КТ315Б, Май");
}

TEST_F(HandbookModeTest, WheelMovesThePinListOneRow) {
    view.m_kind = kKindHandbook;
    view.m_handbookCategory = 14;
    view.m_handbookPage = kPageTable;
    ListScrollState& list = frame.functionList();
    list = {0, 3, kButtonNormal, kButtonNormal};
    for (int i = 0; i < 3; ++i) view.OnMouseWheel(0, -120, {});
    EXPECT_EQ(list.firstRow, 3);
    view.OnMouseWheel(0, -120, {});
    EXPECT_EQ(list.firstRow, 3);
    EXPECT_EQ(list.downState, kButtonDisabled);
    view.OnMouseWheel(0, 120, {});
    EXPECT_EQ(list.firstRow, 2);
    EXPECT_EQ(list.downState, kButtonNormal);
    list.upState = kButtonPressed;
    view.OnMouseWheel(0, 120, {});
    EXPECT_EQ(list.firstRow, 2);
    list = {0, 0, kButtonNormal, kButtonNormal};
    view.OnMouseWheel(0, -120, {});
    EXPECT_EQ(list.firstRow, 0);
}

}  // namespace
}  // namespace ralvik

namespace ralvik {
namespace {

// The frame passes the grouping option to its bar: showing the bar after the option was turned
// on lists the four grouped categories.
TEST(HandbookFrame, GroupingOptionReachesTheBar) {
    if (!platform::DirectoryExists(platform::JoinPath(RALVIK_STAGE_DIR, "Base"))) GTEST_SKIP();
    CMainFrame frame;
    frame.OnCreate(RALVIK_STAGE_DIR);
    EXPECT_EQ(frame.handbookBar().categories().Count(), 12);
    frame.SetGroupingOption(1);
    frame.ShowHandbookBar(true);
    EXPECT_EQ(frame.handbookBar().categories().Count(), 4);
    EXPECT_EQ(frame.GetHandbookCategory(), 2);  // the category stays until one is chosen
    frame.SelectDefaultCategory(1);
    EXPECT_EQ(frame.GetHandbookCategory(), 17);
    EXPECT_EQ(frame.GetHandbookPage(), 0);
}

}  // namespace
}  // namespace ralvik
