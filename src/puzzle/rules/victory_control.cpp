/*
 * Settles the win and leads to its dialog in two steps. JudgeVictory changes the status and the
 * streak, and ShowVictoryDialog, which needs that status, has the remaining hearts turned into
 * stars before the dialog opens.
 */
#include "puzzle/rules/victory_control.h"

#include "data/records/db.h"
#include "engine/assets/resources.h"
#include "level/dialogs/victory_dialog.h"
#include "level/props/prop_control.h"
#include "level/score/health_control.h"
#include "level/score/star_control.h"
#include "puzzle/game.h"
#include "puzzle/game_mgr.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/log_event.h"
#include "toolkit/math/saturating.h"

namespace shelvora {

void VictoryControl::JudgeVictory(bool force) {
  const Ref<GameMgr> level = GameMgr::I();
  if (!force && level->Game()->ElementsData().RemainingNumber() > 0) return;
  // A refused status change stops here, so the streak grows and the victory is logged only along
  // with an accepted one.
  if (!level->Game()->ModifyGameStatus(GameStatus::Victory)) return;
  DB::User().SetWinStreak(SaturatingAdd(DB::User().WinStreak(), 1));
  // With no star in flight, none will land to open the dialog, so a forced win has to do it
  // itself.
  if (force && level->StarControl().AnimNumber() <= 0) ShowVictoryDialog();
  LogEvent::I().Level_Victory(level->Facts(), level->PropControl().PropUseCount());
}

void VictoryControl::ShowVictoryDialog() {
  if (GameMgr::I()->Game()->Status() != GameStatus::Victory) return;
  Resources::ReleaseUnused();
  AdManager::I().HideBanner();
  HealthControl& hearts = GameMgr::I()->HealthControl();
  GameMgr::I()->StarControl().AddHealthStars(hearts.CurrentHealth(), hearts.GetUIPosition(),
                                             Bind(&hearts, &HealthControl::SetHealth), [] { VictoryDialog::Create(); });
}

}  // namespace shelvora
