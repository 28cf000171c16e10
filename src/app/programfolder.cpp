#include "app/programfolder.h"

#include "platform/files.h"
#include "platform/version.h"

namespace ralvik {

static bool IsDataFolder(const std::string& dir) {
    return platform::DirectoryExists(platform::JoinPath(dir, "LANGUAGE")) &&
           platform::DirectoryExists(platform::JoinPath(dir, "Base"));
}

std::string ChooseProgramFolder(const std::string& currentDir, const std::string& executableDir) {
    if (IsDataFolder(currentDir)) return currentDir;
    if (!executableDir.empty() && IsDataFolder(executableDir)) return executableDir;
    return currentDir;
}

std::string MainWindowTitle() { return std::string("Ralvik ") + kCurrentVersion; }

}  // namespace ralvik
