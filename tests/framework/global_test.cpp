/*
 * Checks the label shown for a prop's amount and the seconds left until midnight, the latter by
 * moving the wall clock around a recorded day.
 */
#include "framework/global.h"

#include "data/records/db.h"
#include "support/engine/engine_test.h"
#include "toolkit/time/date_time.h"

namespace shelvora {
namespace {

TEST(PropCountLabel, ShowsCountsAndDurations) {
  const struct {
    PropID kind;
    int value;
    const char* label;
  } cases[] = {{PropID::Hint, 5, "x5"},
               {PropID::Hint, 0, ""},
               {PropID::Hint, -3, "x-3"},
               {PropID::UnlimitedEnergy, 30, "30m"},
               {PropID::UnlimitedEnergy, 60, "1h"},
               {PropID::UnlimitedEnergy, 90, "1h30m"},
               {PropID::UnlimitedEnergy, 1440, "1d"},
               {PropID::UnlimitedEnergy, 1500, "1d1h"},
               {PropID::UnlimitedEnergy, 2910, "2d30m"},
               {PropID::UnlimitedEnergy, 0, ""},
               {PropID::UnlimitedEnergy, -90, ""}};
  // A duration is split by 1440 and 60 minutes, and zero parts are omitted: 2910 is 2 days, 0
  // hours and 30 minutes, so "2d30m".
  for (const auto& c : cases) EXPECT_EQ(Global::GetPropCountInfo(c.kind, c.value), c.label) << c.value;
}

using AppUtilities = EngineTest;

TEST_F(AppUtilities, CountTheSecondsToMidnightOnlyOnTheDayOfTheStart) {
  DB::Init();
  DB::Track().dtCurDay = DateTime::Today();
  const int left = Global::Get12ClockResidueTime();
  EXPECT_GT(left, 0);
  EXPECT_LE(left, 24 * 3600);

  clock.MoveWallClock(-90 * 60);
  EXPECT_EQ(Global::Get12ClockResidueTime(), left + 90 * 60);

  // Undoes the step back, then goes one second past midnight; dtCurDay still holds the day before,
  // so nothing is left.
  clock.MoveWallClock(90 * 60 + left + 1);
  EXPECT_EQ(Global::Get12ClockResidueTime(), 0);
}

}  // namespace
}  // namespace shelvora
