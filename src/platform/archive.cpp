#include "platform/archive.h"

#include <cstring>
#include <limits>

#include "platform/text.h"

namespace platform {

ArchiveReader::ArchiveReader(Bytes data) : m_owned(std::move(data)), m_data(m_owned.data()), m_size(m_owned.size()) {}
ArchiveReader::ArchiveReader(const std::uint8_t* data, std::size_t size)
    : ArchiveReader(data ? Bytes(data, data + size) : Bytes()) {}

ArchiveReader ArchiveReader::Borrowing(const std::uint8_t* data, std::size_t size) {
    ArchiveReader in;
    in.m_data = data;
    in.m_size = data ? size : 0;
    return in;
}

bool ArchiveReader::Need(std::size_t n) {
    if (m_failed) return false;
    if (n > m_size - m_pos) {
        m_failed = true;
        return false;
    }
    return true;
}

std::uint8_t ArchiveReader::ReadByte() {
    if (!Need(1)) return 0;
    return m_data[m_pos++];
}

std::uint16_t ArchiveReader::ReadUInt16() {
    if (!Need(2)) return 0;
    const std::uint16_t v = static_cast<std::uint16_t>(m_data[m_pos] | (m_data[m_pos + 1] << 8));
    m_pos += 2;
    return v;
}

std::uint32_t ArchiveReader::ReadUInt32() {
    if (!Need(4)) return 0;
    std::uint32_t v = 0;
    for (int k = 3; k >= 0; --k) v = (v << 8) | m_data[m_pos + k];
    m_pos += 4;
    return v;
}

std::int32_t ArchiveReader::ReadInt32() { return static_cast<std::int32_t>(ReadUInt32()); }

double ArchiveReader::ReadDouble() {
    if (!Need(8)) return 0.0;
    std::uint64_t bits = 0;
    for (int k = 7; k >= 0; --k) bits = (bits << 8) | m_data[m_pos + k];
    m_pos += 8;
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

std::size_t ArchiveReader::ReadLength(bool& wide) {
    wide = false;
    for (;;) {
        const std::uint8_t b = ReadByte();
        if (m_failed) return 0;
        if (b < 0xFF) return b;
        const std::uint16_t w = ReadUInt16();
        if (m_failed) return 0;
        if (w == 0xFFFE) {  // UTF-16 marker: the real prefix follows
            if (wide) { m_failed = true; return 0; }
            wide = true;
            continue;
        }
        if (w < 0xFFFF) return w;
        const std::uint32_t d = ReadUInt32();
        if (m_failed) return 0;
        if (d == 0xFFFFFFFFu) { m_failed = true; return 0; }  // 64-bit lengths are never ours
        return d;
    }
}

std::string ArchiveReader::ReadRawString() {
    bool wide = false;
    const std::size_t len = ReadLength(wide);
    if (m_failed) return {};
    const std::size_t bytes = wide ? len * 2 : len;
    if (wide && len > std::numeric_limits<std::size_t>::max() / 2) { m_failed = true; return {}; }
    if (!Need(bytes)) return {};
    if (!wide) {
        std::string s(reinterpret_cast<const char*>(m_data + m_pos), len);
        m_pos += len;
        return s;
    }
    std::u16string units(len, u'\0');
    for (std::size_t i = 0; i < len; ++i)
        units[i] = static_cast<char16_t>(m_data[m_pos + 2 * i] | (m_data[m_pos + 2 * i + 1] << 8));
    m_pos += bytes;
    return Utf8ToCp1251Lossy(Utf16ToUtf8(units));
}

std::string ArchiveReader::ReadString() {
    std::string out;
    ReadStringInto(out);
    return out;
}

void ArchiveReader::ReadStringInto(std::string& out) {
    // Most strings have a one-byte length and fit what is left.
    if (!m_failed && m_pos < m_size && m_data[m_pos] < 0xFF && m_data[m_pos] < m_size - m_pos) {
        const std::size_t len = m_data[m_pos];
        const std::string_view text(reinterpret_cast<const char*>(m_data + m_pos + 1), len);
        m_pos += 1 + len;
        AssignCp1251AsUtf8(out, text);
        return;
    }
    out.clear();
    bool wide = false;
    const std::size_t len = ReadLength(wide);
    if (m_failed) return;
    if (wide && len > std::numeric_limits<std::size_t>::max() / 2) { m_failed = true; return; }
    const std::size_t bytes = wide ? len * 2 : len;
    if (!Need(bytes)) return;
    if (!wide) {
        const std::string_view text(reinterpret_cast<const char*>(m_data + m_pos), len);
        m_pos += len;
        AssignCp1251AsUtf8(out, text);
        return;
    }
    std::u16string units(len, u'\0');
    for (std::size_t i = 0; i < len; ++i)
        units[i] = static_cast<char16_t>(m_data[m_pos + 2 * i] | (m_data[m_pos + 2 * i + 1] << 8));
    m_pos += bytes;
    out = Utf16ToUtf8(units);
}

ArchiveReader ArchiveReader::Ahead() const {
    // A scratch reader over the same bytes, from here; this one does not move.
    ArchiveReader scan = Borrowing(m_data, m_size);
    scan.m_pos = m_pos;
    scan.m_failed = m_failed;
    return scan;
}

bool ArchiveReader::SkipString(bool* empty) {
    if (!m_failed && m_pos < m_size && m_data[m_pos] < 0xFF && m_data[m_pos] < m_size - m_pos) {
        if (empty) *empty = m_data[m_pos] == 0;
        m_pos += 1 + m_data[m_pos];
        return true;
    }
    bool wide = false;
    const std::size_t len = ReadLength(wide);
    if (m_failed || (wide && len > std::numeric_limits<std::size_t>::max() / 2)) return false;
    const std::size_t bytes = wide ? len * 2 : len;
    if (!Need(bytes)) return false;
    m_pos += bytes;
    if (empty) *empty = len == 0;
    return true;
}

std::size_t ArchiveReader::CountNonEmptyStrings(std::size_t n, std::size_t skip) const {
    ArchiveReader scan = Ahead();
    for (std::size_t i = 0; i < skip; ++i)
        if (!scan.SkipString()) return n;
    std::size_t nonEmpty = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t at = scan.m_pos;
        if (!scan.m_failed && at < scan.m_size && m_data[at] < 0xFF && m_data[at] < scan.m_size - at) {
            nonEmpty += m_data[at] != 0;
            scan.m_pos = at + 1 + m_data[at];
            continue;
        }
        bool empty = true;
        if (!scan.SkipString(&empty)) return n;
        if (!empty) ++nonEmpty;
    }
    return nonEmpty;
}

bool ArchiveReader::PeekString(std::size_t skip, std::string& out) const {
    ArchiveReader scan = Ahead();
    for (std::size_t i = 0; i < skip; ++i)
        if (!scan.SkipString()) return false;
    scan.ReadStringInto(out);
    return scan.ok();
}

std::int32_t ArchiveReader::ReadCount(std::size_t minItemBytes) {
    const std::int32_t n = ReadInt32();
    if (m_failed) return 0;
    if (n < 0) { m_failed = true; return 0; }
    if (minItemBytes > 0 && static_cast<std::size_t>(n) > Remaining() / minItemBytes) {
        m_failed = true;
        return 0;
    }
    return n;
}

void ArchiveWriter::WriteByte(std::uint8_t v) { m_bytes.push_back(v); }

void ArchiveWriter::WriteUInt16(std::uint16_t v) {
    m_bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
    m_bytes.push_back(static_cast<std::uint8_t>(v >> 8));
}

void ArchiveWriter::WriteUInt32(std::uint32_t v) {
    for (int k = 0; k < 4; ++k) m_bytes.push_back(static_cast<std::uint8_t>((v >> (8 * k)) & 0xFF));
}

void ArchiveWriter::WriteInt32(std::int32_t v) { WriteUInt32(static_cast<std::uint32_t>(v)); }

void ArchiveWriter::WriteDouble(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    for (int k = 0; k < 8; ++k) m_bytes.push_back(static_cast<std::uint8_t>((bits >> (8 * k)) & 0xFF));
}

void ArchiveWriter::WriteRawString(std::string_view s) {
    const std::size_t len = s.size();
    if (len < 0xFF) {
        WriteByte(static_cast<std::uint8_t>(len));
    } else if (len < 0xFFFE) {
        WriteByte(0xFF);
        WriteUInt16(static_cast<std::uint16_t>(len));
    } else {
        WriteByte(0xFF);
        WriteUInt16(0xFFFF);
        WriteUInt32(static_cast<std::uint32_t>(len));
    }
    m_bytes.insert(m_bytes.end(), s.begin(), s.end());
}

void ArchiveWriter::WriteString(std::string_view utf8) {
    if (auto encoded = Utf8ToCp1251(utf8)) {
        WriteRawString(*encoded);
    } else {
        m_failed = true;
        WriteRawString(Utf8ToCp1251Lossy(utf8));
    }
}

}  // namespace platform
