// The bytes of a database file, kept for the records read from it.
//
// A record of texts (TextSlots, records.h) read from a file keeps only where its first text
// starts; its texts are decoded from these bytes when they are first asked for. Loading a
// database thus reads every length prefix once and makes no text at all. The bytes go when
// the last record that still needs them goes (or has decoded all its texts).
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace platform {
class ArchiveWriter;
}

namespace ralvik {

// A block of consecutive text slots, present in the file when the kind slot equals key.
struct SlotBlock {
    const char* key;
    int first, last;
};

// The order of a record type's texts in its file: the common slots in file order, then at most
// one block, chosen by the text of the kind slot (one of the common ones; -1: no blocks).
struct SlotLayout {
    SlotLayout(std::vector<int> commonSlots, int kind, std::vector<SlotBlock> kindBlocks);
    std::vector<int> common;
    int kindSlot = -1;
    std::vector<SlotBlock> blocks;
    int kindAt = -1;  // the kind slot's place in common
    std::vector<std::string_view> keys;  // blocks[k].key, measured once
    // The block a kind text (UTF-8) selects; nullptr for none.
    const SlotBlock* Chosen(std::string_view kind) const;
};

// The bytes of one file with the layout its records were read in. Counted references: a new
// source has one, every record reading from it holds one.
class TextSource {
public:
    // A source of size bytes that are not cleared: the caller fills data() before any record
    // reads from it.
    static TextSource* Make(std::size_t size, const SlotLayout& layout);
    // A source that takes over bytes read from a file.
    static TextSource* Adopt(platform::RawPtr bytes, std::size_t size, const SlotLayout& layout);

    std::uint8_t* data() { return m_bytes.get(); }
    const std::uint8_t* data() const { return m_bytes.get(); }
    std::size_t size() const { return m_size; }
    const SlotLayout& layout() const { return *m_layout; }

    void Retain(std::size_t n = 1) const { m_refs.fetch_add(n, std::memory_order_relaxed); }
    // Drops one reference; the last one frees the source.
    void Release() const;

private:
    TextSource(platform::RawPtr bytes, std::size_t size, const SlotLayout& layout)
        : m_bytes(std::move(bytes)), m_size(size), m_layout(&layout) {}
    platform::RawPtr m_bytes;
    std::size_t m_size;
    const SlotLayout* m_layout;
    mutable std::atomic<std::size_t> m_refs{1};
};

// One reference to a source for as long as it lives.
class SourceRef {
public:
    explicit SourceRef(TextSource* adopted = nullptr) : m_source(adopted) {}
    SourceRef(const SourceRef&) = delete;
    SourceRef& operator=(const SourceRef&) = delete;
    ~SourceRef() {
        if (m_source) m_source->Release();
    }
    TextSource* get() const { return m_source; }
    TextSource* operator->() const { return m_source; }

private:
    TextSource* m_source;
};

// Where each of count records starts, the first at from: starts[0..] for the records whose
// texts (as their layout gives them) all fit the bytes. Returns how many are whole; fewer than
// count means damage (a length beyond the end, a broken length prefix) after the last of them.
std::size_t ScanRecords(const TextSource& source, std::size_t from, std::size_t count, std::uint32_t* starts);

// How many texts of the record at offset are not empty.
std::size_t CountTexts(const TextSource& source, std::size_t offset);

// The text of slot (UTF-8) of the record at offset; empty when the record has none there.
void DecodeSlot(const TextSource& source, std::size_t offset, int slot, std::string& out);

// The texts of n slots of the record at offset: out[k] of wanted[k], empty where it has none.
void DecodeSlots(const TextSource& source, std::size_t offset, const int* wanted, std::size_t n, std::string* out);

// Every text of the record at offset that is not empty, in file order: put(context, slot, text).
void DecodeTexts(const TextSource& source, std::size_t offset, void* context, void (*put)(void*, int, std::string&&));

// Writes the texts of the record at offset in file order, as ArchiveWriter::WriteString writes
// their decoded forms: a short text of code page 1251 goes over byte for byte.
void WriteSourceTexts(platform::ArchiveWriter& out, const TextSource& source, std::size_t offset);

}  // namespace ralvik
