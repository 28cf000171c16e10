#include "handbook/textsource.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/archive.h"

namespace ralvik {
namespace {

using platform::ArchiveReader;

// The string whose length prefix is at pos. A short one (one-byte length) is plain: its text
// is the bytes text..end. Any other form (longer lengths, UTF-16) is read by ArchiveReader.
struct StringAt {
    std::size_t text, end;
    bool plain;
};

inline bool ParseString(const std::uint8_t* d, std::size_t size, std::size_t pos, StringAt& s) {
    if (pos < size) {
        const std::uint8_t b = d[pos];
        if (b < 0xFF && b < size - pos) {
            s = {pos + 1, pos + 1 + b, true};
            return true;
        }
    }
    ArchiveReader in = ArchiveReader::Borrowing(d + pos, size - pos);
    if (!in.SkipString()) return false;
    s = {pos, pos + in.Position(), false};
    return true;
}

void DecodeInto(const std::uint8_t* d, std::size_t size, std::size_t pos, std::string& out) {
    ArchiveReader in = ArchiveReader::Borrowing(d + pos, size - pos);
    in.ReadStringInto(out);
}
std::string DecodeAt(const std::uint8_t* d, std::size_t size, std::size_t pos) {
    std::string out;
    DecodeInto(d, size, pos, out);
    return out;
}

// The block a kind text selects. The keys are ASCII, so the raw bytes of a plain text compare
// exactly as its decoded form would.
const SlotBlock* ChosenBlock(const SlotLayout& l, const std::uint8_t* d, std::size_t size, const StringAt& kind) {
    if (!kind.plain) return l.Chosen(DecodeAt(d, size, kind.text));
    return l.Chosen(std::string_view(reinterpret_cast<const char*>(d + kind.text), kind.end - kind.text));
}

// Walks the record at offset: each(slot, string) for every text in file order. false on damage.
template <class Each>
bool Walk(const TextSource& source, std::size_t offset, Each&& each) {
    const std::uint8_t* d = source.data();
    const std::size_t size = source.size();
    const SlotLayout& l = source.layout();
    std::size_t pos = offset;
    StringAt s{}, kind{};
    for (std::size_t j = 0; j < l.common.size(); ++j) {
        if (!ParseString(d, size, pos, s)) return false;
        if (static_cast<int>(j) == l.kindAt) kind = s;
        if (!each(l.common[j], s)) return true;
        pos = s.end;
    }
    if (l.kindAt < 0) return true;
    const SlotBlock* b = ChosenBlock(l, d, size, kind);
    if (!b) return true;
    for (int slot = b->first; slot <= b->last; ++slot) {
        if (!ParseString(d, size, pos, s)) return false;
        if (!each(slot, s)) return true;
        pos = s.end;
    }
    return true;
}

bool IsEmpty(const StringAt& s) { return s.plain && s.end == s.text; }

}  // namespace

SlotLayout::SlotLayout(std::vector<int> commonSlots, int kind, std::vector<SlotBlock> kindBlocks)
    : common(std::move(commonSlots)), kindSlot(kind), blocks(std::move(kindBlocks)) {
    for (std::size_t j = 0; j < common.size(); ++j)
        if (common[j] == kindSlot) kindAt = static_cast<int>(j);
    for (const SlotBlock& b : blocks) keys.emplace_back(b.key);
}

const SlotBlock* SlotLayout::Chosen(std::string_view kind) const {
    // Keys of a few letters: compared here rather than through memcmp, for every record read.
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const std::string_view key = keys[k];
        if (key.size() != kind.size()) continue;
        std::size_t i = 0;
        while (i < key.size() && key[i] == kind[i]) ++i;
        if (i == key.size()) return &blocks[k];
    }
    return nullptr;
}

TextSource* TextSource::Make(std::size_t size, const SlotLayout& layout) {
    return Adopt(platform::AllocateRaw(size), size, layout);
}

TextSource* TextSource::Adopt(platform::RawPtr bytes, std::size_t size, const SlotLayout& layout) {
    return new TextSource(std::move(bytes), size, layout);
}

void TextSource::Release() const {
    if (m_refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

namespace {

// One record checked whole from offset, by the general reader; false on damage.
bool ScanOne(const TextSource& source, std::size_t offset, std::size_t& end) {
    std::size_t pos = offset;
    if (!Walk(source, offset, [&pos](int, const StringAt& s) {
            pos = s.end;
            return true;
        }))
        return false;
    end = pos;
    return true;
}

// --- the fast pass -------------------------------------------------------------------------------
//
// Following the length prefixes one after another is a chain of dependent loads, a few cycles
// per text however fast the rest is. The fast pass runs several chains at once instead: the bytes
// are cut into stretches and a chain starts at the beginning of each, as if a text began there.
// It marks every place it passes in a bit map. Two chains that meet at one place go on together,
// and from a wrong start they meet the true chain within a few texts; so, stretch by stretch, the
// true chain (from the first record) is followed into the next stretch until it reaches a place
// that stretch's chain marked: the marks before it are wiped and the true places put in, the marks
// after it stand. The true chain ends at the end of the bytes or at a text that does not fit (past
// the last record, or damage); the records from there on are read one by one.

constexpr std::size_t kLanes = 8;
constexpr std::size_t kLaneBytes = 16 * 1024;  // smaller stretches are not worth a chain of their own
constexpr std::size_t kRound = 16;                   // steps of every chain between bounds checks
constexpr std::size_t kRoundBytes = kRound * 256;    // the farthest a chain of short texts gets in a round

// How far a chain steps over a text by its first byte: a one-byte length and the text, or
// nowhere for the longer forms (0xFF).
constexpr auto kShortStep = [] {
    std::array<std::uint16_t, 256> t{};
    for (unsigned b = 0; b < 0xFF; ++b) t[b] = static_cast<std::uint16_t>(b + 1);
    return t;
}();

// The place after the text at p (p < size); false when it is broken or does not fit.
inline bool NextAt(const std::uint8_t* d, std::size_t size, std::size_t p, std::size_t& next) {
    const std::uint8_t b = d[p];
    if (b < 0xFF && b < size - p) [[likely]] {
        next = p + 1 + b;
        return true;
    }
    StringAt s;
    if (!ParseString(d, size, p, s)) return false;
    next = s.end;
    return true;
}

class PlaceMap {
public:
    PlaceMap(std::size_t from, std::size_t size)
        : m_from(from), m_words((size - from) / 64 + 2), m_bits(std::make_unique<std::uint64_t[]>(m_words)) {}
    void Set(std::size_t p) { m_bits[(p - m_from) >> 6] |= std::uint64_t{1} << ((p - m_from) & 63); }
    // The words themselves, bit i of the map for the place from + i (the scan's hot loop).
    std::uint64_t* Words() { return m_bits.get(); }
    bool Test(std::size_t p) const { return (m_bits[(p - m_from) >> 6] >> ((p - m_from) & 63)) & 1; }
    // Wipes the marks of [a, b).
    void Clear(std::size_t a, std::size_t b) {
        for (; a < b && ((a - m_from) & 63); ++a) m_bits[(a - m_from) >> 6] &= ~(std::uint64_t{1} << ((a - m_from) & 63));
        for (; a + 64 <= b; a += 64) m_bits[(a - m_from) >> 6] = 0;
        for (; a < b; ++a) m_bits[(a - m_from) >> 6] &= ~(std::uint64_t{1} << ((a - m_from) & 63));
    }
    // The n-th marked place after p (n >= 1); end counts as marked after every other one.
    // npos when there are not that many before end.
    std::size_t NthAfter(std::size_t p, std::size_t n, std::size_t end) const {
        std::size_t i = (p - m_from) >> 6;
        const std::size_t last = (end - m_from) >> 6;
        std::uint64_t w = m_bits[i] & ~((std::uint64_t{2} << ((p - m_from) & 63)) - 1);
        {
            // Most records end in this word or the next: both counted, the one that holds the
            // place picked without a branch. The map has a word after the last place, and no
            // mark stands at or after end.
            const std::uint64_t w1 = m_bits[i + 1];
            const ByteCounts c0(w), c1(w1);
            const std::size_t t0 = c0.Total();
            if (n <= t0 + c1.Total()) {
                const bool second = n > t0;
                const std::size_t at = m_from + (i + second) * 64 +
                                       (second ? c1 : c0).Select(second ? w1 : w, static_cast<unsigned>(second ? n - t0 : n));
                return at < end ? at : std::string::npos;
            }
        }
        for (;;) {
            const ByteCounts counts(w);
            const std::size_t c = counts.Total();
            if (c >= n) {
                const std::size_t at = m_from + i * 64 + counts.Select(w, static_cast<unsigned>(n));
                return at < end ? at : (n == 1 && at == end ? end : std::string::npos);
            }
            n -= c;
            if (i >= last) return n == 1 ? end : std::string::npos;
            w = m_bits[++i];
        }
    }

private:
    // The set bits of a word counted byte by byte: byte k of prefix holds the count of bytes 0..k.
    struct ByteCounts {
        explicit ByteCounts(std::uint64_t w) {
            w = w - ((w >> 1) & 0x5555555555555555ull);
            w = (w & 0x3333333333333333ull) + ((w >> 2) & 0x3333333333333333ull);
            w = (w + (w >> 4)) & 0x0F0F0F0F0F0F0F0Full;
            prefix = w * 0x0101010101010101ull;
        }
        std::size_t Total() const { return static_cast<std::size_t>(prefix >> 56); }
        // The place of the n-th set bit of w (1 <= n <= Total()): the first byte whose count
        // reaches n (each byte's count below 128, so the subtraction borrows from no other byte),
        // then the bit within that byte from a table.
        unsigned Select(std::uint64_t w, unsigned n) const {
            constexpr std::uint64_t kHigh = 0x8080808080808080ull, kOnes = 0x0101010101010101ull;
            const std::uint64_t reached = ((prefix | kHigh) - n * kOnes) & kHigh;
            const unsigned byte = static_cast<unsigned>(__builtin_ctzll(reached)) >> 3;
            const unsigned before = byte ? static_cast<unsigned>(prefix >> (8 * byte - 8)) & 0xFF : 0;
            return 8 * byte + kSelectInByte[(w >> (8 * byte)) & 0xFF][n - before - 1];
        }
        std::uint64_t prefix;
    };
    // kSelectInByte[b][k]: the place of the (k+1)-th set bit of b.
    static constexpr auto kSelectInByte = [] {
        std::array<std::array<std::uint8_t, 8>, 256> t{};
        for (unsigned b = 0; b < 256; ++b)
            for (unsigned bit = 0, k = 0; bit < 8; ++bit)
                if (b >> bit & 1) t[b][k++] = static_cast<std::uint8_t>(bit);
        return t;
    }();
    std::size_t m_from, m_words;
    std::unique_ptr<std::uint64_t[]> m_bits;
};

// Marks the true chain of texts from `from`; returns where it ends (the end of the bytes, or the
// first text that does not fit). No mark stands at or after that place.
std::size_t MarkChain(const std::uint8_t* d, std::size_t size, std::size_t from, PlaceMap& map) {
    const std::size_t span = size - from;
    const std::size_t lanes = std::max<std::size_t>(1, std::min(kLanes, span / kLaneBytes));
    std::size_t start[kLanes + 1], p[kLanes], lim[kLanes];
    bool stuck[kLanes] = {};
    for (std::size_t k = 0; k <= lanes; ++k) start[k] = from + span * k / lanes;
    for (std::size_t k = 0; k < kLanes; ++k) {
        p[k] = k < lanes ? start[k] : 0;
        lim[k] = k < lanes ? start[k + 1] : 0;
    }
    // All chains one step at a time, so that their loads overlap; each chain's place is kept in
    // a register of its own. A chain that reaches a text the short form does not cover (or that
    // does not fit) goes on one step at a time below.
    std::size_t p0 = p[0], p1 = p[1], p2 = p[2], p3 = p[3], p4 = p[4], p5 = p[5], p6 = p[6], p7 = p[7];
    std::uint64_t* const words = map.Words();
    auto step = [&, d, size, from, words](std::size_t& q, std::size_t k, bool& any) {
        if (q >= lim[k]) return;
        const std::uint8_t b = d[q];
        std::size_t next = q + 1u + b;
        if (b == 0xFF || b >= size - q) [[unlikely]] {
            if (!NextAt(d, size, q, next)) {
                stuck[k] = true;
                lim[k] = 0;
                return;
            }
        }
        words[(q - from) >> 6] |= std::uint64_t{1} << ((q - from) & 63);
        q = next;
        any = true;
    };
    // While every chain is a round's worth of short texts away from its bound and sits on a short
    // text, a round runs without the bounds checks: no text can then reach past the bound (nor the
    // end of the bytes). A longer form stops its chain for the rest of the round (it marks the
    // same place again); the checked steps take it.
    auto fast = [&, d, from, words](std::size_t& q) {
        const std::uint8_t b = d[q];
        words[(q - from) >> 6] |= std::uint64_t{1} << ((q - from) & 63);
        q += kShortStep[b];
    };
    auto roomFor = [&](std::size_t q, std::size_t k) { return q + kRoundBytes <= lim[k] && d[q] != 0xFF; };
    for (bool any = true; any;) {
        if (lanes == kLanes && roomFor(p0, 0) && roomFor(p1, 1) && roomFor(p2, 2) && roomFor(p3, 3) &&
            roomFor(p4, 4) && roomFor(p5, 5) && roomFor(p6, 6) && roomFor(p7, 7)) {
            for (std::size_t r = 0; r < kRound; ++r) {
                fast(p0), fast(p1), fast(p2), fast(p3);
                fast(p4), fast(p5), fast(p6), fast(p7);
            }
            continue;
        }
        any = false;
        step(p0, 0, any), step(p1, 1, any), step(p2, 2, any), step(p3, 3, any);
        step(p4, 4, any), step(p5, 5, any), step(p6, 6, any), step(p7, 7, any);
    }
    p[0] = p0, p[1] = p1, p[2] = p2, p[3] = p3, p[4] = p4, p[5] = p5, p[6] = p6, p[7] = p7;
    // The true chain, stretch by stretch.
    std::size_t q = p[0];
    if (stuck[0]) {
        map.Clear(q, size);
        return q;
    }
    std::vector<std::size_t> walked;
    for (std::size_t k = 1; k < lanes; ++k) {
        walked.clear();
        const std::size_t segEnd = start[k + 1];
        while (q < segEnd && !map.Test(q)) {
            std::size_t next;
            if (!NextAt(d, size, q, next)) {
                map.Clear(start[k], size);
                for (std::size_t w : walked) map.Set(w);
                return q;
            }
            walked.push_back(q);
            q = next;
        }
        map.Clear(start[k], std::min(q, segEnd));
        for (std::size_t w : walked) map.Set(w);
        if (q >= segEnd) continue;  // never met: the stretch was walked here
        if (stuck[k]) {
            map.Clear(p[k], size);
            return p[k];
        }
        q = p[k];
    }
    return q;
}

}  // namespace

std::size_t ScanRecords(const TextSource& source, std::size_t from, std::size_t count, std::uint32_t* starts) {
    const std::uint8_t* d = source.data();
    const std::size_t size = source.size();
    const SlotLayout& l = source.layout();
    std::size_t pos = from, r = 0;
    if (from < size && size - from >= 2 * kLaneBytes) {
        PlaceMap map(from, size);
        const std::size_t end = MarkChain(d, size, from, map);
        const std::size_t common = l.common.size();
        for (; r < count && pos < end; ++r) {
            // The texts after the kind's are counted on from the kind's place.
            std::size_t texts = common, after = pos;
            if (l.kindAt >= 0) {
                // The kind is among the first texts: followed from pos, each next place of the
                // true chain is the next mark (or end).
                std::size_t kind = pos;
                for (int j = 0; j < l.kindAt && kind < end; ++j)
                    if (!NextAt(d, size, kind, kind)) kind = end;
                StringAt at;
                if (kind >= end || !ParseString(d, size, kind, at)) break;
                if (const SlotBlock* b = ChosenBlock(l, d, size, at)) texts += static_cast<std::size_t>(b->last - b->first + 1);
                after = kind;
                texts -= static_cast<std::size_t>(l.kindAt);
            }
            const std::size_t next = map.NthAfter(after, texts, end);
            if (next == std::string::npos) break;
            starts[r] = static_cast<std::uint32_t>(pos);
            pos = next;
        }
    }
    // The rest (or a small file) one record after another.
    for (; r < count; ++r) {
        std::size_t end = 0;
        if (!ScanOne(source, pos, end)) break;
        starts[r] = static_cast<std::uint32_t>(pos);
        pos = end;
    }
    return r;
}

std::size_t CountTexts(const TextSource& source, std::size_t offset) {
    std::size_t n = 0;
    Walk(source, offset, [&](int, const StringAt& at) {
        if (at.plain) n += at.end != at.text;
        else n += DecodeAt(source.data(), source.size(), at.text).empty() ? 0 : 1;
        return true;
    });
    return n;
}

void DecodeSlot(const TextSource& source, std::size_t offset, int slot, std::string& out) {
    out.clear();
    Walk(source, offset, [&](int s, const StringAt& at) {
        if (s != slot) return true;
        if (!IsEmpty(at)) DecodeInto(source.data(), source.size(), at.plain ? at.text - 1 : at.text, out);
        return false;
    });
}

void DecodeSlots(const TextSource& source, std::size_t offset, const int* wanted, std::size_t n, std::string* out) {
    for (std::size_t k = 0; k < n; ++k) out[k].clear();
    std::size_t left = n;
    Walk(source, offset, [&](int s, const StringAt& at) {
        for (std::size_t k = 0; k < n; ++k) {
            if (wanted[k] != s) continue;
            if (!IsEmpty(at)) DecodeInto(source.data(), source.size(), at.plain ? at.text - 1 : at.text, out[k]);
            --left;
        }
        return left > 0;
    });
}

void DecodeTexts(const TextSource& source, std::size_t offset, void* context, void (*put)(void*, int, std::string&&)) {
    Walk(source, offset, [&](int s, const StringAt& at) {
        if (!IsEmpty(at)) {
            std::string text = DecodeAt(source.data(), source.size(), at.plain ? at.text - 1 : at.text);
            if (!text.empty()) put(context, s, std::move(text));
        }
        return true;
    });
}

void WriteSourceTexts(platform::ArchiveWriter& out, const TextSource& source, std::size_t offset) {
    const std::uint8_t* d = source.data();
    Walk(source, offset, [&](int, const StringAt& at) {
        // Every byte of code page 1251 but the unassigned 0x98 decodes to a character that encodes
        // back to itself; any other text is written from its decoded form.
        const std::string_view raw(reinterpret_cast<const char*>(d + at.text), at.end - at.text);
        if (at.plain && raw.find('\x98') == std::string_view::npos) out.WriteRawString(raw);
        else out.WriteString(DecodeAt(d, source.size(), at.plain ? at.text - 1 : at.text));
        return true;
    });
}

}  // namespace ralvik
