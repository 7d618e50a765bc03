/*
 * Turns three events into the course of a loss: a mismatch on the platform, the end of the game
 * time and a revive. Both ways to lose meet in _LevelFail, which changes the status first and then
 * lets the fail animation lead to the dialog.
 */
#include "puzzle/rules/fail_control.h"

#include "data/config/constants.h"
#include "framework/events/event_mgr.h"
#include "level/dialogs/failure_dialog.h"
#include "level/functions/functions_mgr.h"
#include "level/props/prop_control.h"
#include "level/score/health_control.h"
#include "puzzle/game.h"
#include "puzzle/game_mgr.h"
#include "puzzle/platform/shelves_platform_mgr.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/log_event.h"

namespace shelvora {
namespace {

constexpr events::Key kGameTimeEnd = "GameScene_GameTime_End";

}  // namespace

FailControl::FailControl() {
  EventMgr::On(kGameTimeEnd, Bind(this, &FailControl::_GameTimeEnd));
  EventMgr::On(events::PlatformFail, Bind(this, &FailControl::_PlatformFail));
  EventMgr::On(events::ReduceFailures, Bind(this, &FailControl::_ReduceFailures));
}

void FailControl::_PlatformFail() {
  // Read before the heart is deducted, so 1 means that this mismatch takes the last one, while 2
  // lets the level go on.
  const bool isLastHeart = GameMgr::I()->HealthControl().CurrentHealth() <= 1;
  EventMgr::Emit(events::DeductHealth, 1, /*showEffect=*/true);
  if (isLastHeart) return _LevelFail(/*isTimeOut=*/false);
  ShelvesPlatformMgr::Instance()->PlayFailAnimation(
      Bind(this, [] { FunctionsMgr::Instance()->Get(FunctionType::Back).Use({/*whole=*/true}); }));
}

void FailControl::_LevelFail(bool isTimeOut) {
  const Ref<GameMgr> level = GameMgr::I();
  const ElementsData& goods = level->Game()->ElementsData();
  if (!isTimeOut && goods.JudgeWholePlaced()) return;
  // A refused status change ends it here, without event, log entry, animation or dialog.
  if (!level->Game()->ModifyGameStatus(GameStatus::Failure)) return;
  EventMgr::Emit(events::GameFail, isTimeOut);
  LogEvent::I().Level_Fail(level->Facts(), goods.RemainingNumber(), level->PropControl().PropUseCount());
  ShelvesPlatformMgr::Instance()->PlayFailAnimation(Bind(this, &FailControl::_EnterFailureDialog));
}

void FailControl::_EnterFailureDialog() {
  AdManager::I().HideBanner();
  FailureDialog::CreateFail();
}

void FailControl::_ReduceFailures(bool isAd) {
  const int hearts = isAd ? level_const::AdReviveAddHealth : level_const::GoldReviveAddHealth;
  // A revive gives at least one heart, even if the constant is 0.
  EventMgr::Emit(events::AddHealth, std::max(1, hearts), /*showEffect=*/false);
}

}  // namespace shelvora
