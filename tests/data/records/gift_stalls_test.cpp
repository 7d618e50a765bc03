/*
 * Exercises the gift tier, which time lowers and purchases raise, and the offers, bought steps and
 * absences kept beside it. The constructor replaces the tuning constants so that the expected
 * numbers do not depend on the shipped values. The tests move the wall clock by hand and then ask
 * the record again, as it works out what has lapsed when it is called.
 */
#include "data/records_test.h"

namespace shelvora {
namespace {

class GiftStallsTest : public RecordsTest {
 protected:
  GiftStallsTest() {
    gift_const::giftStallsMin = 1;
    gift_const::giftStallsMax = 5;
    gift_const::giftStallsDefault = 3;
    // One entry per tier from 1 to 5: tier 3 lasts 48 hours and rises after 2 purchases.
    gift_const::giftStallsDownTime = "24|24|48|48|72";
    gift_const::giftStallsUpCondition = "1|1|2|2|2";
  }

  void PassHours(int hours) { clock.MoveWallClock(hours * 3600.0); }

  GiftStalls& stalls = DB::GiftStalls();
};

TEST_F(GiftStallsTest, TheTierFallsOneStepEachTimeItsHoursHavePassed) {
  // The first call sets the default tier, from which the hours below are counted.
  EXPECT_EQ(stalls.GetStalls(), 3);
  stalls.GiftTypeIndexData.Set("1", 2, true);
  PassHours(47);
  EXPECT_EQ(stalls.GetStalls(), 3);
  // 547 hours have passed in all, yet the tier falls by one step only, and asking again at once
  // does not lower it further. The fall also empties the type indices set above.
  PassHours(500);
  EXPECT_EQ(stalls.GetStalls(), 2);
  EXPECT_EQ(stalls.GetStalls(), 2);
  EXPECT_EQ(Prefs::GetInt("GiftStalls.stalls"), 2);
  EXPECT_EQ(Prefs::GetString("GiftStalls.giftTypeIndexData"), "{}");
  for (int day = 0; day < 2; ++day) {
    PassHours(25);
    EXPECT_EQ(stalls.GetStalls(), 1);
  }
}

TEST_F(GiftStallsTest, PurchasesRaiseTheTierWithinItsBounds) {
  stalls.GetStalls();
  stalls.AddBuyCount();
  EXPECT_EQ(stalls.Stalls(), 3);
  stalls.AddBuyCount();
  EXPECT_EQ(stalls.Stalls(), 4);
  EXPECT_EQ(stalls.BuyCount(), 0);
  stalls.SetStalls(9);
  EXPECT_EQ(stalls.Stalls(), 5);

  gift_const::giftStallsUpCondition = "x";
  EXPECT_FALSE(stalls.CheckUpStalls());
  // A minimum of 0 makes the bounds unusable, so the tier stays at 5 instead of becoming 2.
  gift_const::giftStallsMin = 0;
  stalls.SetStalls(2);
  EXPECT_EQ(stalls.Stalls(), 5);
}

TEST_F(GiftStallsTest, ABoughtOfferBeginsANewCycleOnlyWhenOneIsDue) {
  const struct {
    const char* what;
    cfgGift cfg;
    int hoursLater;
    bool force;
    bool renewed;
  } cases[] = {{"ran out yesterday", {.continueTime = 1, .isLoop = true}, 24, false, true},
               {"ran out on the day it began", {.continueTime = 0, .isLoop = true}, 0, false, false},
               {"still runs", {.continueTime = 48, .isLoop = true}, 24, false, false},
               {"is sold once", {.continueTime = 1, .isOnceBuy = true, .isLoop = true}, 24, false, false},
               {"is forced", {.continueTime = 1, .isOnceBuy = true, .isLoop = true}, 0, true, true},
               {"is endless", {.continueTime = -1, .isLoop = true}, 0, false, true},
               {"does not loop", {.continueTime = 1}, 24, true, false}};
  // A cleared isBuy is the sign of a new cycle. Force overrides both the running time and
  // isOnceBuy, but not a missing isLoop.
  for (const auto& c : cases) {
    stalls.AddGiftData(c.cfg);
    stalls.SetGiftDataBuy(c.cfg);
    PassHours(c.hoursLater);
    Reload();
    EXPECT_EQ(stalls.FindAndRefresh(c.cfg, c.force).value().isBuy, !c.renewed) << c.what;
  }
}

TEST_F(GiftStallsTest, BoughtStepsAndTheirRemovalAreStoredAtOnce) {
  stalls.AddGiftBuyData(7, 2);
  stalls.AddGiftBuyData(7, 5);
  EXPECT_EQ(Prefs::GetString("GiftStalls.giftBuyData"), R"({"7":"2,5"})");
  stalls.RemoveGiftBuyData(7);
  EXPECT_EQ(Prefs::GetString("GiftStalls.giftBuyData"), "{}");
}

TEST_F(GiftStallsTest, KeepsTheLongestAbsence) {
  // An absence counts the days in between, so 3 days later gives 2. A clock set back leaves the
  // record alone but becomes the new starting point: 5 days after it give 4.
  const std::pair<int, int> daysLaterAndOfflineDays[] = {{1, 0}, {3, 2}, {2, 2}, {-9, 2}, {5, 4}};
  for (const auto& [days, offlineDays] : daysLaterAndOfflineDays) {
    PassHours(24 * days);
    stalls.CheckOfflineTime();
    EXPECT_EQ(stalls.OfflineDays(), offlineDays) << days;
  }
}

}  // namespace
}  // namespace shelvora
