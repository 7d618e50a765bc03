// The dialog of a paused level: continue, restart or go home.
#pragma once

#include "level/dialogs/level_dialog.h"

namespace shelvora {

/// The level, as the pause dialog sees it.
class IPauseHandle {
 public:
  virtual ~IPauseHandle() = default;
  virtual void GameRestart() = 0;
  virtual void GameContinue() = 0;
  virtual void ReturnHome() = 0;
};

/// Whoever opens it pauses play, and resumes it in the close callback.
class PauseDialog : public LevelDialog {
 public:
  /// For the level of the level scene.
  static Ref<PauseDialog> Create();
  static Ref<PauseDialog> Create(std::unique_ptr<IPauseHandle> handle);

  void Fields(FieldList& fields) override;

 private:
  void OnCreate() override;
  void ClickRestart();
  void ClickHome();
  void ClickContinue();
  void ClickClose();
  void Restart();
  void Continue();

  Ref<MButton> _restartButton, _homeButton, _continueButton, _closeButton;
  std::unique_ptr<IPauseHandle> _clsHandle;
};

}  // namespace shelvora
