/*
 * Checks when stored preferences are flushed and how values are written and read back. The timing
 * tests compare Prefs::FlushCount before and after steps of engine time, and the last one looks at
 * the stored texts.
 */
#include "data/center/storage/prefs_operator.h"

#include "support/engine/engine_test.h"

namespace shelvora {
namespace {

using PrefsOperatorTest = EngineTest;

TEST_F(PrefsOperatorTest, WritesShareOneFlushAMinuteAfterTheFirst) {
  // Had either of these started the minute, the flush would come 55 s after the next Set, ahead of
  // the check at 59.5 s.
  PrefsOperator::Set("", 1);
  PrefsOperator::SetObject("list", std::vector{1, 2});
  StepSeconds(5);  // neither of those starts the minute

  PrefsOperator::Set("a", 1);
  StepSeconds(50);
  // Does not restart the minute, or the flush would come at 110 s instead of 60.
  PrefsOperator::Set("a", 2);
  StepSeconds(9.5f);
  EXPECT_EQ(Prefs::FlushCount(), 0);
  StepSeconds(1);
  EXPECT_EQ(Prefs::FlushCount(), 1);
  StepSeconds(70);
  EXPECT_EQ(Prefs::FlushCount(), 1);

  PrefsOperator::DelKey("a");
  StepSeconds(61);
  EXPECT_EQ(Prefs::FlushCount(), 2);
}

TEST_F(PrefsOperatorTest, GoingToTheBackgroundFlushesOnce) {
  const auto flushesOfAPause = [&] {
    const int before = Prefs::FlushCount();
    engine->SetPaused(true);
    engine->SetPaused(false);
    return Prefs::FlushCount() - before;
  };
  // The engine may flush on a pause by itself, so its share is measured before registering.
  const int byTheEngine = flushesOfAPause();
  PrefsOperator::RegisterApplicationEvent();
  PrefsOperator::RegisterApplicationEvent();
  EXPECT_EQ(flushesOfAPause(), byTheEngine + 1);
}

TEST_F(PrefsOperatorTest, WideNumbersAreDecimalTextsAndOnlyOneIsTrue) {
  PrefsOperator::Set("long", std::int64_t{-5'000'000'000});
  PrefsOperator::Set("double", 0.1);
  PrefsOperator::Set("junk", "12abc");
  PrefsOperator::Set("two", 2);

  EXPECT_EQ(Prefs::GetString("long"), "-5000000000");
  EXPECT_EQ(Prefs::GetString("double"), "0.1");
  EXPECT_EQ(PrefsOperator::Get<std::int64_t>("long"), -5'000'000'000);
  EXPECT_EQ(PrefsOperator::Get<double>("double"), 0.1);
  // A text that is not wholly a number gives 0, not its leading 12.
  EXPECT_EQ(PrefsOperator::Get<std::int64_t>("junk"), 0);
  // The default is for absent keys; a stored 2 is simply not 1.
  EXPECT_FALSE(PrefsOperator::GetBool("two", true));
  EXPECT_TRUE(PrefsOperator::GetBool("absent", true));
}

}  // namespace
}  // namespace shelvora
