// What the fuzz targets run in: an engine with the game's tables, records and services, but no scene.
#pragma once

#include "drive/scripted/scripted_device.h"
#include "drive/scripted/temporary_folder.h"
#include "engine/engine.h"

namespace shelvora::fuzz {

/// Its servers' addresses have a scheme that the HTTP client refuses, so no request leaves the process.
class FuzzGame {
 public:
  FuzzGame();

  /// Runs a frame. Throws when an error has been reported since the last one.
  void Step();

 private:
  TemporaryFolder _assets;
  TemporaryFolder _data;
  SteppedClock _clock;
  drive::ScriptedDevice _device;
  std::optional<Engine> _engine;
};

}  // namespace shelvora::fuzz
