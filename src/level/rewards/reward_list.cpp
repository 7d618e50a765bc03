/*
 * Turns rows of kind and count into entries and pays them out by kind: some are only shown, energy
 * goes to its own manager, and the rest goes into the bag. Each entry remembers what the bag held
 * at construction, so the counters can still roll up from there after the bag has changed.
 */
#include "level/rewards/reward_list.h"

#include "data/records/db.h"
#include "meta/energy/energy_mgr.h"
#include "toolkit/time/date_time_extend.h"

namespace shelvora {
namespace {

void GrantEnergy(const RewInfo& entry, const std::string& source) {
  if (entry.propId == PropID::Energy) {
    EnergyMgr::I().ModifyEnergy(entry.value, true, source);
  } else {
    // The value is in minutes and the manager is given seconds: 30 becomes 1800.
    EnergyMgr::I().ModifyUnlimitedEnergy(static_cast<float>(entry.value) * DateTimeExtend::SecondsPerMinute, source);
  }
}

/// Returns whether the bag changed without the counters being told.
bool GrantEntry(RewInfo& entry, const std::string& source) {
  switch (entry.propId) {
    case PropID::AdFree:
    case PropID::Bullion:
    case PropID::EnergyAutoRecoveryUpLimit:
      return false;
    case PropID::Energy:
    case PropID::UnlimitedEnergy:
      // The exchange marks the entry as it pays it, so a later grant of the same list skips its
      // energy.
      if (!std::exchange(entry.isReceived, true)) GrantEnergy(entry, source);
      return false;
    default:
      DB::Bag().Modify(entry.propId, entry.value, false, source);
      return true;
  }
}

void AnnounceEntry(const RewInfo& entry) { DB::Bag().ModifyShow(entry.propId, entry.originalReward); }

}  // namespace

RewardList::RewardList(const IntTable& rows, bool showAdFree) {
  for (const std::vector<int>& row : rows) {
    const auto id = static_cast<PropID>(row.at(0));
    const int count = row.at(1);
    if (id == PropID::AdFree && !showAdFree && DB::User().AdFree()) continue;
    // A row "5,-3" gives a value of 3 with the VIP mark set. The bag is read here, so the list
    // must be made before its rewards are granted.
    _entries.push_back(
        {.propId = id, .value = std::abs(count), .bVipReward = count < 0, .originalReward = DB::Bag().GetProp(id)});
  }
}

RewardList::RewardList(std::string_view text, bool showAdFree) : RewardList(StringExtend::ToInt(text), showAdFree) {}

void RewardList::Grant(const std::string& source) {
  for (RewInfo& entry : _entries) GrantEntry(entry, source);
}

void RewardList::Announce() const {
  for (const RewInfo& entry : _entries) {
    // Energy that Grant has already paid is skipped.
    if (entry.propId != PropID::AdFree && !entry.isReceived) AnnounceEntry(entry);
  }
}

void RewardList::GrantAndAnnounce(const std::string& source) {
  for (RewInfo& entry : _entries) {
    if (GrantEntry(entry, source)) AnnounceEntry(entry);
  }
}

}  // namespace shelvora
