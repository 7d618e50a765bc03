/*
 * Reads and changes item amounts by their PropID and announces the changes. Modify counts usage,
 * computes the new amount, stores it through the accessor table and then emits events, whereas the
 * ModifyShow calls emit the update event without touching the stored amount.
 */
#include "data/records/bag.h"

#include "framework/events/event_mgr.h"
#include "toolkit/math/saturating.h"

namespace shelvora {
namespace {

/// The property that holds an item's amount.
struct Accessor {
  PropID id;
  // Typed on BaseBag, where the properties are declared; one declared in Bag itself would not fit.
  const int& (BaseBag::*get)() const;
  void (BaseBag::*set)(int);
};

// An item without a row here reads as 0, and setting it does nothing.
constexpr Accessor kAccessors[] = {
    {PropID::Money, &Bag::Money, &Bag::SetMoney},
    {PropID::Energy, &Bag::Energy, &Bag::SetEnergy},
    {PropID::DesignCoin, &Bag::DesignCoin, &Bag::SetDesignCoin},
    {PropID::Bullion, &Bag::Bullion, &Bag::SetBullion},
    {PropID::Hint, &Bag::Hint, &Bag::SetHint},
    {PropID::Refresh, &Bag::Refresh, &Bag::SetRefresh},
    {PropID::Back, &Bag::Back, &Bag::SetBack},
    {PropID::AddHealth, &Bag::AddHealth, &Bag::SetAddHealth},
    {PropID::EnergyAutoRecoveryUpLimit, &Bag::EnergyAutoRecoveryUpLimit, &Bag::SetEnergyAutoRecoveryUpLimit},
};

const Accessor* FindAccessor(PropID id) {
  const Accessor* found = std::ranges::find(kAccessors, id, &Accessor::id);
  return found == std::end(kAccessors) ? nullptr : found;
}

}  // namespace

std::string Bag::Key_Update(PropID prop) { return "Update." + EnumName(prop); }

std::string Bag::Key(const std::string& key) { return "Bag." + key; }

int Bag::GetProp(PropID key) const {
  const Accessor* accessor = FindAccessor(key);
  return accessor ? (this->*accessor->get)() : 0;
}

void Bag::SetProp(PropID key, int value) {
  if (const Accessor* accessor = FindAccessor(key)) (this->*accessor->set)(value);
}

int Bag::GetUseNum(PropID id) const { return UseNum.TryGetValue(id).value_or(0); }

int Bag::GetTotalUseNum(PropID id) const { return UseTotalNum.TryGetValue(id).value_or(0); }

void Bag::ModifyItemUseNum(PropID id, int count) {
  if (count >= 0) return;
  // The count is negative here, so subtracting it adds: 5 used and a count of -3 give 8.
  UseNum.Set(id, SaturatingSub(GetUseNum(id), count), false);
  UseTotalNum.Set(id, SaturatingSub(GetTotalUseNum(id), count), false);
  UseTotalNum.Save();
}

int Bag::Modify(PropID id, int count, const std::string& place) { return Modify(id, count, true, place); }

int Bag::Modify(PropID id, int count, bool update, const std::string& place) {
  ModifyItemUseNum(id, count);
  const int oldCount = GetProp(id);
  Modify(id, oldCount, SaturatingAdd(oldCount, count), update, place);
  // Returns the amount before the change: with 100 and a count of -30 it stores 70 and returns
  // 100.
  return oldCount;
}

void Bag::Modify(PropID id, int oldCount, int newCount, bool update, const std::string& place) {
  // Stored before the events, so that a handler which reads the bag sees the new amount.
  SetProp(id, newCount);
  if (update) _DispatcherUpdateProp(id, oldCount, newCount);
  if (!place.empty()) EventMgr::Emit(events::TrackUpdateItem, id, oldCount, newCount, place);
}

void Bag::_DispatcherUpdateProp(PropID id, int oldCount, int newCount) {
  EventMgr::Emit(Key_Update(id), oldCount, newCount);
}

void Bag::ModifyShow(PropID id, int raw, int count) const { _DispatcherUpdateProp(id, raw, SaturatingAdd(raw, count)); }

// Advances *raw so that calls can be chained: from 10, two calls with 5 announce 10 to 15, then 15
// to 20.
void Bag::ModifyShow(PropID id, int* raw, int count) const {
  ModifyShow(id, *raw, count);
  *raw = SaturatingAdd(*raw, count);
}

void Bag::ModifyShow(PropID id, int original) const { _DispatcherUpdateProp(id, original, GetProp(id)); }

// Old and new amounts are equal here, which makes listeners refresh without a change.
void Bag::ModifyShow(PropID id) const { ModifyShow(id, GetProp(id)); }

}  // namespace shelvora
