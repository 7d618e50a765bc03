// The dialog of a won level: it pays the rewards, fills the level chest, offers to multiply the stars and leads on.
#pragma once

#include "level/dialogs/level_dialog.h"

namespace shelvora {

class LeftRightMoveAdsCtl;
class LevelChestView;
class Text;
class VictoryRewardView;

/// The level, as the victory dialog sees it.
class IVictoryHandle {
 public:
  virtual ~IVictoryHandle() = default;
  virtual void Start() = 0;
  virtual void GameNext() = 0;
  virtual int GetStarNum() = 0;
};

/// It shows as its template is, without the open animation. The highest level rises and the rewards are granted in
/// its first frame.
class VictoryDialog : public LevelDialog {
 public:
  /// For the level of the level scene.
  static void Create();
  static void Create(std::unique_ptr<IVictoryHandle> handle);

  void Fields(FieldList& fields) override;

  /// Withdraws the video offer.
  void UpdateInfo();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnTeardown() override;
  void ShowMultiple(int multiple);
  void ClickAd();
  void OnVideoClosed(const std::string& status);
  void ClickNext();
  void ClickClose() { GoHome(); }

  Ref<MButton> _homeButton, _nextLineButton, _nextButton, _adButton;
  Ref<Text> _multipleText;
  Ref<Node> _tfButtons, _chestBoxTransform;
  Ref<LevelChestView> _clsLevelChest;
  Ref<VictoryRewardView> _clsReward;
  Ref<LeftRightMoveAdsCtl> _clsStarAdsMultiple;

  std::unique_ptr<IVictoryHandle> _clsHandle;
  /// That of the cell under the arrow or, between cells, of the last that it passed.
  int _shownMultiple = 1;
};

}  // namespace shelvora
