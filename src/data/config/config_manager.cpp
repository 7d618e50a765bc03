/*
 * Loads and empties all configuration tables through one list that pairs each table with its
 * loader. Initialize and Clear both walk that list, and LoadDocument supplies the packaged JSON
 * text to the constants as well as to the tables.
 */
#include "data/config/config_manager.h"

#include "data/config/table_loaders.h"
#include "engine/assets/resources.h"

namespace shelvora::ConfigManager {
namespace {

// A table that is not listed here is neither loaded nor cleared.
template <class Visit>
void ForEachTable(Visit visit) {
  visit(cfgBullionCollectRewards, cfgBullionCollectRewardsConfig);
  visit(cfgGift, cfgGiftConfig);
  visit(cfgGiftStalls, cfgGiftStallsConfig);
  visit(cfgLevelChest, cfgLevelChestConfig);
  visit(cfgLevelData, cfgLevelDataConfig);
  visit(cfgLevelFixed, cfgLevelFixedConfig);
  visit(cfgLevelLoopStage, cfgLevelLoopStageConfig);
  visit(cfgLuckyPrize, cfgLuckyPrizeConfig);
  visit(cfgModel, cfgModelConfig);
  visit(cfgModelGroup, cfgModelGroupConfig);
  visit(cfgRoomDesignInfo, cfgRoomDesignInfoConfig);
  visit(cfgShelvesShape, cfgShelvesShapeConfig);
  visit(cfgSpecialModelFuntion, cfgSpecialModelFuntionConfig);
  visit(cfgStores, cfgStoresConfig);
  visit(cfgVictoryFixedRewards, cfgVictoryFixedRewardsConfig);
}

}  // namespace

void Initialize() {
  // Old rows go first, so a loader that throws leaves its own table and the later ones empty
  // rather than stale. The constants read after the tables then keep their former values.
  Clear();
  ads_const::Initialize();
  base_const::Initialize();
  ForEachTable([](auto& table, const auto& loader) { table = loader.Deserialize(); });
  gift_const::Initialize();
  level_const::Initialize();
}

void Clear() {
  ForEachTable([](auto& table, const auto& /*loader*/) { table.clear(); });
}

// A missing file is no error to the caller: tables stay empty and constants keep what they have.
std::optional<JsonDocument> LoadDocument(const std::string& file) {
  if (const Asset<TextAsset> asset = Resources::Load<TextAsset>(file)) return JsonDocument(asset->text, file);
  Log::Warning("load text error file:" + file);
  return std::nullopt;
}

}  // namespace shelvora::ConfigManager
