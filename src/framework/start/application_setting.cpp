/*
 * Applies the global defaults and passes the scene's nodes to the static fields of SceneMgr and
 * UIMgr. Constructor runs from the base's OnCreate, and OnFirstFrame then loads the first view,
 * which LoadScene places under the MainRoot set there.
 */
#include "framework/start/application_setting.h"

#include "engine/application.h"
#include "engine/assets/asset_loader.h"
#include "engine/device/input.h"
#include "engine/tween/tweens.h"
#include "framework/views/scene_mgr.h"
#include "framework/views/ui_mgr.h"
#include "toolkit/time/time_statistics.h"

namespace shelvora {

REGISTER_COMPONENT(ApplicationSetting);

void ApplicationSetting::Fields(FieldList& fields) {
  SceneSingleton::Fields(fields);
  ADD_FIELDS(fields, _tfMainCanvas, _tfSecondCanvas, _tfDownRoot, _tfTopRoot, _tfSuperRoot, _tfMainRoot, _tfMainRoot3D,
             _tfTopRoot3D, _sLoadScene);
}

// There is no culture to set: numbers and dates are always written and read the "en-US" way.
void ApplicationSetting::Constructor() {
  Log::SetEnabled(false);
  AssetLoader::SetVerbosity({});
  Input::SetMultiTouch(true);
  Application::SetKeepScreenAwake(true);
  Application::SetTargetFrameRate(60);
  Tweens::SetCapacity(500, 50);

  SceneMgr::MainRoot = _tfMainRoot;
  SceneMgr::MainRoot3D = _tfMainRoot3D;
  SceneMgr::TopRoot3D = _tfTopRoot3D;
  SceneMgr::tfSecondCanvas = _tfSecondCanvas;
  UIMgr::DownRoot = _tfDownRoot;
  UIMgr::TopRoot = _tfTopRoot;
  UIMgr::SuperRoot = _tfSuperRoot;
  // Done together with the roots, so that size and scale are known before OnFirstFrame loads a
  // view.
  SceneMgr::SetBasicValues(_tfMainCanvas);
}

void ApplicationSetting::OnFirstFrame() { SceneMgr::LoadScene(_sLoadScene); }

// Losing the focus counts as a pause, so the flag is passed on inverted.
void ApplicationSetting::OnAppFocus(bool focused) { TimeStatistics::OnSetPause(!focused); }

}  // namespace shelvora
