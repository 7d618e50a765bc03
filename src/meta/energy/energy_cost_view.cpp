/*
 * Sets the badge's visibility at creation, on each unlimited-energy event and, through a delayed
 * call, when the remaining time runs out.
 */
#include "meta/energy/energy_cost_view.h"

#include "framework/events/event_mgr.h"
#include "meta/energy/energy_mgr.h"
#include "toolkit/tween/tween_extend.h"

namespace shelvora {

REGISTER_COMPONENT(EnergyCostView);

void EnergyCostView::OnCreate() {
  EventMgr::On(EnergyMgr::EventUpdateUnlimitedEnergyChange, Bind(this, &EnergyCostView::Refresh));
  Refresh();
}

void EnergyCostView::OnTeardown() {
  EventMgr::Off(EnergyMgr::EventUpdateUnlimitedEnergyChange, Bind(this, &EnergyCostView::Refresh));
}

void EnergyCostView::Refresh() {
  Object()->SetActive(!EnergyMgr::I().JudgeUnlimitedEnergyState());
  // With 60 seconds left and 60 more added, the old call is dropped and one of about 120 replaces
  // it.
  Tweens::Kill(this);
  if (const int seconds = EnergyMgr::I().GetUnlimitedEnergy(); seconds > 0) {
    TweenExtend::DelayCall(this, static_cast<float>(seconds), Bind(this, &EnergyCostView::Refresh));
  }
}

}  // namespace shelvora
