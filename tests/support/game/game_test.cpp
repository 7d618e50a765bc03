/*
 * Loads records, tables and player data on top of a running engine, then gives dialogs a canvas
 * with two layers to open in. The other helpers read the native calls that the scripted device
 * recorded.
 */
#include "support/game/game_test.h"

#include "data/center/data_manager.h"
#include "framework/views/ui_mgr.h"

namespace shelvora {

GameTest::GameTest() {
  DB::Init();
  ConfigManager::Initialize();
  DataManager::I().LoadData();

  const Ref<Node> canvas = Spawn(R"({"size": [720, 1280], "Canvas": {}, "children": [
      {"name": "TopRoot", "anchor": "stretch"}, {"name": "SuperRoot", "anchor": "stretch"}]})");
  UIMgr::TopRoot = canvas->Find("TopRoot");
  UIMgr::SuperRoot = canvas->Find("SuperRoot");
}

// The clock is moved by a difference: from 10:00 to a target of 12:30 it goes two and a half hours
// forward, and to an earlier target it goes back.
void GameTest::SetLocalTime(DateTime time) { clock.MoveWallClock((time - DateTime::Now()).count()); }

std::vector<Json> GameTest::Tracked(std::string_view eventName) const {
  std::vector<Json> events;
  for (const NativeCall& call : device.sdks.CallsTo("track")) {
    if (call.Text(0) == eventName) events.push_back(Json::parse(call.Text(1)));
  }
  return events;
}

std::vector<std::string> GameTest::EventNames(std::string_view method) const {
  std::vector<std::string> names;
  for (const NativeCall& call : device.sdks.CallsTo(method)) names.push_back(call.Text(0));
  return names;
}

Json GameTest::UserProperties(std::string_view method) const {
  Json properties = Json::object();
  // Later calls overwrite earlier keys: {"a": 1} followed by {"a": 2, "b": 3} gives {"a": 2, "b":
  // 3}.
  for (const NativeCall& call : device.sdks.CallsTo(method)) properties.update(Json::parse(call.Text(0)));
  return properties;
}

}  // namespace shelvora
