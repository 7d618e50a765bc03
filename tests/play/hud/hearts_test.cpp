// The hearts that a level starts with, on each road into it.
#include "data/config/constants.h"
#include "support/play/hud_test.h"
#include "toolkit/effects/ui_grayscale_image.h"

namespace shelvora {
namespace {

using testing::ElementsAre;

class StartingHearts : public HudTest {
 protected:
  /// The shipped level that unlocks the heart booster.
  static constexpr int kUnlockLevel = 9;

  StartingHearts() {
    // No chest opens on the way, to stand between the victory and the next level.
    assets.Write("Json/Chest/cfgLevelChest.json",
                 R"([{"LevelId": 5, "Rewards": "0,1"}, {"LevelId": 99, "Rewards": "0,1"}])");
  }

  static std::vector<bool> GreyHearts() {
    std::vector<bool> grey;
    for (const auto& heart : Hud("RootView/healthView").GetComponentsInChildren<UIGrayscaleImage>()) {
      grey.push_back(heart->Grayscale());
    }
    return grey;
  }
};

TEST_F(StartingHearts, TheLevelThatUnlocksTheHeartBoosterStartsOneShort) {
  EnterAtRest(kUnlockLevel - 1);
  ASSERT_EQ(level_const::UnlockAddHealthPropLevel, kUnlockLevel);
  EXPECT_EQ(Hearts(), 3);
  LoseHeart();

  // The road a player takes: the level before is won and the next one follows in the same scene.
  ASSERT_TRUE(drive::PlayLevel(Game()).won);
  Click("nextLineButton");
  StepUntil("the next level", [] { return drive::ReadShownLevel().number == kUnlockLevel && GameMgr::IsPlaying(); });
  EXPECT_EQ(Hearts(), 2);
  EXPECT_THAT(GreyHearts(), ElementsAre(false, false, true));

  Click("addHealthView/addButton");
  StepSeconds(0.5f);
  ASSERT_EQ(Hearts(), 3) << "the booster is there to be tried";
  GameMgr::I()->Reset();
  EXPECT_EQ(Hearts(), 2);
  EXPECT_THAT(GreyHearts(), ElementsAre(false, false, true));

  RestartAt(kUnlockLevel + 1);
  EXPECT_EQ(Hearts(), 3);
  EXPECT_THAT(GreyHearts(), ElementsAre(false, false, false));
}

}  // namespace
}  // namespace shelvora
