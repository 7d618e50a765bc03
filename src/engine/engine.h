// The engine as a host sees it: start it, give it frames and notices, end it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/device/clock.h"
#include "engine/device/device.h"

namespace shelvora {

struct EngineSetup {
  const Clock& clock;
  DeviceServices device;
  std::uint64_t seed = 0;
  /// Searched in this order for every resource.
  std::vector<std::filesystem::path> resourceFolders;
  /// Where preferences and downloads are kept.
  std::filesystem::path dataFolder;
  /// Where rasterised pictures are kept between runs; none without it.
  std::filesystem::path cacheFolder;
};

/// The folder of the running program.
std::filesystem::path ProgramFolder();
/// The folders beside the program that hold the shipped resources.
std::vector<std::filesystem::path> ShippedResourceFolders();

/// There is one at a time; the engine's services work while it exists.
class Engine {
 public:
  /// Throws, with a message for the player, when the data folder is in use or its save cannot be read.
  explicit Engine(const EngineSetup& setup);
  Engine(const Engine&) = delete;
  /// Quits in good order: the pause and quit notices, every teardown, and the last flush.
  ~Engine();

  /// Runs one frame that stands for `seconds` of game time. Drawing is separate and changes nothing.
  void Frame(float seconds);
  void SetPaused(bool paused);
  void SetFocused(bool focused);

 private:
  bool _paused = false;
  bool _focused = true;
};

}  // namespace shelvora
