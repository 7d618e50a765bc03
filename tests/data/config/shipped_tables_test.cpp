/*
 * Checks that the loaded tables agree with one another, so that a row in one table does not point
 * at nothing in another. The fixture loads the tables first, and the tests read them without
 * changing them. Levels and loop stages are followed to recipes, recipes to model groups and
 * models, shapes to shelves, and reward lists to known kinds. A lookup through at() throws when
 * the row is absent, which fails the test as well.
 */
#include "data/config/table_loaders.h"
#include "data/records_test.h"
#include "toolkit/text/string_extend.h"

namespace shelvora {
namespace {

using ShippedTablesTest = RecordsTest;

TEST_F(ShippedTablesTest, EveryLevelHasARecipe) {
  const auto& recipes = ConfigManager::cfgLevelData;
  const int firstLooping = ConfigManager::cfgLevelLoopStage.at(0).StartLevel;
  // Below the first loop stage a level needs exactly one recipe, so a duplicate fails just like a
  // gap. The stages name pools instead, and a pool needs at least one recipe.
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
      // The cast drops the fraction: a factor of 0.5 and 5 pairs ask for 2 distinct models, not 3.
      return static_cast<int>(recipe.ModelNoRepetitionKRange * static_cast<float>(pairs));
    };
    const int fewestGroups = recipe.RandomModelGroupNumberRange.at(0);
    EXPECT_GE(distinct(recipe.RandomModelNumberRange.at(0)), 1);
    EXPECT_GE(std::ssize(recipe.RandomModelGroups), fewestGroups);
    for (const int group : recipe.RandomModelGroups) {
      const std::vector<int>& models = ConfigManager::cfgModelGroup.at(group).Models;
      // Treats the fewest groups as if all were the size of this one. With 2 groups and 30
      // distinct models wanted, a group of 14 fails, because 14 * 2 is only 28.
      EXPECT_GE(std::ssize(models) * fewestGroups, distinct(recipe.RandomModelNumberRange.at(1)));
      for (const int model : models) EXPECT_EQ(ConfigManager::cfgModel.at(model).Id, model);
    }
  }
}

TEST_F(ShippedTablesTest, EveryRewardIsAnAmountOfAKnownKind) {
  std::vector<IntGrid> lists;
  for (const auto& row : ConfigManager::cfgBullionCollectRewards) lists.push_back(row.Rewards);
  for (const auto& row : ConfigManager::cfgLuckyPrize) lists.push_back(StringExtend::ToInt(row.rewards));
  for (const auto& row : ConfigManager::cfgLevelChest) {
    lists.push_back(StringExtend::ToInt(row.Rewards));
    if (row.Index == 0) lists.back().erase(lists.back().begin());  // a range of gold
  }

  for (const IntGrid& rewards : lists) {
    SCOPED_TRACE(ToJson(rewards));
    EXPECT_FALSE(rewards.empty());
    for (const std::vector<int>& reward : rewards) {
      EXPECT_THAT(reward, testing::ElementsAre(testing::AnyOfArray(NamesOf(PropID{}).Values()), testing::Gt(0)));
    }
  }
}

TEST_F(ShippedTablesTest, EveryLevelShapeIsAShelfWithThatManyPlaces) {
  const auto shapes = cfgLevelShapeConfig.Deserialize();
  EXPECT_FALSE(shapes.empty());
  for (const auto& [id, shape] : shapes) {
    const auto shelf = std::ranges::find(ConfigManager::cfgShelvesShape, shape.Prefab, &cfgShelvesShape::Prefab);
    // This has to stop the test, because the iterator is dereferenced next.
    ASSERT_NE(shelf, ConfigManager::cfgShelvesShape.end()) << shape.Prefab;
    EXPECT_EQ(std::ssize(shelf->Position_List), shape.ModelNumber) << shape.Prefab;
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
  // The thresholds are running totals, since coins from earlier chests are counted again at each
  // later level: 18, then 45, then 80.
  EXPECT_GE(designCoinsAt(21), 18);
  EXPECT_GE(designCoinsAt(45), 18 + 27);
  EXPECT_GE(designCoinsAt(80), 18 + 27 + 35);
}

}  // namespace
}  // namespace shelvora
