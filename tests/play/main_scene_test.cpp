// The main scene: its panel, its bar and its counters, and the reminders around it.
#include "data/records/db.h"
#include "framework/events/event_mgr.h"
#include "meta/main_scene/main_scene_bottom_view.h"
#include "support/play/home_test.h"

namespace shelvora {
namespace {

using testing::ElementsAre;

class MainScene : public HomeTest {
 protected:
  // Every home panel brings its own play button, so counting these buttons counts the panels,
  // stacked ones included.
  static int HomePanels() {
    const auto isPlay = [](const drive::ShownButton& button) { return button.path.ends_with("/ClickGoLevel"); };
    return static_cast<int>(std::ranges::count_if(drive::ReadShownUi().buttons, isPlay));
  }

  template <class Argument>
  static void TellBar(events::Key key, Argument argument) {
    // Goes straight to the bar without a tap, so the input lock that stops a second tap does not
    // stand in the way.
    EventMgr::EmitC<MainSceneBottomView>(key, argument);
  }
};

TEST_F(MainScene, PlayShowsTheNextLevelAndEntersItOnceWithoutCharging) {
  StartAtHome({{"User.maxLv", kLevel}, {"Bag.energy", 1}});
  EXPECT_EQ(TextOf("levelTex"), "Level 6");

  DoubleClick("ClickGoLevel");
  WaitForScene("GameScene");
  EXPECT_THAT(Tracked("Home_Button_Click", "Type"), ElementsAre("Level"));
  EXPECT_EQ(DB::Bag().Energy(), 1);
}

TEST_F(MainScene, EveryAcceptedRequestStacksAHomePanel) {
  StartAtHome();
  EXPECT_EQ(HomePanels(), 1);

  DoubleClick("ClickGoRoomDesign");
  EXPECT_EQ(HomePanels(), 2) << "the second tap meets the input lock";
  TellBar(MainSceneBottomView::kGotoPanel, PanelButtonType::Setting);
  EXPECT_EQ(HomePanels(), 3);
  EXPECT_EQ(TextOf("levelTex"), "Level 1") << "already before its first frame";

  // Values outside the panel types must be ignored and not stack a panel.
  for (const int outside : {-1, 5}) TellBar(MainSceneBottomView::kGotoPanel, static_cast<PanelButtonType>(outside));
  EXPECT_EQ(HomePanels(), 3);
}

TEST_F(MainScene, TheBarTakesThePanelAwayAndReturnsEvenFromHalfway) {
  StartAtHome();
  // A copy of the position, so it outlives the UI reading it came from.
  const Vec2 home = drive::ReadShownUi().FindButton("ClickGoLevel")->center;

  // After 0.6 seconds the panel is gone; after 0.2 it is still on its way out and has to turn
  // round. Both times it must end within a pixel of its old height.
  for (const float secondsAway : {0.6f, 0.2f}) {
    TellBar(MainSceneBottomView::kActivePanel, false);
    StepSeconds(secondsAway);
    if (secondsAway > 0.5f) {
      EXPECT_EQ(HomePanels(), 0);
    }
    TellBar(MainSceneBottomView::kActivePanel, true);
    StepSeconds(0.6f);
    ASSERT_EQ(HomePanels(), 1);
    EXPECT_NEAR(drive::ReadShownUi().FindButton("ClickGoLevel")->center.y, home.y, 1);
  }
}

TEST_F(MainScene, CountersRollToTheirOwnAmount) {
  StartAtHome({{"Bag.money", 100}, {"Bag.designCoin", 4}});
  DB::Bag().Modify(PropID::Money, 1000, "");
  // The count from 100 to 1100 is under way after 0.1 seconds and must be over after 0.25.
  StepSeconds(0.1f);
  EXPECT_THAT(std::stoi(TextOf("Gold/numberTex")), testing::AllOf(testing::Gt(100), testing::Lt(1100)));
  StepSeconds(0.15f);
  EXPECT_EQ(TextOf("Gold/numberTex"), "1100");
  EXPECT_EQ(TextOf("DesignCoins/numberTex"), "4");

  // An announcement without a change also cuts a running count short.
  DB::Bag().Modify(PropID::Money, 500, "");
  // The label is on its way to 1600 when 7 is announced. It must show 7 at once, and still after
  // 0.3 seconds, when a count left running would have overwritten it.
  DB::Bag().SetMoney(7);
  DB::Bag().ModifyShow(PropID::Money, 7);
  EXPECT_EQ(TextOf("Gold/numberTex"), "7");
  StepSeconds(0.3f);
  EXPECT_EQ(TextOf("Gold/numberTex"), "7");

  Click("Gold/addButton");
  EXPECT_THAT(Tracked("Home_Button_Click", "Type"), ElementsAre("ShopButton"));
}

TEST_F(MainScene, TheBackgroundSchedulesRemindersAndComingBackCancelsThem) {
  StartAtHome();
  // A reference to the live list, so each check sees its present state.
  const std::vector<PendingNotification>& pending = Phone().notifications.pending;
  // The second round shows that reminders are scheduled again after they were cancelled.
  for (int round = 0; round < 2; ++round) {
    Game().Pause();
    EXPECT_THAT(pending, testing::Not(testing::IsEmpty()));
    for (const PendingNotification& reminder : pending) EXPECT_GT(reminder.notification.deliveryTime, options.now);
    Game().Resume();
    Step(3);
    EXPECT_THAT(pending, testing::IsEmpty());
  }
}

}  // namespace
}  // namespace shelvora
