/*
 * Shows the gold and stars of a win, grants them, and later multiplies the stars with a flight of
 * icons. Initialized fixes the values, GetReward pays them from the items, and StarAdsMultiple
 * pays only what the multiple adds. The bag is credited before the icons fly, so the flight
 * affects just the number on screen and the moment the callback runs.
 */
#include "level/dialogs/victory_reward_view.h"

#include "data/records/db.h"
#include "engine/tween/tweens.h"
#include "framework/tween_mgr.h"
#include "framework/views/ui_mgr.h"
#include "level/rewards/level_gold.h"
#include "level/rewards/reward_item.h"

namespace shelvora {
namespace {

constexpr int kStarsPerFlight = 2;
constexpr int kMaxFlights = 40;
constexpr float kFlightSeconds = 1;
constexpr Vec3 kFlightJitter{-100, 100, 0};

}  // namespace

REGISTER_COMPONENT(VictoryRewardView);

void VictoryRewardView::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _moneyItem, _starItem, _startPositionTf, _endPositionTf, _starIconTemplate);
}

void VictoryRewardView::OnCreate() { _starIconTemplate->SetActive(false); }

// Ends a flight that is still under way, found by the id that FlyStars gave it.
void VictoryRewardView::OnTeardown() { Tweens::Kill(TweenEventStarMult); }

void VictoryRewardView::Initialized(int starNum) {
  _starNum = starNum;
  _starItem->SetReward(PropID::Star, starNum);
  // The gold is drawn once and kept in the item, so the amount shown is the amount that GetReward
  // grants.
  _moneyItem->SetReward(PropID::Money, DrawLevelGold());
}

void VictoryRewardView::GetReward() {
  for (const Ref<RewardItemBase>& item : {_moneyItem, _starItem}) {
    DB::Bag().Modify(item->PropId(), item->Value(), "LevelReward");
  }
}

void VictoryRewardView::StarAdsMultiple(int multiple, Action callback) {
  // The first share was already paid by GetReward, hence multiple - 1: 50 stars times 4 add 150.
  const int extra = (multiple - 1) * _starNum;
  DB::Bag().Modify(PropID::Star, extra, "StarAdsMultiple");

  // At least one icon flies even if nothing is added, since the callback depends on a landing. For
  // 150 extra stars, 75 flights are cut to 40.
  const int flights = std::clamp(extra / kStarsPerFlight, 1, kMaxFlights);
  const auto arrived = [this, extra, flights, callback, landed = 0]() mutable {
    // The step is rounded down: 150 / 40 gives 3, so after 39 landings the item shows 50 + 117 =
    // 167. The last landing sets the exact 200.
    if (++landed < flights) return _starItem->SetValue(_starNum + landed * (extra / flights));
    _starItem->SetValue(_starNum + extra);
    callback();
  };
  FlyStars(flights, Bind(this, arrived));
}

void VictoryRewardView::FlyStars(int count, Action arrived) {
  // Both ends are converted into TopRoot's space. The middle point lies halfway across at the
  // height of the end: from (0, -400) to (200, 300) it is (100, 300), so the stars arrive level.
  const Vec3 start = UIMgr::TopRoot->WorldToLocal(_startPositionTf->Position());
  const Vec3 end = UIMgr::TopRoot->WorldToLocal(_endPositionTf->Position());
  const TweenMgr::BezierFlyerInfo flight{.p1 = start,
                                         .p2 = {(start.x + end.x) / 2, end.y, 0},
                                         .p3 = end,
                                         .count = count,
                                         .offH = kFlightJitter,
                                         .duration = kFlightSeconds};
  _starIconTemplate->SetActive(true);
  TweenMgr::BezierFlyer(_starIconTemplate, flight, std::move(arrived), TweenEventStarMult);
  _starIconTemplate->SetActive(false);
}

}  // namespace shelvora
