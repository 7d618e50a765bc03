/*
 * Starts an engine on temporary folders, a stepped clock and a scripted device, loads records,
 * tables and services, and then advances it frame by frame for the fuzz targets. Errors reported
 * during a frame are collected at its end and thrown, so that a target fails on them.
 */
#include "fuzz/fuzz_game.h"

#include "data/center/data_manager.h"
#include "data/config/config_manager.h"
#include "data/records/db.h"
#include "engine/core/log.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/log_event.h"
#include "services/analytics/log_event_login.h"
#include "services/analytics/sdk_apps_flyer_delegate.h"
#include "services/bridges/facebook_sdk.h"
#include "services/bridges/native_platform.h"
#include "services/bridges/vx_utils.h"

namespace shelvora::fuzz {
namespace {

using namespace std::chrono;

constexpr float kFrameSeconds = 1.f / 60;

void StartServices() {
  LogEvent::I().Init();
  VxUtils::Delegate.OnATTTrackDelegate = [](const std::string& answer) {
    LogEvent::I().Track().Add("AttActive", answer).UserSet();
  };
  VxUtils::Initialize();
  NativePlatformMgr::Init();
  AppsflyerSDK::Initialize(std::make_unique<SDKAppsFlyerDelegate>());
  AdManager::I().Initialize();
  FacebookSDK::Initialize();
  LogEventLogin::Init();
}

}  // namespace

FuzzGame::FuzzGame() : _clock(sys_days(2026y / January / 5) + 10h) {
  // The engine is an optional member, so this file can be written before it is built.
  _assets.Write("HotterSetting.json",
                R"({"ServerUrl": "none://server", "ContentUrl": "none://content", "ConfigUrl": "none://config"})");
  // The engine is declared last and so destroyed first, while the clock, device and folders it was
  // given still exist.
  _engine.emplace(EngineSetup{.clock = _clock,
                              .device = _device.Services(),
                              .resourceFolders = {_assets.Path(), ProgramFolder() / "assets"},
                              .dataFolder = _data.Path()});
  Log::SetHandler([](LogLevel, std::string_view) {});
  DB::Init();
  ConfigManager::Initialize();
  DataManager::I().LoadData();
  StartServices();
  Step();
}

void FuzzGame::Step() {
  _clock.Advance(kFrameSeconds);
  _engine->Frame(kFrameSeconds);
  for (const NativeCall& call : _device.sdks.TakeCalls()) call.ToJson();  // as a host's journal does
  // Take hands over all the errors gathered so far, of which the first becomes the exception's
  // text.
  if (const std::vector<std::string> errors = Errors::Take(); !errors.empty()) throw std::logic_error(errors.front());
}

}  // namespace shelvora::fuzz
