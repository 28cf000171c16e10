// The handbook bar's logic: category, subgroup and element lists, the search by the beginning of
// a name, the selected element and the paging counters of the two microcircuit pin lists.
//
// The lists are models of the bar's three list boxes (the category and element lists sort their
// entries, case-insensitively like the list control; the subgroup list keeps insertion order) so
// that the frame's logic runs and is tested without a window. The Qt bar mirrors them.
#pragma once
#include <compare>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "handbook/namelist.h"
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
//
// The entries are rows of a NameList shown in a given order: a sorted list shows them in the
// list control's case-insensitive order, equal entries in the order they were added. Big lists
// (the elements) are given at once as rows of the category's names (Show); the short ones are
// given as their texts (Assign). Nothing is ever inserted entry by entry. The list shares the names it shows, so its
// entries stay valid whatever happens to the record store.
class BarList {
public:
    // The entries as a random-access range of const std::string&.
    class Entries {
    public:
        class iterator {
        public:
            using iterator_category = std::random_access_iterator_tag;
            using value_type = std::string;
            using difference_type = std::ptrdiff_t;
            using pointer = const std::string*;
            using reference = const std::string&;
            iterator() = default;
            iterator(const BarList* list, difference_type at) : m_list(list), m_at(at) {}
            reference operator*() const { return m_list->Item(static_cast<int>(m_at)); }
            pointer operator->() const { return &**this; }
            reference operator[](difference_type n) const { return *(*this + n); }
            iterator& operator++() { ++m_at; return *this; }
            iterator operator++(int) { iterator t = *this; ++m_at; return t; }
            iterator& operator--() { --m_at; return *this; }
            iterator operator--(int) { iterator t = *this; --m_at; return t; }
            iterator& operator+=(difference_type n) { m_at += n; return *this; }
            iterator& operator-=(difference_type n) { m_at -= n; return *this; }
            friend iterator operator+(iterator i, difference_type n) { return i += n; }
            friend iterator operator+(difference_type n, iterator i) { return i += n; }
            friend iterator operator-(iterator i, difference_type n) { return i -= n; }
            friend difference_type operator-(const iterator& a, const iterator& b) { return a.m_at - b.m_at; }
            friend bool operator==(const iterator& a, const iterator& b) { return a.m_at == b.m_at; }
            friend auto operator<=>(const iterator& a, const iterator& b) { return a.m_at <=> b.m_at; }

        private:
            const BarList* m_list = nullptr;
            difference_type m_at = 0;
        };
        explicit Entries(const BarList& list) : m_list(&list) {}
        iterator begin() const { return {m_list, 0}; }
        iterator end() const { return {m_list, m_list->Count()}; }
        std::size_t size() const { return static_cast<std::size_t>(m_list->Count()); }
        bool empty() const { return size() == 0; }
        const std::string& operator[](std::size_t i) const { return m_list->Item(static_cast<int>(i)); }

    private:
        const BarList* m_list;
    };

    explicit BarList(bool sorted) : m_sorted(sorted) {}
    void Clear();
    // All entries at once; a sorted list sorts them. When they are the entries already shown the
    // list stays as it is (Revision() unchanged), selection included.
    void Assign(std::vector<std::string> entries);
    // Rows of names, already in the list's order.
    void Show(std::shared_ptr<const NameList> names, std::shared_ptr<const std::vector<std::uint32_t>> rows);
    // The first entry, in list order, that begins with text ignoring case; -1 and no selection
    // when none does.
    int SelectString(const std::string& text);
    void SetSelected(int position) { m_selected = (position >= 0 && position < Count()) ? position : -1; }
    int Selected() const { return m_selected; }
    std::string SelectedText() const { return m_selected >= 0 ? Item(m_selected) : std::string(); }
    int Count() const { return m_rows ? static_cast<int>(m_rows->size()) : 0; }
    const std::string& Item(int position) const { return m_names->Name((*m_rows)[static_cast<std::size_t>(position)]); }
    Entries Items() const { return Entries(*this); }
    // The row of the names behind an entry (for the element list: the record's index).
    int RowOf(int position) const { return static_cast<int>((*m_rows)[static_cast<std::size_t>(position)]); }
    // Changes whenever the entries change (not the selection).
    std::uint64_t Revision() const { return m_revision; }

private:
    void Changed();

    bool m_sorted;
    std::shared_ptr<const NameList> m_names;
    std::shared_ptr<const std::vector<std::uint32_t>> m_rows;
    int m_selected = -1;
    std::uint64_t m_revision = 0;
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

    // The names of a category and, in the names' sorted order, a bit for each subgroup row of
    // the category that the record belongs to (rows in the order of the subgroup list) and one
    // for an empty name, so that a walk over the sorted names reads memory in order. Built from
    // the store when first needed after a change of the store.
    struct CategoryNames {
        static constexpr std::uint64_t kEmptyName = std::uint64_t{1} << 63;
        bool built = false;
        std::uint64_t revision = 0;
        std::shared_ptr<const NameList> names;
        std::vector<std::uint64_t> sortedGroups;
    };
    const CategoryNames& NamesOf(int category) const;
    // Which records the subgroup text lets through: all, or those of the rows named so.
    struct SubgroupChoice {
        bool all = true;
        std::uint64_t rows = 0;
        bool operator==(const SubgroupChoice&) const = default;
    };
    SubgroupChoice ChosenSubgroup(bool filtered) const;
    // Shows in the element list the names of the current category that the subgroup choice lets
    // through and that begin with the folded prefix, in list order. The rows of the last
    // filling are kept and shown again while nothing they depend on changed.
    void ShowElements(const SubgroupChoice& choice, const std::string& foldedPrefix);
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

    mutable CategoryNames m_categoryNames[18];
    struct ElementRows {
        std::uint64_t revision = 0;
        int category = -1;
        int count = 0;
        SubgroupChoice choice;
        std::string prefix;
        std::shared_ptr<const NameList> names;
        std::shared_ptr<const std::vector<std::uint32_t>> rows;
    } m_lastRows;
};

}  // namespace ralvik
