// The names of one handbook category as the bar's lists use them: each name as stored, its
// case-folded form, and the order in which the list control sorts the names.
//
// Folding is FoldCase of every code point (Latin and Cyrillic letters of code page 1251 become
// small letters), kept as UTF-8. Two folded names compare byte by byte exactly as CompareNoCase
// compares the names, and a name begins with a text ignoring case exactly when its folded form
// begins with the folded text, so every comparison of the bar is a plain byte comparison here.
//
// A list is built once from a snapshot of the names (n log n) and never changes; the bar builds
// a new one when the record store changes.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ralvik {

// The folded form of a name (invalid UTF-8 bytes fold to U+FFFD, as CompareNoCase reads them).
std::string FoldName(std::string_view name);

class NameList {
public:
    NameList() = default;
    explicit NameList(std::vector<std::string> names);

    std::size_t size() const { return m_names.size(); }
    const std::string& Name(std::size_t row) const { return m_names[row]; }
    std::string_view Folded(std::size_t row) const {
        return std::string_view(m_folded.data() + m_offsets[row], m_offsets[row + 1] - m_offsets[row]);
    }
    // Every row, sorted by folded name; rows of equal folded names in row order, as a sorted
    // list control places an entry after the equal ones already there.
    const std::vector<std::uint32_t>& Sorted() const { return m_sorted; }
    // The positions in Sorted() of the rows whose folded names begin with folded (a half-open
    // range), and of those whose folded names equal it.
    std::pair<std::size_t, std::size_t> PrefixRange(std::string_view folded) const;
    std::pair<std::size_t, std::size_t> EqualRange(std::string_view folded) const;

private:
    std::vector<std::string> m_names;
    std::string m_folded;                 // the folded names one after another
    std::vector<std::uint32_t> m_offsets;  // start of each folded name, and the end
    std::vector<std::uint32_t> m_sorted;
};

}  // namespace ralvik
