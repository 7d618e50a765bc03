/*
 * Runs the platform on which picked goods are paired. A picked good arrives by event, is locked
 * and recorded, and flies into a slot; its landing leads to the judgement. Equal models leave
 * their slots and go to a fuse point, which calls back to award stars, play the effect and remove
 * the pair, while unequal ones raise PlatformFail. Taking goods back runs the other way: the
 * placement record asks _Out to release a good, and drops its entry if that succeeds. Fuse points
 * and effects are pooled.
 */
#include "puzzle/platform/shelves_platform_mgr.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "framework/events/event_mgr.h"
#include "level/score/combo_control.h"
#include "level/score/star_control.h"
#include "level/vibration_controller.h"
#include "puzzle/game.h"
#include "puzzle/game_mgr.h"
#include "toolkit/effects/particle_system_info.h"

namespace shelvora {
namespace {

constexpr events::Key kTeachingHandSelected = "Teaching_Hand_Selected_Valid_Element";  // Ref<Element>
constexpr events::Key kPlaceSuccess = "Platform_Place_Success";                        // Ref<Element>
constexpr const char* kPauseReason = "Place";

constexpr float kShakeSeconds = 0.3f;
const ShakeSettings kShake{.strength = {0.2f, 0.2f, 0}, .vibrations = 20, .randomness = 90, .fadeOut = false};
constexpr float kFuseEffectExtraSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(ShelvesPlatformMgr);

void ShelvesPlatformMgr::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _parentNode, _pointsNode, _rotatePoints, _fuseEffectTemplate);
}

void ShelvesPlatformMgr::Init(Ref<Camera> elementCamera, int allModelCount) {
  for (ShelvesPlacePoint& point : _points) {
    // The slot only forgets its good here and does not destroy it.
    point.Clear();
    // Clear lets a flash run on, so it is cancelled separately; otherwise it could still report to
    // the last level's callback.
    point.CancelFailAnimation();
  }
  for (FusePoint& fusePoint : _fusePoints) fusePoint.Init();
  _placeOrder.Init(Bind(this, &ShelvesPlatformMgr::_Out));
  _elementCamera = elementCamera->Object();
  _shelvesControl.Init(allModelCount, _parentNode);
}

void ShelvesPlatformMgr::Place(const ElementList& elements) {
  for (const Ref<Element>& element : elements) _Place(element);
}

void ShelvesPlatformMgr::PlayFailAnimation(Action completed) {
  Tweens::Shake(_elementCamera, kShakeSeconds, kShake);
  // Shared by the callbacks of all slots, so that completed runs once, after the last flash: with
  // two slots the count goes from 2 to 1 to 0. Empty slots report as well, so the count does reach
  // 0.
  const auto flashing = std::make_shared<std::size_t>(_points.size());
  const Action flashEnded = Unowned([flashing, completed] {
    if (--*flashing == 0) completed();
  });
  for (ShelvesPlacePoint& point : _points) point.PlayFailAnimation(flashEnded);
}

void ShelvesPlatformMgr::OnCreate() {
  LevelSingleton::OnCreate();
  // Both node lists need an entry for each slot, in order from the left, because index 0 is later
  // taken as the left side.
  for (int i = 0; i < std::ssize(_points); ++i) {
    _points[i].SetIndex(i);
    _points[i].InitNode(_pointsNode.at(i), _rotatePoints.at(i));
  }
  EventMgr::On(events::SelectedValidElement, Bind(this, &ShelvesPlatformMgr::_Place));
  EventMgr::On(kTeachingHandSelected, Bind(this, &ShelvesPlatformMgr::_Place));
  EventMgr::On(events::RandomHintSuccess, Bind(this, &ShelvesPlatformMgr::_Hint));
}

void ShelvesPlatformMgr::OnTeardown() {
  _shelvesControl.DestroyShelves();
  for (ShelvesPlacePoint& point : _points) point.Clear();
  for (FusePoint& fusePoint : _fusePoints) fusePoint.Destroy();
}

void ShelvesPlatformMgr::_Place(Ref<Element> element) {
  ShelvesPlacePoint* const slot = element ? ChooseSlot(*element) : nullptr;
  // Returning before the first event matters: a pause sent for a good that gets no slot would have
  // no landing to lift it.
  if (!slot) return;
  EventMgr::Emit(events::GamePause, true, kPauseReason);
  // Has to come before StartMove, which marks an existing entry and does nothing without one.
  _placeOrder.Record(element);

  // Has to come before the flight, whose tweens run on the same object and would be killed too.
  element->ClearAnim();
  element->ModifyLockStatus(true);
  element->ModifyPlaceStatus(true);
  element->SetLayer(Config::PlacedElementLayer);
  element->Freeze(RigidbodyConstraints::FreezeAll);
  // The flight goes to the slot node's local position, so the good must share its parent; keeping
  // the world position lets it start from where it lies.
  element->ModifyParent(_parentNode, /*worldPositionStays=*/true);
  // The side follows the slot that was found, not the one preferred: a right-hand good that ends
  // up in slot 0 is mirrored and counts as left from then on.
  element->InitSide(/*left=*/slot->Index() == 0);

  EventMgr::Emit(kPlaceSuccess, element);
  _placeOrder.StartMove(element);
  slot->Place(element, Bind(this, &ShelvesPlatformMgr::Land));
}

ShelvesPlacePoint* ShelvesPlatformMgr::ChooseSlot(const Element& element) {
  ShelvesPlacePoint& own = element.Left() ? _points.front() : _points.back();
  ShelvesPlacePoint& other = element.Left() ? _points.back() : _points.front();
  if (own.IsFree()) return &own;
  return other.IsFree() ? &other : nullptr;
}

void ShelvesPlatformMgr::Land(Ref<Element> element) {
  _placeOrder.StopMove(element);
  // Judged before the pause is lifted, so a fuse or a failure has been set off by the time play
  // may go on.
  _JudgeFuse();
  EventMgr::Emit(events::GamePause, false, kPauseReason);
}

void ShelvesPlatformMgr::_JudgeFuse() {
  // Two fingers can pick in one frame. Only the later landing judges, or a mismatch would cost two hearts.
  const auto isUnsettled = [](const ShelvesPlacePoint& point) { return point.IsFree() || point.IsPlacing(); };
  // A lone good also stops here and waits for its partner.
  if (std::ranges::any_of(_points, isUnsettled)) return;
  if (_points.front().PlacedElement()->Config().Id == _points.back().PlacedElement()->Config().Id) {
    _Fuse();
  } else {
    EventMgr::Emit(events::PlatformFail);
  }
}

void ShelvesPlatformMgr::_Fuse() {
  ElementList pair;
  for (ShelvesPlacePoint& point : _points) {
    // Read before Clear, which makes the slot forget its good.
    pair.push_back(point.PlacedElement());
    // On landing the good became a child of the slot's own node; this brings both goods back under
    // one parent without a visible jump.
    pair.back()->ModifyParent(_parentNode, /*worldPositionStays=*/true);
    _placeOrder.Fuse(pair.back());
    point.Clear();
  }
  const auto free = std::ranges::find_if(_fusePoints, &FusePoint::IsFree);
  FusePoint& fusePoint = free != _fusePoints.end() ? *free : _fusePoints.emplace_back();
  // The pair is captured by value, since the slots are already empty when the callback comes.
  fusePoint.SetFuseStartCallback(Bind(this, [this, pair](Vec3 midpoint) { StartFuse(pair, midpoint); }));
  fusePoint.Fuse(pair, _shelvesControl);
  // Lasts until StartFuse sets Playing again.
  GameMgr::I()->Game()->ModifyGameStatus(GameStatus::Waiting);
}

void ShelvesPlatformMgr::StartFuse(const ElementList& pair, Vec3 midpoint) {
  const Ref<GameMgr> level = GameMgr::I();
  VibrationController::Instance()->ImpactM();
  level->StarControl().AddComboStars(level->ComboControl().Combo(), midpoint);
  _PlayFuseEffect(midpoint);
  level->Game()->RemoveElements(pair);
  _shelvesControl.MoveNext();
  // Comes last, so play resumes only after the stars, the removal and the shelf step have been
  // dealt with.
  level->Game()->ModifyGameStatus(GameStatus::Playing);
}

void ShelvesPlatformMgr::_PlayFuseEffect(Vec3 position) {
  // A stopped effect is reused, so the list grows only when all of its effects are busy.
  const auto idle = std::ranges::find(_fuseEffects, ParticleSystemStatus::Stop, &ParticleSystemInfo::status);
  const Ref<ParticleSystemInfo> effect =
      idle != _fuseEffects.end()
          ? *idle
          : _fuseEffects.emplace_back(
                _fuseEffectTemplate->Instantiate(_parentNode)->GetComponent<ParticleSystemInfo>());
  effect->SetPosition(position, /*isLocal=*/false);
  effect->PlayOnce(/*isDestroy=*/false, kFuseEffectExtraSeconds);
}

bool ShelvesPlatformMgr::_Out(Ref<Element> element) {
  const auto slot = std::ranges::find(_points, element, &ShelvesPlacePoint::PlacedElement);
  // A null good would match an empty slot, whose placed good is null too, so it is refused here.
  if (!element || slot == _points.end()) return false;
  // Also kills a flight under way, which would otherwise go on pulling the good towards the slot.
  slot->Clear();
  element->ModifyLockStatus(false);
  element->ModifyPlaceStatus(false);
  // From here on the pile's parent, free movement and default size replace what _Place and the
  // flight had set.
  element->ModifyParent(element->DefaultParentNode(), /*worldPositionStays=*/true);
  element->Freeze(RigidbodyConstraints::None);
  element->SetSize(Config::DefaultScale, /*isUseScaleBase=*/true);
  // Tells the placement record to drop the entry; after false it stays.
  return true;
}

void ShelvesPlatformMgr::_Hint(const ElementList& elements) {
  for (const Ref<Element>& element : elements) element->SetLine(true);
}

}  // namespace shelvora
