/*
 * Keeps the energy count, its recovery clock and the end of unlimited energy in the bag, and
 * settles them on demand instead of ticking. GetEnergy first credits what has recovered since the
 * stored clock time, so even a read can write. An empty clock text marks a stopped clock. While
 * energy is unlimited nothing is credited and spending costs nothing.
 */
#include "meta/energy/energy_mgr.h"

#include <algorithm>

#include "data/config/constants.h"
#include "data/records/db.h"
#include "framework/events/event_mgr.h"
#include "services/analytics/log_event.h"
#include "toolkit/math/saturating.h"
#include "toolkit/time/date_time_extend.h"

namespace shelvora {
namespace {

constexpr int kUnlimitedAtEveryLevel = -1;

/// Towards zero. A stored time can be centuries off, so the result stops well short of an int's ends.
int WholeSeconds(TimeSpan span) {
  // About 1.07 billion seconds, which leaves GetToNextAutoRecoveryTime room to subtract a negative
  // span.
  constexpr double kMost = std::numeric_limits<int>::max() / 2.0;
  return static_cast<int>(std::clamp(span.count(), -kMost, kMost));
}

void ReportGain(const std::string& type, const char* energyType, const EventValue& amount) {
  LogEvent::I()
      .Track("Get_Energy")
      .Add("Type", type)
      .Add("EnergyType", energyType)
      .Add("EnergyNum", amount)
      .CommonAttr()
      .Send();
}

}  // namespace

int EnergyMgr::GetEnergy() {
  _AddRestoredEnergy();
  return DB::Bag().Energy();
}

bool EnergyMgr::JudgeHaveEnergy() { return JudgeUnlimitedEnergyState() || GetEnergy() > 0; }

int EnergyMgr::ModifyEnergy(int increment, bool isSendUpdateEvent, const std::string& place) {
  // Includes energy recovered up to now. The caller gets this earlier count back, not the new one.
  const int old = GetEnergy();
  if (increment < 0 && JudgeUnlimitedEnergyState()) return old;

  // Videos can lift the count above the cap, and what they gave is not taken away.
  const int cap = std::max(base_const::MaxEnergy, old);
  // If MaxEnergy were 100, a count of 120 would stay at 120 on a gain of 10 and drop to 115 on a
  // cost of 5.
  const int now = std::clamp(SaturatingAdd(old, increment), 0, cap);
  DB::Bag().Modify(PropID::Energy, old, now, isSendUpdateEvent, place);
  // Reads the stored count, so it has to follow Modify.
  StopClockAtLimit();
  if (increment > 0) ReportGain("GoldBuy", "Num", SaturatingSub(now, old));
  return old;
}

bool EnergyMgr::JudgeUnlimitedEnergyState() { return JudgeConfiguredUnlimitedEnergy() || GetUnlimitedEnergy() > 0; }

bool EnergyMgr::JudgeConfiguredUnlimitedEnergy() const {
  // The comparison is strict: with a value of 10, energy is unlimited up to a MaxLv of 9.
  return base_const::UnlimitedEnergyLv == kUnlimitedAtEveryLevel || DB::User().MaxLv() < base_const::UnlimitedEnergyLv;
}

int EnergyMgr::GetUnlimitedEnergy() {
  const DateTime now = DateTime::Now();
  const DateTime end = DateTimeExtend::ParseFull(now, DB::Bag().UnlimitedEnergy());
  const int seconds = std::max(0, WholeSeconds(end - now));
  // Fractions are cut, so the spell ends within its last second. The check for a text that is
  // already empty spares a write on each later read.
  if (seconds == 0 && !DB::Bag().UnlimitedEnergy().empty()) DB::Bag().SetUnlimitedEnergy("");
  return seconds;
}

void EnergyMgr::ModifyUnlimitedEnergy(float second, const std::string& place) {
  const int old = GetEnergy();
  // Fills up to the base limit only. If the stored limit is higher, the clock keeps running.
  if (old < base_const::EnergyAutoRecoveryUpLimit) {
    DB::Bag().Modify(PropID::Energy, old, base_const::EnergyAutoRecoveryUpLimit, false, place);
    StopClockAtLimit();
  }
  const DateTime now = DateTime::Now();
  // Adds to a spell that is still running: 30 seconds left and 60 more make 90. An expired one
  // counts from now.
  const DateTime from = std::max(now, DateTimeExtend::ParseFull(now, DB::Bag().UnlimitedEnergy()));
  DB::Bag().SetUnlimitedEnergy(DateTimeExtend::ToStringFull(from.AddSeconds(second)));
  ReportGain(place, "Time", second);
  EventMgr::Emit(EventUpdateUnlimitedEnergyChange);
}

int EnergyMgr::GetToNextAutoRecoveryTime() {
  const DateTime now = DateTime::Now();
  const DateTime last = DateTimeExtend::ParseFull(now, DB::Bag().EnergyAutoRecoveryTime());
  // Asking for the countdown is also what starts a stopped clock.
  if (DB::Bag().EnergyAutoRecoveryTime().empty())
    DB::Bag().SetEnergyAutoRecoveryTime(DateTimeExtend::ToStringFull(now));
  return std::max(0, base_const::EnergyAutoRecoveryTime - WholeSeconds(now - last));
}

void EnergyMgr::StopClockAtLimit() {
  if (DB::Bag().Energy() >= GetEnergyAutoRecoveryUpLimit() && !DB::Bag().EnergyAutoRecoveryTime().empty()) {
    DB::Bag().SetEnergyAutoRecoveryTime("");
  }
}

int EnergyMgr::GetEnergyAutoRecoveryUpLimit() const {
  // A stored limit can raise the base limit but not lower it.
  return std::max(DB::Bag().EnergyAutoRecoveryUpLimit(), base_const::EnergyAutoRecoveryUpLimit);
}

void EnergyMgr::ModifyEnergyAutoRecoveryUpLimit(int value) {
  // Both bounds are exclusive, and a value outside them is dropped without an event.
  if (value > base_const::EnergyAutoRecoveryUpLimit && value < base_const::MaxEnergy) StoreLimit(value);
}

void EnergyMgr::RestoreEnergyAutoRecoveryUpLimit() { StoreLimit(base_const::EnergyAutoRecoveryUpLimit); }

void EnergyMgr::StoreLimit(int value) {
  DB::Bag().SetEnergyAutoRecoveryUpLimit(value);
  // Credits under the new limit before the event, so listeners find the count settled.
  _AddRestoredEnergy();
  EventMgr::Emit(EventUpdateEnergyAutoReplyUpLimitChange, value);
}

void EnergyMgr::_AddRestoredEnergy() {
  if (JudgeUnlimitedEnergyState()) return;
  const int missing = SaturatingSub(GetEnergyAutoRecoveryUpLimit(), DB::Bag().Energy());
  if (missing <= 0) {
    StopClockAtLimit();  // also a clock that an older save kept running up here
    return;
  }

  const int secondsPerUnit = std::max(1, base_const::EnergyAutoRecoveryTime);
  const DateTime now = DateTime::Now();
  const DateTime last = DateTimeExtend::ParseFull(now, DB::Bag().EnergyAutoRecoveryTime());
  // At 300 seconds a unit, 700 elapsed and 5 missing, the gain is 2 and the clock moves on by 600,
  // keeping 100 for the next unit. With only 2 missing the limit is reached and the clock stops. A
  // clock time in the future gives no gain.
  const int gain = std::min(missing, WholeSeconds(now - last) / secondsPerUnit);
  if (gain < 1) return;

  // Below the limit the clock moves on by whole units, so that the one that has begun carries over.
  const DateTime next = last.AddSeconds(gain * secondsPerUnit);
  DB::Bag().SetEnergyAutoRecoveryTime(gain < missing ? DateTimeExtend::ToStringFull(next) : "");
  DB::Bag().Modify(PropID::Energy, gain, false, "AutoRecovery");
  ReportGain("AutoRecovery", "Num", gain);
}

}  // namespace shelvora
