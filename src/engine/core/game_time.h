// Time as the game sees it. All of it comes from the host, so that a run can be repeated.
#pragma once

#include <chrono>
#include <cstdint>

namespace shelvora {

class Clock;

namespace Time {

/// The game time that this frame stands for, in seconds.
float Delta();
/// The sum of all frames' times. It stands still while the application is paused.
double Game();
/// Real seconds since the start, pauses included.
double Real();
/// The date and time of day. The player can set it, also backwards.
std::chrono::system_clock::time_point Wall();
/// The number of frames begun.
std::uint64_t Frame();

// For the engine.
void Start(const Clock& clock);
void BeginFrame(float seconds);

}  // namespace Time
}  // namespace shelvora
