// The fixture of tests that need the game's data, but no started game.
#pragma once

#include <nlohmann/json.hpp>

#include "data/config/config_manager.h"
#include "data/records/db.h"
#include "support/engine/engine_test.h"

namespace shelvora {

/// A new player's records and the shipped tables are loaded, and dialogs have their layers. A test sets the constants
/// that it relies on.
class GameTest : public EngineTest {
 protected:
  GameTest();

  /// Moves the wall clock to this local time.
  void SetLocalTime(DateTime time);

  /// The values of each event of this name that event analytics has heard.
  std::vector<Json> Tracked(std::string_view eventName) const;
  /// The names of the events that went to a native method: "track" is event analytics, "sendEvent" attribution,
  /// "logEvent" Firebase and "logAppEvent" the social SDK.
  std::vector<std::string> EventNames(std::string_view method) const;
  /// Each user property's latest value, as sent by this method.
  Json UserProperties(std::string_view method = "userSet") const;
  void ForgetCalls() { device.sdks.calls.clear(); }
};

/// Parses a JSON text to compare events with. The order of members counts.
inline Json operator""_values(const char* text, std::size_t size) { return Json::parse(text, text + size); }

}  // namespace shelvora
