// The bridge to the event-analytics SDK, the back end that hears every event and keeps the user properties.
#pragma once

#include "services/bridges/event_values.h"

namespace shelvora::ThinkingAnalyticsSDK {

/// Also identifies the device and turns on automatic tracking.
void Initialize();
void Identify(const std::string& distinctID);
void SetAccoundId(const std::string& accoundId);
void EnableAutoTrack();

void SetSuperProperties(const std::optional<EventValues>& properties);
void TimeEvent(const std::string& eventName);
void Track(const std::string& eventName, const std::optional<EventValues>& properties = std::nullopt);

void UserSet(const std::optional<EventValues>& properties);
void UserSetOnce(const std::optional<EventValues>& properties);
void UserAdd(const std::optional<EventValues>& properties);
void UserAdd(const std::string& property, const EventValue& value);

}  // namespace shelvora::ThinkingAnalyticsSDK
