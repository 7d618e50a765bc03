// Whole levels, from the play button to their end.
#include <fmt/core.h>

#include "data/config/config_manager.h"
#include "data/records/db.h"
#include "engine/assets/resources.h"
#include "puzzle/game.h"
#include "support/play/puzzle_test.h"

namespace shelvora {
namespace {

class ShippedLevel : public PuzzleTest, public testing::WithParamInterface<int> {};

TEST_P(ShippedLevel, IsWonByTouchesAlone) {
  // The parameter is both the seed and the number of the level.
  options.seed = GetParam();
  EnterLevel(GetParam());
  EXPECT_TRUE(drive::PlayLevel(Game()).won);
  EXPECT_EQ(drive::ReadShownLevel().hearts, 3);
  EXPECT_EQ(DB::User().WinStreak(), 1);
}

// With the hand's guide, with a booster's guide, the last of the fixed levels, and a looping one.
INSTANTIATE_TEST_SUITE_P(Play, ShippedLevel, testing::Values(1, 3, 30, 41), testing::PrintToStringParamName());

using Levels = PuzzleTest;

TEST_F(Levels, TheSameSeedAndTouchesGiveTheSameGame) {
  // Lies outside the data folder, so the first result survives when the saves are deleted.
  const TemporaryFolder notes;
  const auto play = [&] {
    EnterSettled(10);
    drive::TurnPile(Game(), 0);
    PickPair();
    StepSeconds(1);
    std::string goods;
    for (const auto& [node, good] : Goods().DisplayedElementsTf()) {
      // Positions are written with as many digits as the number needs, so even the smallest drift
      // between the two games shows.
      goods +=
          fmt::format("{} {} {} {}\n", good->Config().Id, node->Position().x, node->Position().y, node->Position().z);
    }
    return goods;
  };
  EarlierRun([&] { notes.Write("goods", play()); });
  // The second game must start without the progress that the first one saved, or it would not be
  // the same game.
  for (const auto& saved : std::filesystem::directory_iterator(data.Path())) std::filesystem::remove_all(saved);
  EXPECT_EQ(play(), ReadWholeFile(notes.Path() / "goods"));
}

TEST_F(Levels, OnlyTheFirstStartOfALevelIsNew) {
  EnterLevel();
  EXPECT_EQ(DB::User().NewLv(), kPlainLevel);
  // Starts the same level again, which is what makes its victory count as "Continue". The next
  // level is started once and counts as "New".
  GameMgr::I()->Reset();
  EXPECT_TRUE(GameMgr::IsPlaying());
  GameMgr::I()->Game()->VictoryControl().JudgeVictory(/*force=*/true);
  DB::User().SetMaxLv(kPlainLevel + 1);
  GameMgr::I()->Next();
  // Unlike Reset, Next does not have the level ready when it returns, so the test has to wait.
  EXPECT_FALSE(GameMgr::IsPlaying());
  StepUntil("the next level", GameMgr::IsPlaying);
  GameMgr::I()->Game()->VictoryControl().JudgeVictory(/*force=*/true);
  EXPECT_THAT(Tracked("Level_Victory", "LevelType"), testing::ElementsAre("Continue", "New"));
}

TEST_F(Levels, ARestartThatDrawsAModelWithoutATemplateLeadsHome) {
  EnterSettled(2);
  // Done only after the level was entered, so the first deal succeeds and the restart is what
  // fails.
  for (const auto& [id, row] : ConfigManager::cfgModel) ConfigManager::cfgModel.at(id).Prefab = "No";
  Click("pauseButton");
  Click("restartButton");
  WaitForDialog("TipDialog");
  StepSeconds(1);
  EXPECT_THAT(Texts(), testing::Contains(testing::HasSubstr("cfgModel ")));
  Click("oneYesBtn");
  WaitForScene("MainScene");
  // The play button must be there to tap again after the failure.
  Click("ClickGoLevel");
}

// The name serves as the file to overwrite and as the name of the test case; the message is the
// part of the tip that must be shown.
struct BadTable {
  const char* name;
  const char* rows;
  const char* message;
};

class BrokenLevel : public PuzzleTest, public testing::WithParamInterface<BadTable> {};

TEST_P(BrokenLevel, SaysWhichRowAndLeadsHomeForFree) {
  UsePairs(2);
  // With a single model to draw from, the level must use 101, the one that the broken cfgModel row
  // describes.
  assets.Write("Json/cfgModelGroup.json", R"({"1": {"Models": [101]}})");
  assets.Write(fmt::format("Json/{}.json", GetParam().name), GetParam().rows);
  StartAtHome({{"User.maxLv", kPlainLevel}, {"Bag.energy", 3}});
  Click("ClickGoLevel");
  WaitForDialog("TipDialog");
  StepSeconds(1);
  EXPECT_THAT(Texts(), testing::Contains(testing::HasSubstr(GetParam().message)));
  Click("oneYesBtn");
  WaitForScene("MainScene");
  // The level never started, so none of the 3 energy may be missing.
  EXPECT_EQ(DB::Bag().Energy(), 3);
  Click("ClickGoLevel");
}

// The message names the row where the fault is noticed, which may be in another table: an empty
// cfgLevelData is reported as cfgLevelFixed 12.
INSTANTIATE_TEST_SUITE_P(
    Play, BrokenLevel,
    testing::Values(BadTable{"cfgLevelData", "[]", "cfgLevelFixed 12"},
                    BadTable{"cfgModel", R"({"101": {"Id": 101, "Prefab": "No"}})", "cfgModel 101"},
                    BadTable{"cfgShelvesShape", R"([{"id": 4, "Prefab": "No"}])", "cfgShelvesShape 4"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace shelvora
