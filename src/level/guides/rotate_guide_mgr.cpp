/*
 * Shows or hides one hint node. CheckGuide turns it on when the player's current level is in the
 * configured list, and otherwise leaves it as it is.
 */
#include "level/guides/rotate_guide_mgr.h"

#include <algorithm>

#include "data/config/constants.h"
#include "data/records/db.h"

namespace shelvora {

REGISTER_COMPONENT(RotateGuideMgr);

void RotateGuideMgr::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _rootNode);
}

bool RotateGuideMgr::CheckGuide() {
  const bool isDue = std::ranges::count(level_const::RotateGuide, DB::User().CurLv()) > 0;
  if (isDue) SetStatus(true);
  return isDue;
}

void RotateGuideMgr::SetStatus(bool isShow) {
  if (_rootNode->IsActive() != isShow) _rootNode->SetActive(isShow);
}

}  // namespace shelvora
