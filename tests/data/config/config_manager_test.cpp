/*
 * Writes small JSON tables over the game's own and checks what ConfigManager loads or refuses.
 * Constants, missing tables and malformed tables each have a test, and the last one goes through
 * the rules of the two reward tables. Initialize stops at the first bad file, so the cases control
 * which file is broken at a time, or is reached first.
 */
#include "data/config/config_manager.h"

#include "engine/assets/resources.h"
#include "support/engine/engine_test.h"

namespace shelvora {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using ConfigManagerTest = EngineTest;

TEST_F(ConfigManagerTest, ConstantsNeedTheirExactNameAndAreRoundedToEven) {
  assets.Write("Json/Const/base_const.json",
               R"({"maxEnergy": 9, "Unknown": 1, "PigGetReward": 2.5, "PigUnlockLv": 3.5, "PigBankRange": [1, 2]})");
  ConfigManager::Initialize();

  // "maxEnergy" differs in its first letter, so the constant keeps 0.
  EXPECT_EQ(base_const::MaxEnergy, 0);
  // Halves go to the even neighbour: 2.5 down to 2, but 3.5 up to 4.
  EXPECT_EQ(base_const::PigGetReward, 2);
  EXPECT_EQ(base_const::PigUnlockLv, 4);
  EXPECT_EQ(base_const::PigBankRange, (std::vector{1, 2}));
}

TEST_F(ConfigManagerTest, AMissingTableIsEmptyAndWarnedOf) {
  std::vector<std::string> lines;
  Log::SetEnabled(true);
  Log::SetHandler(Unowned([&](LogLevel /*level*/, std::string_view line) { lines.emplace_back(line); }));
  EXPECT_TRUE(ConfigManager::LoadTableJson<std::vector<cfgGift>>("Json/cfgNothing").empty());
  // The handler holds a reference to the local lines, so it is taken off before they go.
  Log::SetHandler(nullptr);
  EXPECT_THAT(lines, testing::ElementsAre("load text error file:Json/cfgNothing"));
}

TEST_F(ConfigManagerTest, ATableThatIsNotValidNamesItsFileAndThePlace) {
  const struct {
    std::string file;
    const char* text;
    const char* place;
  } cases[] = {{"Json/Const/level_const", R"({"ComboMaxTime": "long"})", "ComboMaxTime"},
               {"Json/cfgStores", R"([{"index": 1}, {"usd": "free"}])", "usd"},
               {"Json/cfgGift", "[\n{\n", "line 3"}};
  // Each file is loaded before those that are broken already.
  for (const auto& c : cases) {
    assets.Write(c.file + ".json", c.text);
    // Drops texts loaded earlier, so that the next Initialize reads what was just written.
    Resources::ReleaseUnused();
    EXPECT_THAT(ErrorOf(ConfigManager::Initialize), AllOf(HasSubstr(c.file), HasSubstr(c.place)));
  }
}

TEST_F(ConfigManagerTest, RewardTablesThatTheirReadersCouldNotFollowNameTheirFileAndThePlace) {
  const std::string chest = "Json/Chest/cfgLevelChest";
  const std::string gold = "Json/cfgVictoryFixedRewards";
  // A chest needs a positive LevelId and a pair of numbers in every part between bars. From its
  // second row on the ids must rise, while the first row stands apart: 5, 3, 4 is valid, but 5, 3,
  // 3 and 5, 6, 3 fail at row 2. In the gold table the second row may be a single number, though
  // with no further part after it; the first and third need a pair.
  const struct {
    const std::string& file;
    const char* text;
    const char* place;
  } cases[] = {{chest, "[]", "row 0"},
               {chest, R"([{"LevelId": 5, "Rewards": "80"}])", "[0].Rewards"},
               {chest, R"([{"LevelId": 5, "Rewards": ""}])", "[0].Rewards"},
               {chest, R"([{"LevelId": 5}])", "[0].Rewards"},
               {chest, R"([{"LevelId": 0, "Rewards": "80,150"}])", "[0].LevelId"},
               {chest, R"([{"LevelId": 5, "Rewards": "80,150|10"}])", "[0].Rewards"},
               {chest, R"([{"LevelId": 5, "Rewards": "80,150"}, {"LevelId": 0, "Rewards": "0,40"}])", "[1].LevelId"},
               {chest, R"([{"LevelId": 5, "Rewards": "80,150"}, {"LevelId": 3, "Rewards": "0,40"},
                  {"LevelId": 3, "Rewards": "0,40"}])",
                "[2].LevelId"},
               {chest, R"([{"LevelId": 5, "Rewards": "80,150"}, {"LevelId": 6, "Rewards": "0,40"},
                  {"LevelId": 3, "Rewards": "0,40"}])",
                "[2].LevelId"},
               {chest, R"([{"LevelId": 5, "Rewards": "80,150"}, {"LevelId": 3, "Rewards": "0,40|2"}])", "[1].Rewards"},
               {gold, "[]", "row 0"},
               {gold, R"([{"Rewards": "30"}])", "[0].Rewards"},
               {gold, R"([{"Rewards": ""}, {"Rewards": "15"}])", "[0].Rewards"},
               {gold, R"([{"Rewards": "30,50"}, {"Rewards": "15"}, {"Rewards": ""}])", "[2].Rewards"},
               {gold, R"([{"Rewards": "30,50"}, {"Rewards": "15|1,1"}])", "[1].Rewards"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    assets.Write(c.file + ".json", c.text);
    Resources::ReleaseUnused();
    EXPECT_THAT(ErrorOf(ConfigManager::Initialize), AllOf(HasSubstr(c.file), HasSubstr(c.place)));
    // Puts both tables right again, so that the next case breaks one file alone and the load after
    // the loop succeeds.
    assets.Write(chest + ".json", R"([{"LevelId": 5, "Rewards": "80,150|10,1"}, {"LevelId": 3, "Rewards": "0,40"},
                                      {"LevelId": 4, "Rewards": "0,40|2,3"}])");
    assets.Write(gold + ".json", R"([{"Rewards": "30,50|1,1"}, {"Rewards": "15"}, {"Rewards": "20,99"}])");
  }
  Resources::ReleaseUnused();
  ConfigManager::Initialize();
  EXPECT_EQ(ConfigManager::cfgLevelChest.size(), 3);
  EXPECT_EQ(ConfigManager::cfgVictoryFixedRewards.size(), 3);
}

}  // namespace
}  // namespace shelvora
