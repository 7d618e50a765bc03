/*
 * Tosses the available goods of the pile upwards to mix them, then blocks further use for a while.
 * Use collects the goods, starts the cooling, applies Effect and announces the success; with
 * nothing to toss it refuses and no cooling starts.
 */
#include "level/functions/refresh_control.h"

#include "engine/core/random.h"
#include "framework/events/event_mgr.h"
#include "framework/tween_mgr.h"
#include "level/props/prop_control.h"
#include "level/props/prop_view.h"
#include "puzzle/game.h"
#include "puzzle/game_mgr.h"

namespace shelvora {
namespace {

constexpr float kCoolingSeconds = 3;
constexpr float kImpulse = 10;
constexpr float kSidewaysShare = 0.8f;  // of the impulse, at most

}  // namespace

void RefreshControl::Init(const FunctionArgs& param) {
  const auto propControl = SingleArg<Ref<PropControl>>(param);
  if (!propControl) return;
  _delayTween.Kill();
  // The killed tween can no longer clear the flag, so it is reset here.
  _isCooling = false;
  _refreshProp = (*propControl)->FindProp(PropID::Refresh);
}

bool RefreshControl::Use(const FunctionArgs&) {
  // Both this function's own flag and the prop's cooling must be over.
  if (_isCooling || !_refreshProp || _refreshProp->IsCooling()) return false;
  ElementList elements;
  for (const auto& [node, element] : GameMgr::I()->Game()->ElementsData().DisplayedElementsTf()) {
    if (element->IsAvailable()) elements.push_back(element);
  }
  if (elements.empty()) return false;

  _StartCooling(kCoolingSeconds);
  Effect(elements);
  EventMgr::Emit(kSuccessEvent);
  return true;
}

void RefreshControl::_StartCooling(float duration) {
  // Otherwise an earlier timer could end the new cooling too soon.
  _delayTween.Kill();
  _refreshProp->Cooling(duration);
  _delayTween = TweenMgr::DelayCall(duration, Bind(this, [this] { _isCooling = false; }));
  _isCooling = true;
}

void OrdinaryRefreshControl::Effect(const ElementList& elements) {
  for (const Ref<Element>& element : elements) {
    // A draw of 0.5 gives the impulse (5, 10, 0). The sideways part is at most 8, so the push is
    // always more upwards than sideways.
    const float sideways = Random::Range(-kSidewaysShare, kSidewaysShare);
    element->AddForce({sideways * kImpulse, kImpulse, 0}, ForceMode::Impulse);
  }
}

}  // namespace shelvora
