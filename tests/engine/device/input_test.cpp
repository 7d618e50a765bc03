/*
 * Checks that touch events queued together are handed out over several frames, so that code which
 * looks once a frame misses no phase.
 */
#include "engine/device/input.h"

#include <gtest/gtest.h>

namespace shelvora {
namespace {

TEST(Input, AFlickWithinOneFrameShowsEachPhaseInAFrameOfItsOwn) {
  Input::QueueTouch(0, TouchPhase::Began, {0, 0});
  Input::QueueTouch(0, TouchPhase::Moved, {5, 0});
  Input::QueueTouch(0, TouchPhase::Moved, {9, 0});
  Input::QueueTouch(0, TouchPhase::Ended, {9, 0});
  Input::QueueTouch(3, TouchPhase::Ended, {1, 1});  // never came down

  // Both moves merge into one step from 0 to 9, and the lift at 9 adds no further movement.
  const std::pair<TouchPhase, float> frames[] = {
      {TouchPhase::Began, 0}, {TouchPhase::Moved, 9}, {TouchPhase::Ended, 0}};
  for (const auto& [phase, moved] : frames) {
    Input::BeginFrame();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, phase);
    EXPECT_EQ(Input::Touches()[0].delta.x, moved);
  }
  Input::BeginFrame();
  EXPECT_TRUE(Input::Touches().empty());
}

}  // namespace
}  // namespace shelvora
