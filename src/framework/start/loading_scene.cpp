/*
 * Drives the start of the game while a progress bar fills. Begin queues work in two lists and
 * waits for the version check or a three-second counter; whichever ends first starts IELoading,
 * which runs the lists around the loading of the player's data and then switches to MainScene. The
 * queued steps go through Attempt, so an exception in one is shown and ends the sequence.
 */
#include "framework/start/loading_scene.h"

#include <fmt/format.h>

#include <cmath>

#include "data/center/data_manager.h"
#include "data/config/config_manager.h"
#include "data/language/language_manager.h"
#include "data/records/db.h"
#include "engine/ui/image.h"
#include "framework/audio_mgr.h"
#include "framework/global.h"
#include "framework/views/scene_mgr.h"
#include "meta/gifts/gift_data_mgr.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/log_event.h"
#include "services/analytics/log_event_login.h"
#include "services/analytics/sdk_apps_flyer_delegate.h"
#include "services/bridges/facebook_sdk.h"
#include "services/bridges/firebase_sdk.h"
#include "services/bridges/native_platform.h"
#include "services/bridges/vx_utils.h"
#include "services/notifications/notification_message_manager.h"
#include "services/purchases/internal_purchase_mgr.h"
#include "services/update/update_version.h"
#include "toolkit/tween/tween_extend.h"
#include "toolkit/widgets/m_text.h"

namespace shelvora {
namespace {

// How long the loading waits for the version check. The bar gains a unit a second meanwhile.
constexpr float kVersionCheckSeconds = 3;

// First of the queued steps, so none of these services starts before the version check has
// answered or timed out.
void StartServicesAndLoadTables() {
  NativePlatformMgr::Init();
  AppsflyerSDK::Initialize(std::make_unique<SDKAppsFlyerDelegate>());
  AdManager::I().Initialize();
  FirebaseSDK::Initialize();
  FacebookSDK::Initialize();
  ConfigManager::Initialize();
}

void LoadPlayerData() {
  DataManager::I().LoadData();
  // These are read here too, so that a broken one stops the start like any other table.
  LanguageManager::Instance();
  NotificationTables::Load();
}

void StartPurchasesAndAudio() {
  // The gift offers book every purchase, so they listen before the store can hand over one that the last run left.
  GiftDataMgr::ins();
  InternalPurchaseMgr::Init();
  AudioMgr::I()->Initialize();
}

void CountDailyLogin() {
  LogEventLogin::Init(Global::RefreshCfgBy12Clock);
  LogEvent::I().AF_FirstLogin();
}

void ReportTrackingAnswer(const std::string& answer) { LogEvent::I().Track("").Add("AttActive", answer).UserSet(); }

}  // namespace

REGISTER_COMPONENT(LoadingScene);

void LoadingScene::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _pUpdateVersion, _imgProgress, _textProgress, _objError, _textError);
}

// An empty callback adds its unit to the bar but queues nothing.
void LoadingScene::AddProgressMaxS(Action callback) {
  AddProgressMax(1);
  if (callback) _func_start.push_back(std::move(callback));
}

void LoadingScene::AddProgressMaxE(Action callback) {
  AddProgressMax(1);
  _func_end.push_back(std::move(callback));
}

void LoadingScene::AddProgress() {
  ++_fCur;
  progress(0);
}

// The percentage is read back from the image and rounded down: with the seven units that Begin
// adds, two done and va 0 give 2/7, shown as 28%.
void LoadingScene::progress(float va) {
  _imgProgress->SetFillAmount((_fCur + va) / _fMax);
  _textProgress->Set(fmt::format("{0}%", static_cast<int>(std::floor(_imgProgress->FillAmount() * 100))));
}

void LoadingScene::OnFirstFrame() { Attempt(Bind(this, &LoadingScene::Begin)); }

void LoadingScene::Begin() {
  StartRoutine(IEPrepareHome());
  DB::Init();
  _imgProgress->SetFillAmount(0);
  _textProgress->Set("0%");
  LogEvent::I().Init();
  // Set before Initialize, so that an answer arriving during that call is not lost.
  VxUtils::Delegate.OnATTTrackDelegate = ReportTrackingAnswer;
  VxUtils::Initialize();
  NotificationMessageManager::Initialize();

  AddProgressMax(1);
  AddProgressMaxS(StartServicesAndLoadTables);
  // Does no work, but takes a frame and a unit in IELoading.
  AddProgressMaxS([] {});
  AddProgressMax(1);
  AddProgressMaxE(StartPurchasesAndAudio);
  AddProgressMaxE(CountDailyLogin);
  AddProgressMax(1);

  // Whichever comes first, the version check's answer or the counter's end, disarms the other.
  const auto count = [this](float seconds) {
    // Overwrites the count instead of adding to it, so the counter has to be dead before IELoading
    // calls AddProgress.
    _fCur = _usedTime = seconds;
    progress(0);
  };
  const Tween counter =
      TweenExtend::TweenCounter(this, 0.f, kVersionCheckSeconds, kVersionCheckSeconds, Bind(this, count));
  const Action startLoading = Bind(this, [this, counter] {
    counter.Kill();
    _pUpdateVersion->func_finish = nullptr;
    StartRoutine(IELoading());
  });
  counter.OnComplete(startLoading);
  // In place before CheckVersion is called, so that an answer given within the call also counts.
  _pUpdateVersion->func_finish = startLoading;
  _pUpdateVersion->CheckVersion();
}

// Waiting a frame before each queued action lets the bar show the step before. Actions have to be
// queued before their loop starts, because push_back may invalidate its iterators.
Routine LoadingScene::IELoading() {
  for (const Action& action : _func_start) {
    co_await NextFrame{};
    Attempt(action);
    AddProgress();
  }
  AddProgress();
  Attempt(LoadPlayerData);
  co_await NextFrame{};
  AddProgress();
  for (const Action& action : _func_end) {
    co_await NextFrame{};
    Attempt(action);
    AddProgress();
  }
  Attempt(Bind(this, &LoadingScene::JumpScene));
}

Routine LoadingScene::IEPrepareHome() {
  co_await NextFrame{};
  SceneMgr::Prepare("MainScene");
}

void LoadingScene::JumpScene() {
  SceneMgr::LoadScene("MainScene", [] { LogEvent::I().Track("Start_Begin_Game").IsNew().Send(); });
}

void LoadingScene::Attempt(const Action& step) {
  try {
    step();
  } catch (const std::exception& error) {
    _objError->SetActive(true);
    _textError->SetContent(error.what());
    // Rethrown so that IELoading stops here and no later step runs on data that failed to load.
    throw;
  }
}

}  // namespace shelvora
