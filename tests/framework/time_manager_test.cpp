/*
 * Checks the order in which a delay queue runs its callbacks as the clock moves.
 */
#include "framework/time_manager.h"

#include "support/engine/engine_test.h"

namespace shelvora {
namespace {

using Timers = EngineTest;

TEST_F(Timers, RunByDueTimeOnRealTimeAndCanBeCancelled) {
  DelayCallBack& queue = TimeManager::NewDelayCallback();
  std::string ran;
  const auto note = [&](char letter) { return Unowned([&ran, letter] { ran += letter; }); };
  queue.Add(30, note('c'));
  queue.Add(10, note('b'));
  queue.Add(10, note('a'));
  queue.Remove(queue.Add(5, note('x')));
  queue.Add(20, Unowned([&] {
              queue.Add(0, note('z'));
              queue.Add(-1, note('d'));
            }));

  Step();
  EXPECT_EQ(ran, "");
  clock.Advance(60);
  Step();
  // 'a' was added after 'b' for the same time and runs first; 'd', due a second ago, follows 'c',
  // while 'z', due just now, waits a frame.
  EXPECT_EQ(ran, "abcd");
  Step();
  EXPECT_EQ(ran, "abcdz");
}

}  // namespace
}  // namespace shelvora
