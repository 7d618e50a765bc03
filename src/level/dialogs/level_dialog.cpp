/*
 * Guards the exits of a level's dialogs with two flags that are set once and not cleared.
 */
#include "level/dialogs/level_dialog.h"

#include "framework/dialogs/black_cut_dialog.h"
#include "framework/views/scene_mgr.h"
#include "meta/energy/energy_mgr.h"
#include "services/ads/ad_manager.h"

namespace shelvora {

Action LevelDialog::WayOut(std::function<void()> way) {
  return Bind(this, [this, way] {
    // The flag is set before `way` runs, so a press during it finds the exit taken.
    if (!std::exchange(_isLeaving, true)) way();
  });
}

void LevelDialog::GoHome() {
  AdManager::I().ShowOutsideInterstitial(WayOut([this] {
    OnClose();
    SceneMgr::Prepare("MainScene");
    // Hidden only when the new scene has loaded.
    BlackCutDialog::Show([] { SceneMgr::LoadScene("MainScene", [] { BlackCutDialog::Hide(); }); });
  }));
}

void LevelDialog::ChargeEnergy(const std::string& place) {
  if (!std::exchange(_hasCharged, true)) EnergyMgr::I().ModifyEnergy(-1, true, place);
}

}  // namespace shelvora
