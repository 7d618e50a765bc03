#include "monkey/audit.h"

#include <fmt/ranges.h>

#include <set>

#include "data/config/config_manager.h"
#include "drive/shown_level.h"
#include "engine/storage/prefs.h"
#include "framework/events/event_mgr.h"
#include "framework/views/ui_mgr.h"
#include "services/purchases/gift_type.h"
#include "services/purchases/iap_manager.h"
#include "toolkit/text/string_extend.h"

namespace shelvora::drive {
namespace {

constexpr std::string_view kVideoPlaces[] = {"Ads", "AdsProp", "StarAdsMultiple"};
/// A video grants the chest a second time.
constexpr std::string_view kChestPlace = "LevelChest";
/// Purchases that are answered late bring one each.
constexpr std::string_view kRewardDialog = "RewardUnifyDialog";

void Require(bool holds, std::string_view otherwise, std::string_view subject = {}) {
  if (!holds) throw std::runtime_error(fmt::format("{} {}", otherwise, subject));
}

int GoldIn(const std::string& productId) {
  int gold = 0;
  for (const cfgStores& product : ConfigManager::cfgStores) {
    if (IAPManager::ProductId(product.id) != productId) continue;
    for (const std::vector<int>& item : StringExtend::ToInt(product.item)) {
      if (static_cast<PropID>(item.at(0)) == PropID::Money) gold += item.at(1);
    }
  }
  return gold;
}

/// A purchase is booked under the name of its product's type.
bool IsPurchase(const std::string& place) {
  const auto isOfThatType = [&](const cfgStores& row) { return EnumName(static_cast<GiftType>(row.gType)) == place; };
  return std::ranges::any_of(ConfigManager::cfgStores, isOfThatType);
}

void CheckAmounts() {
  for (const auto& [key, value] : Prefs::All()) {
    const int* amount = std::get_if<int>(&value);
    Require(!amount || *amount >= 0 || !key.starts_with("Bag."), "a negative amount under", key);
  }
}

void CheckDialogs() {
  std::set<std::string> open;
  for (const UIInfo& entry : UIMgr::Entries()) {
    Require(entry.UIBase != nullptr, "a destroyed dialog is still on the stack");
    const std::string& name = entry.UIBase->Object()->Name();
    Require(open.insert(name).second || name == kRewardDialog, "open twice:", name);
  }
}

}  // namespace

Audit::Audit(Driver& driver) : _driver(driver) {
  EventMgr::OnG(events::TrackUpdateItem, Bind(this, &Audit::NoteChange));
}

void Audit::NoteChange(PropID item, int before, int after, const std::string& place) {
  if (after == before) return;
  _changes.push_back({item, after - before, place});
  ++_dealings[place];
}

void Audit::CheckFrame() {
  const std::vector<std::string> errors = _driver.TakeStats().errors;
  if (!errors.empty()) throw std::runtime_error(fmt::format("escaped: {}", fmt::join(errors, "; ")));
  _driver.Device().sdks.calls.clear();

  const std::vector<Change> changes = std::exchange(_changes, {});
  _sawPurchase = false;
  CheckAmounts();
  CheckDialogs();
  CheckGoldSpent(changes);
  CheckPayments(changes);
  CheckRewards(changes);
}

// A frame is saved as a whole, so goods that come in the frame of their price cannot be lost without it.
void Audit::CheckGoldSpent(const std::vector<Change>& changes) {
  const auto isPrice = [](const Change& change) { return change.item == PropID::Money && change.amount < 0; };
  const auto price = std::ranges::find_if(changes, isPrice);
  if (price == changes.end()) return;
  _sawPurchase = true;
  Require(std::ranges::count_if(changes, isPrice) == 1, "gold is taken twice for", price->place);
  const bool gotItem = std::any_of(price, changes.end(), [](const Change& change) { return change.amount > 0; });
  const bool gotRevive = price->place == "Failure" && LevelStatus() != GameStatus::Failure;
  Require(gotItem || gotRevive, "gold is taken without goods for", price->place);
}

// The store's answer reaches the game in the frame after the payment, or in the same if it was paid between frames;
// one that it gives again, in the frame after the store has started.
void Audit::CheckPayments(const std::vector<Change>& changes) {
  const int due = _goldOwed;
  const ScriptedStore& store = _driver.Device().store;
  for (; _paymentsSeen < store.payments.size(); ++_paymentsSeen) _goldOwed += GoldIn(store.payments[_paymentsSeen]);
  // What an earlier run paid for and left open comes at the start, unless its goods were saved before.
  for (; _reopenedSeen < store.reopened.size(); ++_reopenedSeen) {
    const host::UnfinishedPurchase& open = store.reopened[_reopenedSeen];
    if (!IAPManager::IsDelivered(open.transactionId)) _goldOwed += GoldIn(open.productId);
  }

  int granted = 0;
  for (const Change& change : changes) {
    if (!IsPurchase(change.place)) continue;
    _sawPurchase = true;
    if (change.item == PropID::Money) granted += change.amount;
  }
  Require(granted >= due, "a purchase is paid and its gold not granted");
  _goldOwed -= granted;
  Require(_goldOwed >= 0, "more gold is granted than was paid for");
}

void Audit::CheckRewards(const std::vector<Change>& changes) {
  const bool isWon = LevelStatus() == GameStatus::Victory;
  if (!std::exchange(_wasWon, isWon) && isWon) _paidForVictory.clear();

  for (const Change& change : changes) {
    const bool isPrize = change.item == PropID::Money && change.amount > 0 && !IsPurchase(change.place);
    const int times = isPrize ? ++_paidForVictory[change.place] : 0;
    Require(times <= (change.place == kChestPlace ? 2 : 1), "too often for one victory:", change.place);
    if (times == 2 || std::ranges::count(kVideoPlaces, change.place) > 0) {
      Require(++_videoGrants <= _driver.Device().sdks.videosWatched, "a grant without a video:", change.place);
    }
  }
}

}  // namespace shelvora::drive
