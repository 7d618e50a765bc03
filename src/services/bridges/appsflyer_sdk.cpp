/*
 * Starts the attribution SDK, sends events to it and passes its answers on. Initialize creates the
 * host component, which owns the delegate; the four handlers hand their text to that delegate
 * unchanged, and drop it if there is none.
 */
#include "services/bridges/appsflyer_sdk.h"

#include "engine/device/device.h"
#include "services/bridges/native_invoke.h"
#include "services/bridges/sdk_settings.h"

namespace shelvora {

REGISTER_COMPONENT(AppsflyerSDK);

namespace {

constexpr NativeClass kNative("com.zelnora.sdk.appsflyer.AppsflyerSDK");

}  // namespace

void AppsflyerSDK::Initialize(std::unique_ptr<AppsflyerConversionDelegate> conversionDelegate) {
  const auto settings = NativeInvoke::LoadSettings<AppsflyerSetting>("AppsflyerSetting");
  const Ref<AppsflyerSDK> host = NativeInvoke::CreateHost("AppsflyerSDK")->AddComponent<AppsflyerSDK>();
  // The delegate is in place before the native start below, so an early answer isn't lost.
  host->_conversionDelegate = std::move(conversionDelegate);
  // The device's unique id is handed over before the native side is initialized, so it is already
  // set when the SDK starts.
  SetCustomerUserId(Device::Facts().uniqueId);
  kNative.Call("initialize", settings.AppKey);
}

void AppsflyerSDK::SetCustomerUserId(const std::string& id) { kNative.Call("setCustomerUserId", id); }

void AppsflyerSDK::SendEvent(const std::string& eventName, const std::optional<EventValues>& eventValues) {
  // The values cross to the native side as a JSON object made from the dictionary; the optional
  // itself is passed on, so the conversion also deals with its absence.
  kNative.Call("sendEvent", eventName, NativeInvoke::ConvertDictionaryToJsonObject(eventValues));
}

void AppsflyerSDK::Fields(FieldList& fields) {
  // Adds the four handlers to what the base component registers, so that the native messages can
  // reach these private methods.
  Component::Fields(fields);
  ADD_HANDLER(fields, OnConversionDataSuccess);
  ADD_HANDLER(fields, OnConversionDataFail);
  ADD_HANDLER(fields, OnAppOpenAttribution);
  ADD_HANDLER(fields, OnAppOpenAttributionFailure);
}

void AppsflyerSDK::OnConversionDataSuccess(const std::string& conversionData) {
  if (_conversionDelegate) _conversionDelegate->OnConversionDataSuccess(conversionData);
}

void AppsflyerSDK::OnConversionDataFail(const std::string& error) {
  if (_conversionDelegate) _conversionDelegate->OnConversionDataFail(error);
}

void AppsflyerSDK::OnAppOpenAttribution(const std::string& attributionData) {
  if (_conversionDelegate) _conversionDelegate->OnAppOpenAttribution(attributionData);
}

void AppsflyerSDK::OnAppOpenAttributionFailure(const std::string& error) {
  if (_conversionDelegate) _conversionDelegate->OnAppOpenAttributionFailure(error);
}

}  // namespace shelvora
