/*
 * Offers the ways on from a lost level and carries out the chosen one. The dialog handles the
 * buttons, payment, energy and logging, while an IFailureHandle does what concerns the level
 * itself, so other levels can pass in their own. Reviving and restarting run inside WayOut, which
 * lets just one of them happen however many presses or ad answers arrive.
 */
#include "level/dialogs/failure_dialog.h"

#include <fmt/format.h>

#include "data/config/constants.h"
#include "data/records/db.h"
#include "level/rewards/level_gold.h"
#include "meta/energy/energy_mgr.h"
#include "meta/energy/energy_not_enough_dialog.h"
#include "puzzle/game_mgr.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/log_event.h"
#include "toolkit/effects/ui_grayscale_image.h"
#include "toolkit/math/saturating.h"
#include "toolkit/widgets/m_button.h"
#include "toolkit/widgets/m_text.h"

namespace shelvora {
namespace {

// The handle for the level scene: restarting and going home both end the win streak, reviving
// keeps it.
class FailureHandle : public IFailureHandle {
  void Start() override {}
  void GameRevived(bool isAd) override { GameMgr::I()->Revive(isAd); }
  void GameRestart() override {
    GameMgr::I()->Reset();
    DB::User().SetWinStreak(0);
  }
  void ReturnHome() override { DB::User().SetWinStreak(0); }
};

}  // namespace

REGISTER_COMPONENT(FailureDialog);

void FailureDialog::CreateFail() { CreateFail(std::make_unique<FailureHandle>()); }

void FailureDialog::CreateFail(std::unique_ptr<IFailureHandle> handle) {
  const Ref<FailureDialog> dialog = UIMgr::AddTopNode<FailureDialog>("Failure/FailureDialog");
  // Must be set before Show, which calls Start on it.
  dialog->_clsHandle = std::move(handle);
  dialog->Show();
}

void FailureDialog::Fields(FieldList& fields) {
  LevelDialog::Fields(fields);
  ADD_FIELDS(fields, _adReviveButton, _goldReviveButton, _closeButton, _restartButton, _goldAddHealthTex,
             _reviveNeedGoldTex, _adAddHealthTex, _goldRewardText, _starRewardText, _titleText, _starImage, _coinImage);
}

void FailureDialog::OnCreate() {
  LevelDialog::OnCreate();
  _adReviveButton->AddClick(Bind(this, &FailureDialog::ClickAdRevive));
  _goldReviveButton->AddClick(Bind(this, &FailureDialog::ClickGoldRevive));
  _closeButton->AddClick(Bind(this, &FailureDialog::ClickHome));
  _restartButton->AddClick(Bind(this, &FailureDialog::ClickRestart));
  _starImage->SetGrayscale(true);
  _coinImage->SetGrayscale(true);
}

void FailureDialog::Show() {
  _clsHandle->Start();
  _goldAddHealthTex->SetContent(fmt::format("X {0}", level_const::GoldReviveAddHealth));
  _adAddHealthTex->SetContent(fmt::format("X {0}", level_const::AdReviveAddHealth));
  _reviveNeedGoldTex->SetContent(std::to_string(level_const::ReviveNeedGold));
  _titleText->SetBy("Language22");
  // Drawn once and kept, so the amount on the screen and the one in the field agree.
  _moneyCount = DrawLevelGold();
  _goldRewardText->SetContent(std::to_string(_moneyCount));
  _starRewardText->SetContent(std::to_string(DB::User().SumStarLevel()));
  OpenSelf();
}

void FailureDialog::ClickAdRevive() {
  // The way out is taken only once the ad reports success. After a failed or cancelled ad the
  // dialog is still free to revive, restart or go home.
  const auto closed = [revive = WayOut([this] { Revive(true); })](const std::string& status) {
    if (status == kAdSucceeded) revive();
  };
  AdManager::I().ShowRewardedVideo(Unowned(closed), AdRewardPlace::AdRevive);
}

void FailureDialog::ClickGoldRevive() {
  // Returns before any way out is taken, so the other buttons keep working.
  if (DB::Bag().Money() < level_const::ReviveNeedGold) return;
  // The payment sits inside the way out, so a second press, or one after a revival by ad, takes no
  // gold.
  const Action payAndRevive = WayOut([this] {
    DB::Bag().Modify(PropID::Money, -level_const::ReviveNeedGold, "Failure");
    Revive(false);
  });
  payAndRevive();
}

void FailureDialog::Revive(bool isAd) {
  _clsHandle->GameRevived(isAd);
  LogEvent::I().Level_Revive(isAd ? "Ads" : "Gold");
  // Stored before it is logged, so the logged total includes this revival. The sum stops at the
  // largest value instead of overflowing.
  DB::Track().SetTotalResurgenceCount(SaturatingAdd(DB::Track().TotalResurgenceCount(), 1));
  LogEvent::I().AF_Revival(DB::Track().TotalResurgenceCount());
  CloseSelf();
}

void FailureDialog::ClickRestart() {
  // Asked before the ad, so that a player without energy does not watch one for nothing. This
  // dialog stays open behind the other.
  if (!EnergyMgr::I().JudgeHaveEnergy()) {
    EnergyNotEnoughDialog::Create();
    return;
  }
  AdManager::I().ShowOutsideInterstitial(WayOut([this] {
    _clsHandle->GameRestart();
    ChargeEnergy("FailRestart");
    CloseSelf();
  }));
}

void FailureDialog::ClickHome() {
  // The charge and the handle's part happen at the press, and only the change of scene waits for
  // the ad. A repeated press does not charge again.
  ChargeEnergy("FailClickHome");
  _clsHandle->ReturnHome();
  GoHome();
}

}  // namespace shelvora
