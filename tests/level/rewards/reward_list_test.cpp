/*
 * Checks how reward lists written as "prop,count|prop,count" are read, granted and announced.
 * Grant changes the bag without raising an event, and Announce reports the change later, so a test
 * can look at the bag between the two.
 */
#include "level/rewards/reward_list.h"

#include "framework/events/event_mgr.h"
#include "meta/energy/energy_mgr.h"
#include "support/game/game_test.h"

namespace shelvora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

using Rewards = GameTest;

TEST_F(Rewards, AreGrantedQuietlyAndAnnouncedFromTheAmountBefore) {
  DB::Bag().SetMoney(7);
  DB::Bag().SetHint(0);
  std::vector<std::pair<int, int>> announced;
  EventMgr::On(Bag::Key_Update(PropID::Money), Unowned([&](int old, int now) { announced.emplace_back(old, now); }));
  // The count of -2 marks a VIP reward and still grants 2.
  RewardList rewards("0,50|10,-2|3,9|30,1", false);

  rewards.Grant("LevelChest");
  EXPECT_TRUE(rewards.Entries().at(1).bVipReward);
  EXPECT_EQ(DB::Bag().Hint(), 2);
  EXPECT_EQ(DB::Bag().Bullion(), 0);
  EXPECT_FALSE(DB::User().AdFree());
  EXPECT_THAT(announced, IsEmpty());

  rewards.Announce();
  rewards.GrantAndAnnounce("LevelChest");
  // The second grant moves the money from 57 to 107, yet it is announced from 7, the amount before
  // the first one.
  EXPECT_THAT(announced, ElementsAre(Pair(7, 57), Pair(7, 107)));
}

TEST_F(Rewards, AVideoDoesNotDoubleEnergy) {
  base_const::MaxEnergy = 99;
  RewardList rewards("1,5|31,30", false);
  rewards.Grant("LevelChest");
  rewards.GrantAndAnnounce("LevelChest");
  EXPECT_EQ(DB::Bag().Energy(), 10);
  // 30 x 60 is 1800, so the second grant adds no unlimited energy; doubled, it would be 3600.
  EXPECT_EQ(EnergyMgr::I().GetUnlimitedEnergy(), 1800);
}

TEST_F(Rewards, AdRemovalIsLeftOutForAPlayerWhoHasIt) {
  EXPECT_THAT(RewardList("30,1|0,100", false).Entries(), SizeIs(2));
  DB::User().SetAdFree(true);
  EXPECT_THAT(RewardList("30,1|0,100", false).Entries(), SizeIs(1));
  EXPECT_THAT(RewardList("30,1|0,100", true).Entries(), SizeIs(2));
}

}  // namespace
}  // namespace shelvora
