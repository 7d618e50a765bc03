/*
 * Checks that a heart can be added now, then leaves the change itself to the listeners of the
 * AddHealth event.
 */
#include "level/functions/add_health_control.h"

#include "framework/events/event_keys.h"
#include "framework/events/event_mgr.h"
#include "level/score/health_control.h"
#include "puzzle/game_mgr.h"

namespace shelvora {

bool AddHealthControl::Use(const FunctionArgs& param) {
  const std::optional<int> hearts = SingleArg<int>(param);
  const int current = GameMgr::I()->HealthControl().CurrentHealth();
  // Health is tested first, so a refused call emits nothing.
  if (!hearts || current <= 0 || current >= HealthControl::kHealthCount) return false;
  EventMgr::Emit(events::AddHealth, *hearts, true);
  return true;
}

}  // namespace shelvora
