/*
 * Passes Firebase calls on to a native class, packing event values into one JSON argument, and
 * keeps two flags that tell whether Firebase can be used.
 */
#include "services/bridges/firebase_sdk.h"

#include "services/bridges/native_invoke.h"

namespace shelvora {
namespace {

constexpr NativeClass kNative("com.zelnora.sdk.firebase.FirebaseSDK");

}  // namespace

void FirebaseSDK::Initialize() { kNative.Call("initialize"); }

void FirebaseSDK::SetUserProperty(const std::string& name, const std::string& property) {
  kNative.Call("setUserProperty", name, property);
}

void FirebaseSDK::LogEvent(const std::string& eventName, const std::optional<EventValues>& eventValues) {
  kNative.Call("logEvent", eventName, NativeInvoke::ConvertDictionaryToJsonObject(eventValues));
}

void FirebaseSDK::LogCrashCustomKey(const std::string& key, const std::string& stack) {
  kNative.Call("logCrash", key, stack);
}

// Sets the flags without any native call, so they do not show whether FirebaseSDK::Initialize has
// run.
void SDKFirebase::InitCheck() {
  bCanUseFirebase = true;
  bFirebaseCheck = true;
}

}  // namespace shelvora
