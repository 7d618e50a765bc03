/*
 * Keeps the gift tier, the cycle of each offer and the record of what was bought. Purchases raise
 * the tier through AddBuyCount and CheckUpStalls, while GetStalls lowers it once its time is up;
 * both go through SetStalls, which resets what belongs to the old tier. An offer's state is
 * changed by reading a copy, altering it and writing it back under the same key.
 */
#include "data/records/gift_stalls.h"

#include "data/config/constants.h"
#include "toolkit/math/saturating.h"
#include "toolkit/text/string_extend.h"
#include "toolkit/time/date_time_extend.h"

namespace shelvora {
namespace {

using std::to_string;

/// A tier's number in a list such as "24|24|48"; nothing when the list has none for it.
std::optional<int> ValueForTier(const std::string& list, int tier) {
  if (list.empty()) return std::nullopt;
  const std::vector<int> values = StringExtend::ToInt(list, '|');
  // Tiers count from 1: in "24|24|48" tier 3 gives 48, while tiers 0 and 4 give nothing.
  return tier >= 1 && tier <= std::ssize(values) ? std::optional(values[tier - 1]) : std::nullopt;
}

// An offer with an end needs both its time to have passed and the day to have changed: one that
// ran from 10:00 to 12:00 stays over until the next day. A purchase of a once-only offer blocks
// the renewal, except for an endless one, which is tested first.
bool IsNewCycleDue(const cfgGift& cfg, const GiftData& data) {
  if (cfg.continueTime == cfgGift::kEndless) return true;
  if (data.isBuy && cfg.isOnceBuy) return false;
  const DateTime now = DateTime::Now();
  return data.timer <= now && data.day != now.DayOfYear();
}

}  // namespace

void GiftData::Init(const cfgGift& cfg) {
  const DateTime now = DateTime::Now();
  id = cfg.id;
  day = now.DayOfYear();
  isBuy = false;
  nPop = cfg.popCycle;
  if (cfg.continueTime != cfgGift::kEndless) timer = now.AddHours(cfg.continueTime);
}

std::string BaseGiftStalls::NowText() { return DateTimeExtend::ToStringFull(DateTime::Now()); }

std::string BaseGiftStalls::TodayText() { return DateTimeExtend::ToStringFull(DateTime::Today()); }

int GiftStalls::GetStalls() {
  if (Stalls() == 0) {
    SetStalls(gift_const::giftStallsDefault);
  } else {
    CheckDownStalls();
  }
  return Stalls();
}

void GiftStalls::SetStalls(int value) {
  // With a bound of 0 no tier is set, so Stalls can stay 0.
  if (gift_const::giftStallsMin == 0 || gift_const::giftStallsMax == 0) return;
  const int tier = std::max(gift_const::giftStallsMin, std::min(value, gift_const::giftStallsMax));
  if (tier == Stalls()) return;
  // The tier goes first, because SetRefreshTime looks up the hours for the tier now stored.
  SetStoredStalls(tier);
  SetBuyCount(0);
  SetRefreshTime();
  GiftTypeIndexData.Clear(true);
}

void GiftStalls::CheckDownStalls() {
  const DateTime now = DateTime::Now();
  // One call steps down one tier at most, however long ago the time passed. At the lowest tier the
  // clamp in SetStalls leaves everything as it is.
  if (now > DateTimeExtend::ParseFull(now, RefreshTime())) SetStalls(SaturatingSub(Stalls(), 1));
}

bool GiftStalls::CheckUpStalls() {
  if (gift_const::giftStallsUpCondition.empty()) return false;
  try {
    if (Stalls() == 0) SetStalls(gift_const::giftStallsDefault);
    const std::optional<int> needed = ValueForTier(gift_const::giftStallsUpCondition, Stalls());
    if (!needed || BuyCount() < *needed) return false;
    SetStalls(Stalls() + 1);
    return true;
  } catch (const FormatError&) {
    return false;
  }
}

void GiftStalls::SetRefreshTime() {
  // Without hours for the tier, the old time stays.
  if (const std::optional<int> hours = ValueForTier(gift_const::giftStallsDownTime, Stalls())) {
    SetRefreshTime(DateTimeExtend::ToStringFull(DateTime::Now().AddHours(*hours)));
  }
}

void GiftStalls::AddBuyCount() {
  SetBuyCount(SaturatingAdd(BuyCount(), 1));
  // When the tier has not gone up, the purchase still gives it its full time again, if the list
  // has hours for it.
  if (!CheckUpStalls()) SetRefreshTime();
}

void GiftStalls::CheckOfflineTime() {
  const DateTime today = DateTime::Today();
  const DateTime lastSeen = DateTimeExtend::ParseFull(today, LastLoseFocusTime());
  // Last seen on the 10th and back on the 13th makes 3 days since and 2 away. A return on the next
  // day gives 0, as does a clock that was set back.
  const int daysSince = static_cast<int>((today - lastSeen.Date()) / std::chrono::days(1));
  const int daysAway = std::max(0, daysSince - 1);
  if (daysAway > OfflineDays()) SetOfflineDays(daysAway);
  SetLastLoseFocusTime(TodayText());
}

int GiftStalls::GetShowGiftButtonDataByIndex(int index) const {
  return ShowGiftButtonData.TryGetValue(to_string(index)).value_or(0);
}

void GiftStalls::SetShowGiftButtonDataByIndex(int index, int value) {
  ShowGiftButtonData.Set(to_string(index), value, true);
}

int GiftStalls::GetShowButtonTypeDataByIndex(int index) const {
  return ShowGiftButtonTypeData.TryGetValue(to_string(index)).value_or(0);
}

void GiftStalls::SetShowGiftButtonTypeDataByIndex(int index, int value) {
  ShowGiftButtonTypeData.Set(to_string(index), value, true);
}

int GiftStalls::GetGiftTypeIndexData(int type) const {
  return GiftTypeIndexData.TryGetValue(to_string(type)).value_or(-1);
}

int GiftStalls::GetGiftUnlockData(int giftId) const {
  return GiftUnlockData.TryGetValue(to_string(giftId)).value_or(0);
}

std::optional<GiftData> GiftStalls::GetGiftDataById(int id) const { return RecordGiftData.TryGetValue(to_string(id)); }

void GiftStalls::SetGiftDataById(int id, const GiftData& data) { RecordGiftData.Set(to_string(id), data, true); }

GiftData GiftStalls::AddGiftData(const cfgGift& cfg) {
  GiftData data;
  data.Init(cfg);
  SetGiftDataById(cfg.id, data);
  return data;
}

std::optional<GiftData> GiftStalls::FindAndRefresh(const cfgGift& cfg, bool force) {
  std::optional<GiftData> data = GetGiftDataById(cfg.id);
  // `force` overrides the rules on time and purchase, but not isLoop. An offer without a state
  // stays without one.
  if (data && cfg.isLoop && (force || IsNewCycleDue(cfg, *data))) {
    data->Init(cfg);
    SetGiftDataById(cfg.id, *data);
  }
  return data;
}

void GiftStalls::SetGiftDataBuy(const cfgGift& cfg) {
  std::optional<GiftData> data = GetGiftDataById(cfg.id);
  if (!data) return;
  data->isBuy = true;
  SetGiftDataById(cfg.id, *data);
}

void GiftStalls::SetGiftDataPop(const cfgGift& cfg) {
  std::optional<GiftData> data = GetGiftDataById(cfg.id);
  if (!data) return;
  // 3 becomes 2, and 0 stays 0 rather than going negative.
  data->nPop = std::max(1, data->nPop) - 1;
  SetGiftDataById(cfg.id, *data);
}

void GiftStalls::AddGiftBuyData(int giftId, int storeIndex) {
  const std::string key = to_string(giftId);
  // Store index 5 after "3" gives "3,5"; a repeated purchase is listed again.
  const std::string earlier = GiftBuyData.ContainsKey(key) ? GiftBuyData[key] + "," : "";
  GiftBuyData.Set(key, earlier + to_string(storeIndex), true);
}

void GiftStalls::RemoveGiftBuyData(int giftId) {
  // Saves only if there was an entry to remove.
  if (GiftBuyData.Remove(to_string(giftId))) GiftBuyData.Save();
}

void GiftStalls::AddRecordStoreIndex(int storeIndex) {
  if (!IsRecordStoreIndex(storeIndex)) RecordStoreIndexData.Add(storeIndex, true);
}

bool GiftStalls::IsRecordStoreIndex(int storeIndex) const { return RecordStoreIndexData.Contains(storeIndex); }

void GiftStalls::RemoveStoreIndex(int index) { RecordStoreIndexData.Remove(index, true); }

}  // namespace shelvora
