/*
 * Feeds a list of finger events to a listening image and compares the callbacks heard. Finger 0
 * taps, then goes down again and is joined by finger 1, which turns the gesture into a zoom and
 * suppresses the click.
 */
#include "toolkit/input/touch_listeners.h"

#include <fmt/format.h>

#include "engine/device/input.h"
#include "support/engine/engine_test.h"

namespace shelvora {
namespace {

using Gestures = EngineTest;

TEST_F(Gestures, ATapClicksAndTwoFingersZoom) {
  const auto listening = Spawn(R"({"size": 10, "Canvas": {}, "Image": {}, "MouseTouchListening": {}})")
                             ->GetComponent<MouseTouchListening>();
  std::string heard;
  listening->FunTouchOptDown.Add(Unowned([&] { heard += "down "; }));
  listening->FunTouchOptClick.Add(Unowned([&] { heard += "click "; }));
  listening->FunTouchOptUp.Add(Unowned([&] { heard += "up "; }));
  listening->FunTouchOptScale.Add(
      Unowned([&](Vec3 center, float amount) { heard += fmt::format("{}@{} ", int(amount), int(center.x)); }));

  using enum TouchPhase;
  const std::tuple<int, TouchPhase, float> touches[] = {{0, Began, 100}, {0, Ended, 100}, {0, Began, 100},
                                                        {1, Began, 200}, {1, Moved, 260}, {1, Ended, 260},
                                                        {0, Ended, 100}};
  Input::SetMultiTouch(true);
  for (const auto& [finger, phase, x] : touches) {
    // One step for each event, so that every phase is handled in a frame of its own.
    Input::QueueTouch(finger, phase, {x, 300});
    Step();
  }
  // The gap grows from 100 to 160, reported as old minus new, -60; 150 is the midpoint before the
  // move.
  EXPECT_EQ(heard, "down click up down -60@150 up ");
}

}  // namespace
}  // namespace shelvora
