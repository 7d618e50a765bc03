/*
 * Holds the frame's values, which change only in Start and BeginFrame, while real and wall time
 * are asked of the clock at each call.
 */
#include "engine/core/game_time.h"

#include "engine/device/clock.h"

namespace shelvora {
namespace {

struct State {
  const Clock* clock = nullptr;
  float delta = 0;
  double game = 0;
  std::uint64_t frame = 0;
} state;

}  // namespace

float Time::Delta() { return state.delta; }
double Time::Game() { return state.game; }
double Time::Real() { return state.clock->RealSeconds(); }
std::chrono::system_clock::time_point Time::Wall() { return state.clock->WallTime(); }
std::uint64_t Time::Frame() { return state.frame; }

// Zeroes the other fields too. Real and Wall follow this pointer, so the clock must outlive their
// use.
void Time::Start(const Clock& clock) { state = {&clock}; }

void Time::BeginFrame(float seconds) {
  state.delta = seconds;
  state.game += seconds;
  ++state.frame;
}

}  // namespace shelvora
