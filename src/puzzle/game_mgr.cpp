#include "puzzle/game_mgr.h"

#include "data/records/db.h"
#include "engine/animation/clip_player.h"
#include "framework/event_mgr.h"
#include "level/root_view.h"
#include "puzzle/content/level_error.h"
#include "puzzle/content/level_mgr.h"
#include "puzzle/game.h"
#include "puzzle/game_view.h"
#include "puzzle/platform/shelves_platform_mgr.h"
#include "puzzle/stage/background_mgr.h"
#include "puzzle/stage/camera_mgr.h"
#include "puzzle/stage/fog_mgr.h"
#include "puzzle/touch/finger_touch_mgr.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/log_event.h"
#include "toolkit/scene/component_extend.h"

namespace shelvora {
namespace {

constexpr std::string_view kGameViewPath = "Main Canvas/MainRootUI/GameScene";

}  // namespace

REGISTER_COMPONENT(GameMgr);

bool GameMgr::IsPlaying() { return _instance && _instance->_game->Status() == GameStatus::Playing; }

void GameMgr::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _elementCamera, _game);
}

Ref<LevelData> GameMgr::Data() const { return _data.get(); }

LevelFacts GameMgr::Facts() const { return {.lv = Data()->Lv(), .modelNum = Data()->PairCount()}; }

void GameMgr::Continue() { AdManager::I().ShowBanner(); }

void GameMgr::Revive(bool isAd) {
  AdManager::I().ShowBanner();
  EventMgr::Emit(events::ReduceFailures, isAd);
  _game->ModifyGameStatus(GameStatus::Playing, /*isForce=*/true);
}

void GameMgr::OnCreate() { _instance = this; }

void GameMgr::OnFirstFrame() {
  _gameView = ComponentExtend::FindC<GameView>(kGameViewPath);
  _Init(/*isReset=*/false);
}

void GameMgr::_Init(bool isReset) {
  try {
    SetUpLevel(isReset);
  } catch (const LevelError& error) {
    return AbandonLevel(error);
  }
  ReportStart();
}

void GameMgr::SetUpLevel(bool isReset) {
  _data = LevelMgr::GetLevelData();
  ClipPlayer::ClearAllCallbacks();
  AdManager::I().ShowBanner();
  FingerTouchMgr::Instance()->Init(_elementCamera, std::make_unique<CurrencyFingerTouchHandle>());
  CameraMgr::Instance()->Init();
  BackgroundMgr::Instance()->Init(*_data);
  FogMgr::Instance()->Init();
  ShelvesPlatformMgr::Instance()->Init(_elementCamera, _data->PairCount());
  _game->Init(_elementCamera, _gameView->rootView->GameRect(), _gameView->regenerateView, !isReset, Data());
}

void GameMgr::ReportStart() const {
  User& user = DB::User();
  const bool isRepeat = user.NewLv() == user.CurLv();
  LogEvent::I().Level_Start(isRepeat, Facts());
  LogEvent::I().AF_Level(user.CurLv());
  if (!isRepeat) user.SetNewLv(user.CurLv());
}

}  // namespace shelvora
