// Step routines: work that a component spreads over frames, written as a coroutine.
//
//     Routine Door::Close() {
//       co_await Seconds{0.5f};
//       co_await NextFrame{};
//     }
//     StartRoutine(Close());
//
// Take parameters by value: references are gone after the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace shelvora {

struct NextFrame {};

/// Waits this much game time, and at least until the next frame.
struct Seconds {
  float seconds;
};

/// Waits until the first later frame in which the condition holds.
struct Until {
  explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
  std::function<bool()> condition;
};

/// A coroutine that has not ended. Destroying it stops it where it waits.
class [[nodiscard]] Routine {
 public:
  // The lower-case names are the language's.
  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(Seconds wait);
    std::suspend_always await_transform(const Until& wait);

    std::function<bool()> isDue;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(_handle, other._handle);
    return *this;
  }
  ~Routine() {
    if (_handle) _handle.destroy();
  }

  bool IsDone() const { return _handle.done(); }
  /// Runs on to the next wait if the current one is over. An exception ends the routine and is thrown on.
  void Step();

 private:
  using Handle = std::coroutine_handle<promise_type>;
  explicit Routine(Handle handle) : _handle(handle) {}

  Handle _handle;
};

}  // namespace shelvora
