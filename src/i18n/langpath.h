// The path of a language file: <folder>/LANGUAGE/<name>.
#pragma once
#include <string>

namespace ralvik {

// A name that is not a plain file name (a separator, "..") would leave the LANGUAGE folder: the
// path then names the folder itself, which reads as a missing file. An empty name does the same.
std::string LanguagePathIn(const std::string& folder, const std::string& fileName);

}  // namespace ralvik
