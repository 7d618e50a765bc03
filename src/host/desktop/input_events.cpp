/*
 * Turns SDL events into touches, wheel turns and typed text for the engine. The left mouse button
 * and each finger on a touch screen are sources of touches; a source gets a small finger id when
 * it goes down and keeps it until it is lifted or cancelled. Moves and releases of a source
 * without an id are dropped.
 */
#include "host/desktop/input_events.h"

#include <SDL.h>

#include <algorithm>
#include <ranges>

namespace shelvora::host {
namespace {

// Files the mouse as one finger of a touch device whose number SDL reserves for it.
constexpr std::pair<std::int64_t, std::int64_t> kMouse{SDL_MOUSE_TOUCHID, 0};
constexpr float kWheelTurnPerNotch = 0.1f;

TouchPhase PhaseOf(const SDL_Event& event) {
  if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) return TouchPhase::Began;
  if (event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERUP) return TouchPhase::Ended;
  return TouchPhase::Moved;
}

}  // namespace

void InputEvents::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) Queue(kMouse, PhaseOf(event), {event.button.x, event.button.y});
      break;
    case SDL_MOUSEMOTION:
      Queue(kMouse, TouchPhase::Moved, {event.motion.x, event.motion.y});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // A touch pad reports fingers too, but they point at nothing on the screen.
      if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;
      // SDL gives finger positions as fractions of the window, so they are scaled to the window
      // points that the mouse already uses.
      Queue({event.tfinger.touchId, event.tfinger.fingerId}, PhaseOf(event),
            Vec2(event.tfinger.x, event.tfinger.y) * _window.Size());
      break;
    case SDL_MOUSEWHEEL:
      Input::QueueWheel(event.wheel.preciseY * kWheelTurnPerNotch,
                        _window.ToScreen({event.wheel.mouseX, event.wheel.mouseY}));
      break;
    case SDL_TEXTINPUT:
      Input::QueueTyped(event.text.text);
      break;
    case SDL_KEYDOWN:
      // SDL's text events carry neither backspace nor return, so these are typed from the key
      // presses.
      if (event.key.keysym.sym == SDLK_BACKSPACE) Input::QueueTyped("\b");
      if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) Input::QueueTyped("\n");
      break;
  }
}

void InputEvents::CancelTouches() {
  // Later moves and releases of these sources find no id and are ignored until they go down again.
  _fingerIds.clear();
  Input::CancelTouches();
}

void InputEvents::Queue(Source source, TouchPhase phase, Vec2 windowPoint) {
  const Vec2 position = _window.ToScreen(windowPoint);
  const Rect screen{Vec2(0), _window.Viewport().size};
  // A press outside the viewport gets no id, so the whole drag that follows is ignored, even if it
  // enters the picture. A mouse moving with no button held is dropped the same way.
  if (phase == TouchPhase::Began && screen.Contains(position)) _fingerIds.emplace(source, LowestFreeFingerId());

  const auto finger = _fingerIds.find(source);
  if (finger == _fingerIds.end()) return;
  Input::QueueTouch(finger->second, phase, position);
  if (phase == TouchPhase::Ended) _fingerIds.erase(finger);
}

// Ids are reused: with 0 and 2 taken the next is 1.
int InputEvents::LowestFreeFingerId() const {
  int id = 0;
  while (std::ranges::count(_fingerIds | std::views::values, id) > 0) ++id;
  return id;
}

}  // namespace shelvora::host
