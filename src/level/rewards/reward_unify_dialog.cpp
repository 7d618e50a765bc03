/*
 * Plays a reward dialog in stages: an optional chest opens, the cells fly out from the origin to
 * their places, and then the buttons take touches. Create comes first, then the chained setters,
 * then Show, which reads the chest and the video place as they stand at that moment. Either button
 * ends in the base's Receive, the plain one at once and the other after a video that succeeded.
 */
#include "level/rewards/reward_unify_dialog.h"

#include "engine/tween/ui_tweens.h"
#include "framework/audio_mgr.h"
#include "services/ads/ad_manager.h"
#include "toolkit/animation/skeleton_ui_control.h"
#include "toolkit/scene/component_extend.h"
#include "toolkit/widgets/m_button.h"

namespace shelvora {
namespace {

constexpr const char* kTweenId = "RewardUnifyDialog_ItemAni";
constexpr float kFlyInSeconds = 0.3f;
constexpr float kButtonFadeSeconds = 0.2f;

}  // namespace

REGISTER_COMPONENT(RewardUnifyDialog);

Ref<RewardUnifyDialog> RewardUnifyDialog::Create(const IntTable& rewards, bool isShowExeAdIcon) {
  const Ref<RewardUnifyDialog> dialog = UIMgr::AddSuperNode<RewardUnifyDialog>("Prefabs/RewardUnifyDialog");
  dialog->SetInfo(rewards, isShowExeAdIcon);
  return dialog;
}

Ref<RewardUnifyDialog> RewardUnifyDialog::Create(std::string_view rewards, bool isShowExeAdIcon) {
  return Create(StringExtend::ToInt(rewards), isShowExeAdIcon);
}

void RewardUnifyDialog::Fields(FieldList& fields) {
  RewardDialogBase::Fields(fields);
  ADD_FIELDS(fields, _tfChestParent, _btnAds, _btnSmallReceive, _btnReceive, _canvasGroupBtn, _canvasGroupTitle);
}

void RewardUnifyDialog::OnCreate() {
  RewardDialogBase::OnCreate();
  _btnReceive->AddClick(Bind(this, &RewardUnifyDialog::ClickReceive));
  _btnSmallReceive->AddClick(Bind(this, &RewardUnifyDialog::ClickReceive));
  _btnAds->AddClick(Bind(this, &RewardUnifyDialog::ClickAds));
  _canvasGroupBtn->SetAlpha(0);
  // The buttons must not take touches before the rewards have arrived; the callback in ShowRewards
  // turns them on.
  _canvasGroupBtn->SetBlocksRaycasts(false);
  _canvasGroupTitle->SetAlpha(0);
}

void RewardUnifyDialog::OnTeardown() {
  RewardDialogBase::OnTeardown();
  // Not by id, which would also stop a second reward dialog before its buttons take touches.
  Tweens::Kill(this);
}

Ref<RewardUnifyDialog> RewardUnifyDialog::SetRewardType(RewardType type, const std::string& fileChest) {
  _type = type;
  // This overwrites the source of the grants, so a SetPropSign called earlier in the chain is
  // lost.
  SetSign(EnumName(_type));
  if (fileChest.empty()) return this;
  _skeletonChest = SkeletonUIControl::Create("Chests/" + fileChest);
  if (!_skeletonChest) return this;
  _skeletonChest->Object()->SetParent(_tfChestParent, /*worldPositionStays=*/false);
  // A default that SetChestSkin can still replace afterwards.
  if (fileChest == "OrdinaryChest") _skeletonChest->Skin("6");
  return this;
}

// Works only after SetRewardType has made a chest; without one, or with an empty name, nothing
// changes.
Ref<RewardUnifyDialog> RewardUnifyDialog::SetChestSkin(const std::string& skinName) {
  if (_skeletonChest && !skinName.empty()) _skeletonChest->Skin(skinName);
  return this;
}

Ref<RewardUnifyDialog> RewardUnifyDialog::SetPropSign(std::string sign) {
  SetSign(std::move(sign));
  return this;
}

Ref<RewardUnifyDialog> RewardUnifyDialog::SetRewardPlace(AdRewardPlace place) {
  _place = place;
  return this;
}

Ref<RewardUnifyDialog> RewardUnifyDialog::OnComplete(Completion callback) {
  SetCompletion(std::move(callback));
  return this;
}

void RewardUnifyDialog::Show(bool isModify) {
  // With a video place the player chooses between the video and the small button; without one
  // there is only the large button.
  const bool offersVideo = _place != AdRewardPlace::None;
  ComponentExtend::SetActive(_btnAds, offersVideo);
  ComponentExtend::SetActive(_btnSmallReceive, offersVideo);
  ComponentExtend::SetActive(_btnReceive, !offersVideo);
  // Granting comes before any animation. For "0,50", Show(true) puts 50 gold into the bag now, and
  // a video later adds 50 more through Receive(true), 100 in all.
  if (isModify) Grant();
  ShowMask();
  // Without a chest no animation will complete, so the rewards have to be started here.
  if (!_skeletonChest) return ShowRewards();
  _skeletonChest->Play("open").SetEventComplete(Bind(this, &RewardUnifyDialog::OnChestAnimationComplete));
}

void RewardUnifyDialog::OnChestAnimationComplete(const std::string& name) {
  if (name == "open") {
    AudioMgr::I()->PlaySound("chest_open");
    ShowRewards();
    _skeletonChest->ClearFunc();
    ComponentExtend::HideSelf(_skeletonChest);
  } else if (name == "open-idle") {
    _skeletonChest->ClearFunc();
  }
}

void RewardUnifyDialog::ShowRewards() {
  // The title and all cells move together for 0.3 seconds. Then the buttons take touches, while
  // they are still fading in, and are fully visible at 0.5 seconds.
  const Sequence sequence = Tweens::NewSequence().Append(Tweens::Fade(_canvasGroupTitle, 1, kFlyInSeconds));
  for (const Ref<Node>& cell : Cells()) {
    // The cell already rests at its layout place, so that place must be read as the target before
    // the cell is moved to the origin.
    const Vec3 place = cell->LocalPosition();
    cell->SetLocalPosition(Vec3(0));
    sequence.Join(Tweens::LocalMove(cell, place, kFlyInSeconds)).Join(Tweens::Scale(cell, 1, kFlyInSeconds));
  }
  // The target set on the sequence is what lets OnTeardown stop this dialog's tweens alone.
  sequence.AppendCallback(Bind(this, [this] { _canvasGroupBtn->SetBlocksRaycasts(true); }))
      .Append(Tweens::Fade(_canvasGroupBtn, 1, kButtonFadeSeconds))
      .SetTarget(this)
      .SetId(kTweenId);
}

// Serves both plain buttons. The pressed one is disabled first, so that a second press cannot
// receive again while the dialog closes.
void RewardUnifyDialog::ClickReceive(Ref<MButton> button) {
  button->SetInteractable(false);
  _btnReceive->SetInteractable(false);
  Receive(false);
}

void RewardUnifyDialog::ClickAds() {
  const auto closed = [this](const std::string& status) {
    // Any other status leaves the dialog open, and the player can still receive without the video.
    if (status == kAdSucceeded) Receive(true);
  };
  AdManager::I().ShowRewardedVideo(Bind(this, closed), _place);
}

}  // namespace shelvora
