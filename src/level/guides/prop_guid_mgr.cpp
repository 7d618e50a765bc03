/*
 * Lifts a booster's button into the guide's own layer and later returns it to its parent. Show
 * records the button and its parent, then moves it and places the hand and the bubble by it. Hide
 * undoes this and runs the completion callback. A non-null _target means that a guide is prepared
 * or showing, and both Show() and Hide depend on it.
 */
#include "level/guides/prop_guid_mgr.h"

#include <algorithm>
#include <cmath>

#include "framework/events/event_keys.h"
#include "framework/events/event_mgr.h"
#include "level/props/prop_control.h"
#include "level/props/prop_view.h"
#include "puzzle/game_mgr.h"
#include "toolkit/widgets/m_button.h"
#include "toolkit/widgets/m_text.h"

namespace shelvora {
namespace {

constexpr events::Key kPauseTime = "Game_Prop_Guid_PauseTime";
constexpr events::Key kPlayTime = "Game_Prop_Guid_PlayTime";

std::optional<std::string> ExplanationKey(PropID type) {
  switch (type) {
    case PropID::Hint:
      return "Guid1";
    case PropID::Refresh:
      return "Guid2";
    case PropID::AddHealth:
      return "Guid4";
    default:
      // Without a key the caller leaves the explanation text as it was.
      return std::nullopt;
  }
}

}  // namespace

REGISTER_COMPONENT(HandClickAnim);
REGISTER_COMPONENT(PropGuidMgr);

void PropGuidMgr::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _rootNodeTf, _tipWordTf, _handAnim, _descTex, _closeButton, _width, _yDistance, _isFixedTip);
}

void PropGuidMgr::OnCreate() {
  LevelSingleton::OnCreate();
  if (_closeButton) _closeButton->AddClick(Bind(this, [this] { Hide(false); }));
}

bool PropGuidMgr::CheckGuide() {
  for (const auto& [type, view] : GameMgr::I()->PropControl().Props()) {
    // The first match in the order of Props() wins, so only one guide starts even if several
    // boosters are free.
    if (type == PropID::Back || !view->IsFree()) continue;
    Show(type, view->Self(), false, true);
    return true;
  }
  return false;
}

void PropGuidMgr::Show(PropID type, Ref<Node> target, bool isHide, bool isPauseTime) {
  if (isPauseTime) EventMgr::Emit(kPauseTime);
  if (const auto key = ExplanationKey(type)) _descTex->SetBy(*key);
  // A button that is lifted already has its real parent on record.
  if (target != _target) _targetOriginallyParent = target->Parent();
  _target = target;
  if (!isHide) Show();
}

void PropGuidMgr::Show() {
  if (!_target) return;
  _rootNodeTf->SetActive(true);
  _target->SetParent(_rootNodeTf);
  _target->SetSiblingIndex(0);
  // The position is read after the button has changed parent, so it is relative to the layer that
  // was just shown.
  _handAnim->Play(_target->LocalPosition());
  if (!_isFixedTip) PlaceBubble(_target->LocalPosition());
}

void PropGuidMgr::PlaceBubble(Vec3 button) {
  // Shifts the bubble towards the middle just enough to stay inside the width, which is centred on
  // x = 0. With a width of 704, a button at x = 250 leaves 352 - 250 = 102 of room. A bubble 400
  // wide needs 200, so it overhangs by 98 and is placed at x = 152, where its right edge meets
  // 352. A button at -250 gives -152.
  const float room = _width / 2 - std::abs(button.x);
  const float overhang = std::max(0.f, _tipWordTf->Size().x / 2 - room);
  const float x = button.x >= 0 ? button.x - overhang : button.x + overhang;
  _tipWordTf->SetLocalPosition({x, button.y + _yDistance, button.z});
}

void PropGuidMgr::Hide(bool isPlayTime) {
  // The button leaves before the layer is hidden, so that its press is not interrupted.
  const Ref<Node> lifted = std::exchange(_target, nullptr);
  if (lifted) lifted->SetParent(_targetOriginallyParent);
  _rootNodeTf->SetActive(false);
  // With no button recorded, as on a first Init, only the layer is hidden: no event goes out and
  // the callback is kept.
  if (!lifted) return;
  if (isPlayTime) EventMgr::Emit(kPlayTime);
  std::exchange(_completed, nullptr)();
}

}  // namespace shelvora
