#include "i18n/langpath.h"

#include "platform/files.h"

namespace ralvik {

std::string LanguagePathIn(const std::string& folder, const std::string& fileName) {
    const std::string languageFolder = platform::JoinPath(folder, "LANGUAGE");
    if (fileName.empty() || !platform::IsSafeFileName(fileName)) return languageFolder + "/";
    return platform::JoinPath(languageFolder, fileName);
}

}  // namespace ralvik
