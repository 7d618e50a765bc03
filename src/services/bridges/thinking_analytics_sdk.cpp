/*
 * Passes analytics calls on to a native class by method name, turning event values into one JSON
 * argument on the way. Initialize starts the SDK with the packaged settings, and only then
 * identifies the device and turns on automatic tracking. Nothing is stored or queued here, so each
 * call goes straight to the native side.
 */
#include "services/bridges/thinking_analytics_sdk.h"

#include "engine/device/device.h"
#include "services/bridges/native_invoke.h"
#include "services/bridges/sdk_settings.h"

namespace shelvora::ThinkingAnalyticsSDK {
namespace {

using NativeInvoke::ConvertDictionaryToJsonObject;

constexpr NativeClass kNative("com.zelnora.sdk.thinkingAnalytics.ThinkingAnalyticsSDK");

}  // namespace

void Initialize() {
  const auto settings = NativeInvoke::LoadSettings<ThinkingAnalyticsSetting>("ThinkingAnalyticsSetting");
  // When the settings asset is absent both strings are empty, and the call is made with them all
  // the same.
  kNative.Call("initialize", settings.AppKey, settings.ServerUrl);
  Identify(Device::Facts().uniqueId);
  EnableAutoTrack();
}

void Identify(const std::string& distinctID) { kNative.Call("identify", distinctID); }

void SetAccoundId(const std::string& accoundId) { kNative.Call("setAccoundId", accoundId); }

void EnableAutoTrack() { kNative.Call("enableAutoTrack"); }

void SetSuperProperties(const std::optional<EventValues>& properties) {
  kNative.Call("setSuperProperties", ConvertDictionaryToJsonObject(properties));
}

void TimeEvent(const std::string& eventName) { kNative.Call("timeEvent", eventName); }

void Track(const std::string& eventName, const std::optional<EventValues>& properties) {
  kNative.Call("track", eventName, ConvertDictionaryToJsonObject(properties));
}

void UserSet(const std::optional<EventValues>& properties) {
  kNative.Call("userSet", ConvertDictionaryToJsonObject(properties));
}

void UserSetOnce(const std::optional<EventValues>& properties) {
  kNative.Call("userSetOnce", ConvertDictionaryToJsonObject(properties));
}

void UserAdd(const std::optional<EventValues>& properties) {
  kNative.Call("userAdd", ConvertDictionaryToJsonObject(properties));
}

// Wraps the pair in a map of one entry, so UserAdd("coins", 5) sends {"coins":5} through the
// overload above.
void UserAdd(const std::string& property, const EventValue& value) { UserAdd(EventValues{{property, value}}); }

}  // namespace shelvora::ThinkingAnalyticsSDK
