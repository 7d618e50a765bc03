#include "puzzle/rules/victory_control.h"

#include "data/records/db.h"
#include "engine/assets/resources.h"
#include "level/dialogs/victory_dialog.h"
#include "puzzle/game.h"
#include "puzzle/game_mgr.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/log_event.h"

namespace shelvora {

void VictoryControl::JudgeVictory(bool force) {
  const Ref<GameMgr> level = GameMgr::I();
  if (!force && level->Game()->ElementsData().RemainingNumber() > 0) return;
  if (!level->Game()->ModifyGameStatus(GameStatus::Victory)) return;
  DB::User().SetWinStreak(DB::User().WinStreak() + 1);
  if (force) ShowVictoryDialog();
  LogEvent::I().Level_Victory(level->Facts(), {});
}

void VictoryControl::ShowVictoryDialog() {
  if (GameMgr::I()->Game()->Status() != GameStatus::Victory) return;
  Resources::ReleaseUnused();
  AdManager::I().HideBanner();
  VictoryDialog::Create();
}

}  // namespace shelvora
