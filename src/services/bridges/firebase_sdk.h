// The bridge to Firebase analytics.
#pragma once

#include "services/bridges/event_values.h"

namespace shelvora {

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
