/*
 * Brings a level up and ties its parts together. OnCreate makes the controls, and the first frame
 * finds the GameView and calls _Init, which runs SetUpLevel and then ReportStart. SetUpLevel loads
 * `_data` first, since later steps read the level's number and pair count from it, and starts the
 * game last. A LevelError on the way goes to AbandonLevel instead of the report.
 */
#include "puzzle/game_mgr.h"

#include "data/records/db.h"
#include "engine/animation/clip_player.h"
#include "framework/events/event_mgr.h"
#include "level/functions/function_views.h"
#include "level/functions/functions_mgr.h"
#include "level/props/prop_control.h"
#include "level/root_view.h"
#include "level/score/combo_control.h"
#include "level/score/health_control.h"
#include "level/score/star_control.h"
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
#include "services/ads/inside_interstitial_control.h"
#include "services/analytics/log_event.h"
#include "toolkit/scene/component_extend.h"

namespace shelvora {
namespace {

// OnFirstFrame finds the GameView by this path, so it must follow any change to the scene's
// hierarchy.
constexpr std::string_view kGameViewPath = "Main Canvas/MainRootUI/GameScene";

}  // namespace

REGISTER_COMPONENT(GameMgr);

// False before OnCreate has set `_instance`.
bool GameMgr::IsPlaying() { return _instance && _instance->_game->Status() == GameStatus::Playing; }

void GameMgr::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _elementCamera, _magnetView, _game);
}

// SetUpLevel replaces `_data`, so fetch this anew for each level instead of keeping it.
Ref<LevelData> GameMgr::Data() const { return _data.get(); }

// Needs `_data` and the health control's state, so it is of use only after SetUpLevel.
LevelFacts GameMgr::Facts() const {
  return {.lv = Data()->Lv(), .modelNum = Data()->PairCount(), .gameLife = _healthControl->CurrentHealth()};
}

void GameMgr::Continue() { AdManager::I().ShowBanner(); }

void GameMgr::Revive(bool isAd) {
  AdManager::I().ShowBanner();
  FunctionsMgr::Instance()->Get(FunctionType::Back).Use({/*whole=*/true});
  EventMgr::Emit(events::ReduceFailures, isAd);
  // Game::Admit turns down requests from any status but Playing and Waiting, so leaving a lost
  // level takes force.
  _game->ModifyGameStatus(GameStatus::Playing, /*isForce=*/true);
}

void GameMgr::OnCreate() {
  _instance = this;
  _comboControl = std::make_shared<shelvora::ComboControl>();
  _propControl = std::make_shared<shelvora::PropControl>();
  _starControl = std::make_shared<shelvora::StarControl>();
  _healthControl = std::make_shared<shelvora::HealthControl>();
  _insideInterstitialControl = std::make_shared<shelvora::InsideInterstitialControl>();
}

void GameMgr::OnTeardown() {
  _comboControl->Destroy();
  _propControl->Destroy();
  _insideInterstitialControl->Destroy();
  _healthControl->Destroy();
}

void GameMgr::OnFirstFrame() {
  _gameView = ComponentExtend::FindC<GameView>(kGameViewPath);
  _Init(/*isReset=*/false);
}

void GameMgr::_Init(bool isReset) {
  try {
    SetUpLevel(isReset);
  } catch (const LevelError& error) {
    // Skips ReportStart, so a level that could not be built is neither logged as started nor
    // stored as NewLv.
    return AbandonLevel(error);
  }
  ReportStart();
}

void GameMgr::SetUpLevel(bool isReset) {
  // When this throws LevelError, the assignment and all steps below are skipped, and `_data` keeps
  // its former value.
  _data = LevelMgr::GetLevelData();
  ClipPlayer::ClearAllCallbacks();
  _gameView->rootView->Init(_data->Lv());
  AdManager::I().ShowBanner();
  _insideInterstitialControl->Init();
  if (isReset) _insideInterstitialControl->SetInitialTime();
  FingerTouchMgr::Instance()->Init(_elementCamera, std::make_unique<CurrencyFingerTouchHandle>());
  CameraMgr::Instance()->Init();
  BackgroundMgr::Instance()->Init(*_data);
  FogMgr::Instance()->Init();
  InitControllers();
  ShelvesPlatformMgr::Instance()->Init(_elementCamera, _data->PairCount());
  // Comes last because on a reset creation is not asynchronous: play has begun by the time Init
  // returns, so the controls, camera and platform must be ready.
  _game->Init(_elementCamera, _gameView->rootView->GameRect(), _gameView->regenerateView, !isReset, Data());
}

void GameMgr::InitControllers() {
  const GameView& view = *_gameView;
  _comboControl->Init(view.comboView);
  _propControl->Init(_data->Lv(), view.hintView, view.refreshView, view.backView, view.addHealthView);
  _starControl->Init(_elementCamera, view.starView);
  _healthControl->Init(view.healthView);
  // Passes a plain pointer to the prop control, which this class owns, after that control has been
  // initialised.
  FunctionsMgr::Instance()->Init(_magnetView, _propControl.get());
}

void GameMgr::ReportStart() const {
  User& user = DB::User();
  // Compared before SetNewLv below, which would make every start look like a repeat. With NewLv 11
  // and CurLv 12 the start is new and NewLv becomes 12; starting 12 again is then a repeat.
  const bool isRepeat = user.NewLv() == user.CurLv();
  LogEvent::I().Level_Start(isRepeat, Facts());
  LogEvent::I().AF_Level(user.CurLv());
  if (!isRepeat) user.SetNewLv(user.CurLv());
}

}  // namespace shelvora
