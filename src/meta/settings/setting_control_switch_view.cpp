/*
 * Runs the three switches of the settings, using each button's interactable state as the switch
 * itself. The first frame sets them from the player's record; a click then flips the button and
 * passes the new state to the audio manager or the vibration controller. Vibration goes into the
 * record with the click, while music and sound wait for StoreSwitches to compare the managers with
 * it.
 */
#include "meta/settings/setting_control_switch_view.h"

#include "data/records/db.h"
#include "framework/audio_mgr.h"
#include "level/vibration_controller.h"
#include "toolkit/widgets/m_button.h"

namespace shelvora {
namespace {

void SetUpSwitch(MButton& button, bool on, const MButton::Listener& toggle) {
  // A button that is off isn't interactable, so the second event is what lets a click switch it on
  // again.
  button.AddClick(toggle);
  button.AddUnClick(toggle);
  button.SetInteractable(on);
}

/// Answers the new state.
bool Flip(MButton& button) {
  button.SetInteractable(!button.Interactable());
  return button.Interactable();
}

}  // namespace

REGISTER_COMPONENT(SettingControlSwitchView);

void SettingControlSwitchView::Fields(FieldList& fields) {
  Component::Fields(fields);
  ADD_FIELDS(fields, _musicBtn, _soundBtn, _vibrateBtn);
}

void SettingControlSwitchView::OnFirstFrame() {
  _audio = AudioMgr::I();
  _haptics = VibrationController::Instance();
  SetUpSwitch(*_soundBtn, DB::User().BSound(), Bind(this, &SettingControlSwitchView::_ClickBtnSound));
  SetUpSwitch(*_musicBtn, DB::User().BMusic(), Bind(this, &SettingControlSwitchView::_ClickBtnMusic));
  SetUpSwitch(*_vibrateBtn, DB::User().BVibrate(), Bind(this, &SettingControlSwitchView::_ClickBtnVibrate));
}

void SettingControlSwitchView::OnAppPause(bool paused) {
  if (paused) StoreSwitches();
}

void SettingControlSwitchView::StoreSwitches() {
  User& user = DB::User();
  // The null checks cover a view that is paused or torn down before its first frame. Sound that
  // was switched off and on again matches the record, so nothing is written for it.
  if (_audio && user.BMusic() != _audio->IsMusicOn()) user.SetBMusic(_audio->IsMusicOn());
  if (_audio && user.BSound() != _audio->IsSoundOn()) user.SetBSound(_audio->IsSoundOn());
  if (_haptics && user.BVibrate() != _haptics->IsShockOn()) user.SetBVibrate(_haptics->IsShockOn());
}

void SettingControlSwitchView::_ClickBtnSound(Ref<MButton> button) { _audio->SetSoundOn(Flip(*button)); }

void SettingControlSwitchView::_ClickBtnMusic(Ref<MButton> button) { _audio->SetMusicOn(Flip(*button)); }

void SettingControlSwitchView::_ClickBtnVibrate(Ref<MButton> button) {
  const bool on = Flip(*button);
  DB::User().SetBVibrate(on);
  _haptics->SetShockOn(on);
  // Switching on answers with one impact, after the controller has been told of the new state.
  if (on) _haptics->ImpactL();
}

}  // namespace shelvora
