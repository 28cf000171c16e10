// Where the program finds its data folder, and the title of its window.
#pragma once
#include <string>

namespace ralvik {

// Finds the data folder (the current directory when it holds LANGUAGE and Base, else the
// folder staged beside the executable, else the current directory) and makes it current.
std::string ChooseProgramFolder(const std::string& currentDir, const std::string& executableDir);

// The window title: "Ralvik " and the current version.
std::string MainWindowTitle();

}  // namespace ralvik
