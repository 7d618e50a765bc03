// Where each configuration table comes from: cfgGiftConfig.Deserialize() reads the rows of cfgGift.
#pragma once

#include "data/config/config_manager.h"

namespace shelvora {

// Holds just a path and an optional rule, so the constants below can be constexpr, and no table is
// read until Deserialize is called. No rows are kept here: each call asks ConfigManager again.
template <class Table>
struct TableLoader {
  const char* file;
  // Typed by Table, so it must match the list or map that the loader yields. Null unless the
  // constant names one.
  ConfigManager::TableRule<Table> rule = nullptr;

  Table Deserialize() const { return ConfigManager::LoadTableJson<Table>(file, rule); }
};

// ListLoader<cfgGift> is TableLoader<std::vector<cfgGift>>, so its Deserialize returns a vector of
// rows.
template <class Row>
using ListLoader = TableLoader<std::vector<Row>>;
// For tables looked up by number: cfgModelConfig.Deserialize() returns OrderedMap<int, cfgModel>.
template <class Row>
using MapLoader = TableLoader<OrderedMap<int, Row>>;

// Being inline, each constant is one object shared by every source that includes this header.
inline constexpr ListLoader<cfgBullionCollectRewards> cfgBullionCollectRewardsConfig{"Json/cfgBullionCollectRewards"};
inline constexpr ListLoader<cfgGift> cfgGiftConfig{"Json/cfgGift"};
inline constexpr ListLoader<cfgGiftStalls> cfgGiftStallsConfig{"Json/cfgGiftStalls"};
// The second value fills `rule`, which Deserialize hands on together with the path.
inline constexpr ListLoader<cfgLevelChest> cfgLevelChestConfig{"Json/Chest/cfgLevelChest", CheckLevelChest};
inline constexpr ListLoader<cfgLevelData> cfgLevelDataConfig{"Json/cfgLevelData"};
inline constexpr MapLoader<cfgLevelFixed> cfgLevelFixedConfig{"Json/cfgLevelFixed"};
inline constexpr ListLoader<cfgLevelLoopStage> cfgLevelLoopStageConfig{"Json/cfgLevelLoopStage"};
inline constexpr ListLoader<cfgLuckyPrize> cfgLuckyPrizeConfig{"Json/cfgLuckyPrize"};
inline constexpr MapLoader<cfgModel> cfgModelConfig{"Json/cfgModel"};
inline constexpr MapLoader<cfgModelGroup> cfgModelGroupConfig{"Json/cfgModelGroup"};
inline constexpr ListLoader<cfgRoomDesignInfo> cfgRoomDesignInfoConfig{"Json/cfgRoomDesignInfo"};
inline constexpr ListLoader<cfgShelvesShape> cfgShelvesShapeConfig{"Json/cfgShelvesShape"};
inline constexpr MapLoader<cfgSpecialModelFuntion> cfgSpecialModelFuntionConfig{"Json/cfgSpecialModelFuntion"};
inline constexpr ListLoader<cfgStores> cfgStoresConfig{"Json/cfgStores"};
inline constexpr ListLoader<cfgVictoryFixedRewards> cfgVictoryFixedRewardsConfig{"Json/cfgVictoryFixedRewards",
                                                                                 CheckVictoryFixedRewards};

/// This table is not part of the start; it is loaded on request.
inline constexpr MapLoader<cfgLevelShape> cfgLevelShapeConfig{"Json/cfgLevelShape"};

}  // namespace shelvora
