// The dialog of a lost level: revive for a video or for gold, restart or go home.
#pragma once

#include "level/dialogs/level_dialog.h"

namespace shelvora {

class MText;
class UIGrayscaleImage;

/// The level, as the failure dialog sees it.
class IFailureHandle {
 public:
  virtual ~IFailureHandle() = default;
  virtual void Start() = 0;
  virtual void GameRevived(bool isAd) = 0;
  virtual void GameRestart() = 0;
  virtual void ReturnHome() = 0;
};

class FailureDialog : public LevelDialog {
 public:
  /// For the level of the level scene.
  static void CreateFail();
  static void CreateFail(std::unique_ptr<IFailureHandle> handle);

  void Fields(FieldList& fields) override;

  /// Fills in the offers and what the level would have paid, and opens.
  void Show();

 private:
  void OnCreate() override;
  void ClickAdRevive();
  void ClickGoldRevive();
  void ClickRestart();
  void ClickHome();
  void Revive(bool isAd);

  Ref<MButton> _adReviveButton, _goldReviveButton, _closeButton, _restartButton;
  Ref<MText> _goldAddHealthTex, _reviveNeedGoldTex, _adAddHealthTex, _goldRewardText, _starRewardText, _titleText;
  Ref<UIGrayscaleImage> _starImage, _coinImage;
  std::unique_ptr<IFailureHandle> _clsHandle;
  /// The gold that the level would have paid.
  int _moneyCount = 0;
};

}  // namespace shelvora
