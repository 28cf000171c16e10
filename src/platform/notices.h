// The notices the program adds to those of its language files: a damaged data file, a settings
// file that cannot be read, a save that failed, a missing help file and the like. Each has a key
// in the language files' section MESSAGES_NOTICES; the Russian text is built in and stands where
// the file, the section or the key is missing. A text is one line; the program puts a file name
// on a line of its own between a notice's texts.
//
// A failed save is told in the user's language only: which file could not be written and that
// the old one is kept. The system's reason (an English text) goes to the standard error stream.
#pragma once
#include <string>
#include <vector>

namespace platform {

inline constexpr const char* kNoticeSection = "MESSAGES_NOTICES";

// Every key of the table, in a fixed order (the language-file test reads them).
const std::vector<std::string>& NoticeKeys();
// The text of a key: the language file's, else the built-in Russian; "" for an unknown key.
std::string NoticeText(const std::string& key);
// NoticeText(key) with "%1" and "%2" replaced by the arguments (a value the user typed, a count).
std::string FormatNotice(const std::string& key, const std::string& first, const std::string& second = "");
// The built-in Russian text of a key ("" for an unknown key).
std::string BuiltInNoticeText(const std::string& key);
// Takes the texts of the section from a language file (code page 1251 or UTF-8); keys that are
// missing or empty there keep the built-in text. An empty or unreadable path restores them all.
void LoadNoticeTexts(const std::string& languageFilePath);

// Whether a save's outcome is to be told: true for the first failure of a file in this run and
// for the first failure after a save of it succeeded; false otherwise (and always for a success,
// which only arms the next failure). Files are told apart by their absolute path.
bool IsNewSaveFailure(const std::string& path, bool saved);
void ResetSaveFailureReports();

// The failed-save notice: the text of `key` (a "could not be written" text), the file on a line
// of its own, "the old file is kept" and, when given, one more sentence. The system's reason
// goes to the standard error stream, never into the notice.
std::string FailedSaveNotice(const std::string& key, const std::string& path, const std::string& systemReason,
                             const std::string& extraKey = "");

}  // namespace platform
