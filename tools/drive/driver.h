// Plays the game on a stepped clock with scripted services. Pixels count from the top left, as in a screenshot.
// The game's state is static, so a process has one driver in its life.
#pragma once

#include <chrono>
#include <memory>

#include "drive/scripted/scripted_device.h"
#include "drive/shown_ui.h"
#include "engine/device/input.h"
#include "engine/engine.h"
#include "host/phone/phone_screen.h"

namespace shelvora::drive {

/// The moment of a text such as "2026-01-05T10:00:00" on the local clock. Throws when it is not one.
std::chrono::system_clock::time_point ParseLocalTime(const std::string& text);

/// ForShots draws only when a screenshot is taken, which is much faster without a GPU. InWindow shows every
/// frame as the game does, and is the only one that needs a display.
enum class Drawing { Never, ForShots, EveryFrame, InWindow };

struct DriverOptions {
  std::filesystem::path dataFolder;
  /// Where rasterised pictures are kept between runs, as the game keeps them; none without it.
  std::filesystem::path cacheFolder;
  /// Searched before the shipped assets.
  std::vector<std::filesystem::path> assetFolders;
  std::uint64_t seed = 1;
  std::chrono::system_clock::time_point now = ParseLocalTime("2026-01-05T10:00:00");
  glm::ivec2 size = host::kDefaultScreenSize;
  Drawing drawing = Drawing::Never;
  std::string scene = "FirstScene";
};

struct Stats {
  int objects = 0;
  int tweens = 0;
  int listeners = 0;
  std::vector<std::string> errors;
  std::vector<float> frameMilliseconds;
};

/// What it cannot do, it throws for. Preferences can be written as soon as it exists; the game starts with the
/// first frame, and quits in good order when the driver goes.
class Driver {
 public:
  static constexpr float kFrameSeconds = 1.f / 60;

  explicit Driver(const DriverOptions& options);
  ~Driver();

  void Step(int frames = 1);
  /// Shows in the next frame.
  void Touch(int fingerId, TouchPhase phase, Vec2 pixel);
  /// Three frames: down, up, and one for what follows.
  void Tap(Vec2 pixel);
  /// Puts a finger down, moves it evenly over so many frames and lifts it.
  void Drag(Vec2 from, Vec2 to, int frames);
  /// Taps the topmost shown button whose path ends in `name`. What covers the button gets the tap instead.
  void Click(std::string_view name);

  void MoveWallClock(double seconds) { _clock.MoveWallClock(seconds); }
  /// The notices of going to the background and of coming back.
  void Pause();
  void Resume();

  /// These two throw under Drawing::Never.
  void Draw();
  void Shot(const std::filesystem::path& file);
  /// The lists hold what has happened since the last call.
  Stats TakeStats();
  ScriptedDevice& Device() { return _device; }

  /// Called when a frame is over and saved.
  Callback<void()> afterFrame;

 private:
  struct Display;

  DriverOptions _options;
  SteppedClock _clock;
  ScriptedDevice _device;
  Engine _engine;
  std::unique_ptr<Display> _display;
  bool _started = false;
  std::vector<float> _frameMilliseconds;
};

}  // namespace shelvora::drive
