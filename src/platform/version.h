// The program's version strings, defined once for the whole program.
#pragma once

namespace ralvik {

inline constexpr const char* kPreviousVersion = "9.5";
inline constexpr const char* kCurrentVersion = "9.6";
// First string of the settings archive Ralvik.ini.
inline constexpr const char* kSettingsTag = "Ralvik 9.6";
inline constexpr const char* kPreviousSettingsTag = "Ralvik 9.5";

}  // namespace ralvik
