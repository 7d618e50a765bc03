/*
 * Selects the gifts for the home screen's slots, opens one of them by itself, and books purchases
 * on them. GetTriggerMain rebuilds both lists from the recorded slots and, while _isShowPopGift is
 * set, fills free slots type by type; TryPopGift then spends that flag and takes its gift from the
 * lists. DealBuyGift finds the shown gift that sells the purchased row, and Complete takes a
 * finished gift out of slot and list. Gifts are told apart by address, so each must always be the
 * same object of the config table.
 */
#include "meta/gifts/gift_data_mgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <numeric>

#include "data/config/config_manager.h"
#include "data/records/db.h"
#include "framework/events/event_mgr.h"
#include "meta/gifts/gift_pop.h"
#include "meta/gifts/gift_prop_dialog.h"
#include "services/analytics/log_event.h"
#include "services/purchases/iap_manager.h"
#include "toolkit/math/m_math.h"
#include "toolkit/math/saturating.h"
#include "toolkit/text/string_extend.h"

namespace shelvora {
namespace {

constexpr int kNoGift = 0;

/// The types that have a claim to slots, in their order. Random gifts take what is left.
constexpr struct {
  GiftTriggerType type;
  // The most slots that the type may hold, counting those it holds already.
  int slots;
  // Whether each search begins at the top of the type's list instead of after the gift taken last.
  bool fromStart;
} kQuotas[] = {
    {GiftTriggerType::Recall, 1, true}, {GiftTriggerType::Cheap, 1, false}, {GiftTriggerType::Expensive, 2, false}};

/// A number such as "1,299.50"; 0 for any other text.
float ParseAmount(std::string text) {
  std::erase_if(text, [](char c) { return c == ',' || c == ' '; });
  float amount = 0;
  const char* end = text.data() + text.size();
  // The number must reach to the end of the text: "4.99USD" stops at the U and gives 0.
  return std::from_chars(text.data(), end, amount, std::chars_format::fixed).ptr == end ? amount : 0;
}

void SetSlot(int slot, int giftId, int type) {
  // Id and type are separate records, written together so that SlotsHolding and CountSlotsOf agree
  // about a slot.
  DB::GiftStalls().SetShowGiftButtonDataByIndex(slot, giftId);
  DB::GiftStalls().SetShowGiftButtonTypeDataByIndex(slot, type);
}

void FreeSlot(int slot) { SetSlot(slot, kNoGift, 0); }

/// The gifts of the slots, in their order; ids that the table no longer has are passed over.
std::vector<const cfgGift*> RecordedGifts() {
  std::vector<const cfgGift*> gifts;
  for (int slot = 0; slot < gift_const::showGiftButtonNum; ++slot) {
    const int id = DB::GiftStalls().GetShowGiftButtonDataByIndex(slot);
    if (const cfgGift* gift = id == kNoGift ? nullptr : GiftRules::FindGift(id)) gifts.push_back(gift);
  }
  return gifts;
}

std::vector<int> SlotsHolding(int giftId) {
  std::vector<int> slots;
  for (int slot = 0; slot < gift_const::showGiftButtonNum; ++slot) {
    if (DB::GiftStalls().GetShowGiftButtonDataByIndex(slot) == giftId) slots.push_back(slot);
  }
  return slots;
}

int CountSlotsOf(GiftTriggerType type) {
  int count = 0;
  for (int slot = 0; slot < gift_const::showGiftButtonNum; ++slot) {
    if (DB::GiftStalls().GetShowButtonTypeDataByIndex(slot) == static_cast<int>(type)) ++count;
  }
  return count;
}

int LastPosition(GiftTriggerType type) { return DB::GiftStalls().GetGiftTypeIndexData(static_cast<int>(type)); }

void SetLastPosition(GiftTriggerType type, int position) {
  DB::GiftStalls().GiftTypeIndexData.Set(std::to_string(static_cast<int>(type)), position, true);
}

/// Every position of a list once, beginning after `last` and wrapping round.
std::vector<int> PositionsAfter(int last, std::size_t length) {
  std::vector<int> positions(length);
  std::iota(positions.begin(), positions.end(), 0);
  // With 4 entries and `last` 1 the order is 2, 3, 0, 1; with `last` 3 it is 0 to 3 again. A
  // `last` of -1, or one beyond a list that has become shorter, leaves the plain order.
  if (last >= 0 && last < std::ssize(positions)) std::ranges::rotate(positions, positions.begin() + last + 1);
  return positions;
}

bool IsRunning(const cfgGift& gift, const GiftData& data) {
  return gift.continueTime == cfgGift::kEndless || data.timer > DateTime::Now();
}

/// Renews the gift's record if that is due, and answers whether it allows an offer.
bool JudgeButtonGiftData(const cfgGift& gift) {
  const std::optional<GiftData> data = DB::GiftStalls().FindAndRefresh(gift, false);
  return !data || (IsRunning(gift, *data) && !data->isBuy);
}

bool MayKeepSlot(const cfgGift& gift) {
  // The record is read without renewal first. JudgeButtonGiftData may renew it, and an offer that
  // had run out would then look like a running one and keep its slot.
  const std::optional<GiftData> data = DB::GiftStalls().GetGiftDataById(gift.id);
  if (!data || !IsRunning(gift, *data)) return false;
  return JudgeButtonGiftData(gift) && GiftRules::JudgeConfigCondition(gift.popConditions, /*recorded=*/true);
}

bool IsOnOffer(const cfgGift& gift) {
  return GiftRules::IsValidTime(gift) && GiftRules::JudgeConfigCondition(gift.popConditions, /*recorded=*/false);
}

bool HasPrices(const cfgGift& gift) {
  return std::ranges::all_of(GiftRules::Steps(gift), [](int index) {
    const cfgStores* store = GiftDataMgr::GetStoreCfgByIndex(index);
    return store && !store->price.empty();
  });
}

void ResetSteps(const cfgGift& gift) {
  // Steps are recorded in one of two ways: with isUnlockAll as the store rows bought, in any
  // order, and otherwise as the number of steps done.
  if (gift.isUnlockAll) {
    DB::GiftStalls().RemoveGiftBuyData(gift.id);
  } else {
    DB::GiftStalls().GiftUnlockData.Set(std::to_string(gift.id), 0, true);
  }
}

void BookStep(const cfgGift& gift, int storeIndex) {
  if (gift.isUnlockAll) return DB::GiftStalls().AddGiftBuyData(gift.id, storeIndex);
  const std::vector<int> steps = GiftRules::Steps(gift);
  // With steps 11, 12 and 13, buying 12 finds position 1 and records 2 steps done. The row must be
  // one of the gift's steps, which DealBuyGift has checked.
  const int position = static_cast<int>(std::ranges::find(steps, storeIndex) - steps.begin());
  DB::GiftStalls().GiftUnlockData.Set(std::to_string(gift.id), position + 1, true);
}

Ref<GiftDialog> OpenDialog(const cfgGift& gift) {
  const std::optional<GiftData> data = DB::GiftStalls().GetGiftDataById(gift.id);
  if (GiftRules::IsMultiStep(gift)) return GiftPropDialog::pop(gift, data);
  return GiftPop::pop(gift, data, GiftDataMgr::GetStoreCfg(gift));
}

void ReportRecall(const cfgGift& gift) {
  LogEvent::I()
      .Track("Recall_Gift_Open")
      .Add("RecallTime", DB::GiftStalls().OfflineDays())
      .Add("Level_ID", SaturatingAdd(DB::User().MaxLv(), 1))
      .Add("Gift_ID", gift.id)
      .Send();
}

}  // namespace

GiftDataMgr& GiftDataMgr::ins() {
  static GiftDataMgr instance;
  return instance;
}

GiftDataMgr::GiftDataMgr() { EventMgr::OnG(events::BuySuccess, Bind(this, &GiftDataMgr::DealBuyGift)); }

int GiftDataMgr::FreeCount() const { return gift_const::showGiftButtonNum - static_cast<int>(_buttonShowGifts.size()); }

bool GiftDataMgr::IsShown(const cfgGift& gift) const { return std::ranges::count(_buttonShowGifts, &gift) > 0; }

void GiftDataMgr::GetTriggerMain() {
  _hasSelected = true;
  DB::GiftStalls().CheckOfflineTime();
  _buttonShowGifts.clear();
  _popGifts.clear();
  // Kept gifts come first, so that the filling knows which gifts are shown and how many slots are
  // free.
  RefreshHomeGiftDataByRecord();
  if (_isShowPopGift) FillFreeSlots();
}

void GiftDataMgr::RefreshHomeGiftDataByRecord() {
  for (int slot = 0; slot < gift_const::showGiftButtonNum; ++slot) {
    const int id = DB::GiftStalls().GetShowGiftButtonDataByIndex(slot);
    if (id == kNoGift) continue;
    // A save may name a gift that a later version of the table no longer has.
    const cfgGift* gift = GiftRules::FindGift(id);
    if (!gift || !MayKeepSlot(*gift)) {
      FreeSlot(slot);
      continue;
    }
    _buttonShowGifts.push_back(gift);
    // MayKeepSlot has just required a record, so there is one to read; it is fetched again because
    // that check may have renewed it.
    if (DB::GiftStalls().GetGiftDataById(id)->nPop > 0) _popGifts.push_back(gift);
  }
}

void GiftDataMgr::FillFreeSlots() {
  for (const auto& [type, slots, fromStart] : kQuotas) {
    // If Expensive holds one slot of its 2 and two are free, min(2, 2 - 1) lets it take one more.
    // FreeCount is asked anew for each type, as earlier types may have used slots up; a result of
    // 0 or less takes nothing.
    RefreshButtonShowGiftCfgs(type, std::min(FreeCount(), slots - CountSlotsOf(type)), fromStart);
  }
  RefreshButtonShowGiftCfgs(GiftTriggerType::Random, FreeCount(), false);
  if (!_popGifts.empty() || FreeCount() <= 0) return;

  // With nothing left to pop up, the random gifts begin a new cycle ahead of their time.
  for (const cfgGift* gift : GiftRules::GiftsOf(GiftTriggerType::Random)) {
    // Shown gifts are left alone, so that a running offer does not start over. The others may now
    // pass the check that turned them away in the first search.
    if (!IsShown(*gift)) DB::GiftStalls().FindAndRefresh(*gift, /*force=*/true);
  }
  RefreshButtonShowGiftCfgs(GiftTriggerType::Random, FreeCount(), false);
}

void GiftDataMgr::RefreshButtonShowGiftCfgs(GiftTriggerType type, int count, bool fromStart) {
  if (count <= 0) return;
  const std::vector<const cfgGift*> gifts = GiftRules::GiftsOf(type);
  for (const int position : PositionsAfter(fromStart ? -1 : LastPosition(type), gifts.size())) {
    if (!CheckButtonGiftAllConditions(*gifts[position])) continue;
    // Ends when no slot is free or when the wanted number has been taken; gifts that fail the
    // check do not count.
    if (!CanAddButtonShowCfg(*gifts[position], type, position) || --count == 0) return;
  }
}

bool GiftDataMgr::CheckButtonGiftAllConditions(const cfgGift& gift) const {
  // The record check comes last because it may renew the record, which should not happen to a gift
  // that is shown or not on offer.
  return !IsShown(gift) && IsOnOffer(gift) && JudgeButtonGiftData(gift);
}

bool GiftDataMgr::CanAddButtonShowCfg(const cfgGift& gift, GiftTriggerType type, int position) {
  const std::vector<int> freeSlots = SlotsHolding(kNoGift);
  if (freeSlots.empty()) return false;

  const std::optional<GiftData> data = DB::GiftStalls().FindAndRefresh(gift, false);
  // `data` stays empty for a gift recorded only now, and the test below takes that as a gift that
  // may still pop up.
  if (!data) DB::GiftStalls().AddGiftData(gift);
  _buttonShowGifts.push_back(&gift);
  if (!data || data->nPop > 0) _popGifts.push_back(&gift);
  SetSlot(freeSlots.front(), gift.id, static_cast<int>(type));
  SetLastPosition(type, position);
  // A gift that returns to a slot begins with no step bought, whatever was booked during its
  // earlier offer.
  ResetSteps(gift);
  return true;
}

const cfgGift* GiftDataMgr::GetShowGiftInMainScene() const {
  if (_buttonShowGifts.empty()) return nullptr;
  return _buttonShowGifts[MMath::Random(static_cast<int>(_buttonShowGifts.size()))];
}

bool GiftDataMgr::TryPopGift() {
  // The flag is spent even when there is no gift to show, and later selections then fill no slots
  // until ResetShowPopStatus sets it again.
  if (!std::exchange(_isShowPopGift, false) || _buttonShowGifts.empty()) return false;

  // The reference is to the gift itself and not to the list's entry, so it outlasts the erase
  // below. A gift drawn at random, when none is due to pop up, opens without being booked as a
  // pop-up.
  const cfgGift& gift = _popGifts.empty() ? *GetShowGiftInMainScene() : *_popGifts.front();
  if (!_popGifts.empty()) {
    _popGifts.erase(_popGifts.begin());
    DB::GiftStalls().SetGiftDataPop(gift);
  }
  OpenDialog(gift);
  if (GiftRules::IsRecall(gift)) {
    // The report reads the days of absence, so it has to come before they are set to 0.
    ReportRecall(gift);
    DB::GiftStalls().SetOfflineDays(0);
  }
  return true;
}

void GiftDataMgr::TryPopGiftImmediately(GiftTriggerType type, const Action& callback) {
  const std::optional<Offer> offer = GetGiftCfg(type);
  if (!offer) return callback();
  // Booked before the dialog opens, because OpenDialog reads the record and hands it on.
  DB::GiftStalls().SetGiftDataPop(*offer->gift);
  OpenDialog(*offer->gift)->func_close = callback;
  if (type == GiftTriggerType::NoAds) LogEvent::I().HomeFrameOpen("RemoveAD", "Click");
}

std::optional<GiftDataMgr::Offer> GiftDataMgr::GetGiftCfg(GiftTriggerType type) {
  if (!IAPManager::I()->IsInitialized()) return std::nullopt;
  const std::vector<const cfgGift*> gifts = GiftRules::GiftsOf(type);
  for (const int position : PositionsAfter(LastPosition(type), gifts.size())) {
    const cfgGift& gift = *gifts[position];
    if (!HasPrices(gift) || !IsOnOffer(gift)) continue;
    std::optional<GiftData> data = DB::GiftStalls().FindAndRefresh(gift, false);
    if (!data) data = DB::GiftStalls().AddGiftData(gift);
    if (!IsRunning(gift, *data) || data->nPop == 0) continue;
    // The rotation moves only for a gift that is returned; a search without a result leaves it
    // where it was.
    SetLastPosition(type, position);
    return Offer{&gift, GetStoreCfg(gift)};
  }
  return std::nullopt;
}

void GiftDataMgr::DealBuyGift(const cfgStores& store) {
  // Before the run's first look at the slots, a purchase can only be one that the store has kept since the last run,
  // which sold it from the gifts then shown: those are still in the slots.
  const std::vector<const cfgGift*> shown = _hasSelected ? _buttonShowGifts : RecordedGifts();
  // If several shown gifts sell the row, only the first in the list is booked. `shown` is a copy,
  // so Complete can erase from _buttonShowGifts without disturbing `found`.
  const auto found = std::ranges::find_if(
      shown, [&](const cfgGift* gift) { return std::ranges::count(GiftRules::Steps(*gift), store.index) > 0; });
  if (found == shown.end()) return;

  const cfgGift& gift = **found;
  if (!GiftRules::IsMultiStep(gift)) return Complete(gift);
  // The step is booked before the question whether all are bought, so that the last purchase
  // counts towards the answer.
  BookStep(gift, store.index);
  if (GiftRules::AreAllStepsBought(gift)) Complete(gift);
  CheckUpStallsDirectly(store);
}

void GiftDataMgr::Complete(const cfgGift& gift) {
  DB::GiftStalls().SetGiftDataBuy(gift);
  std::ranges::for_each(SlotsHolding(gift.id), FreeSlot);
  std::erase(_buttonShowGifts, &gift);
}

void GiftDataMgr::CheckUpStallsDirectly(const cfgStores& store) {
  if (gift_const::giftStallsUpDirectly.empty()) return;
  const int currentTier = DB::GiftStalls().GetStalls();
  for (const auto& threshold : StringExtend::ToStr(gift_const::giftStallsUpDirectly)) {
    const int tier = StringExtend::ParseInt(threshold[1]);
    // The first matching pair in the list decides, and a tier is never lowered. With an amount of
    // 10 and tier 3, a price of 10 changes nothing, while 12 lifts a player from tier 2 to 3.
    if (ParseAmount(threshold[0]) < store.usd && tier > currentTier) return DB::GiftStalls().SetStalls(tier);
  }
}

const cfgStores* GiftDataMgr::GetStoreCfg(const cfgGift& gift) {
  // Needs a gift with at least one step.
  return GetStoreCfgByIndex(GiftRules::Steps(gift).front());
}

const cfgStores* GiftDataMgr::GetStoreCfgByIndex(int storeIndex) {
  const auto row = std::ranges::find(ConfigManager::cfgStores, storeIndex, &cfgStores::index);
  return row != ConfigManager::cfgStores.end() ? &*row : nullptr;
}

void GiftDataMgr::PrintAllGiftsPrice() { std::ranges::for_each(ConfigManager::cfgGift, GetStoreCfg); }

std::string GiftDataMgr::MoneyStrSale(const std::string& price, float sale) {
  const auto [currency, number] = MoneySplit(price);
  // "$1,299.50" at 0.5 gives "$649.75": the grouping comma is dropped for the sum and not put back
  // into a result.
  return fmt::format("{}{:.2f}", currency, ParseAmount(number) * sale);
}

std::pair<std::string, std::string> GiftDataMgr::MoneySplit(const std::string& price) {
  const std::size_t digit = price.find_first_of("0123456789");
  // A text without digits is returned whole as the number, so MoneyStrSale makes "0.00" of it,
  // with no currency.
  if (digit == std::string::npos) return {"", price};
  return {price.substr(0, digit), price.substr(digit)};
}

}  // namespace shelvora
