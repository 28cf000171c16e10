#include "platform/text.h"

#include <cstdint>
#include <cstring>

#include <algorithm>

namespace platform {
namespace {

// Code page 1251, bytes 0x80..0xFF. 0x98 is unassigned.
constexpr char16_t kHigh[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Decodes one code point at i; returns false (and advances by one) on a malformed sequence.
bool NextCodePoint(std::string_view s, std::size_t& i, char32_t& out) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) { out = b0; ++i; return true; }
    int len = 0;
    char32_t c = 0;
    if ((b0 & 0xE0) == 0xC0) { len = 2; c = b0 & 0x1F; }
    else if ((b0 & 0xF0) == 0xE0) { len = 3; c = b0 & 0x0F; }
    else if ((b0 & 0xF8) == 0xF0) { len = 4; c = b0 & 0x07; }
    else { ++i; return false; }
    if (i + len > s.size()) { ++i; return false; }
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) { ++i; return false; }
        c = (c << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are malformed.
    if ((len == 2 && c < 0x80) || (len == 3 && c < 0x800) || (len == 4 && c < 0x10000) || c > 0x10FFFF ||
        (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return false;
    }
    i += len;
    out = c;
    return true;
}

int EncodeCp1251(char32_t c) {
    if (c < 0x80) return static_cast<int>(c);
    if (c >= 0x0410 && c <= 0x044F) return static_cast<int>(c - 0x0410 + 0xC0);
    if (c == 0xFFFD) return -1;
    for (int k = 0; k < 64; ++k)
        if (kHigh[k] == c) return 0x80 + k;
    return -1;
}

}  // namespace

// The UTF-8 form of each 1251 byte: the byte itself below 0x80, two or three bytes from 0x80.
struct Forms {
    char bytes[256][3];
    std::uint8_t length[256];
};
constexpr Forms MakeForms() {
    Forms f{};
    for (int b = 0; b < 256; ++b) {
        const char32_t c = b < 0x80 ? static_cast<char32_t>(b) : kHigh[b - 0x80];
        if (c < 0x80) {
            f.length[b] = 1;
            f.bytes[b][0] = static_cast<char>(c);
        } else if (c < 0x800) {
            f.length[b] = 2;
            f.bytes[b][0] = static_cast<char>(0xC0 | (c >> 6));
            f.bytes[b][1] = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            f.length[b] = 3;
            f.bytes[b][0] = static_cast<char>(0xE0 | (c >> 12));
            f.bytes[b][1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            f.bytes[b][2] = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return f;
}
constexpr Forms kForms = MakeForms();

void AssignCp1251AsUtf8(std::string& out, std::string_view bytes) {
    if (bytes.empty()) {
        out.clear();
        return;
    }
    // Sized first and filled in place, with no branch on the kind of byte: Cyrillic and Latin
    // letters, digits and spaces come mixed.
    std::size_t size = 0;
    for (char ch : bytes) size += kForms.length[static_cast<unsigned char>(ch)];
    if (size == bytes.size()) {
        out.assign(bytes);
        return;
    }
    // Every form is written whole (three bytes) and the next one starts where it ends: room for
    // two bytes more than the text, given back at the end.
    out.resize(size + 2);
    char* to = out.data();
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        std::memcpy(to, kForms.bytes[b], 3);
        to += kForms.length[b];
    }
    out.resize(size);
}

std::string Cp1251ToUtf8(std::string_view bytes) {
    std::string out;
    AssignCp1251AsUtf8(out, bytes);
    return out;
}

std::optional<std::string> Utf8ToCp1251(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c;
        if (!NextCodePoint(utf8, i, c)) return std::nullopt;
        const int b = EncodeCp1251(c);
        if (b < 0) return std::nullopt;
        out.push_back(static_cast<char>(b));
    }
    return out;
}

std::string Utf8ToCp1251Lossy(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c;
        const bool ok = NextCodePoint(utf8, i, c);
        const int b = ok ? EncodeCp1251(c) : -1;
        out.push_back(b < 0 ? '?' : static_cast<char>(b));
    }
    return out;
}

bool IsValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t c;
        if (!NextCodePoint(bytes, i, c)) return false;
    }
    return true;
}

std::string Utf16ToUtf8(const std::u16string& units) {
    std::string out;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        AppendUtf8(out, c);
    }
    return out;
}

std::u32string Utf8ToUtf32(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c;
        out.push_back(NextCodePoint(utf8, i, c) ? c : 0xFFFD);
    }
    return out;
}

std::string Utf32ToUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) AppendUtf8(out, c);
    return out;
}

char32_t FoldCase(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0x0410 && c <= 0x042F) return c + 32;   // А..Я
    if (c >= 0x0400 && c <= 0x040F) return c + 80;   // Ѐ..Џ (Ё, Є, І, Ї, Ў ...)
    if (c == 0x0490) return 0x0491;                  // Ґ
    return c;
}

static char32_t UpperCase(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c >= 0x0430 && c <= 0x044F) return c - 32;
    if (c >= 0x0450 && c <= 0x045F) return c - 80;
    if (c == 0x0491) return 0x0490;
    return c;
}

std::string ToUpperUtf8(std::string_view utf8) {
    auto u = Utf8ToUtf32(utf8);
    for (auto& c : u) c = UpperCase(c);
    return Utf32ToUtf8(u);
}

std::string ToLowerUtf8(std::string_view utf8) {
    auto u = Utf8ToUtf32(utf8);
    for (auto& c : u) c = FoldCase(c);
    return Utf32ToUtf8(u);
}

int CompareNoCase(std::string_view a, std::string_view b) {
    const auto ua = Utf8ToUtf32(a), ub = Utf8ToUtf32(b);
    const std::size_t n = std::min(ua.size(), ub.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char32_t x = FoldCase(ua[i]), y = FoldCase(ub[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return ua.size() == ub.size() ? 0 : (ua.size() < ub.size() ? -1 : 1);
}

bool EqualsNoCase(std::string_view a, std::string_view b) { return CompareNoCase(a, b) == 0; }

std::string QuoteForMessage(std::string_view typed, std::size_t maxChars) {
    const std::string trimmed = Trim(typed);
    std::string out;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < trimmed.size();) {
        char32_t c;
        if (!NextCodePoint(trimmed, i, c)) c = 0xFFFD;
        if (c < 0x20 || c == 0x7F) c = ' ';
        if (chars == maxChars) return out + "…";
        AppendUtf8(out, c);
        ++chars;
    }
    return out;
}

std::string Trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t b = 0, e = s.size();
    while (b < e && blank(s[b])) ++b;
    while (e > b && blank(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

}  // namespace platform
