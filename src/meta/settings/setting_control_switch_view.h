// The switches for music, sound and vibration.
#pragma once

#include "engine/scene/component.h"

namespace shelvora {

class AudioMgr;
class MButton;
class VibrationController;

/// A switch is on while its button is interactable, and acts at once. Music and sound are stored when the view goes
/// or the game leaves the foreground.
class SettingControlSwitchView : public Component {
 public:
  void Fields(FieldList& fields) override;

  /// Writes those switches to the player's record that differ from it.
  void StoreSwitches();

 private:
  void OnFirstFrame() override;
  void OnAppPause(bool paused) override;
  void OnTeardown() override { StoreSwitches(); }

  void _ClickBtnSound(Ref<MButton> button);
  void _ClickBtnMusic(Ref<MButton> button);
  void _ClickBtnVibrate(Ref<MButton> button);

  Ref<MButton> _musicBtn, _soundBtn, _vibrateBtn;
  // Held, because asking for them while the game ends would make new ones, with every switch at its default.
  Ref<AudioMgr> _audio;
  Ref<VibrationController> _haptics;
};

}  // namespace shelvora
