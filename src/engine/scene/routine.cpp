#include "engine/scene/routine.h"

#include "engine/core/game_time.h"

namespace shelvora {
namespace {

// Frame times are floats, so thirty sixtieths can add up to a hair under a half.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

std::suspend_always Routine::promise_type::await_transform(NextFrame) { return await_transform(Seconds{0}); }

std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
  return await_transform(Until([due = Time::Game() + wait.seconds] { return Time::Game() >= due - kTimeTolerance; }));
}

std::suspend_always Routine::promise_type::await_transform(const Until& wait) {
  isDue = [began = Time::Frame(), condition = wait.condition] { return Time::Frame() > began && condition(); };
  return {};
}

void Routine::Step() {
  promise_type& promise = _handle.promise();
  if (IsDone() || (promise.isDue && !promise.isDue())) return;
  _handle.resume();
  if (promise.error) std::rethrow_exception(std::exchange(promise.error, {}));
}

}  // namespace shelvora
