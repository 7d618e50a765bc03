// From the tables to a level's list of models.
#include <set>

#include "puzzle/content/level_error.h"
#include "puzzle/content/level_mgr.h"
#include "support/game/game_test.h"

namespace shelvora {
namespace {

using testing::ElementsAre;

class LevelContent : public GameTest {
 protected:
  // The tables are static, so each test gets them afresh. Groups 1 and 2 hold four models each
  // without overlap, group 3 names model 99, which has no row, and level 1 is fixed to row 7, the
  // id that Row gives.
  LevelContent() {
    ConfigManager::cfgModel.clear();
    for (int id = 1; id <= 8; ++id) ConfigManager::cfgModel[id].Id = id;
    ConfigManager::cfgModelGroup = {{1, {{1, 2, 3, 4}}}, {2, {{5, 6, 7, 8}}}, {3, {{1, 99}}}};
    ConfigManager::cfgLevelFixed = {{1, {7}}};
    ConfigManager::cfgLevelLoopStage.clear();
  }

  // The group count fills both ends of its range, so it is not left to chance. Pairs holds the
  // lowest and highest number of pairs, and share scales that number into the count of distinct
  // models.
  static cfgLevelData Row(std::vector<int> groups, int groupCount, std::vector<int> pairs, float share) {
    return {7, 0, std::move(groups), {groupCount, groupCount}, std::move(pairs), share};
  }

  // The level reaches GetLevelData through the user record, so it has to be set first.
  static std::unique_ptr<LevelData> Build(int lv) {
    DB::User().SetMaxLv(lv);
    return LevelMgr::GetLevelData();
  }
};

TEST_F(LevelContent, DrawsDistinctModelsAndThenRepeatsThemInTurn) {
  const struct {
    cfgLevelData row;
    // Case one wants 10 * 0.6 = 6 distinct models. Case two wants 6 too, but its one group has 4.
    // In case three, 4 * 1.5 = 6 distinct models raise the pairs from 4 to 6. Case four skips the
    // unknown group 42 and takes 3 pairs, though its range is upside down.
    std::size_t pairs, distinct;
  } cases[] = {{Row({1, 2}, 2, {10, 10}, 0.6f), 10, 6},
               {Row({1, 2}, 1, {10, 10}, 0.6f), 10, 4},
               {Row({1, 2}, 5, {4, 4}, 1.5f), 6, 6},
               {Row({1, 42}, 2, {3, 1}, 1), 3, 3}};
  for (const auto& c : cases) {
    ConfigManager::cfgLevelData = {c.row};
    const std::vector<int> models = Build(1)->Models();
    ASSERT_EQ(models.size(), c.pairs);
    EXPECT_EQ(std::set(models.begin(), models.end()).size(), c.distinct);
    for (std::size_t i = c.distinct; i < c.pairs; ++i) EXPECT_EQ(models[i], models[i % c.distinct]);
  }
}

TEST_F(LevelContent, RemovingModelsStopsAtTheNumberToKeep) {
  std::vector models{1, 2, 3, 1, 2};
  // Takes from the end: one is removed here, and of the nine asked for next just two go, because
  // two must stay.
  LevelData::RemoveFixedNumberModels(models, 1, 2);
  EXPECT_THAT(models, ElementsAre(1, 2, 3, 1));
  LevelData::RemoveFixedNumberModels(models, 9, 2);
  EXPECT_THAT(models, ElementsAre(1, 2));
}

TEST_F(LevelContent, AModelWithoutARowCountsButMakesNoGoods) {
  ConfigManager::cfgLevelData = {Row({3}, 1, {2, 2}, 1)};
  const auto level = Build(1);
  // Both models of group 3 are drawn and counted, but 99 yields no config, so the list is shorter
  // than the pair count.
  EXPECT_EQ(level->PairCount(), 2);
  EXPECT_THAT(level->ModelConfigs(), ElementsAre(testing::Field(&cfgModel::Id, 1)));
}

TEST_F(LevelContent, TheSizeFollowsFromTheNumberAndTheModelsFromChance) {
  ConfigManager::cfgLevelData = {Row({1, 2}, 2, {10, 29}, 1)};
  ConfigManager::cfgLevelFixed = {{3, {7}}};
  const auto first = Build(3);
  const auto second = Build(3);
  // The second value of the generator seeded with 3 is 547817382.
  EXPECT_EQ(first->PairCount(), 10 + 547817382 % 20);
  EXPECT_EQ(second->PairCount(), first->PairCount());
  EXPECT_NE(second->Models(), first->Models());
  EXPECT_EQ(DB::User().CurLv(), 3);
}

TEST_F(LevelContent, LaterLevelsCycleThroughTheirStage) {
  // Rows with the same last number form a stage that starts at that level, and their second number
  // gives the order. From 50 the order is rows 3, 4, 2; level 53 is 3 past the start, 3 % 3 = 0,
  // so row 3 again.
  ConfigManager::cfgLevelLoopStage = {{1, 1, {}, 10}, {2, 3, {}, 50}, {3, 1, {}, 50}, {4, 2, {}, 50}, {5, 1, {}, 60}};
  std::vector<int> stages;
  for (const int lv : {49, 50, 51, 52, 53, 60}) stages.push_back(RandomLevelControl::GetRandomLevelConfig(lv)->Id);
  EXPECT_THAT(stages, ElementsAre(1, 3, 4, 2, 3, 5));

  // The first value of the generator is 48271 times its seed: 1 and 2 modulo the three rows of the pools.
  ConfigManager::cfgLevelData = {{.Id = 1, .Pools = 5}, {.Id = 2, .Pools = 6}, {.Id = 3, .Pools = 5}, {.Id = 4}};
  // Rows are gathered in the order of PoolIds: row 2 from pool 6, then rows 1 and 3 from pool 5.
  // Index 1 is therefore row 1 and index 2 is row 3; row 4 has no matching pool.
  const cfgLevelLoopStage stage{.PoolIds = {6, 5}};
  EXPECT_EQ(RandomLevelControl::GetLevelDataConfig(1, stage)->Id, 1);
  EXPECT_EQ(RandomLevelControl::GetLevelDataConfig(2, stage)->Id, 3);
}

TEST_F(LevelContent, TablesThatGiveNoGoodsNameTheirRow) {
  ConfigManager::cfgLevelFixed = {{1, {7}}, {2, {8}}};
  ConfigManager::cfgLevelLoopStage = {{4, 1, {9}, 10}};
  // In turn: a fixed entry that points to a missing row, a level with no entry, a stage whose pool
  // has no rows, a pair range with one end, a share that leaves 2 * 0.4 = 0.8, cut to 0 models,
  // and an unknown group.
  const struct {
    int lv;
    cfgLevelData row;
    const char* message;
  } cases[] = {{2, Row({1}, 1, {2, 2}, 1), "cfgLevelFixed 2"},      {3, Row({1}, 1, {2, 2}, 1), "cfgLevelFixed 3"},
               {10, Row({1}, 1, {2, 2}, 1), "cfgLevelLoopStage 4"}, {1, Row({1}, 1, {2}, 1), "cfgLevelData 7"},
               {1, Row({1}, 1, {2, 2}, 0.4f), "cfgLevelData 7"},    {1, Row({42}, 1, {2, 2}, 1), "cfgLevelData 7"}};
  for (const auto& c : cases) {
    ConfigManager::cfgLevelData = {c.row};
    EXPECT_EQ(ErrorOf([&] { Build(c.lv); }), c.message);
  }
}

}  // namespace
}  // namespace shelvora
