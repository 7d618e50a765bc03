#include "data/records_test.h"
#include "toolkit/text/string_extend.h"

namespace shelvora {
namespace {

using ShippedTablesTest = RecordsTest;

TEST_F(ShippedTablesTest, EveryLevelHasARecipe) {
  const auto& recipes = ConfigManager::cfgLevelData;
  const int firstLooping = ConfigManager::cfgLevelLoopStage.at(0).StartLevel;
  for (int level = 1; level < firstLooping; ++level) {
    EXPECT_EQ(std::ranges::count(recipes, ConfigManager::cfgLevelFixed.at(level).LevelId, &cfgLevelData::Id), 1)
        << level;
  }
  for (const cfgLevelLoopStage& stage : ConfigManager::cfgLevelLoopStage) {
    EXPECT_FALSE(stage.PoolIds.empty()) << stage.Id;
    for (const int pool : stage.PoolIds) EXPECT_GT(std::ranges::count(recipes, pool, &cfgLevelData::Pools), 0) << pool;
  }
}

TEST_F(ShippedTablesTest, EveryRecipeFindsAsManyModelsAsItAsksFor) {
  for (const cfgLevelData& recipe : ConfigManager::cfgLevelData) {
    SCOPED_TRACE(recipe.Id);
    const auto distinct = [&](int pairs) {
      return static_cast<int>(recipe.ModelNoRepetitionKRange * static_cast<float>(pairs));
    };
    const int fewestGroups = recipe.RandomModelGroupNumberRange.at(0);
    EXPECT_GE(distinct(recipe.RandomModelNumberRange.at(0)), 1);
    EXPECT_GE(std::ssize(recipe.RandomModelGroups), fewestGroups);
    for (const int group : recipe.RandomModelGroups) {
      const std::vector<int>& models = ConfigManager::cfgModelGroup.at(group).Models;
      EXPECT_GE(std::ssize(models) * fewestGroups, distinct(recipe.RandomModelNumberRange.at(1)));
      for (const int model : models) EXPECT_EQ(ConfigManager::cfgModel.at(model).Id, model);
    }
  }
}

TEST_F(ShippedTablesTest, ChestsAlonePayForEachRoomInTime) {
  const auto designCoinsAt = [](int level) {
    int coins = 0;
    for (const cfgLevelChest& chest : ConfigManager::cfgLevelChest) {
      if (chest.Index == 0 || chest.LevelId > level) continue;
      for (const auto& reward : StringExtend::ToInt(chest.Rewards)) {
        if (static_cast<PropID>(reward[0]) == PropID::DesignCoin) coins += reward[1];
      }
    }
    return coins;
  };
  EXPECT_GE(designCoinsAt(21), 18);
  EXPECT_GE(designCoinsAt(45), 18 + 27);
  EXPECT_GE(designCoinsAt(80), 18 + 27 + 35);
}

}  // namespace
}  // namespace shelvora
