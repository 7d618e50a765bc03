/*
 * Turns changes of the bag's counts into analytics events and user properties. Init subscribes
 * TrackUpdateItem to the global bag event; it works out the signed change, sets the new count as a
 * user property and hands over to the report for that kind of item, where a positive change is a
 * gain and a negative one a use. Money also feeds the running totals in DB::Track. All reports
 * share the one pending event of LogEvent, so each chain is sent before the next begins.
 */
#include "services/analytics/log_event_item.h"

#include "data/records/db.h"
#include "framework/events/event_mgr.h"
#include "services/analytics/log_event.h"
#include "toolkit/math/saturating.h"

namespace shelvora::LogEventItem {
namespace {

void SetProperty(const std::string& name, int value) { LogEvent::I().Track().Add(name, value).UserSet(); }

void ReportDesignCoins(int change, int nowCount, const std::string& place) {
  if (change > 0) {
    LogEvent::I().Track("Clover_Get").Add("CloverNum", change).Add("Place", place).CommonAttr().Send();
  } else {
    LogEvent::I().Track("Clover_Use").Add("CloverNum", -change).Add("Place", place).IsNew().Send();
  }
  SetProperty("PearlNum", nowCount);
}

void ReportMoney(int change, int nowCount, const std::string& place) {
  LogEvent::I()
      .Track(change > 0 ? "Coins_Get" : "Coins_Use")
      .Add("Current_Money", nowCount)
      .Add("CoinNum", std::abs(change))
      .Add("Type", place)
      .CommonAttr()
      .Send();
  if (change > 0) {
    DB::Track().SetTotalGetGoldNum(SaturatingAdd(DB::Track().TotalGetGoldNum(), change));
  } else {
    // The change is negative here, so subtracting it makes the total grow: 100 and a change of -30
    // give 130.
    DB::Track().SetTotalUseGoldNum(SaturatingSub(DB::Track().TotalUseGoldNum(), change));
  }
  SetProperty("Money", nowCount);
}

// Gains are reported where they arise, which knows more about them.
void ReportEnergy(int change, const std::string& place) {
  // Unlike the other reports, this one takes no new count, but reads the energy left from the bag.
  if (change > 0) return;
  LogEvent::I()
      .Track("Deduct_Energy")
      .Add("Remaining_Energy", DB::Bag().Energy())
      .Add("DeductType", place)
      .CommonAttr()
      .Send();
}

void ReportItemUse(PropID id) {
  const int total = DB::Bag().GetTotalUseNum(id);
  // ItemNum is the bag's use total for this item, whereas Item_Get sends the size of the change
  // under the same key.
  LogEvent::I().Track("Item_Use").Add("ItemType", id).Add("ItemNum", total).CommonAttr().Send(true);
  if (DB::Bag().UseTotalNum.ContainsKey(id)) SetProperty("Use" + EnumName(id) + "Num", total);
  if (id == PropID::Hint) LogEvent::I().AF_PropHintUse();
}

void ReportItem(PropID id, int change, int nowCount, const std::string& place) {
  if (change > 0) {
    LogEvent::I().Track("Item_Get").Add("ItemType", id).Add("ItemNum", change).Add("Type", place).CommonAttr().Send();
  } else {
    ReportItemUse(id);
  }
  SetProperty(EnumName(id), nowCount);
}

}  // namespace

void Init() {
  EventMgr::OnG(events::TrackUpdateItem, Callback<void(PropID, int, int, const std::string&)>(&TrackUpdateItem));
}

void TrackUpdateItem(PropID id, int oldCount, int nowCount, const std::string& place) {
  // The sign picks the event further down: from 5 to 3 gives -2, a use. An update that leaves the
  // count as it was reports nothing.
  const int change = SaturatingSub(nowCount, oldCount);
  if (change == 0) return;
  SetProperty(EnumName(id), nowCount);
  switch (id) {
    case PropID::DesignCoin:
      return ReportDesignCoins(change, nowCount, place);
    case PropID::Money:
      return ReportMoney(change, nowCount, place);
    case PropID::Energy:
      return ReportEnergy(change, place);
    default:
      return ReportItem(id, change, nowCount, place);
  }
}

void ItemBuy(PropID id, int count) {
  LogEvent::I().Track("Item_Buy").Add("ItemType", id).Add("ItemNum", count).IsNew().Send();
}

}  // namespace shelvora::LogEventItem
