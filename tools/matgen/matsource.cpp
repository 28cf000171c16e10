#include "matsource.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/text.h"

namespace matgen {

bool ParseMaterialSource(const std::string& text, ralvik::MaterialLibrary& out, std::string* errorText) {
    out = ralvik::MaterialLibrary{};
    std::istringstream in(text);
    std::string line;
    int number = 0;
    const auto fail = [&](const std::string& why) {
        if (errorText) *errorText = "line " + std::to_string(number) + ": " + why;
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string trimmed = platform::Trim(line);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) return fail("no tab between name and value");
        ralvik::MaterialRecord record;
        record.name = platform::Trim(line.substr(0, tab));
        std::string value = line.substr(tab + 1);
        if (const std::size_t note = value.find('\t'); note != std::string::npos) {
            if (platform::Trim(value.substr(note + 1)).rfind('#', 0) != 0) return fail("text after the value is no note");
            value.resize(note);
        }
        value = platform::Trim(value);
        if (record.name.empty()) return fail("empty name");
        if (!platform::Utf8ToCp1251(record.name)) return fail("name outside code page 1251");
        char* end = nullptr;
        record.resistivity = std::strtod(value.c_str(), &end);
        if (value.empty() || *end != '\0' || !std::isfinite(record.resistivity) || record.resistivity <= 0)
            return fail("bad specific resistance \"" + value + "\"");
        out.records.push_back(std::move(record));
    }
    if (out.records.empty()) return fail("no materials");
    return true;
}

}  // namespace matgen
