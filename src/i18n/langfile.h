// The chosen language file and one text of it: what every dialog, the view and the frame read
// their texts with.
#pragma once
#include <string>

namespace ralvik {

// The name of the chosen language file ("Russian.lng"), or "" when it cannot be read
// (no key, no value, or a value of 260 characters or more).
std::string ReadLanguageName();
// Stores the name, only into an existing key; a missing key writes nothing.
void WriteLanguageName(const std::string& name);
// Makes sure the key exists; creates it with "Russian.lng" when it does not.
void EnsureLanguageKey();

// <current directory>/LANGUAGE/<ReadLanguageName()>, composed when a dialog initialises.
std::string LanguageFilePath();
// One text of the language file at path ("" for a missing file, section or key), read with a
// 260-character buffer: at most 259 characters.
std::string ReadLangString(const std::string& path, const std::string& section, const std::string& key);

// The message for a number field that holds no number: the notice the material editor gives
// too (MESSAGES_NOTICES / ENTER_NUMBER of the language file at languagePath), in Russian where
// the file has none.
std::string NotANumberText(const std::string& languagePath);

}  // namespace ralvik
