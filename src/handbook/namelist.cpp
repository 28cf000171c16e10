#include "handbook/namelist.h"

#include <algorithm>

#include "platform/text.h"

namespace ralvik {

namespace {

bool IsAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

}  // namespace

std::string FoldName(std::string_view name) {
    if (IsAscii(name)) {
        std::string out(name);
        for (char& c : out)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        return out;
    }
    std::u32string wide = platform::Utf8ToUtf32(name);
    for (char32_t& c : wide) c = platform::FoldCase(c);
    return platform::Utf32ToUtf8(wide);
}

NameList::NameList(std::vector<std::string> names) : m_names(std::move(names)) {
    m_offsets.reserve(m_names.size() + 1);
    std::size_t bytes = 0;
    for (const std::string& n : m_names) bytes += n.size();
    m_folded.reserve(bytes + bytes / 8);
    m_offsets.push_back(0);
    for (const std::string& n : m_names) {
        if (IsAscii(n)) {
            const std::size_t at = m_folded.size();
            m_folded += n;
            for (std::size_t i = at; i < m_folded.size(); ++i)
                if (m_folded[i] >= 'A' && m_folded[i] <= 'Z') m_folded[i] = static_cast<char>(m_folded[i] + 32);
        } else {
            m_folded += FoldName(n);
        }
        m_offsets.push_back(static_cast<std::uint32_t>(m_folded.size()));
    }
    // Sorted by the first eight bytes as one number (most names differ there), the whole
    // folded names only where those are equal.
    struct Key {
        std::uint64_t head;
        std::uint32_t row;
    };
    std::vector<Key> keys(m_names.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string_view f = Folded(i);
        std::uint64_t head = 0;
        for (std::size_t k = 0; k < 8; ++k)
            head = (head << 8) | (k < f.size() ? static_cast<unsigned char>(f[k]) : 0u);
        keys[i] = {head, static_cast<std::uint32_t>(i)};
    }
    std::sort(keys.begin(), keys.end(), [this](const Key& a, const Key& b) {
        if (a.head != b.head) return a.head < b.head;
        const int c = Folded(a.row).compare(Folded(b.row));
        return c != 0 ? c < 0 : a.row < b.row;
    });
    m_sorted.resize(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) m_sorted[i] = keys[i].row;
}

std::pair<std::size_t, std::size_t> NameList::PrefixRange(std::string_view folded) const {
    const auto first = std::lower_bound(m_sorted.begin(), m_sorted.end(), folded,
                                        [this](std::uint32_t row, std::string_view key) { return Folded(row) < key; });
    // Past the run: the first name whose first |folded| bytes sort after the text.
    const auto last = std::upper_bound(first, m_sorted.end(), folded, [this](std::string_view key, std::uint32_t row) {
        return key < Folded(row).substr(0, key.size());
    });
    return {static_cast<std::size_t>(first - m_sorted.begin()), static_cast<std::size_t>(last - m_sorted.begin())};
}

std::pair<std::size_t, std::size_t> NameList::EqualRange(std::string_view folded) const {
    const auto first = std::lower_bound(m_sorted.begin(), m_sorted.end(), folded,
                                        [this](std::uint32_t row, std::string_view key) { return Folded(row) < key; });
    const auto last = std::upper_bound(first, m_sorted.end(), folded,
                                       [this](std::string_view key, std::uint32_t row) { return key < Folded(row); });
    return {static_cast<std::size_t>(first - m_sorted.begin()), static_cast<std::size_t>(last - m_sorted.begin())};
}

}  // namespace ralvik
