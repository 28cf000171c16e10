// Archive streams: the binary format of every data and settings file.
// int32 little-endian, IEEE doubles, strings as a length prefix and that many 1251 bytes:
//   length < 255            : one byte
//   length < 65534          : 0xFF, uint16
//   otherwise               : 0xFF, 0xFFFF, uint32
// On reading, 0xFF 0xFFFE marks UTF-16 text: a new prefix counting UTF-16 units follows.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;

// Bounded reader over a byte buffer. Every read past the end, and every length or count
// larger than the bytes left, sets the error flag; after an error every read returns zero
// or empty and nothing is allocated from untrusted sizes.
class ArchiveReader {
public:
    explicit ArchiveReader(Bytes data);
    ArchiveReader(const std::uint8_t* data, std::size_t size);
    // A reader over bytes it does not copy: they must outlive the reader (a whole file that is
    // read once, such as a database).
    static ArchiveReader Borrowing(const std::uint8_t* data, std::size_t size);
    // Moving keeps the bytes where they are; a copy would read another reader's bytes.
    ArchiveReader(ArchiveReader&&) = default;
    ArchiveReader& operator=(ArchiveReader&&) = default;
    ArchiveReader(const ArchiveReader&) = delete;
    ArchiveReader& operator=(const ArchiveReader&) = delete;

    std::int32_t ReadInt32();
    std::uint32_t ReadUInt32();
    std::uint16_t ReadUInt16();
    std::uint8_t ReadByte();
    double ReadDouble();
    // A string in UTF-8 (decoded from 1251, or from UTF-16 after the marker).
    std::string ReadString();
    // The raw 1251 bytes of a string (UTF-16 strings come back encoded lossily as 1251).
    std::string ReadRawString();
    // A string into out as ReadString gives it, reusing out's room.
    void ReadStringInto(std::string& out);
    // When the next string is the empty one of a one-byte length, reads it and returns true.
    bool SkipEmptyString() {
        if (m_failed || m_pos >= m_size || m_data[m_pos] != 0) return false;
        ++m_pos;
        return true;
    }
    // Passes over one string (empty set to whether it was the empty one); false on damage.
    bool SkipString(bool* empty = nullptr);
    // How many of the n strings after the next skip ones are not empty, without reading them;
    // n on damage (the reading that follows finds the damage).
    std::size_t CountNonEmptyStrings(std::size_t n, std::size_t skip = 0) const;
    // The string after the next skip ones, without reading anything; false on damage.
    bool PeekString(std::size_t skip, std::string& out) const;

    // A count of items about to be read, each taking at least minItemBytes bytes:
    // a negative count, or one that cannot fit in the bytes left, is an error (returns 0).
    std::int32_t ReadCount(std::size_t minItemBytes);

    bool ok() const { return !m_failed; }
    bool failed() const { return m_failed; }
    bool AtEnd() const { return m_pos >= m_size; }
    std::size_t Remaining() const { return m_failed ? 0 : m_size - m_pos; }
    std::size_t Position() const { return m_pos; }
    void Fail() { m_failed = true; }

private:
    bool Need(std::size_t n);
    std::size_t ReadLength(bool& wide);
    ArchiveReader Ahead() const;

    ArchiveReader() = default;

    Bytes m_owned;
    const std::uint8_t* m_data = nullptr;  // m_owned's bytes or borrowed ones
    std::size_t m_size = 0;
    std::size_t m_pos = 0;
    bool m_failed = false;
};

// Writer to a growing byte buffer. Strings are UTF-8 in memory and written as 1251;
// a string 1251 cannot hold sets the error flag (and is written with '?' in its place).
class ArchiveWriter {
public:
    void WriteInt32(std::int32_t v);
    void WriteUInt32(std::uint32_t v);
    void WriteUInt16(std::uint16_t v);
    void WriteByte(std::uint8_t v);
    void WriteDouble(double v);
    void WriteString(std::string_view utf8);
    void WriteRawString(std::string_view cp1251);

    const Bytes& bytes() const { return m_bytes; }
    Bytes Take() { return std::move(m_bytes); }
    bool ok() const { return !m_failed; }

private:
    Bytes m_bytes;
    bool m_failed = false;
};

}  // namespace platform
