// Hand-made archive bytes for the handbook tests: each helper spells out one field as the
// file holds it (one-byte length prefix and 1251 bytes; int32 little-endian).
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/archive.h"
#include "platform/text.h"

namespace dan_bytes {

struct Builder {
    platform::Bytes bytes;

    // A short text; Cyrillic is given in UTF-8 and stored as 1251.
    Builder& S(const std::string& utf8) {
        const std::string cp = platform::Utf8ToCp1251Lossy(utf8);
        bytes.push_back(static_cast<std::uint8_t>(cp.size()));
        bytes.insert(bytes.end(), cp.begin(), cp.end());
        return *this;
    }
    // n empty texts
    Builder& E(int n) {
        for (int i = 0; i < n; ++i) bytes.push_back(0);
        return *this;
    }
    Builder& I(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<std::uint8_t>(u >> (8 * k)));
        return *this;
    }
    Builder& Raw(std::initializer_list<std::uint8_t> b) {
        bytes.insert(bytes.end(), b.begin(), b.end());
        return *this;
    }
    // The slot number as its text: "s17" for slot 17, so a misplaced slot shows in a failure.
    Builder& Slots(int first, int last) {
        for (int s = first; s <= last; ++s) S("s" + std::to_string(s));
        return *this;
    }
    Builder& Header(const std::string& version, const std::string& tag, std::int32_t count, std::int32_t reserved) {
        return S(version).S(tag).I(count).I(reserved);
    }
};

}  // namespace dan_bytes
