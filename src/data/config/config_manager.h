// The configuration tables: the game's design data, loaded once at the start and only read afterwards.
#pragma once

#include "data/config/constants.h"
#include "data/config/rows.h"

namespace shelvora::ConfigManager {

// Each table is named like its row. Lists keep the order of their file.
inline std::vector<shelvora::cfgBullionCollectRewards> cfgBullionCollectRewards;
inline std::vector<shelvora::cfgGift> cfgGift;
inline std::vector<shelvora::cfgGiftStalls> cfgGiftStalls;
inline std::vector<shelvora::cfgLevelChest> cfgLevelChest;
inline std::vector<shelvora::cfgLevelData> cfgLevelData;
inline OrderedMap<int, shelvora::cfgLevelFixed> cfgLevelFixed;  ///< By level number.
inline std::vector<shelvora::cfgLevelLoopStage> cfgLevelLoopStage;
inline std::vector<shelvora::cfgLuckyPrize> cfgLuckyPrize;
inline OrderedMap<int, shelvora::cfgModel> cfgModel;            ///< By model id.
inline OrderedMap<int, shelvora::cfgModelGroup> cfgModelGroup;  ///< By group id.
inline std::vector<shelvora::cfgRoomDesignInfo> cfgRoomDesignInfo;
inline std::vector<shelvora::cfgShelvesShape> cfgShelvesShape;
inline OrderedMap<int, shelvora::cfgSpecialModelFuntion> cfgSpecialModelFuntion;
inline std::vector<shelvora::cfgStores> cfgStores;
inline std::vector<shelvora::cfgVictoryFixedRewards> cfgVictoryFixedRewards;

/// Loads every table and constant. A missing file is logged and leaves its table empty; one that is not valid
/// throws a JsonError that names the file and the place.
void Initialize();
/// Empties the tables; the constants stay.
void Clear();

/// The packaged JSON file, never a downloaded copy; nothing, after a warning, when there is none.
std::optional<JsonDocument> LoadDocument(const std::string& file);

/// What a table must hold beyond the types of its fields, for its readers to find what they look for. It throws a
/// JsonError at the place in the file that breaks it.
template <class Table>
using TableRule = void (*)(const Table& table, const JsonIn& in);

/// The packaged file as a list or a map of rows; empty when there is none.
template <class Table>
Table LoadTableJson(const std::string& file, TableRule<Table> rule = nullptr) {
  Table table;
  if (const std::optional<JsonDocument> document = LoadDocument(file)) {
    ReadValue(table, document->In());
    if (rule) rule(table, document->In());
  }
  return table;
}

}  // namespace shelvora::ConfigManager
