/*
 * Forwards app events and login requests to a native class by method name, and takes the answers
 * back through handlers on a scene component. Login and getUserInfo put their callback in a slot
 * shared by the whole program and then make the call; OnComplateLogin and OnGetUserInfo later run
 * whatever that slot holds. Initialize comes first, because it makes the object that receives the
 * answers.
 */
#include "services/bridges/facebook_sdk.h"

#include "services/bridges/native_invoke.h"

namespace shelvora {

REGISTER_COMPONENT(FacebookSDK);

namespace {

constexpr NativeClass kNative("com.zelnora.sdk.facebook.FacebookSDK");

Callback<void(const std::string&)> onComplateLoginDelegate;
Callback<void(const FBUserInfo&)> onComplateUserInfoDelegate;

}  // namespace

void FacebookSDK::Initialize() {
  // The receiver is in place before the native initialize runs, so a message sent during that call
  // has somewhere to go.
  NativeInvoke::CreateHost("FacebookSDK")->AddComponent<FacebookSDK>();
  kNative.Call("initialize");
}

void FacebookSDK::LogAppEvent(const std::string& eventName) { kNative.Call("logAppEvent", eventName); }

void FacebookSDK::LogAppEvent(const std::string& eventName, const std::optional<EventValues>& properties) {
  kNative.Call("logAppEvent", eventName, NativeInvoke::ConvertDictionaryToJsonObject(properties));
}

void FacebookSDK::LogAppEvent(const std::string& eventName, double valueToSum,
                              const std::optional<EventValues>& properties) {
  kNative.Call("logAppEvent", eventName, valueToSum, NativeInvoke::ConvertDictionaryToJsonObject(properties));
}

void FacebookSDK::Login(Callback<void(const std::string&)> callfunc) {
  // Stored before the call, so that an answer arriving while it runs meets the new callback.
  onComplateLoginDelegate = std::move(callfunc);
  kNative.Call("login");
}

void FacebookSDK::getUserInfo(Callback<void(const FBUserInfo&)> callfunc) {
  onComplateUserInfoDelegate = std::move(callfunc);
  kNative.Call("getUserInfo");
}

std::string FacebookSDK::GetUserID() { return kNative.Call<std::string>("getUserID"); }

void FacebookSDK::AutoLogin() { kNative.Call("autoLogin"); }

void FacebookSDK::Logout() { kNative.Call("logout"); }

void FacebookSDK::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_HANDLER(fields, OnComplateLogin);
  ADD_HANDLER(fields, OnGetUserInfo);
}

void FacebookSDK::OnComplateLogin(const std::string& channel) { onComplateLoginDelegate(channel); }

void FacebookSDK::OnGetUserInfo(const std::string& userInfo) {
  onComplateUserInfoDelegate(FromJson<FBUserInfo>(userInfo, "user info"));
}

}  // namespace shelvora
