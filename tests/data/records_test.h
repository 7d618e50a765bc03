// The fixture of tests that need the tables and the player's records, as the loading sequence leaves them.
#pragma once

#include "data/center/data_manager.h"
#include "data/config/config_manager.h"
#include "data/records/db.h"
#include "support/engine/engine_test.h"

namespace shelvora {

class RecordsTest : public EngineTest {
 protected:
  RecordsTest() {
    DB::Init();
    ConfigManager::Initialize();
    DataManager::I().LoadData();
  }

  /// Leaves the records as the next start would find them.
  static void Reload() {
    DataManager::I().InitLocalDataAll();
    DataManager::I().LoadData();
  }
};

}  // namespace shelvora
