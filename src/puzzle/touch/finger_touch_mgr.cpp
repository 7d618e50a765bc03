/*
 * Follows touches by finger id each frame, casts a ray from the camera to find the element below,
 * and lets the touch handle style the one that is held. The game status opens and closes this:
 * Playing starts it, and another status, None apart, asks for one clean-up before it stops.
 * Lifting the finger from an unlocked element emits the pick, while sliding off, an interstitial
 * or the end of play merely releases it. Init has to supply the camera and the handle before
 * touches are followed.
 */
#include "puzzle/touch/finger_touch_mgr.h"

#include "engine/device/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/input/pointer.h"
#include "framework/audio_mgr.h"
#include "framework/dialogs/dialog_base.h"
#include "framework/events/event_mgr.h"
#include "puzzle/game.h"
#include "puzzle/game_mgr.h"
#include "puzzle/goods/config.h"

namespace shelvora {
namespace {

constexpr events::Key kFirstSelected = "Finger_Touch_First_Selected_Valid_Element";
constexpr float kRayLength = 100;

int MaskOf(PickMode mode) {
  if (mode == PickMode::Nothing) return 0;
  const int pickable = mode == PickMode::Guided ? Config::GuideElementLayer : Config::ElementLayer;
  // Layers are indices and the mask wants bits, so an index of 8 would become 256. Guided and
  // Normal differ in one bit only.
  return (1 << pickable) | (1 << Config::PlacedElementLayer) | (1 << Config::OpenElementLayer);
}

/// Play runs on under some dialogs: a tip, the rewards of a purchase, and the one that closes after a revive.
bool IsOnDialog(Vec2 point) {
  const Ref<Node> hit = Pointer::Raycast(point);
  return hit && hit->GetComponentInParent<DialogBase>();
}

}  // namespace

REGISTER_COMPONENT(FingerTouchMgr);

void FingerTouchMgr::Init(Ref<Camera> rayCamera, std::unique_ptr<IFingerTouchHandle> touchHandle) {
  _status = Status::Stopped;
  _raycastMask = 0;
  _isFirstSelected = true;
  _camera = rayCamera;
  _touchHandle = std::move(touchHandle);
  _touchInfos.fill(TouchInfo());
}

void FingerTouchMgr::ModifyRaycastMask(PickMode state) { _raycastMask = MaskOf(state); }

void FingerTouchMgr::ClearTouchInfos() {
  for (TouchInfo& info : _touchInfos) {
    _ReleaseElement(info, /*isInvalid=*/false);
    // With isDown false, _Move ignores the finger and _Up emits no pick until a new touch begins.
    _ClearTouchInfo(info);
  }
}

Ref<Element> FingerTouchMgr::ElementAt(Vec2 screenPoint) const {
  const auto hit = Physics::Raycast(_camera->ScreenPointToRay(screenPoint), kRayLength, _raycastMask);
  return hit ? GameMgr::I()->Game()->ElementsData().GetElement(hit->node) : nullptr;
}

void FingerTouchMgr::OnCreate() {
  LevelSingleton::OnCreate();
  EventMgr::On(events::GameStatusChange, Bind(this, &FingerTouchMgr::_ChangeStatus));
  EventMgr::On(events::InterstitialStart, Bind(this, &FingerTouchMgr::ClearTouchInfos));
}

void FingerTouchMgr::OnUpdate() {
  // Tested ahead of _Touch, which would otherwise replace StartStop by StartClear and lose the
  // request to stop.
  if (_status == Status::StartStop) {
    ClearTouchInfos();
    _status = Status::Stopped;
  } else if (_status != Status::Stopped) {
    _Touch();
  }
}

void FingerTouchMgr::_ChangeStatus(GameStatus status) {
  if (status != GameStatus::None) _status = status == GameStatus::Playing ? Status::Open : Status::StartStop;
}

void FingerTouchMgr::_Touch() {
  if (!Input::Touches().empty()) {
    // Set before the loop, so that a StartStop caused by a listener to a pick is not overwritten.
    _status = Status::StartClear;
    for (const Touch& touch : Input::Touches()) Follow(touch);
  } else if (_status == Status::StartClear) {
    ClearTouchInfos();
    _status = Status::Cleared;
  }
}

void FingerTouchMgr::Follow(const Touch& touch) {
  // The id is the index: fingers 0 and 1 are followed, a finger with id 2 is ignored.
  if (touch.fingerId < 0 || touch.fingerId >= std::ssize(_touchInfos)) return;
  TouchInfo& info = _touchInfos[touch.fingerId];
  info.position = touch.position;
  // A touch that begins on a dialog never sets isDown, so dragging it off the dialog selects
  // nothing either.
  if (touch.phase == TouchPhase::Began && !IsOnDialog(touch.position)) _Down(info);
  if (touch.phase == TouchPhase::Moved) _Move(info);
  if (touch.phase == TouchPhase::Ended) _Up(info);
}

void FingerTouchMgr::_Down(TouchInfo& info) {
  if (!std::exchange(info.isDown, true)) _LaunchRay(info);
}

void FingerTouchMgr::_Move(TouchInfo& info) {
  if (info.isDown) _LaunchRay(info);
}

void FingerTouchMgr::_Up(TouchInfo& info) {
  if (!std::exchange(info.isDown, false)) return;
  // Copied first, because _ReleaseElement empties the record. No new ray is cast here: the pick is
  // what the last Began or Moved found.
  const Ref<Element> element = info.selectedElement;
  if (!_ReleaseElement(info, /*isInvalid=*/false)) return;
  AudioMgr::I()->PlaySound("model_select");
  EventMgr::Emit(events::SelectedValidElement, element);
  if (std::exchange(_isFirstSelected, false)) EventMgr::Emit(kFirstSelected);
}

void FingerTouchMgr::_LaunchRay(TouchInfo& info) {
  const Ref<Element> element = ElementAt(info.position);
  // Also true when both are null. Without this the grow animation would restart with every small
  // movement.
  if (element == info.selectedElement) return;
  // Comes before the lock test, so sliding onto a locked element or empty space still lets go of
  // the old one.
  _ReleaseElement(info, /*isInvalid=*/true);
  if (!element || element->IsLocked()) return;
  element->ModifySelectionStatus(true);
  info.selectedElement = element;
  _touchHandle->SelectedElement(*element);
}

bool FingerTouchMgr::_ReleaseElement(TouchInfo& info, bool isInvalid) {
  const Ref<Element> element = std::exchange(info.selectedElement, nullptr);
  // An element locked while it was held is forgotten, but its look and selection status are left
  // alone.
  if (!element || element->IsLocked()) return false;
  element->ModifySelectionStatus(false);
  _touchHandle->ReleaseElement(*element);
  if (isInvalid) _touchHandle->SelectedInvalidElement(*element);
  return true;
}

}  // namespace shelvora
