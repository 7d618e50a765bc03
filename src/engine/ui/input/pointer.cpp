/*
 * Follows each finger from touch to release and tells the objects under it. Update hands every
 * touch to Follow, which calls Begin, Move or End by its phase. Begin stores in the presses which
 * objects will answer, and the later steps use those, wherever the finger goes. Move may take the
 * press and the click away when a drag starts. The wheel has no press and is sent straight to what
 * lies under it.
 */
#include "engine/ui/input/pointer.h"

#include <map>

#include "engine/core/log.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/ui/canvas.h"

namespace shelvora::Pointer {
namespace {

/// How far a finger moves before it drags, as a share of the screen's shorter side.
constexpr float kDragThreshold = 10.f / 540;

/// A finger that is down, and the objects that answer to it.
struct Press {
  Vec2 start{0};
  Ref<Node> pressed;
  Ref<Node> clickable;
  Ref<Node> draggable;
  bool dragging = false;
};

std::map<int, Press> presses;

// Starts at the node itself and climbs. An object whose handlers of this kind are all stopped is
// passed over.
template <class Handler>
Ref<Node> NearestWith(Ref<Node> node) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (component->IsRunning() && dynamic_cast<Handler*>(component.get())) return node;
    }
  }
  return nullptr;
}

/// A handler that has stopped meanwhile still hears of the end of what it began, so that it does not stay pressed.
enum class Reach { Running, All };

template <class Handler>
void Send(Ref<Node> node, void (Handler::*notice)(const PointerEvent&), const PointerEvent& event,
          Reach reach = Reach::Running) {
  if (!node) return;
  for (const Ref<Handler>& handler : node->GetComponents<Handler>()) {
    if (reach == Reach::Running && !handler.template As<Component>()->IsRunning()) continue;
    // Guarded one by one, so that an error is reported with the object's path and belongs to a
    // single handler.
    Errors::Guard("a touch on " + node->Path(), [&] { (*handler.*notice)(event); });
  }
}

void Begin(const PointerEvent& event) {
  const Ref<Node> hit = Raycast(event.position);
  // Each kind is looked up by itself, so a button in a scrolling list can be pressed and clicked
  // while the list is what drags.
  Press& press = presses[event.id] = {.start = event.position,
                                      .pressed = NearestWith<PointerDownHandler>(hit),
                                      .clickable = NearestWith<PointerClickHandler>(hit),
                                      .draggable = NearestWith<DragHandler>(hit)};
  // An object that only handles the up still has to be remembered for it; the down sent next finds
  // no running handler there.
  if (!press.pressed) press.pressed = NearestWith<PointerUpHandler>(hit);
  Send(press.pressed, &PointerDownHandler::OnPointerDown, event);
}

void Move(Press& press, const PointerEvent& event) {
  if (!press.draggable) return;
  if (!press.dragging) {
    // On a screen of 1080 by 1920 this is 1080 * 10 / 540 = 20 pixels.
    const float threshold = kDragThreshold * std::min(Screen::Size().x, Screen::Size().y);
    if (glm::distance(event.position, press.start) < threshold) return;
    press.dragging = true;
    // A drag of another object, such as the list around a button, costs the button its click. An
    // object that handles both keeps it.
    if (press.clickable != press.draggable) press.clickable = nullptr;
    if (press.pressed != press.draggable) {
      // Emptied as it is sent, so that End has no second up for the same press.
      Send(std::exchange(press.pressed, nullptr), &PointerUpHandler::OnPointerUp, event, Reach::All);
    }
    Send(press.draggable, &DragHandler::OnBeginDrag, event);
  }
  Send(press.draggable, &DragHandler::OnDrag, event);
}

void End(const Press& press, const PointerEvent& event, bool canceled) {
  // Settled before any notice goes out, because a handler of the up may move or hide the object
  // and so change what the point hits.
  const bool clicked = !canceled && press.clickable && press.clickable == ClickTarget(event.position);
  if (canceled && press.pressed && press.pressed->GetComponent<CancelHandler>()) {
    Send(press.pressed, &CancelHandler::OnCancel, event, Reach::All);
  } else {
    Send(press.pressed, &PointerUpHandler::OnPointerUp, event, Reach::All);
  }
  if (clicked) Send(press.clickable, &PointerClickHandler::OnPointerClick, event);
  if (press.dragging) Send(press.draggable, &DragHandler::OnEndDrag, event, Reach::All);
}

void Follow(const Touch& touch) {
  const PointerEvent event{touch.fingerId, touch.position, touch.delta};
  if (touch.phase == TouchPhase::Began) return Begin(event);
  const auto press = presses.find(touch.fingerId);
  // A finger without a stored press, such as one still down after Stop, is ignored until it
  // touches anew.
  if (press == presses.end() || touch.phase == TouchPhase::Stationary) return;
  if (touch.phase == TouchPhase::Moved) return Move(press->second, event);
  // Taken out of the map first, so the press outlives its notices even if a handler calls Stop.
  End(presses.extract(press).mapped(), event, touch.phase == TouchPhase::Canceled);
}

}  // namespace

Ref<Node> Raycast(Vec2 point) {
  const std::vector<Ref<Canvas>> canvases = Canvas::All();
  // Backwards, since the canvas drawn last lies on top.
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    if (const Ref<Node> hit = (*canvas)->Raycast(point)) return hit;
  }
  return nullptr;
}

Ref<Node> ClickTarget(Vec2 point) { return NearestWith<PointerClickHandler>(Raycast(point)); }

void Update() {
  Errors::Guard("touches", [] {
    // A copy, since a handler may change the touches.
    for (const Touch& touch : std::vector(Input::Touches().begin(), Input::Touches().end())) Follow(touch);
    if (Input::Wheel() == 0) return;
    const PointerEvent event{.position = Input::WheelPosition(), .wheel = Input::Wheel()};
    Send(NearestWith<WheelHandler>(Raycast(event.position)), &WheelHandler::OnWheel, event);
  });
}

// Forgets the fingers without a notice to any handler.
void Stop() { presses.clear(); }

}  // namespace shelvora::Pointer
