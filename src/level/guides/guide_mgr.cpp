/*
 * Walks a pointing hand through a short queue of goods, one at a time. CheckGuide fills the queue
 * and starts on the first good. From then on OnUpdate polls the guided good and either moves the
 * hand along with it, takes the next from the queue, or finishes. _isMove gates that polling, so
 * it must stay false while no good is guided.
 */
#include "level/guides/guide_mgr.h"

#include "data/records/db.h"
#include "framework/events/event_keys.h"
#include "framework/events/event_mgr.h"
#include "puzzle/game.h"
#include "puzzle/game_mgr.h"
#include "puzzle/goods/config.h"
#include "toolkit/scene/component_extend.h"

namespace shelvora {
namespace {

constexpr events::Key kGuideStart = "GameScene_Guide_Element_Start";
constexpr events::Key kGuideEnd = "GameScene_Guide_Element_End";

constexpr int kLastGuidedLevel = 1;

/// Destroyed, or on the platform.
bool IsGone(Ref<Element> element) { return !element || !element->Self() || element->IsLocked(); }

}  // namespace

REGISTER_COMPONENT(GuideMgr);

void GuideMgr::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _hideNode);
}

void GuideMgr::OnCreate() {
  LevelSingleton::OnCreate();
  Init();
}

void GuideMgr::Init() {
  _hideNode->SetActive(false);
  _elements.clear();
  SetGuided(nullptr);
  _isMove = false;
}

bool GuideMgr::CheckGuide() {
  if (DB::User().CurLv() > kLastGuidedLevel) return false;
  const auto& displayed = GameMgr::I()->Game()->ElementsData().DisplayedElementsId();
  if (displayed.empty()) return false;

  const auto& goods = displayed.back().second;
  // The queue takes the first MergeCountNeed goods of the last displayed entry, so that entry must
  // hold at least that many.
  _elements.assign(goods.begin(), goods.begin() + Config::MergeCountNeed);
  EventMgr::Emit(kGuideStart);
  _Guide();
  return true;
}

void GuideMgr::OnUpdate() {
  if (!_isMove) return;
  // ShowHand reads the guided good, so a good that is gone has to be ruled out first.
  if (!IsGone(_guidedElement)) {
    ShowHand();
  } else if (_elements.empty()) {
    Finish();
  } else {
    _Guide();
  }
}

void GuideMgr::_Guide() {
  SetGuided(_elements.front());
  _elements.pop_front();
  _guidedElement->SetLayer(Config::GuideElementLayer);
  _isMove = true;
  ShowHand();
}

void GuideMgr::Finish() {
  Init();
  // Init comes first, so the callback finds the guide idle, and it is taken out of the field
  // before it runs.
  std::exchange(_completed, nullptr)();
  EventMgr::Emit(kGuideEnd);
}

void GuideMgr::SetGuided(Ref<Element> element) {
  // The old good is unmarked before the new one is marked, so at most one carries the guide
  // status. Null only unmarks.
  if (_guidedElement) _guidedElement->ModifyGuideStatus(false);
  _guidedElement = element;
  if (_guidedElement) _guidedElement->ModifyGuideStatus(true);
}

void GuideMgr::ShowHand() {
  // While the player's own finger is on the good, the hand is out of the way.
  _hideNode->SetActive(!_guidedElement->IsSelected());
  const Vec3 place = ComponentExtend::CameraToUIPos(_guidedElement->Self(), GameMgr::I()->ElementCamera());
  ComponentExtend::SetPos(_hideNode, place.x, place.y);
}

}  // namespace shelvora
