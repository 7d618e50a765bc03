// The rules of energy, which a level costs when it is left without winning and which returns with time.
#pragma once

#include "framework/events/event_keys.h"
#include "framework/singleton.h"

namespace shelvora {

/// All state is in the bag. Nothing runs per frame: what has recovered is worked out whenever energy is read.
class EnergyMgr : public Singleton<EnergyMgr> {
 public:
  static constexpr events::Key EventUpdateUnlimitedEnergyChange = "EventUpdateUnlimitedEnergyChange";
  /// Emitted with the new limit, an int.
  static constexpr events::Key EventUpdateEnergyAutoReplyUpLimitChange = "Update_EnergyAutoReplyUpLimit_Change";

  int GetEnergy();
  /// Whether a level may start.
  bool JudgeHaveEnergy();
  /// Returns the count before. A gain stops at the cap, and a charge at 0; unlimited energy is not charged.
  int ModifyEnergy(int increment, bool isSendUpdateEvent, const std::string& place);

  /// Unlimited by the player's level or by a period.
  bool JudgeUnlimitedEnergyState();
  /// Unlimited by the player's level.
  bool JudgeConfiguredUnlimitedEnergy() const;
  /// The whole seconds left of the unlimited period.
  int GetUnlimitedEnergy();
  /// Starts or lengthens the unlimited period, and tops the count up to the base limit.
  void ModifyUnlimitedEnergy(float second, const std::string& place);

  /// The seconds until the next unit. Asking is what starts a stopped recovery clock.
  int GetToNextAutoRecoveryTime();
  /// The recovery clock stands still while the count is at the limit or above it, so that nothing is counted up
  /// there that a later charge would get back. Whoever changes the count in the bag directly calls this afterwards.
  void StopClockAtLimit();
  /// The count up to which energy recovers.
  int GetEnergyAutoRecoveryUpLimit() const;
  /// Does nothing unless the value lies between the base limit and the cap.
  void ModifyEnergyAutoRecoveryUpLimit(int value);
  void RestoreEnergyAutoRecoveryUpLimit();

 private:
  void _AddRestoredEnergy();
  void StoreLimit(int value);
};

}  // namespace shelvora
