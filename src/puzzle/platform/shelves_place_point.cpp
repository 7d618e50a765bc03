/*
 * Flies a good into one slot of the platform and calls back when it has landed. The slot is taken
 * as soon as the flight starts, while IsPlacing stays true until it ends, so a flying good can be
 * told from a settled one. The failure flash runs on its own timer, apart from the flight, and has
 * its own cancel.
 */
#include "puzzle/platform/shelves_place_point.h"

#include "engine/tween/tweens.h"

namespace shelvora {
namespace {

constexpr float kFlySeconds = 0.15f;
constexpr float kTurnSeconds = 0.1f;
constexpr float kPlacedExtraScale = 0.5f;
constexpr float kMovedExtraScale = -0.1f;
constexpr float kFlashSeconds = 1;
constexpr Color kFlashColor{1, 0, 0, 1};

}  // namespace

void ShelvesPlacePoint::InitNode(Ref<Node> self, Ref<Node> parentNode) {
  _self = self;
  _parentNode = parentNode;
}

void ShelvesPlacePoint::Place(Ref<Element> element, Landed callback) {
  if (!IsFree()) return;
  FlyIn(element, element->Config().Scale + kPlacedExtraScale, /*isUseScaleBase=*/false)
      .Join(element->RotateToAngle(element->Config().Angle, kTurnSeconds).SetEase(Ease::Linear))
      .SetId("Place_Point_Place")
      .OnComplete(Bind(this, [this, element, callback] {
        // Reset before the callback, because the platform does not judge a slot that is still
        // placing.
        _isPlacing = false;
        element->ModifyParent(_parentNode, /*worldPositionStays=*/false);
        // The parent change does not keep the world position, so the good is put on its new
        // parent's origin.
        element->SetPosition(Vec3(0), /*isLocal=*/true);
        callback(element);
      }));
}

void ShelvesPlacePoint::Move(Ref<Element> element, Landed callback) {
  if (!IsFree()) return;
  // A model scale of 1 with a scale base of 2 ends at 1.8.
  FlyIn(element, element->Config().Scale + kMovedExtraScale, /*isUseScaleBase=*/true)
      .SetId("Place_Point_Local_Move")
      .OnComplete(Bind(this, [this, element, callback] {
        _isPlacing = false;
        element->ModifyParent(_parentNode, /*worldPositionStays=*/true);
        element->SetAngle(element->Config().Angle);
        callback(element);
      }));
}

void ShelvesPlacePoint::Clear() {
  _placedElement = nullptr;
  _isPlacing = false;
  _placeSequence.Kill();
}

void ShelvesPlacePoint::PlayFailAnimation(Action completed) {
  // Held for the timer, so the outline is restored on this good even if the slot is cleared or
  // refilled meanwhile.
  const Ref<Element> element = _placedElement;
  if (element) {
    element->SetLine(true);
    element->SetLineColor(kFlashColor);
  }
  Tweens::Wait(kFlashSeconds).SetTarget(this).OnComplete(Unowned([element, completed] {
    if (element) {
      // If a finger holds the good by now, the outline stays on.
      element->SetLine(element->IsSelected());
      element->SetLineColor(element->OutLineDefaultColor());
    }
    completed();
  }));
}

void ShelvesPlacePoint::CancelFailAnimation() { Tweens::Kill(this); }

Sequence ShelvesPlacePoint::FlyIn(Ref<Element> element, float size, bool isUseScaleBase) {
  _placedElement = element;
  _isPlacing = true;
  _placeSequence = Tweens::NewSequence();
  return _placeSequence
      .Append(element->MoveToPosition(_self->LocalPosition(), kFlySeconds, /*isLocal=*/true).SetEase(Ease::Linear))
      .Join(element->ScaleToSize(size, kFlySeconds, isUseScaleBase).SetEase(Ease::Linear));
}

}  // namespace shelvora
