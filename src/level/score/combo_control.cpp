/*
 * Counts fuses as a chain and runs a countdown that ends the chain when it expires. Combo raises
 * the count and starts a fresh countdown, whose completion calls EndChain. The status,
 * interstitial and guide events only set two flags, from which SyncCountdown decides whether the
 * countdown runs. The constructor subscribes and Destroy unsubscribes; Init must come before
 * Combo, since it supplies the view.
 */
#include "level/score/combo_control.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/config/constants.h"
#include "framework/audio_mgr.h"
#include "framework/events/event_keys.h"
#include "framework/events/event_mgr.h"
#include "level/score/combo_view.h"
#include "toolkit/tween/tween_extend.h"

namespace shelvora {
namespace {

constexpr events::Key kGuideStart = "Game_Guid_Start";
constexpr events::Key kGuideEnd = "Game_Guid_end";

constexpr int kMostBonusStars = 10;
constexpr int kComboSounds = 8;

}  // namespace

ComboControl::ComboControl() {
  EventMgr::On(events::GameStatusChange, Bind(this, &ComboControl::_ChangeStatus));
  EventMgr::On(events::InterstitialStart, Bind(this, &ComboControl::_InterstitialPause));
  EventMgr::On(events::InterstitialEnd, Bind(this, &ComboControl::_InterstitialPlay));
  // The next fuse also ends an interstitial whose end was never announced.
  EventMgr::On(events::FuseStart, Bind(this, &ComboControl::_InterstitialPlay));
  EventMgr::On(kGuideStart, Bind(this, &ComboControl::_Play));
  EventMgr::On(kGuideEnd, Bind(this, &ComboControl::_Pause));
}

void ComboControl::Destroy() {
  _countdownTween.Kill();
  EventMgr::Off(events::GameStatusChange, Bind(this, &ComboControl::_ChangeStatus));
  EventMgr::Off(events::InterstitialStart, Bind(this, &ComboControl::_InterstitialPause));
  EventMgr::Off(events::InterstitialEnd, Bind(this, &ComboControl::_InterstitialPlay));
  EventMgr::Off(events::FuseStart, Bind(this, &ComboControl::_InterstitialPlay));
  EventMgr::Off(kGuideStart, Bind(this, &ComboControl::_Play));
  EventMgr::Off(kGuideEnd, Bind(this, &ComboControl::_Pause));
}

void ComboControl::Init(Ref<ComboView> view) {
  _view = view;
  _view->Init();
  _comboNumber = kNoChain;
  // Both flags are cleared, so that a stop left over from an earlier level cannot hold the next
  // countdown.
  _isPaused = false;
  _isPlayingInterstitial = false;
  _countdownTween.Kill();
}

// The first fuse takes the count from -1 to 0 and earns 1 star, with no text, sound or countdown.
// The second makes it 1, shows "Combo X1" and earns 2. From a count of 10 on, each fuse earns 11.
int ComboControl::Combo() {
  ++_comboNumber;
  // The old countdown must go first, or its completion would end the chain in the middle of the
  // new window.
  _countdownTween.Kill();
  if (_comboNumber >= 1) {
    _Countdown();
    // The sounds run from combo1 to combo8, and a longer chain repeats the last.
    AudioMgr::I()->PlaySound(fmt::format("combo{0}", std::min(_comboNumber, kComboSounds)));
    _view->SetComboNumber(_comboNumber);
  }
  return std::min(_comboNumber, kMostBonusStars) + 1;
}

void ComboControl::_Countdown() {
  _view->SetProgress(1);
  // The window shrinks by a fixed step with each combo down to a floor. If the maximum were 10,
  // the step 1 and the floor 4, combo 3 would get 7 and combo 8 would get 4.
  const auto window = static_cast<float>(
      std::max(level_const::ComboMaxTime - _comboNumber * level_const::ComboReduceTime, level_const::ComboMinTime));
  const auto showRest = Bind(_view, [view = _view](float rest) { view->SetProgress(rest); });
  _countdownTween = TweenExtend::TweenCounter(1.f, 0.f, window, showRest);
  _countdownTween.OnComplete(Bind(this, &ComboControl::EndChain));
  // A fuse can be counted while a flag is set, and then the new countdown has to stop at once.
  SyncCountdown();
}

void ComboControl::EndChain() {
  _comboNumber = kNoChain;
  _view->ClearText();
}

void ComboControl::_ChangeStatus(GameStatus status) {
  if (status == GameStatus::Playing) {
    // None falls through both branches and leaves the flag as it was.
    _Play();
  } else if (status != GameStatus::None) {
    _Pause();
  }
}

void ComboControl::_Pause() {
  _isPaused = true;
  SyncCountdown();
}

void ComboControl::_Play() {
  _isPaused = false;
  SyncCountdown();
}

void ComboControl::_InterstitialPause() {
  _isPlayingInterstitial = true;
  SyncCountdown();
}

void ComboControl::_InterstitialPlay() {
  _isPlayingInterstitial = false;
  SyncCountdown();
}

// Both flags must be clear for the countdown to run: an interstitial that ends during a pause does
// not restart it.
void ComboControl::SyncCountdown() {
  if (_isPaused || _isPlayingInterstitial) {
    _countdownTween.Pause();
  } else {
    _countdownTween.Play();
  }
}

}  // namespace shelvora
