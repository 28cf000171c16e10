// The settings archive Ralvik.ini: a plain record of the values the view keeps between runs,
// with its reading and writing as an archive stream.
//
// Layout, in stream order: tag string ("Ralvik 9.6" when written), update-check switch,
// start-page switch, handbook grouping option, proxy switch (int32 each), proxy host, proxy
// port (strings), a count and that many favourites (key string, flag int32). No header,
// checksum or trailer.
//
// Limits: an archive that ends early, holds a malformed string or count, or carries a tag other
// than the current or the previous one is not used at all: the defaults stand in for it (see
// ReadSettingsArchive). Bytes after the last favourite are ignored.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/archive.h"

namespace ralvik {

struct SettingsFavourite {
    std::string key;
    std::int32_t flag = 0;  // non-zero: the calculator is offered among the favourites
    friend bool operator==(const SettingsFavourite&, const SettingsFavourite&) = default;
};

// One calculator of the view's favourites list (the calculators' favourites editor keeps its
// own copy).
struct FavouriteEntry {
    FavouriteEntry() = default;  // empty key; the flag is set by whoever adds it
    std::string key;
    std::int32_t flag = 0;  // non-zero: offered among the favourites
};

struct SettingsValues {
    std::int32_t updateCheck = 0;
    std::int32_t startPage = 1;  // 1 shows the start page at the next start, 0 does not
    std::int32_t grouping = 0;
    std::int32_t proxy = 0;
    std::string proxyHost;
    std::string proxyPort;  // as text
    std::vector<SettingsFavourite> favourites;
    friend bool operator==(const SettingsValues&, const SettingsValues&) = default;
};

// The fifteen calculator keys in calculator order, as the defaults create them.
const std::array<const char*, 15>& CalculatorKeys();
// The key that the 9.5 conversion appends: the programmable-divider calculator, new in 9.6.
inline constexpr const char* kConversionAddedKey = "K_PROG_DVDF";

// Update check off, start page on, grouping off, proxy off, empty host and port, the fifteen
// keys with flag 0.
SettingsValues DefaultSettings();

enum class SettingsSource {
    Current,    // read as written by this version
    Converted,  // tagged "Ralvik 9.5": read, start page switched on, K_PROG_DVDF appended
    Missing,    // no file: defaults
    Unreadable, // truncated, damaged or of an unknown tag: defaults
};

struct SettingsReadResult {
    SettingsSource source = SettingsSource::Missing;
    SettingsValues values;
    // The caller writes the archive back at once (conversion, first start, damage).
    bool NeedsRewrite() const { return source != SettingsSource::Current; }
};

// Decodes an archive (nullopt: the file could not be opened). A start-page switch other than
// 0 and 1 reads as 1, so a damaged switch shows the start page rather than hiding it.
SettingsReadResult ReadSettingsArchive(const std::optional<platform::Bytes>& bytes);
// The archive's bytes, tag "Ralvik 9.6". ok is false when a text cannot be held in code page 1251.
platform::Bytes WriteSettingsArchive(const SettingsValues& values, bool* ok = nullptr);

// Reads the file at path (in the current directory when relative).
SettingsReadResult LoadSettingsFile(const std::string& path);
// Writes the whole archive through a temporary file renamed over the old one; on failure the
// old file stays whole, false is returned and errorText says why.
bool SaveSettingsFile(const std::string& path, const SettingsValues& values, std::string* errorText = nullptr);

}  // namespace ralvik
