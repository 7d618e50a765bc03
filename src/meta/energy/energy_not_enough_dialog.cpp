#include "meta/energy/energy_not_enough_dialog.h"

#include "data/config/constants.h"
#include "data/records/db.h"
#include "meta/energy/energy_mgr.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/log_event.h"
#include "toolkit/math/saturating.h"

namespace shelvora {

REGISTER_COMPONENT(EnergyNotEnoughDialog);

Ref<EnergyNotEnoughDialog> EnergyNotEnoughDialog::Create() {
  const auto dialog = UIMgr::AddSuperNode<EnergyNotEnoughDialog>("EnergyNotEnoughDialog");
  dialog->Init(PropID::Energy, base_const::EnergyGoldBuyData);
  dialog->InitDirectPurchase();
  return dialog;
}

void EnergyNotEnoughDialog::ClickGold() {
  // The price is for all the units, so a press that the cap would cut short sells nothing, as one without gold does.
  EnergyMgr& energy = EnergyMgr::I();
  if (SaturatingAdd(energy.GetEnergy(), GoldAmount()) > base_const::MaxEnergy) return;
  if (!PayGold("BuyEnergy")) return;
  energy.ModifyEnergy(GoldAmount(), true, "Gold");
  Finish(true);
}

void EnergyNotEnoughDialog::ClickAds() {
  AdManager::I().ShowRewardedVideo(Bind(this, &EnergyNotEnoughDialog::OnVideoEnded), AdRewardPlace::AdEnergy);
}

void EnergyNotEnoughDialog::OnVideoEnded(const std::string& status) {
  if (status != kAdSucceeded) return;
  // Straight into the bag, so that the cap never swallows what a video has earned.
  DB::Bag().Modify(PropID::Energy, WatchAdsGetNumber(), "Ads");
  EnergyMgr::I().StopClockAtLimit();
  LogEvent::I()
      .Track("Get_Energy")
      .Add("Type", "AdsBuy")
      .Add("EnergyType", "Time")
      .Add("EnergyNum", WatchAdsGetNumber())
      .CommonAttr()
      .Send();
  Finish(true);
}

void EnergyNotEnoughDialog::Finish(bool gotEnergy) {
  OnClose(Bind(this, [this, gotEnergy] { _closeCallback(gotEnergy); }));
}

}  // namespace shelvora
