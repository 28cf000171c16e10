#include "handbook/textsource.h"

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
}

const SlotBlock* SlotLayout::Chosen(std::string_view kind) const {
    for (const SlotBlock& b : blocks)
        if (kind == b.key) return &b;
    return nullptr;
}

TextSource* TextSource::Make(std::size_t size, const SlotLayout& layout) {
    return Adopt(std::make_unique_for_overwrite<std::uint8_t[]>(size ? size : 1), size, layout);
}

TextSource* TextSource::Adopt(std::unique_ptr<std::uint8_t[]> bytes, std::size_t size, const SlotLayout& layout) {
    return new TextSource(std::move(bytes), size, layout);
}

void TextSource::Release() const {
    if (m_refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

bool ScanRecord(const TextSource& source, std::size_t offset, std::size_t& end, std::uint8_t& texts) {
    // The hot path of a load: one pass over the length prefixes, nothing decoded.
    const std::uint8_t* d = source.data();
    const std::size_t size = source.size();
    const SlotLayout& l = source.layout();
    std::size_t pos = offset;
    unsigned n = 0;
    auto skip = [&](StringAt* keep) {
        if (pos < size) {
            const std::uint8_t b = d[pos];
            if (b < 0xFF && b < size - pos) {
                if (keep) *keep = {pos + 1, pos + 1 + b, true};
                n += b != 0;
                pos += 1u + b;
                return true;
            }
        }
        StringAt s;
        if (!ParseString(d, size, pos, s)) return false;
        if (keep) *keep = s;
        ArchiveReader in = ArchiveReader::Borrowing(d + pos, size - pos);
        bool empty = true;
        in.SkipString(&empty);
        n += !empty;
        pos = s.end;
        return true;
    };
    StringAt kind{};
    const int commonCount = static_cast<int>(l.common.size());
    for (int j = 0; j < commonCount; ++j)
        if (!skip(j == l.kindAt ? &kind : nullptr)) return false;
    if (l.kindAt >= 0) {
        if (const SlotBlock* b = ChosenBlock(l, d, size, kind))
            for (int k = b->first; k <= b->last; ++k)
                if (!skip(nullptr)) return false;
    }
    end = pos;
    texts = static_cast<std::uint8_t>(n);
    return true;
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
