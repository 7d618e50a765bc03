/*
 * Runs the screen of a won level. Its first frame raises the highest level, shows and grants the
 * rewards and starts the chest animation; after that the buttons lead home, on to the next level,
 * or through a video that multiplies the stars. The moving arrow reports its multiple to
 * ShowMultiple, and the last one reported is what a successful video pays. The star count and the
 * step to the next level come from the handle, which Create sets after the node has been added, so
 * OnCreate does not touch it.
 */
#include "level/dialogs/victory_dialog.h"

#include <fmt/format.h>

#include "data/records/db.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text/text.h"
#include "framework/audio_mgr.h"
#include "framework/dialogs/black_cut_dialog.h"
#include "framework/dialogs/waiting_dialog.h"
#include "framework/events/event_mgr.h"
#include "level/dialogs/left_right_move_ads_ctl.h"
#include "level/dialogs/victory_reward_view.h"
#include "level/rewards/level_chest_view.h"
#include "puzzle/game_mgr.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/log_event.h"
#include "toolkit/math/saturating.h"
#include "toolkit/scene/component_extend.h"
#include "toolkit/widgets/m_button.h"

namespace shelvora {
namespace {

constexpr float kChestYWithoutOffer = -76;
constexpr float kChestMoveSeconds = 0.1f;

class VictoryHandle : public IVictoryHandle {
  void Start() override {}
  // The level lifts the cover once its goods are there.
  void GameNext() override { BlackCutDialog::Show(Bind(GameMgr::I(), &GameMgr::Next)); }
  int GetStarNum() override { return DB::User().SumStarLevel(); }
};

// Only a win on the highest level counts. With CurLv 12 and MaxLv 20 nothing changes; with both at
// 20, MaxLv becomes 21 and is reported. The addition saturates, so the largest value stays put
// instead of overflowing.
void RaiseMaxLevel() {
  User& user = DB::User();
  if (user.CurLv() != user.MaxLv()) return;
  user.SetMaxLv(SaturatingAdd(user.MaxLv(), 1));
  LogEvent::I().Track().Add("MaxLevel", user.MaxLv()).UserSet();
}

}  // namespace

REGISTER_COMPONENT(VictoryDialog);

void VictoryDialog::Create() { Create(std::make_unique<VictoryHandle>()); }

void VictoryDialog::Create(std::unique_ptr<IVictoryHandle> handle) {
  UIMgr::AddTopNode<VictoryDialog>("Victory/VictoryDialog")->_clsHandle = std::move(handle);
}

void VictoryDialog::Fields(FieldList& fields) {
  LevelDialog::Fields(fields);
  ADD_FIELDS(fields, _homeButton, _nextLineButton, _nextButton, _adButton, _tfButtons, _multipleText,
             _chestBoxTransform, _clsLevelChest, _clsReward, _clsStarAdsMultiple);
}

void VictoryDialog::OnCreate() {
  LevelDialog::OnCreate();
  EventMgr::On(events::GetDoubleRewardByAd, Bind(this, &VictoryDialog::UpdateInfo));
  _homeButton->AddClick(Bind(this, &VictoryDialog::ClickClose));
  _nextButton->AddClick(Bind(this, &VictoryDialog::ClickNext));
  _nextLineButton->AddClick(Bind(this, &VictoryDialog::ClickNext));
  _adButton->AddClick(Bind(this, &VictoryDialog::ClickAd));
}

void VictoryDialog::OnFirstFrame() {
  AudioMgr::I()->PlaySound("victory");
  _clsHandle->Start();
  RaiseMaxLevel();
  _clsLevelChest->Initialized(/*closeDouble=*/false);
  // Must come before GetReward, which grants whatever values the reward items hold at that moment.
  _clsReward->Initialized(_clsHandle->GetStarNum());
  _clsReward->GetReward();
  _clsLevelChest->ShowChestAnimation();
  _clsStarAdsMultiple->CallBack = Bind(this, &VictoryDialog::ShowMultiple);
}

void VictoryDialog::OnTeardown() {
  LevelDialog::OnTeardown();
  // Names the same object and method as the On call in OnCreate, so that exactly that subscription
  // ends.
  EventMgr::Off(events::GetDoubleRewardByAd, Bind(this, &VictoryDialog::UpdateInfo));
}

void VictoryDialog::UpdateInfo() {
  ComponentExtend::HideSelf(_nextLineButton);
  ComponentExtend::HideSelf(_clsStarAdsMultiple);
  ComponentExtend::HideSelf(_adButton);
  ComponentExtend::ShowSelf(_nextButton);
  Tweens::LocalMoveY(_chestBoxTransform, kChestYWithoutOffer, kChestMoveSeconds);
}

void VictoryDialog::ShowMultiple(int multiple) {
  _shownMultiple = multiple;
  _multipleText->SetContent(fmt::format("x {0}", multiple));
}

void VictoryDialog::ClickAd() {
  // The arrow stops before the video starts, so _shownMultiple stays at what the player saw when
  // OnVideoClosed reads it.
  _clsStarAdsMultiple->SetStop();
  AdManager::I().ShowRewardedVideo(Bind(this, &VictoryDialog::OnVideoClosed), AdRewardPlace::AdStarDouble);
}

void VictoryDialog::OnVideoClosed(const std::string& status) {
  // In a dialog that is closing the stars would never land, and so never end the lock.
  if (status != kAdSucceeded || IsLeaving()) return;
  // Stays open while the stars fly; `landed` closes it and then goes on as if the next button had
  // been clicked.
  WaitingDialog::Open();
  const auto landed = [this] {
    WaitingDialog::Close();
    ClickNext();
  };
  _clsReward->StarAdsMultiple(_shownMultiple, Bind(this, landed));
}

void VictoryDialog::ClickNext() {
  AdManager::I().ShowVictoryNextInterstitial(WayOut([this] {
    // The dialog owns the handle, so the handle is used before the dialog closes itself.
    _clsHandle->GameNext();
    CloseSelf();
  }));
}

}  // namespace shelvora
