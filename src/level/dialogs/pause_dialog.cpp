/*
 * Pauses a level and leads back into it, to a fresh start or home. Each button ends in a WayOut,
 * mostly behind an interstitial, and an IPauseHandle does what concerns the level, so the dialog
 * can serve other levels too.
 */
#include "level/dialogs/pause_dialog.h"

#include "data/records/db.h"
#include "meta/energy/energy_mgr.h"
#include "meta/energy/energy_not_enough_dialog.h"
#include "puzzle/game.h"
#include "puzzle/game_mgr.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/log_event.h"
#include "toolkit/widgets/m_button.h"

namespace shelvora {
namespace {

class PauseHandle : public IPauseHandle {
  void GameRestart() override { GameMgr::I()->Reset(); }
  void GameContinue() override { GameMgr::I()->Continue(); }
  void ReturnHome() override { DB::User().SetWinStreak(0); }
};

}  // namespace

REGISTER_COMPONENT(PauseDialog);

Ref<PauseDialog> PauseDialog::Create() { return Create(std::make_unique<PauseHandle>()); }

Ref<PauseDialog> PauseDialog::Create(std::unique_ptr<IPauseHandle> handle) {
  const Ref<PauseDialog> dialog = UIMgr::AddTopNode<PauseDialog>("Pause/PauseDialog");
  // Set before the dialog opens, since the buttons use it.
  dialog->_clsHandle = std::move(handle);
  dialog->OpenSelf();
  return dialog;
}

void PauseDialog::Fields(FieldList& fields) {
  LevelDialog::Fields(fields);
  ADD_FIELDS(fields, _restartButton, _homeButton, _continueButton, _closeButton);
}

void PauseDialog::OnCreate() {
  LevelDialog::OnCreate();
  _restartButton->AddClick(Bind(this, &PauseDialog::ClickRestart));
  _homeButton->AddClick(Bind(this, &PauseDialog::ClickHome));
  _continueButton->AddClick(Bind(this, &PauseDialog::ClickContinue));
  _closeButton->AddClick(Bind(this, &PauseDialog::ClickClose));
  LogEvent::I().Level_GamePause();
}

void PauseDialog::ClickRestart() {
  // Both branches share this one callback, which does nothing until it is called.
  const Action restart = WayOut([this] { Restart(); });
  if (EnergyMgr::I().JudgeHaveEnergy()) {
    AdManager::I().ShowOutsideInterstitial(restart);
    LogEvent::I().Level_GamePauseClose("Replay");
  } else {
    // Energy gained there leads straight to the restart, without an interstitial. Closing that
    // dialog without energy leaves the pause dialog as it was.
    EnergyNotEnoughDialog::Create()->AddCloseAction(Unowned([restart](bool gotEnergy) {
      if (gotEnergy) restart();
    }));
  }
}

void PauseDialog::ClickHome() {
  ChargeEnergy("PauseClickHome");
  _clsHandle->ReturnHome();
  // Logged before GoHome, while the game whose facts and remaining elements it reads is still
  // there.
  LogEvent::I().Level_Quit(GameMgr::I()->Facts(), GameMgr::I()->Game()->ElementsData().RemainingNumber());
  LogEvent::I().Level_GamePauseClose("Home");
  GoHome();
}

void PauseDialog::ClickContinue() {
  AdManager::I().ShowOutsideInterstitial(WayOut([this] { Continue(); }));
}

void PauseDialog::ClickClose() {
  // Does the same as the continue button, and also logs the close as Back.
  AdManager::I().ShowOutsideInterstitial(WayOut([this] {
    Continue();
    LogEvent::I().Level_GamePauseClose("Back");
  }));
}

void PauseDialog::Restart() {
  // At most one unit per dialog, even if ClickHome has already charged.
  ChargeEnergy("PauseRestart");
  _clsHandle->GameRestart();
  CloseSelf();
}

void PauseDialog::Continue() {
  _clsHandle->GameContinue();
  CloseSelf();
}

}  // namespace shelvora
