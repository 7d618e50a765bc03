#include "services/bridges/native_platform.h"

#include "engine/device/native_bridge.h"

namespace shelvora {

REGISTER_COMPONENT(Helper);

namespace {

constexpr NativeClass kAndroidBridge("com.native_platform.bridge.HelperAndroidBridge");

IHelper& Platform() {
  static AndroidAgent agent;
  return agent;
}

}  // namespace

std::string AndroidAgent::GetCountryCode() { return kAndroidBridge.Call<std::string>("GetCountryCode"); }

void AndroidAgent::Quit() { kAndroidBridge.Call("Quit"); }

void Helper::Init() {
  if (!_instance) _instance = Scene::Create("PlatformHelper")->AddComponent<Helper>();
}

std::string Helper::GetCountryCode() { return Platform().GetCountryCode(); }

void Helper::Quit() { Platform().Quit(); }

void Helper::Fields(FieldList& fields) {
  RootSingleton::Fields(fields);
  ADD_HANDLER(fields, CallBack);
}

// Unlike other singletons it stays at the top level, where the native side looks for it.
void Helper::OnCreate() { Object()->KeepAcrossScenes(); }

void NativePlatformMgr::Init() { Helper::Init(); }

}  // namespace shelvora
