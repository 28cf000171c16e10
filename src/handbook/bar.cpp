#include "handbook/bar.h"

#include <algorithm>

#include "platform/text.h"

namespace ralvik {

namespace {

// Index-entry pseudo slots for category 17.
constexpr int kIndexName = 0;
constexpr int kIndexOrigin = 1;
constexpr int kIndexTag = 2;

struct FieldTest {
    int slot;
    const char* value;
};

// One subgroup row: the category, the key of its name and the fields a record must hold.
struct SubgroupRow {
    int category;
    const char* key;
    std::vector<FieldTest> tests;
};

const std::vector<SubgroupRow>& SubgroupRows() {
    static const std::vector<SubgroupRow> rows = [] {
        std::vector<SubgroupRow> r = {
            {2, "bipolar_npn_usual", {{1, "BT"}, {27, "NP"}, {36, "ES"}}},
            {2, "bipolar_pnp_usual", {{1, "BT"}, {27, "PN"}, {36, "ES"}}},
            {2, "bipolar_npn_component", {{1, "BT"}, {27, "NP"}, {36, "SS"}}},
            {2, "bipolar_pnp_component", {{1, "BT"}, {27, "PN"}, {36, "SS"}}},
            {2, "transistor_assemblies_npn_bipolar", {{1, "BT"}, {27, "NP"}, {36, "TS"}}},
            {2, "transistor_assemblies_pnp_bipolar", {{1, "BT"}, {27, "PN"}, {36, "TS"}}},
            {2, "transistor_assemblies_npn_and_pnp_bipolar", {{1, "BT"}, {27, "NPPN"}, {36, "TS"}}},
            {2, "one_connecting_n_base", {{1, "OT"}, {81, "N"}}},
            {2, "field_pn_transition_channel_n_type", {{1, "PT"}, {58, "PN"}, {59, "N"}}},
            {2, "field_pn_transition_channel_p_type", {{1, "PT"}, {58, "PN"}, {59, "P"}}},
            {2, "digital_tranz_npn", {{1, "DIG"}, {82, "N-P-N"}}},
            {2, "digital_tranz_pnp", {{1, "DIG"}, {82, "P-N-P"}}},
            {2, "TSVCHGAASP", {{1, "SVCH_GAAS_P"}}},
            {3, "usual", {{2, "OB"}}},
            {3, "hung_radiating", {{2, "IZ"}, {34, "SV"}}},
            {3, "IK_range", {{2, "IZ"}, {34, "IK"}}},
            {4, "stabilitrony_general_purpose", {{16, "ST"}, {14, "OB"}}},
            {4, "stabilitrony_precizion", {{16, "ST"}, {14, "PR"}}},
            {4, "stabilitrony_pulsed", {{16, "ST"}, {14, "IM"}}},
            {4, "stabilitrony_two_anode", {{16, "ST"}, {14, "DA"}}},
            {4, "stabistors", {{16, "SB"}}},
            {8, "linear_positive_voltage", {{9, "LIN"}, {10, "POL"}}},
            {8, "linear_negative_voltage", {{9, "LIN"}, {10, "OTR"}}},
            {8, "controlled_pol", {{9, "REG"}, {10, "POL"}}},
            {8, "controlled_otr", {{9, "REG"}, {10, "OTR"}}},
            {8, "pulsed_voltages", {{9, "IMP"}, {10, "NAP"}}},
            {11, "usual", {{6, "OB"}}},
            {11, "montage_on_charge", {{6, "MP"}}},
            {11, "on_wire", {{6, "NP"}}},
            {11, "car_fuzes", {{6, "AP"}}},
            {12, "diode", {{1, "DI"}}},
            {12, "transistor", {{1, "TR"}}},
            {12, "tir", {{1, "TI"}}},
            {13, "fotodiod", {{3, "F_D"}}},
            {13, "fototranz", {{3, "F_T"}}},
        };
        for (const char* key : HandbookNameTable::MsGroupKeys()) r.push_back({14, key, {{3, key}}});
        static const char* const kPin[][2] = {{"PIN_T", "T"},   {"PIN_D", "D"},   {"PIN_S", "S"},   {"PIN_V", "V"},
                                              {"PIN_FD", "FD"}, {"PIN_FT", "FT"}, {"PIN_SD", "SD"}, {"PIN_TI", "TI"},
                                              {"PIN_SB", "SB"}, {"PIN_IND", "IND"}};
        for (const auto& p : kPin) r.push_back({15, p[0], {{4, p[1]}}});
        r.push_back({16, "PEREKL_DIP", {{4, "DIP"}}});
        r.push_back({16, "PEREKL_KLAV", {{4, "KLAV"}}});
        return r;
    }();
    return rows;
}

// Category 17's subgroups: the names of the nine indexed databases, matched by tag.
const struct {
    int category;
    const char* tag;
} kIndexGroups[] = {{2, "TRANZ"},     {3, "DIOD"},  {4, "STAB"},      {5, "VAR"},    {8, "STABILIZ"},
                    {11, "DERGPRED"}, {12, "OPTP"}, {13, "FOTOALEM"}, {16, "PEREKL"}};

// The orders in which a picked category text is compared (the last equal name wins).
constexpr int kMarkOrder[] = {2, 3, 4, 5, 8, 10, 11, 12, 13, 14, 15, 16, 17};
constexpr int kChoiceOrder[] = {17, 16, 15, 14, 13, 12, 2, 3, 4, 5, 8, 10, 11};

// Slots the bar reads: origin field per category.
int OriginSlot(int category) {
    switch (category) {
    case 2: return TransistorRecord::kOriginSlot;
    case 3: return DiodeRecord::kOriginSlot;
    case 4: return ZenerRecord::kOriginSlot;
    case 5: return VaricapRecord::kOriginSlot;
    case 8: return RegulatorRecord::kOriginSlot;
    case 10: return PackageRecord::kOriginSlot;
    case 11: return FuseHolderRecord::kOriginSlot;
    case 12: return OptocouplerRecord::kOriginSlot;
    case 13: return PhotoElementRecord::kOriginSlot;
    case 14: return MicrocircuitRecord::kOriginSlot;
    case 15: return PinoutRecord::kOriginSlot;
    case 16: return SwitchRecord::kOriginSlot;
    case 17: return kIndexOrigin;
    default: return 0;
    }
}

// The texts of some slots of a record, for a list built from every record: decoded as copies in
// one pass where the record can (its texts stay in its file's bytes), otherwise its own texts.
template <class R>
void CopySlots(const R& r, const std::vector<int>& wanted, std::vector<std::string>& out) {
    if constexpr (requires { r.TextsOf(wanted.data(), wanted.size(), out.data()); }) {
        r.TextsOf(wanted.data(), wanted.size(), out.data());
    } else {
        for (std::size_t k = 0; k < wanted.size(); ++k) out[k] = r.Slot(wanted[k]);
    }
}

const std::string& Field(const CRecordStore& s, int category, int index, int slot) {
    static const std::string empty;
    auto get = [&](const auto* r) -> const std::string& { return r ? r->Slot(slot) : empty; };
    switch (category) {
    case 2: return get(s.GetTranzRecord(index));
    case 3: return get(s.GetDiodRecord(index));
    case 4: return get(s.GetStabRecord(index));
    case 5: return get(s.GetVarRecord(index));
    case 8: return get(s.GetStabilizRecord(index));
    case 10: return get(s.GetKorpusRecord(index));
    case 11: return get(s.GetDergPredRecord(index));
    case 12: return get(s.GetOptpRecord(index));
    case 13: return get(s.GetFotoAlemRecord(index));
    case 14: return get(s.GetMsRecord(index));
    case 15: return get(s.GetPinRecord(index));
    case 16: return get(s.GetPereklRecord(index));
    case 17: {
        const HandbookIndexEntry* e = s.GetIndexRecord(index);
        if (!e) return empty;
        return slot == kIndexName ? e->name : slot == kIndexOrigin ? e->origin : slot == kIndexTag ? e->tag : empty;
    }
    default: return empty;
    }
}

// The subgroup rows of a category, in the order of its subgroup list.
std::vector<const SubgroupRow*> RowsOf(int category) {
    std::vector<const SubgroupRow*> rows;
    for (const SubgroupRow& row : SubgroupRows())
        if (row.category == category) rows.push_back(&row);
    return rows;
}

int RecordCountOf(const CRecordStore& s, int category) {
    switch (category) {
    case 2: return s.GetTranzCount();
    case 3: return s.GetDiodCount();
    case 4: return s.GetStabCount();
    case 5: return s.GetVarCount();
    case 8: return s.GetStabilizCount();
    case 10: return s.GetKorpusCount();
    case 11: return s.GetDergPredCount();
    case 12: return s.GetOptpCount();
    case 13: return s.GetFotoAlemCount();
    case 14: return s.GetMsCount();
    case 15: return s.GetPinCount();
    case 16: return s.GetPereklCount();
    case 17: return s.GetIndexCount();
    default: return 0;
    }
}

// The records of a category that the store actually holds (a count read from a file may say
// more).
int HeldCountOf(const CRecordStore& s, int category) {
    auto held = [](const auto& db) {
        return static_cast<int>(std::min<std::size_t>(db.count < 0 ? 0 : static_cast<std::size_t>(db.count), db.records.size()));
    };
    switch (category) {
    case 2: return held(s.Tranz());
    case 3: return held(s.Diod());
    case 4: return held(s.Stab());
    case 5: return held(s.Var());
    case 8: return held(s.Stabiliz());
    case 10: return held(s.Korpus());
    case 11: return held(s.DergPred());
    case 12: return held(s.Optp());
    case 13: return held(s.FotoAlem());
    case 14: return held(s.Ms());
    case 15: return held(s.Pin());
    case 16: return held(s.Perekl());
    case 17: return static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(std::max(0, s.GetIndexCount())), s.Index().size()));
    default: return 0;
    }
}

}  // namespace

// --- BarList ---------------------------------------------------------------------------------

void BarList::Changed() { ++m_revision; }

void BarList::Clear() {
    m_selected = -1;
    if (Count() == 0) return;
    m_names.reset();
    m_rows.reset();
    Changed();
}

void BarList::Assign(std::vector<std::string> entries) {
    auto names = std::make_shared<const NameList>(std::move(entries));
    std::vector<std::uint32_t> rows;
    if (m_sorted) {
        rows = names->Sorted();
    } else {
        rows.resize(names->size());
        for (std::size_t r = 0; r < rows.size(); ++r) rows[r] = static_cast<std::uint32_t>(r);
    }
    bool same = static_cast<std::size_t>(Count()) == rows.size();
    for (std::size_t p = 0; same && p < rows.size(); ++p) same = Item(static_cast<int>(p)) == names->Name(rows[p]);
    if (same) return;
    m_names = std::move(names);
    m_rows = std::make_shared<const std::vector<std::uint32_t>>(std::move(rows));
    m_selected = -1;
    Changed();
}

void BarList::Show(std::shared_ptr<const NameList> names, std::shared_ptr<const std::vector<std::uint32_t>> rows) {
    m_selected = -1;
    if (names == m_names && rows == m_rows) return;
    if (!rows || rows->empty()) {
        Clear();
        return;
    }
    m_names = std::move(names);
    m_rows = std::move(rows);
    Changed();
}

int BarList::SelectString(const std::string& text) {
    const std::string want = FoldName(text);
    for (int i = 0; i < Count(); ++i) {
        if (m_names->Folded(static_cast<std::size_t>(RowOf(i))).substr(0, want.size()) == want) {
            m_selected = i;
            return i;
        }
    }
    m_selected = -1;
    return -1;
}

// --- records ---------------------------------------------------------------------------------

int HandbookBar::RecordCount(int category) const { return RecordCountOf(m_records, category); }

const HandbookBar::CategoryNames& HandbookBar::NamesOf(int category) const {
    static const CategoryNames none{true, 0, std::make_shared<const NameList>(), {}};
    if (category < 0 || category >= static_cast<int>(std::size(m_categoryNames))) return none;
    CategoryNames& kept = m_categoryNames[category];
    if (kept.built && kept.revision == m_records.Revision()) return kept;
    // Every record the store holds; the ones a larger count names read as empty names.
    const int n = HeldCountOf(m_records, category);
    std::vector<std::string> names(static_cast<std::size_t>(n));
    std::vector<std::uint64_t> groups(static_cast<std::size_t>(n), 0);
    if (category == 17) {
        for (int i = 0; i < n; ++i) {
            const HandbookIndexEntry* e = m_records.GetIndexRecord(i);
            if (!e) continue;
            names[static_cast<std::size_t>(i)] = e->name;
            for (std::size_t g = 0; g < std::size(kIndexGroups); ++g)
                if (e->tag == kIndexGroups[g].tag) groups[static_cast<std::size_t>(i)] |= std::uint64_t{1} << g;
        }
    } else {
        // The tests of each row, on the texts of the slots any row tests (slot 0, the name, first):
        // each record's texts are copied in one pass, so that a record keeps its own undecoded.
        struct Test {
            std::size_t text;
            std::string_view value;
        };
        std::vector<int> tested{0};
        std::vector<std::vector<Test>> rows;
        for (const SubgroupRow* row : RowsOf(category)) {
            rows.emplace_back();
            for (const FieldTest& t : row->tests) {
                auto at = std::find(tested.begin(), tested.end(), t.slot);
                if (at == tested.end()) at = tested.insert(tested.end(), t.slot);
                rows.back().push_back({static_cast<std::size_t>(at - tested.begin()), t.value});
            }
        }
        std::vector<std::string> texts(tested.size());
        auto each = [&](auto record) {
            for (int i = 0; i < n; ++i) {
                const auto* r = record(i);
                if (!r) continue;
                CopySlots(*r, tested, texts);
                names[static_cast<std::size_t>(i)] = texts[0];
                std::uint64_t in = 0;
                for (std::size_t k = 0; k < rows.size(); ++k) {
                    const bool all = std::all_of(rows[k].begin(), rows[k].end(),
                                                 [&](const Test& t) { return texts[t.text] == t.value; });
                    if (all) in |= std::uint64_t{1} << k;
                }
                groups[static_cast<std::size_t>(i)] = in;
            }
        };
        const CRecordStore& s = m_records;
        switch (category) {
        case 2: each([&](int i) { return s.GetTranzRecord(i); }); break;
        case 3: each([&](int i) { return s.GetDiodRecord(i); }); break;
        case 4: each([&](int i) { return s.GetStabRecord(i); }); break;
        case 5: each([&](int i) { return s.GetVarRecord(i); }); break;
        case 8: each([&](int i) { return s.GetStabilizRecord(i); }); break;
        case 10: each([&](int i) { return s.GetKorpusRecord(i); }); break;
        case 11: each([&](int i) { return s.GetDergPredRecord(i); }); break;
        case 12: each([&](int i) { return s.GetOptpRecord(i); }); break;
        case 13: each([&](int i) { return s.GetFotoAlemRecord(i); }); break;
        case 14: each([&](int i) { return s.GetMsRecord(i); }); break;
        case 15: each([&](int i) { return s.GetPinRecord(i); }); break;
        case 16: each([&](int i) { return s.GetPereklRecord(i); }); break;
        default: break;
        }
    }
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i].empty()) groups[i] |= CategoryNames::kEmptyName;
    kept.names = std::make_shared<const NameList>(std::move(names));
    const std::vector<std::uint32_t>& sorted = kept.names->Sorted();
    kept.sortedGroups.resize(sorted.size());
    for (std::size_t p = 0; p < sorted.size(); ++p) kept.sortedGroups[p] = groups[sorted[p]];
    kept.revision = m_records.Revision();
    kept.built = true;
    return kept;
}

HandbookBar::SubgroupChoice HandbookBar::ChosenSubgroup(bool filtered) const {
    SubgroupChoice choice;
    if (!filtered || m_category == 5 || m_category == 10 || m_subgroupText == m_names.AllElements()) return choice;
    choice.all = false;
    if (m_category == 17) {
        for (std::size_t g = 0; g < std::size(kIndexGroups); ++g)
            if (m_names.CategoryName(kIndexGroups[g].category) == m_subgroupText) choice.rows |= std::uint64_t{1} << g;
    } else {
        const std::vector<const SubgroupRow*> rows = RowsOf(m_category);
        for (std::size_t r = 0; r < rows.size(); ++r)
            if (m_names.Subgroup(rows[r]->key) == m_subgroupText) choice.rows |= std::uint64_t{1} << r;
    }
    return choice;
}

void HandbookBar::ShowElements(const SubgroupChoice& choice, const std::string& foldedPrefix) {
    const CategoryNames& category = NamesOf(m_category);
    ElementRows& last = m_lastRows;
    const bool same = last.rows && last.names == category.names && last.revision == category.revision &&
                      last.category == m_category && last.count == m_categoryCount && last.choice == choice &&
                      last.prefix == foldedPrefix;
    if (!same) {
        const NameList& names = *category.names;
        const auto [first, end] = foldedPrefix.empty() ? std::pair<std::size_t, std::size_t>{0, names.size()}
                                                       : names.PrefixRange(foldedPrefix);
        auto rows = std::make_shared<std::vector<std::uint32_t>>();
        const auto& sorted = names.Sorted();
        const auto count = static_cast<std::uint32_t>(std::max(0, m_categoryCount));
        for (std::size_t p = first; p < end; ++p) {
            const std::uint32_t row = sorted[p];
            const std::uint64_t in = category.sortedGroups[p];
            if (row >= count || (in & CategoryNames::kEmptyName)) continue;
            if (!choice.all && (in & choice.rows) == 0) continue;
            rows->push_back(row);
        }
        last = {category.revision, m_category, m_categoryCount, choice, foldedPrefix, category.names, std::move(rows)};
    }
    m_elementList.Show(last.names, last.rows);
}

std::string HandbookBar::RecordName(int category, int index) const { return Field(m_records, category, index, 0); }

std::string HandbookBar::RecordOrigin(int category, int index) const {
    return Field(m_records, category, index, OriginSlot(category));
}

std::string HandbookBar::FilterName(int category, int index) const {
    const std::string& name = Field(m_records, category, index, 0);
    if (category == 5 || category == 10) return name;
    if (m_subgroupText == m_names.AllElements()) return name;
    if (category == 17) {
        for (const auto& g : kIndexGroups)
            if (m_names.CategoryName(g.category) == m_subgroupText && Field(m_records, 17, index, kIndexTag) == g.tag)
                return name;
        return "";
    }
    for (const SubgroupRow& row : SubgroupRows()) {
        if (row.category != category || m_names.Subgroup(row.key) != m_subgroupText) continue;
        const bool all = std::all_of(row.tests.begin(), row.tests.end(), [&](const FieldTest& t) {
            return Field(m_records, category, index, t.slot) == t.value;
        });
        if (all) return name;
    }
    return "";
}

// --- lists -----------------------------------------------------------------------------------

void HandbookBar::SetMarkFrom(const std::string& text) {
    for (int c : kMarkOrder)
        if (m_names.CategoryName(c) == text) m_chosenMark = c;
}

void HandbookBar::FillCategoryList() {
    const bool first = m_categoryList.Count() == 0;
    if (!first && m_categoryList.Selected() >= 0) SetMarkFrom(m_categoryList.SelectedText());
    static const int kGrouped[] = {17, 10, 15, 14};
    static const int kAll[] = {2, 3, 4, 5, 8, 10, 11, 12, 13, 14, 15, 16};
    std::vector<std::string> entries;
    if (m_grouping)
        for (int c : kGrouped) entries.push_back(m_names.CategoryName(c));
    else
        for (int c : kAll) entries.push_back(m_names.CategoryName(c));
    m_categoryList.Assign(std::move(entries));
    if (first) {
        m_category = m_grouping ? 10 : 2;
        m_categoryCount = RecordCount(m_category);
        m_categoryList.SelectString(m_names.CategoryName(m_category));
        if (m_grouping) m_page = 1;
    } else {
        const bool listed = m_grouping ? (m_chosenMark == 17 || m_chosenMark == 10 || m_chosenMark == 15 ||
                                          m_chosenMark == 14)
                                       : m_chosenMark != 17;
        if (listed)
            m_categoryList.SelectString(m_names.CategoryName(m_chosenMark));
        else
            m_categoryList.SetSelected(-1);
    }
    ListsChanged();
}

void HandbookBar::FillSubgroupList() {
    std::vector<std::string> entries{m_names.AllElements()};
    if (m_category == 17) {
        for (const auto& g : kIndexGroups) entries.push_back(m_names.CategoryName(g.category));
    } else {
        for (const SubgroupRow* row : RowsOf(m_category)) entries.push_back(m_names.Subgroup(row->key));
    }
    m_subgroupList.Assign(std::move(entries));
    m_subgroupList.SetSelected(m_subgroupIndex);
    m_subgroupIndex = std::max(0, m_subgroupList.Selected());
    m_subgroupText = m_subgroupList.SelectedText();
    ListsChanged();
}

void HandbookBar::FillElementList() {
    // Counted afresh: a merge adds records to the category that is shown.
    m_categoryCount = RecordCount(m_category);
    m_selected = m_categoryCount == 0 ? -1 : 0;
    m_elementPos = 0;
    ShowElements(ChosenSubgroup(true), "");
    m_elementList.SetSelected(0);
    if (m_elementList.Count() > 0) SelectElement();
    ListsChanged();
}

void HandbookBar::SetMsCounters() {
    const MicrocircuitRecord* ms = m_records.GetMsRecord(m_selected);
    const int pins = ms ? ms->PinCount() : 0;
    m_functionRows = std::min(9, pins);
    m_functionList.lastFirstRow = std::max(0, pins - m_functionRows);
    if (m_functionList.lastFirstRow > 0) m_functionList.downState = 1;
    m_functionList.firstRow = 0;
}

void HandbookBar::SelectElement() {
    if (m_elementList.Selected() < 0) return;
    m_elementPos = m_elementList.Selected();
    const std::string text = m_elementList.SelectedText();
    m_functionRows = 9;
    // The first record of that name: rows of equal folded names are kept in record order.
    const NameList& names = *NamesOf(m_category).names;
    const auto [first, end] = names.EqualRange(FoldName(text));
    for (std::size_t p = first; p < end; ++p) {
        const int i = static_cast<int>(names.Sorted()[p]);
        if (i >= m_categoryCount || names.Name(static_cast<std::size_t>(i)) != text) continue;
        const std::string origin = RecordOrigin(m_category, i);
        if (origin == "R") m_originText = kOriginDomestic;
        if (origin == "E") m_originText = kOriginForeign;
        m_selected = i;
        if (m_category == 14) {
            if (m_page == 4 && !IsSelectedMsKsc()) m_page = 0;
            SetMsCounters();
        }
        return;
    }
}

void HandbookBar::OnShow() {
    FillCategoryList();
    FillSubgroupList();
}

void HandbookBar::SelectDefaultCategory(int grouping) {
    FillCategoryList();
    m_category = grouping ? 17 : 2;
    m_categoryCount = RecordCount(m_category);
    m_categoryList.SelectString(m_names.CategoryName(m_category));
    m_page = 0;
    m_subgroupIndex = 0;
    FillSubgroupList();
    FillElementList();
}

// --- notifications ---------------------------------------------------------------------------

void HandbookBar::OnSelChangeCategory(int position) {
    m_categoryList.SetSelected(position);
    m_subgroupIndex = 0;
    m_subgroupText = m_names.AllElements();
    m_subgroupList.SetSelected(0);
    const std::string text = m_categoryList.SelectedText();
    SetMarkFrom(text);
    SetSearchText("");  // the field reports the change at once: the search runs here
    for (int c : kChoiceOrder) {
        if (m_names.CategoryName(c) != text) continue;
        m_category = c;
        m_categoryCount = RecordCount(c);
        m_page = (c == 15 || c == 10) ? 1 : 0;
    }
    FillElementList();
    m_subgroupIndex = 0;
    FillSubgroupList();
    Invalidate();
}

void HandbookBar::OnSelChangeSubgroup(int position) {
    const std::string before = m_subgroupText;
    m_subgroupList.SetSelected(position);
    m_subgroupIndex = std::max(0, m_subgroupList.Selected());
    m_subgroupText = m_subgroupList.SelectedText();
    SetSearchText("");
    if (m_category == 14 && m_page == 4 && m_subgroupText != before) m_page = 0;
    FillElementList();
    if (m_category == 14) BuildSupplyPinList();
    Invalidate();
}

void HandbookBar::OnSelChangeElement(int position) {
    m_elementList.SetSelected(position);
    SelectElement();
    if (m_category == 14) BuildSupplyPinList();
    Invalidate();
}

void HandbookBar::SetSearchText(const std::string& text) {
    m_searchField = text;
    Search();
}

void HandbookBar::Search() {
    m_searchText = platform::ToUpperUtf8(m_searchField);
    m_searchLength = static_cast<int>(platform::Utf8ToUtf32(m_searchText).size());
    // The prefix test upper-cases both sides; comparing the folded forms is the same test.
    const bool filtered = m_category == 2 || m_category == 3 || m_category == 11 || m_category == 12 ||
                          m_category == 13 || m_category == 14 || m_category == 17;
    ShowElements(ChosenSubgroup(filtered), FoldName(m_searchField));
    ListsChanged();
    if (m_elementList.Count() == 0) return;
    m_elementPos = 0;
    m_selected = 0;
    m_elementList.SetSelected(0);
    SelectElement();
    if (m_category == 14) BuildSupplyPinList();
    ListsChanged();
    Invalidate();
}

// --- microcircuits ---------------------------------------------------------------------------

bool HandbookBar::IsSupplyPin(const std::string& signal) {
    if (signal.size() <= 2) return false;
    static const char* const kNames[] = {"Vcc", "Vee", "Vdd", "VCC", "VEE", "VDD", "GND"};
    const std::string head = signal.substr(0, 3);
    return std::any_of(std::begin(kNames), std::end(kNames), [&](const char* n) { return head == n; });
}

bool HandbookBar::IsSelectedMsKsc() const {
    const MicrocircuitRecord* ms = m_selected >= 0 ? m_records.GetMsRecord(m_selected) : nullptr;
    return ms && ms->Slot(MicrocircuitRecord::kGroup) == "MS_KSC";
}

void HandbookBar::BuildSupplyPinList() {
    m_supplyRows = 9;
    FreeSupplyPinList();
    if (const MicrocircuitRecord* ms = m_selected >= 0 ? m_records.GetMsRecord(m_selected) : nullptr) {
        for (std::size_t p = 0; p < ms->pins.size(); ++p)
            if (IsSupplyPin(ms->pins[p].signal))
                m_supplyPins.push_back({static_cast<int>(p) + 1, ms->pins[p].signal, ms->pins[p].description});
    }
    const int n = static_cast<int>(m_supplyPins.size());
    m_supplyRows = std::min(9, n);
    m_supplyList.lastFirstRow = std::max(0, n - m_supplyRows);
    if (m_supplyList.lastFirstRow > 0) m_supplyList.downState = 1;
    m_supplyList.firstRow = 0;
}

}  // namespace ralvik
