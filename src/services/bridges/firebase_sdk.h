// The bridge to Firebase analytics.
#pragma once

#include "services/bridges/event_values.h"

namespace shelvora {

// Names that have a fixed meaning to the service.

namespace FBInAppConstant::Event {
inline constexpr char AD_IMPRESSION_REVENUE[] = "ad_impression_revenue";
}  // namespace FBInAppConstant::Event

namespace FBInAppConstant::Param {
inline constexpr char AD_PLATFORM[] = "ad_platform";
inline constexpr char AD_SOURCE[] = "ad_source";
inline constexpr char AD_UNIT_NAME[] = "ad_unit_name";
inline constexpr char AD_FORMAT[] = "ad_format";
inline constexpr char VALUE[] = "value";
inline constexpr char CURRENCY[] = "currency";
}  // namespace FBInAppConstant::Param

namespace FirebaseSDK {

void Initialize();
void SetUserProperty(const std::string& name, const std::string& property);
void LogEvent(const std::string& eventName, const std::optional<EventValues>& eventValues);
void LogCrashCustomKey(const std::string& key, const std::string& stack);

}  // namespace FirebaseSDK

/// Whether Firebase can be used. The native side needs no check, so asking for one is passing it.
namespace SDKFirebase {

inline bool bCanUseFirebase = false;
inline bool bFirebaseCheck = false;

void InitCheck();

}  // namespace SDKFirebase
}  // namespace shelvora
