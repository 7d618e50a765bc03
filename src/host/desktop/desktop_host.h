// The game in a desktop window.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace shelvora::host {

/// Runs a scene until the player closes the window, and answers the program's exit status. What keeps it from
/// starting is told in one line on stderr.
int RunOnDesktop(const std::string& scene, std::vector<std::filesystem::path> resourceFolders);

}  // namespace shelvora::host
