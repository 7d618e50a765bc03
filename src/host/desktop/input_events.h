// Hands the mouse, fingers and keyboard of the window to the engine's input.
#pragma once

#include <map>

#include "engine/device/input.h"
#include "host/window/window.h"

union SDL_Event;

namespace shelvora::host {

class InputEvents {
 public:
  explicit InputEvents(const Window& window) : _window(window) {}

  /// Ignores events that are not input.
  void Handle(const SDL_Event& event);
  /// For when the ends of the running touches may never be heard of.
  void CancelTouches();

 private:
  /// SDL's numbers of a touch device and of a finger on it.
  using Source = std::pair<std::int64_t, std::int64_t>;

  void Queue(Source source, TouchPhase phase, Vec2 windowPoint);
  int LowestFreeFingerId() const;

  const Window& _window;
  std::map<Source, int> _fingerIds;
};

}  // namespace shelvora::host
