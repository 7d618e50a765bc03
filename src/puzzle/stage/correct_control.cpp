/*
 * Adds up frame time while the level is Playing and, whenever the interval is full, tests the
 * displayed, unlocked elements against the Correct limits of the boundary. One that lies beyond a
 * limit is put on the Create limit of the same side, each axis by itself.
 */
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
  // The excess is dropped, so after one very long frame there is a single sweep and no catching
  // up.
  _duration = 0;
  for (const auto& [node, element] : GameMgr::I()->Game()->ElementsData().DisplayedElementsTf()) {
    if (!element->IsLocked()) Correct(*element);
  }
}

void CorrectControl::Correct(Element& element) const {
  const BoundaryControl& area = *_boundaryControl;
  const Vec3 position = element.Self()->Position();
  Vec3 corrected = position;
  if (position.x < area.CorrectLeftBoundary()) corrected.x = area.CreateLeftBoundary();
  if (position.x > area.CorrectRightBoundary()) corrected.x = area.CreateRightBoundary();
  if (position.z < area.CorrectBackBoundary()) corrected.z = area.CreateBackBoundary();
  if (position.z > area.CorrectForwardBoundary()) corrected.z = area.CreateForwardBoundary();
  if (position.y < area.CorrectDownBoundary()) corrected.y = area.CreateDownBoundary();
  if (position.y > area.CorrectUpBoundary()) corrected.y = area.CreateUpBoundary();
  // Elements within the limits are not written to at all.
  if (corrected != position) element.SetPosition(corrected, /*isLocal=*/false);
}

}  // namespace shelvora
