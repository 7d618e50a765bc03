/*
 * Shows how far the player is towards the next level chest and hands out its reward. Initialized
 * reads the current chest and draws the bar one level short, then ShowChestAnimation counts up the
 * last level and opens the reward dialog if the chest is full. The saved chest index decides which
 * row is read, and _nCur, _nMax and _sRewards describe that chest until SetChestData runs again.
 */
#include "level/rewards/level_chest_view.h"

#include <fmt/format.h>

#include "data/config/config_manager.h"
#include "data/records/db.h"
#include "engine/ui/image.h"
#include "framework/events/event_mgr.h"
#include "level/rewards/reward_unify_dialog.h"
#include "services/analytics/log_event.h"
#include "toolkit/animation/skeleton_ui_control.h"
#include "toolkit/math/m_math.h"
#include "toolkit/math/saturating.h"
#include "toolkit/tween/tween_extend.h"
#include "toolkit/widgets/m_text.h"

namespace shelvora {
namespace {

constexpr int kFirstChest = 1;
constexpr float kCountSeconds = 0.3f;

/// The row of the repeating chest starts with a range of gold, where the others have a reward.
std::string DrawRepeatingRewards(const cfgLevelChest& row) {
  const IntTable entries = StringExtend::ToInt(row.Rewards);
  // The first entry holds the lower and upper bound of the gold. Entries of 50,100 and 2,1 become
  // the money id with a drawn amount, followed by 2,1 unchanged.
  const std::vector<int>& range = entries.at(0);
  std::string rewards = fmt::format("{},{}", static_cast<int>(PropID::Money), MMath::Random(range[0], range[1] + 1));
  for (std::size_t i = 1; i < entries.size(); ++i) rewards += fmt::format("|{},{}", entries[i][0], entries[i][1]);
  return rewards;
}

}  // namespace

REGISTER_COMPONENT(LevelChestView);

void LevelChestView::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _ttNum, _imgProgress, _animChest);
}

// The tween reports to this view, so it must not outlive it.
void LevelChestView::OnTeardown() { Tweens::Kill(_imgProgress); }

void LevelChestView::Initialized(bool closeDouble) {
  _bForcedCloseDouble = closeDouble;
  SetChestData();
  // One level is held back for the animation to add. A progress of 4 starts at 3, 0 stays at 0,
  // and 12 of 10 starts at 10.
  UpdateProgress(static_cast<float>(std::max(0, std::min(_nCur - 1, _nMax))));
  _animChest->Play("idle", true);
}

void LevelChestView::ShowChestAnimation(Action callback) {
  const auto reached = static_cast<float>(_nCur);
  const auto counted = [this, callback] {
    // Below the goal the callback runs at once. With a full chest it waits until the reward has
    // been received.
    if (_nCur < _nMax) return callback();
    _animChest->Play("close-idle", true);
    GetReward(callback);
  };
  TweenExtend::TweenCounter(_imgProgress, reached - 1, reached, kCountSeconds,
                            Bind(this, &LevelChestView::UpdateProgress))
      .OnComplete(Bind(this, counted));
}

void LevelChestView::SetChestData() {
  auto& chest = DB::Chest();
  ReadChest(chest.IdLv());
  // Negative progress means that the saved chest starts above the player's highest level. The
  // saved index then steps back until the progress fits or the first chest is reached.
  while (_nCur < 0 && chest.IdLv() > kFirstChest) {
    chest.SetIdLv(chest.IdLv() - 1);
    ReadChest(chest.IdLv());
  }
}

// Rows hold the level at which a chest fills, not its length. With row levels 5, 10 and 25, chest
// 2 runs from 10 to 25, so a highest level of 18 shows 8 of 15. Indexes past the table repeat row
// 0: chest 4 starts at 25 + 5 * (4 - 3) = 30, and level 32 shows 2 of 5. The gold of a repeating
// chest is drawn anew at each read.
void LevelChestView::ReadChest(int index) {
  const std::vector<cfgLevelChest>& rows = ConfigManager::cfgLevelChest;
  const int count = static_cast<int>(rows.size());
  int emptyAtLevel = 0;
  if (index < count) {
    if (index > kFirstChest) emptyAtLevel = rows[index - 1].LevelId;
    _nMax = rows.at(index).LevelId - emptyAtLevel;
    _sRewards = rows[index].Rewards;
  } else {
    _nMax = rows.at(0).LevelId;
    _sRewards = DrawRepeatingRewards(rows[0]);
    emptyAtLevel = rows.back().LevelId + _nMax * (index - count);
  }
  _nCur = SaturatingSub(DB::User().MaxLv(), emptyAtLevel);
}

void LevelChestView::UpdateProgress(float value) {
  // The label drops the fraction while the bar keeps it: 3.7 of 10 reads 3/10 and fills 0.37.
  _ttNum->SetContent(
      fmt::format("<color=#29a4e3>{0}</color><color=#a8b9c8>/{1}</color>", static_cast<int>(value), _nMax));
  _imgProgress->SetFillAmount(value / static_cast<float>(_nMax));
}

void LevelChestView::GetReward(Action callback) {
  RewardUnifyDialog::Create(_sRewards, /*isShowExeAdIcon=*/false)
      ->SetRewardType(RewardType::LevelChest, "LevelChest")
      ->SetChestSkin("5")
      ->SetRewardPlace(AdRewardPlace::AdLevelBoxDouble)
      ->OnComplete(Bind(this, [this, callback](bool isAds) { OnRewardReceived(isAds, callback); }))
      ->Show(/*isModify=*/true);
  // The saved index moves on once the dialog is shown, but the fields keep describing the chest
  // being opened.
  DB::Chest().SetIdLv(SaturatingAdd(DB::Chest().IdLv(), 1));
}

void LevelChestView::OnRewardReceived(bool isAds, const Action& callback) {
  // Logged before SetChestData, which replaces the goal and rewards with those of the next chest.
  LogEvent::I().LevelBox_Reward(isAds ? "Ads" : "Free", _nMax, _sRewards);
  _animChest->Play("idle", true);
  SetChestData();
  UpdateProgress(static_cast<float>(_nCur));
  callback();
  if (isAds) EventMgr::Emit(events::GetDoubleRewardByAd);
}

}  // namespace shelvora
