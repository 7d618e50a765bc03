#include "puzzle/stage/correct_control.h"

#include "engine/core/game_time.h"
#include "puzzle/game.h"
#include "puzzle/game_mgr.h"
#include "puzzle/stage/boundary_control.h"

namespace shelvora {

REGISTER_COMPONENT(CorrectControl);

void CorrectControl::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _timeInterval, _boundaryControl);
}

void CorrectControl::OnUpdate() {
  if (!GameMgr::IsPlaying()) return;
  _duration += Time::Delta();
  if (_duration < _timeInterval) return;
  _duration = 0;
  for (const auto& [node, element] : GameMgr::I()->Game()->ElementsData().DisplayedElementsTf()) {
    if (!element->IsLocked()) Correct(*element);
  }
}

void CorrectControl::Correct(Element& element) const {
  const PlayBox& limit = _boundaryControl->CorrectBox();
  const PlayBox& inside = _boundaryControl->CreateBox();
  const Vec3 position = element.Self()->Position();
  Vec3 corrected = position;
  if (position.x < limit.left) corrected.x = inside.left;
  if (position.x > limit.right) corrected.x = inside.right;
  if (position.z < limit.back) corrected.z = inside.back;
  if (position.z > limit.forward) corrected.z = inside.forward;
  if (position.y < limit.down) corrected.y = inside.down;
  if (position.y > limit.up) corrected.y = inside.up;
  if (corrected != position) element.SetPosition(corrected, /*isLocal=*/false);
}

}  // namespace shelvora
