/*
 * Gathers two goods below a new pivot node, holds them for a moment and flies the pivot to its
 * place. The place is the one that is current when Fuse is called, so a later step of the shelves'
 * cursor does not redirect the pair.
 */
#include "puzzle/shelves/fuse_point.h"

#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "framework/events/event_mgr.h"
#include "puzzle/game_mgr.h"
#include "puzzle/shelves/shelves_control.h"
#include "services/ads/inside_interstitial_control.h"

namespace shelvora {
namespace {

constexpr float kHoldSeconds = 1;
constexpr float kFlySeconds = 0.5f;
/// Where the middle of a pair comes to rest, in the space of its place.
const Vec3 kRestingPoint{-1, 0, 0};

}  // namespace

void FusePoint::_Clear() {
  // Set here too, because a sequence that is killed before it starts never reaches the callback
  // that would free this point.
  _isFree = true;
  _sequence.Kill();
}

void FusePoint::Fuse(const ElementList& elements, ShelvesControl& shelvesControl) {
  EventMgr::Emit(events::FuseStart);
  GameMgr::I()->InsideInterstitialControl().TryShow();
  _isFree = false;

  const Vec3 midpoint = (elements.front()->Self()->Position() + elements.back()->Self()->Position()) / 2.f;
  const Ref<Node> pivot = Scene::Create("Pair");
  pivot->SetParent(shelvesControl.GetCurrentShelvesTransform());
  // Set in world space after the parent, so the pivot starts at the midpoint wherever the shelf
  // is.
  pivot->SetPosition(midpoint);
  pivot->SetRotation(elements.front()->Self()->Rotation());
  for (const Ref<Element>& element : elements) element->ModifyParent(pivot, /*worldPositionStays=*/true);
  shelvesControl.PlayParticleInCurrentShelves(kHoldSeconds);

  _sequence = Tweens::NewSequence();
  // The interval comes first and the three joined tweens then run together: 1 second of hold and
  // 0.5 of flight, 1.5 in all.
  _sequence.AppendInterval(kHoldSeconds)
      .Append(Tweens::LocalMove(pivot, kRestingPoint, kFlySeconds))
      .Join(Tweens::LocalRotate(pivot, Vec3(0), kFlySeconds))
      .Join(Tweens::Scale(pivot, 1.f, kFlySeconds))
      .SetEase(Ease::OutCirc)
      .OnStart(Bind(this, [this, midpoint] {
        _isFree = true;
        _fuseStartCallback(midpoint);
      }));
}

}  // namespace shelvora
