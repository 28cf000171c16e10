// The handbook bar's logic: category, subgroup and element lists, the search by the beginning of
// a name, the selected element and the paging counters of the two microcircuit pin lists.
//
// The lists are models of the bar's three list boxes (the category and element lists sort their
// entries, case-insensitively like the list control; the subgroup list keeps insertion order) so
// that the frame's logic runs and is tested without a window. The Qt bar mirrors them.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "handbook/recordstore.h"
#include "i18n/viewtexts.h"

namespace ralvik {

// The scroll state of one of the two microcircuit lists of the handbook pages.
struct ListScrollState {
    int firstRow = 0;      // first row shown
    int lastFirstRow = 0;  // rows less the rows that fit, never below 0
    int upState = 0;       // ButtonState of the up arrow
    int downState = 0;
};

// One supply pin of the selected microcircuit.
struct SupplyPinEntry {
    int pin = 0;  // position in the pin list + 1
    std::string signal;
    std::string description;
};

// A list box: entries, optional sorting, one selected position (-1 none).
class BarList {
public:
    explicit BarList(bool sorted) : m_sorted(sorted) {}
    void Clear() {
        m_items.clear();
        m_selected = -1;
    }
    int Add(const std::string& text);
    // The first entry, in list order, that begins with text ignoring case; -1 and no selection
    // when none does.
    int SelectString(const std::string& text);
    void SetSelected(int position) { m_selected = (position >= 0 && position < Count()) ? position : -1; }
    int Selected() const { return m_selected; }
    std::string SelectedText() const { return m_selected >= 0 ? m_items[static_cast<std::size_t>(m_selected)] : ""; }
    int Count() const { return static_cast<int>(m_items.size()); }
    const std::vector<std::string>& Items() const { return m_items; }

private:
    bool m_sorted;
    std::vector<std::string> m_items;
    int m_selected = -1;
};

class HandbookBar {
public:
    HandbookBar(const CRecordStore& records, const HandbookNameTable& names) : m_records(records), m_names(names) {}

    // Frame creation, after the names are loaded: first filling of the category and subgroup
    // lists; the caller builds the all-elements index, then FillElementList.
    void FillCategoryList();
    void FillSubgroupList();
    void FillElementList();
    void SelectElement();
    // The bar is shown: refill the category and subgroup lists (names are reloaded by the frame).
    void OnShow();
    void SelectDefaultCategory(int grouping);
    void SetGroupingOption(int option) { m_grouping = option; }

    // Notifications of the bar's controls.
    void OnSelChangeCategory(int position);
    void OnSelChangeSubgroup(int position);
    void OnSelChangeElement(int position);
    void SetSearchText(const std::string& text);  // the field's text changed (EN_CHANGE)

    void BuildSupplyPinList();
    void FreeSupplyPinList() { m_supplyPins.clear(); }
    static bool IsSupplyPin(const std::string& signal);
    bool IsSelectedMsKsc() const;

    // Subgroup filter of a category: the record's name when it belongs to the chosen subgroup.
    std::string FilterName(int category, int index) const;

    int category() const { return m_category; }
    int page() const { return m_page; }
    void SetPage(int page) { m_page = page; }
    int selectedIndex() const { return m_selected; }
    int categoryCount() const { return m_categoryCount; }
    const std::string& subgroupText() const { return m_subgroupText; }
    const std::string& searchField() const { return m_searchField; }
    const std::string& originText() const { return m_originText; }
    const BarList& categories() const { return m_categoryList; }
    const BarList& subgroups() const { return m_subgroupList; }
    const BarList& elements() const { return m_elementList; }
    ListScrollState& functionList() { return m_functionList; }
    ListScrollState& supplyList() { return m_supplyList; }
    int functionRowsPerPage() const { return m_functionRows; }
    int supplyRowsPerPage() const { return m_supplyRows; }
    const std::vector<SupplyPinEntry>& supplyPins() const { return m_supplyPins; }

    // Called after a change the view must repaint for, and after any change of the lists.
    std::function<void()> onInvalidate;
    std::function<void()> onListsChanged;

    static constexpr const char* kOriginDomestic = "Отечественный";
    static constexpr const char* kOriginForeign = "Зарубежный";

private:
    int RecordCount(int category) const;
    std::string RecordName(int category, int index) const;
    std::string RecordOrigin(int category, int index) const;
    void SetMarkFrom(const std::string& text);
    void Search();
    void AddIfPrefixMatches(const std::string& name);
    void SetMsCounters();
    void Invalidate() const {
        if (onInvalidate) onInvalidate();
    }
    void ListsChanged() const {
        if (onListsChanged) onListsChanged();
    }

    const CRecordStore& m_records;
    const HandbookNameTable& m_names;
    BarList m_categoryList{true};
    BarList m_subgroupList{false};
    BarList m_elementList{true};
    int m_category = 2;
    int m_chosenMark = 2;
    int m_categoryCount = 0;
    int m_subgroupIndex = 0;
    std::string m_subgroupText;
    int m_selected = 0;
    int m_elementPos = 0;
    std::string m_searchField;
    std::string m_searchText;
    int m_searchLength = 0;
    int m_page = 0;
    int m_grouping = 0;
    std::string m_originText = "Static";
    ListScrollState m_functionList;
    ListScrollState m_supplyList;
    int m_functionRows = 9;
    int m_supplyRows = 9;
    std::vector<SupplyPinEntry> m_supplyPins;
};

}  // namespace ralvik
