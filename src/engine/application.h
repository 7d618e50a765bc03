// Facts about the running application, and the wishes that the game has of its host.
#pragma once

#include <filesystem>
#include <string>

namespace shelvora::Application {

/// The folder that outlasts the run: preferences, downloads and local copies of tables.
const std::filesystem::path& DataFolder();
/// Such as "1.0.0".
std::string Version();

/// Asks the host to end the application after this frame.
void RequestQuit();
bool IsQuitRequested();

/// Frames a second; 60 at first.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

bool KeepScreenAwake();
void SetKeepScreenAwake(bool keepAwake);

// For the engine.
void Start(std::filesystem::path dataFolder);

}  // namespace shelvora::Application
