/*
 * Keeps the number of hearts and passes each change on to the view. Events that add or deduct and
 * direct calls to SetHealth all end in Change, which holds the range. The events are heard from
 * construction until Destroy, while the view arrives only with Init.
 */
#include "level/score/health_control.h"

#include <algorithm>

#include "data/config/constants.h"
#include "data/records/db.h"
#include "framework/events/event_keys.h"
#include "framework/events/event_mgr.h"
#include "level/score/health_view.h"

namespace shelvora {

HealthControl::HealthControl() {
  EventMgr::On(events::AddHealth, Bind(this, &HealthControl::_AddHealth));
  EventMgr::On(events::DeductHealth, Bind(this, &HealthControl::_DeductHealth));
}

void HealthControl::Destroy() {
  EventMgr::Off(events::AddHealth, Bind(this, &HealthControl::_AddHealth));
  EventMgr::Off(events::DeductHealth, Bind(this, &HealthControl::_DeductHealth));
}

void HealthControl::Init(Ref<HealthView> view) {
  _view = view;
  // A flash from an earlier level may still be running.
  _view->StopFlash();
  // The level that unlocks the heart booster starts a heart short, so that it can be tried at once.
  const bool unlocksBooster = DB::User().CurLv() == level_const::UnlockAddHealthPropLevel;
  SetHealth(unlocksBooster ? kHealthCount - 1 : kHealthCount);
}

Vec3 HealthControl::GetUIPosition() const { return _view->Object()->Position(); }

void HealthControl::_AddHealth(int count, bool showEffect) {
  // An event that comes while there is no view is dropped, and the count stays as it was.
  if (_view) Change(_currentHealth + count, showEffect);
}

void HealthControl::Change(int health, bool showEffect) {
  // Surplus is lost: adding 1 to 3 hearts leaves 3, and taking 2 from 1 leaves 0.
  _currentHealth = std::clamp(health, 0, kHealthCount);
  _view->SetHealth(_currentHealth, showEffect);
}

}  // namespace shelvora
