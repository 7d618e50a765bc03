/*
 * Covers calendar dates, their texts, and the components that measure or count down time. The
 * stopwatch runs on a clock that the test advances by hand, the countdown on engine steps. The
 * triggers keep their state behind static calls, so their test uses up what it creates.
 */
#include "support/engine/engine_test.h"
#include "toolkit/time/date_time_extend.h"
#include "toolkit/time/time_progress.h"
#include "toolkit/time/time_statistics.h"
#include "toolkit/time/triggers.h"

namespace shelvora {
namespace {

using namespace DateTimeExtend;

TEST(DateTime, KnowsItsCalendar) {
  const DateTime leapDay = DateTime(2024, 2, 28, 23, 59, 59).AddSeconds(1);
  EXPECT_EQ(ToStringFull(leapDay), "20240229000000");
  // January's 31 days plus 29.
  EXPECT_EQ(leapDay.DayOfYear(), 60);
  EXPECT_EQ(leapDay.DayOfWeek(), 4);
  EXPECT_EQ((leapDay - DateTime(2024, 2, 28)).count(), SecondsPerDay);
  // Going below the earliest date stops there instead of wrapping round.
  EXPECT_EQ(DateTime().AddDays(-1), DateTime::MinValue());
}

TEST(DateTime, IsStoredWithItsZoneOffset) {
  // The zone is that of the whole process, and tzset makes the C library read it. Summer time here
  // is two hours ahead of UTC, winter time one.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  const DateTime summer = DateTime(2024, 7, 5, 7, 8, 9).AddSeconds(0.25).WithKind(DateTimeKind::Local);
  EXPECT_EQ(ToJson(summer), R"("2024-07-05T07:08:09.25+02:00")");
  EXPECT_EQ(FromJson<DateTime>(ToJson(summer)), summer);
  // Midnight at -05:00 is 05:00 UTC, which is 06:00 in this winter zone.
  EXPECT_EQ(DateTime::FromIso("2024-01-05T00:00:00-05:00"), DateTime(2024, 1, 5, 6));
  // A date without a kind is written without an offset.
  EXPECT_EQ(ToJson(DateTime()), R"("0001-01-01T00:00:00")");
  EXPECT_THROW(FromJson<DateTime>(R"("2024-02-30T00:00:00")"), JsonError);
}

TEST(DateTexts, AreReadExactlyOrNotAtAll) {
  const DateTime fallback(1999, 9, 9);
  EXPECT_EQ(ParseFull(fallback, "20240131235959"), DateTime(2024, 1, 31, 23, 59, 59));
  // In turn: empty, a digit short, a digit over, 30 February, hour 24, and a space that brings 13
  // digits up to the right length.
  for (const char* text :
       {"", "2024013123595", "202401312359590", "20240230000000", "20240131240000", " 2024013123595"}) {
    EXPECT_EQ(ParseFull(fallback, text), fallback) << text;
  }
  EXPECT_EQ(ParseDataNone(fallback, "2024.1.5"), DateTime(2024, 1, 5));
  EXPECT_EQ(ParseDataNone(fallback, "2024.01.05"), DateTime(2024, 1, 5));
  EXPECT_EQ(ParseDataNone(fallback, "2024-1-5"), fallback);
}

using Timing = EngineTest;

TEST_F(Timing, AStopwatchLeavesOutTheTimeWithoutFocus) {
  TimeStatistics::Create();
  clock.Advance(40);
  TimeStatistics::OnSetPause(true);
  clock.Advance(60);
  TimeStatistics::OnSetPause(false);
  clock.Advance(10);
  // 40 before the pause and 10 after it; the 60 between do not count, nor do the 10 after this
  // call.
  EXPECT_EQ(TimeStatistics::EndTime("1"), 50);
  clock.Advance(10);
  EXPECT_EQ(TimeStatistics::UpdateTime(), 50);
}

TEST_F(Timing, ACountdownWaitsForPlayAndRaisesTheAlarm) {
  const Ref<Node> root = Spawn(R"({"size": 100, "TimeProgress": {"textTime": "Text", "tfClockAni": "Alarm"},
      "children": [{"name": "Text", "MText": {}}, {"name": "Alarm"}]})");
  const Ref<TimeProgress> countdown = root->GetComponent<TimeProgress>();
  const Ref<MText> text = root->GetComponentInChildren<MText>();
  int ended = 0;
  countdown->InitTime(31, 100, Unowned([&] { ++ended; }));
  StepSeconds(2);
  EXPECT_EQ(text->Content(), "00:31");
  EXPECT_FALSE(root->Find("Alarm")->IsActive());

  countdown->Play();
  // 31 - 20.5 leaves 10.5 s, low enough for the alarm. Adding 5 gives 15.5, shown rounded down,
  // and 16 more seconds run past zero.
  StepSeconds(20.5f);
  EXPECT_TRUE(root->Find("Alarm")->IsActive());
  countdown->AddTime(5, true);
  EXPECT_EQ(text->Content(), "00:15");
  StepSeconds(16);
  EXPECT_EQ(ended, 1);
}

TEST(Triggers, ACounterFiresAtZeroAndASequenceRunsStepByStep) {
  std::string heard;
  const auto say = [&](char letter) { return Unowned([&heard, letter] { heard += letter; }); };
  TriggerCounter::Create(say('k'), "k", true);
  for (int i = 0; i < 2; ++i) TriggerCounter::Add("k");
  // Two were added, so this leaves one; the second removal reaches zero, fires and drops the
  // counter.
  TriggerCounter::Del("k");
  EXPECT_FALSE(TriggerCounter::Finish("k"));
  TriggerCounter::Del("k");
  EXPECT_FALSE(TriggerCounter::Finish("k")) << "it is gone";

  TriggerLinear::Create()
      ->Push(say('b'))
      .Push(Unowned([] { TriggerLinear::Clear(); }))
      .Prepend(say('a'))
      .Push(say('c'));
  // The steps stand as a, b, clear, c. The third call clears the sequence from inside it, so the
  // fourth finds nothing and c is never heard.
  for (int i = 0; i < 4; ++i) TriggerLinear::Next();
  EXPECT_EQ(heard, "kab");
}

}  // namespace
}  // namespace shelvora
