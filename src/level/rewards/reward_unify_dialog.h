// The reward dialog of chests and purchases: a chest bursts open, the rewards fly out, and a video may double them.
#pragma once

#include "level/rewards/reward_dialog_base.h"
#include "services/ads/ad_places.h"

namespace shelvora {

class SkeletonUIControl;

///     RewardUnifyDialog::Create("0,50|10,2", false)->SetRewardType(RewardType::Stores, "")->Show(true);
class RewardUnifyDialog : public RewardDialogBase {
 public:
  /// With `isShowExeAdIcon`, ad removal is shown even to a player who has it.
  static Ref<RewardUnifyDialog> Create(const IntTable& rewards, bool isShowExeAdIcon);
  static Ref<RewardUnifyDialog> Create(std::string_view rewards, bool isShowExeAdIcon);

  void Fields(FieldList& fields) override;

  /// The type's name becomes the source of the grants. `fileChest` names a skeleton in "Chests/"; when it is empty
  /// or missing there is no chest.
  Ref<RewardUnifyDialog> SetRewardType(RewardType type, const std::string& fileChest);
  Ref<RewardUnifyDialog> SetChestSkin(const std::string& skinName);
  /// Replaces the source that SetRewardType gave.
  Ref<RewardUnifyDialog> SetPropSign(std::string sign);
  /// Offers to receive again after a video at this place.
  Ref<RewardUnifyDialog> SetRewardPlace(AdRewardPlace place);
  Ref<RewardUnifyDialog> OnComplete(Completion callback);

  /// With `isModify` the rewards are granted now, so that they are kept even if the dialog is never answered.
  void Show(bool isModify);

 private:
  void OnCreate() override;
  void OnTeardown() override;
  void OnChestAnimationComplete(const std::string& name);
  void ShowRewards();
  void ClickReceive(Ref<MButton> button);
  void ClickAds();

  Ref<Node> _tfChestParent;
  Ref<MButton> _btnAds, _btnSmallReceive, _btnReceive;
  Ref<CanvasGroup> _canvasGroupBtn, _canvasGroupTitle;

  RewardType _type = RewardType::None;
  AdRewardPlace _place = AdRewardPlace::None;
  Ref<SkeletonUIControl> _skeletonChest;
};

}  // namespace shelvora
