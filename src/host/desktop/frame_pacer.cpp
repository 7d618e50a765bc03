#include "host/desktop/frame_pacer.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>

namespace shelvora::host {
namespace {

using namespace std::chrono;

// After a stall the game carries on where it was, and does not leap ahead.
constexpr float kLongestFrameSeconds = 0.1f;
// Frames this near the period count as exactly one, so that the scheduler's jitter does not show as stutter.
constexpr float kJitterFraction = 0.15f;

}  // namespace

float FramePacer::WaitForFrame(int framesPerSecond) {
  const duration<float> period(1.f / static_cast<float>(std::max(framesPerSecond, 1)));
  _due = std::max(_due + duration_cast<steady_clock::duration>(period), steady_clock::now());
  std::this_thread::sleep_until(_due);

  const steady_clock::time_point now = steady_clock::now();
  return FrameSeconds(duration<float>(now - std::exchange(_lastFrame, now)).count(), period.count());
}

float FramePacer::FrameSeconds(float elapsed, float period) {
  if (std::abs(elapsed - period) < period * kJitterFraction) return period;
  return std::min(elapsed, kLongestFrameSeconds);
}

}  // namespace shelvora::host
