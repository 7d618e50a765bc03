/*
 * Checks how energy refills with time, how gains and charges are bounded and when a charge is
 * free, by driving the EnergyMgr singleton against a movable wall clock and the records in DB. The
 * fixture pins the tuning constants first, and the figures in the tests follow from them: one unit
 * per 30 minutes up to 5, with a cap of 8. Tests move the clock and then query the manager. A
 * countdown has to be running before time earns anything, so several tests call
 * GetToNextAutoRecoveryTime just to start one.
 */
#include "meta/energy/energy_mgr.h"

#include "framework/events/event_mgr.h"
#include "support/game/game_test.h"
#include "toolkit/time/date_time_extend.h"

namespace shelvora {
namespace {

using testing::ElementsAre;

constexpr int kMinute = 60;

class Energy : public GameTest {
 protected:
  Energy() {
    base_const::EnergyAutoRecoveryTime = 30 * kMinute;
    base_const::EnergyAutoRecoveryUpLimit = 5;
    base_const::MaxEnergy = 8;
    // Free levels lie strictly below this bound. With the player at level 3 as well, charges in
    // these tests really cost energy.
    base_const::UnlimitedEnergyLv = 3;
    DB::User().SetMaxLv(3);
  }

  EnergyMgr& energy = EnergyMgr::I();
};

TEST_F(Energy, RecoversByTheClockUpToTheLimit) {
  DB::Bag().SetEnergy(0);
  clock.MoveWallClock(600 * kMinute);
  EXPECT_FALSE(energy.JudgeHaveEnergy()) << "the clock has not been started";
  // Besides answering, this query starts the countdown, which is why the 600 minutes before it
  // earned nothing.
  EXPECT_EQ(energy.GetToNextAutoRecoveryTime(), 30 * kMinute);

  // 65 minutes hold two full periods, and the 5 left over count towards the third: 30 - 5 = 25.
  clock.MoveWallClock(65 * kMinute);
  EXPECT_EQ(energy.GetEnergy(), 2);
  EXPECT_EQ(energy.GetToNextAutoRecoveryTime(), 25 * kMinute);
  EXPECT_THAT(Tracked("Get_Energy"), ElementsAre(R"({"Type": "AutoRecovery", "EnergyType": "Num", "EnergyNum": 2,
      "Level_ID": 3, "IsNew": false})"_values));

  // 180 minutes would be worth six units, but three are enough to reach the limit, where the saved
  // time is cleared.
  clock.MoveWallClock(180 * kMinute);
  EXPECT_EQ(energy.GetEnergy(), 5);
  EXPECT_EQ(DB::Bag().EnergyAutoRecoveryTime(), "");
}

TEST_F(Energy, AClockSetBackOnlyLengthensTheWait) {
  DB::Bag().SetEnergy(1);
  energy.GetToNextAutoRecoveryTime();
  // The 120 minutes are added to the 30 still to wait, and no energy is taken away.
  clock.MoveWallClock(-120 * kMinute);
  EXPECT_EQ(energy.GetEnergy(), 1);
  EXPECT_EQ(energy.GetToNextAutoRecoveryTime(), 150 * kMinute);
}

TEST_F(Energy, AChangeStopsAtTheEndsAndNeverDestroysWhatLiesAboveTheCap) {
  // The cap cuts 5 + 9 to 8. A holding of 11 is above it already, so a gain leaves it alone and a
  // charge takes off just its one unit.
  const struct { int held, change, expected; } cases[] = {{5, -1, 4}, {0, -1, 0}, {5, 9, 8}, {11, 1, 11}, {11, -1, 10}};
  std::pair<int, int> announced;
  EventMgr::On(Bag::Key_Update(PropID::Energy), Unowned([&](int old, int now) { announced = {old, now}; }));
  for (const auto& c : cases) {
    DB::Bag().SetEnergy(c.held);
    // The return value is the amount held before the change, not the result.
    EXPECT_EQ(energy.ModifyEnergy(c.change, true, "Test"), c.held);
    EXPECT_EQ(DB::Bag().Energy(), c.expected);
    // The pair is not reset between cases, so the second one passes only if a change from 0 to 0
    // is announced too.
    EXPECT_EQ(announced, std::pair(c.held, c.expected));
  }
}

TEST_F(Energy, TheClockStopsWhenAChangeReachesTheLimit) {
  const struct {
    const char* what;
    int held;
    std::function<void()> change;
    bool stops;
  } cases[] = {
      {"gold to the limit", 3, [&] { energy.ModifyEnergy(2, true, "Gold"); }, true},
      {"a reward past it", 3, [&] { energy.ModifyEnergy(4, true, "Stores"); }, true},
      {"an unlimited grant", 2, [&] { energy.ModifyUnlimitedEnergy(60, "Stores"); }, true},
      {"a gain below it", 1, [&] { energy.ModifyEnergy(1, true, "Gold"); }, false},
  };
  for (const auto& c : cases) {
    DB::Bag().SetEnergy(c.held);
    // Both saved times are cleared so that a grant or a countdown from the case before cannot
    // decide this one.
    DB::Bag().SetUnlimitedEnergy("");
    DB::Bag().SetEnergyAutoRecoveryTime("");
    // Without a running countdown the saved time would be empty from the start, and the stopping
    // cases would prove nothing.
    energy.GetToNextAutoRecoveryTime();
    // Five minutes are too short to recover a unit, so the limit can be reached by the change
    // alone.
    clock.MoveWallClock(5 * kMinute);
    c.change();
    EXPECT_EQ(DB::Bag().EnergyAutoRecoveryTime().empty(), c.stops) << c.what;
  }
}

TEST_F(Energy, AChargeFromTheLimitIsNotRefundedAlsoWhereASaveKeptTheClockRunning) {
  DB::Bag().SetEnergy(5);
  // The saved time is 45 minutes old. If it still counted, the unit charged below would come back
  // at once.
  DB::Bag().SetEnergyAutoRecoveryTime(DateTimeExtend::ToStringFull(DateTime::Now().AddSeconds(-45 * kMinute)));
  energy.ModifyEnergy(-1, true, "PauseClickHome");
  EXPECT_EQ(energy.GetEnergy(), 4);
  EXPECT_EQ(energy.GetToNextAutoRecoveryTime(), 30 * kMinute) << "the first unit counts from the countdown";
  clock.MoveWallClock(30 * kMinute);
  EXPECT_EQ(energy.GetEnergy(), 5);
}

TEST_F(Energy, EarlyLevelsAreFree) {
  // The player is at level 3: a bound of 4 makes the charge free, 3 does not, and -1 makes it free
  // as well.
  const struct { int unlimitedBelow, expected; } cases[] = {{4, 1}, {-1, 1}, {3, 0}};
  for (const auto& c : cases) {
    base_const::UnlimitedEnergyLv = c.unlimitedBelow;
    DB::Bag().SetEnergy(1);
    energy.ModifyEnergy(-1, true, "FailRestart");
    EXPECT_EQ(DB::Bag().Energy(), c.expected) << c.unlimitedBelow;
  }
}

TEST_F(Energy, AnUnlimitedPeriodTopsUpLengthensAndEnds) {
  int changes = 0;
  EventMgr::On(EnergyMgr::EventUpdateUnlimitedEnergyChange, Unowned([&] { ++changes; }));
  DB::Bag().SetEnergy(1);
  energy.ModifyUnlimitedEnergy(60 * kMinute, "Stores");
  clock.MoveWallClock(10 * kMinute);
  // The second grant is added to what is left of the first: 60 - 10 + 60 = 110 minutes.
  energy.ModifyUnlimitedEnergy(60 * kMinute, "Stores");
  energy.ModifyEnergy(-1, true, "FailRestart");
  EXPECT_EQ(energy.GetUnlimitedEnergy(), 110 * kMinute);
  // The first grant filled the single unit up to the limit of 5, and the charge during the period
  // cost nothing.
  EXPECT_EQ(energy.GetEnergy(), 5);
  EXPECT_EQ(changes, 2);

  clock.MoveWallClock(500 * kMinute);
  EXPECT_FALSE(energy.JudgeUnlimitedEnergyState());
  EXPECT_EQ(DB::Bag().UnlimitedEnergy(), "");
  // After the period has run out, a new grant counts from now and not from the old end.
  energy.ModifyUnlimitedEnergy(kMinute, "Stores");
  EXPECT_EQ(energy.GetUnlimitedEnergy(), kMinute);
}

TEST_F(Energy, TheLimitCanBeRaisedBetweenTheBaseAndTheCap) {
  std::vector<int> limits;
  EventMgr::On(EnergyMgr::EventUpdateEnergyAutoReplyUpLimitChange,
               Unowned([&](int limit) { limits.push_back(limit); }));
  // 5 is the base and 8 the cap, and both are refused without an event. Only 7, strictly between
  // them, is taken.
  for (const int limit : {5, 7, 8}) energy.ModifyEnergyAutoRecoveryUpLimit(limit);
  energy.GetToNextAutoRecoveryTime();
  clock.MoveWallClock(600 * kMinute);
  EXPECT_EQ(energy.GetEnergy(), 7);

  energy.RestoreEnergyAutoRecoveryUpLimit();
  EXPECT_EQ(energy.GetEnergyAutoRecoveryUpLimit(), 5);
  EXPECT_THAT(limits, ElementsAre(7, 5));
}

}  // namespace
}  // namespace shelvora
