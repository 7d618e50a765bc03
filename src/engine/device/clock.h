// The host's clocks.
#pragma once

#include <chrono>

namespace shelvora {

class Clock {
 public:
  virtual ~Clock() = default;

  /// Seconds since the application started. Never goes back.
  virtual double RealSeconds() const = 0;
  virtual std::chrono::system_clock::time_point WallTime() const = 0;
};

/// Clocks that move only when told to, for runs that must be repeatable.
class SteppedClock : public Clock {
 public:
  explicit SteppedClock(std::chrono::system_clock::time_point start) : _wallAtStart(start) {}

  void Advance(double seconds) { _real += seconds; }
  /// Sets the wall clock forward or back, as a player can.
  void MoveWallClock(double seconds) { _wallAtStart += ToDuration(seconds); }

  double RealSeconds() const override { return _real; }
  std::chrono::system_clock::time_point WallTime() const override { return _wallAtStart + ToDuration(_real); }

 private:
  static std::chrono::microseconds ToDuration(double seconds) {
    return std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
  }

  std::chrono::system_clock::time_point _wallAtStart;
  double _real = 0;
};

}  // namespace shelvora
