// Code page 1251 <-> UTF-8. Data files hold 1251; strings in memory are UTF-8.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Decodes code page 1251 bytes to UTF-8. 0x98 is unassigned and reads as U+FFFD.
std::string Cp1251ToUtf8(std::string_view bytes);
// The same into an existing string (its room is reused).
void AssignCp1251AsUtf8(std::string& out, std::string_view bytes);

// Encodes UTF-8 as code page 1251; nullopt when a character has no 1251 form
// (or the input is not valid UTF-8).
std::optional<std::string> Utf8ToCp1251(std::string_view utf8);

// Like Utf8ToCp1251 but replaces what 1251 cannot hold with '?'.
std::string Utf8ToCp1251Lossy(std::string_view utf8);

// True when the bytes are well-formed UTF-8.
bool IsValidUtf8(std::string_view bytes);

// UTF-16 code units (as read from an archive's wide string) to UTF-8.
std::string Utf16ToUtf8(const std::u16string& units);

// Unicode code points of a UTF-8 string (invalid bytes become U+FFFD).
std::u32string Utf8ToUtf32(std::string_view utf8);
std::string Utf32ToUtf8(std::u32string_view text);

// Case folding as Windows compares names: Latin and Cyrillic letters (incl. Ё, Ukrainian letters).
char32_t FoldCase(char32_t c);
std::string ToUpperUtf8(std::string_view utf8);
std::string ToLowerUtf8(std::string_view utf8);
bool EqualsNoCase(std::string_view a, std::string_view b);
// <0, 0, >0 like _stricmp, by folded code points.
int CompareNoCase(std::string_view a, std::string_view b);

// A value the user typed, as a message quotes it: trimmed, line breaks and other control
// characters made blanks, and cut to at most maxChars characters (an ellipsis then ends it), so
// that a message box with it stays on the screen.
std::string QuoteForMessage(std::string_view typed, std::size_t maxChars = 40);

// Trims blanks (space, tab, CR, LF) from both ends.
std::string Trim(std::string_view s);

}  // namespace platform
