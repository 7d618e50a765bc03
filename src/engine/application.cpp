/*
 * Holds the data folder and the game's wishes in one record that the functions read and write;
 * acting on the wishes is left to whoever asks for them.
 */
#include "engine/application.h"

namespace shelvora::Application {
namespace {

struct State {
  std::filesystem::path dataFolder;
  bool quitRequested = false;
  int targetFrameRate = 60;
  bool keepScreenAwake = false;
} state;

}  // namespace

const std::filesystem::path& DataFolder() { return state.dataFolder; }

std::string Version() { return SHELVORA_VERSION; }

void RequestQuit() { state.quitRequested = true; }

bool IsQuitRequested() { return state.quitRequested; }

int TargetFrameRate() { return state.targetFrameRate; }

void SetTargetFrameRate(int framesPerSecond) { state.targetFrameRate = framesPerSecond; }

bool KeepScreenAwake() { return state.keepScreenAwake; }

void SetKeepScreenAwake(bool keepAwake) { state.keepScreenAwake = keepAwake; }

// Replaces the whole record, so an earlier request to quit is forgotten and the frame rate is 60
// again.
void Start(std::filesystem::path dataFolder) { state = {.dataFolder = std::move(dataFolder)}; }

}  // namespace shelvora::Application
