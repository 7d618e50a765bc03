// Holds the frames to a rate, and says how much game time each stands for.
#pragma once

#include <chrono>

namespace shelvora::host {

class FramePacer {
 public:
  /// Sleeps until the next frame is due and answers its time in seconds.
  float WaitForFrame(int framesPerSecond);

  /// The game time of a frame that came `elapsed` after the one before.
  static float FrameSeconds(float elapsed, float period);

 private:
  std::chrono::steady_clock::time_point _lastFrame = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point _due = _lastFrame;
};

}  // namespace shelvora::host
