#include "data/config/config_manager.h"

#include "engine/assets/resources.h"

namespace shelvora {
namespace ConfigManager {
namespace {

template <class Visit>
void ForEachTable(Visit visit) {
  visit(cfgBullionCollectRewards, "Json/cfgBullionCollectRewards");
  visit(cfgGift, "Json/cfgGift");
  visit(cfgGiftStalls, "Json/cfgGiftStalls");
  visit(cfgLevelChest, "Json/Chest/cfgLevelChest");
  visit(cfgLevelData, "Json/cfgLevelData");
  visit(cfgLevelFixed, "Json/cfgLevelFixed");
  visit(cfgLevelLoopStage, "Json/cfgLevelLoopStage");
  visit(cfgLuckyPrize, "Json/cfgLuckyPrize");
  visit(cfgModel, "Json/cfgModel");
  visit(cfgModelGroup, "Json/cfgModelGroup");
  visit(cfgRoomDesignInfo, "Json/cfgRoomDesignInfo");
  visit(cfgShelvesShape, "Json/cfgShelvesShape");
  visit(cfgSpecialModelFuntion, "Json/cfgSpecialModelFuntion");
  visit(cfgStores, "Json/cfgStores");
  visit(cfgVictoryFixedRewards, "Json/cfgVictoryFixedRewards");
}

}  // namespace

void Initialize() {
  Clear();
  ads_const::Initialize();
  base_const::Initialize();
  ForEachTable([]<class Table>(Table& table, const char* file) { table = LoadTableJson<Table>(file); });
  gift_const::Initialize();
  level_const::Initialize();
}

void Clear() {
  ForEachTable([](auto& table, const char* /*file*/) { table.clear(); });
}

std::optional<JsonDocument> LoadDocument(const std::string& file) {
  if (const Asset<TextAsset> asset = Resources::Load<TextAsset>(file)) return JsonDocument(asset->text, file);
  Log::Warning("load text error file:" + file);
  return std::nullopt;
}

}  // namespace ConfigManager

OrderedMap<int, cfgLevelShape> cfgLevelShapeConfig::Deserialize() {
  return ConfigManager::LoadTableJson<OrderedMap<int, cfgLevelShape>>("Json/cfgLevelShape");
}

}  // namespace shelvora
