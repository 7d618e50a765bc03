// Combos: fuses in quick succession earn more and more stars, for as long as each comes within a shrinking window.
#pragma once

#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "puzzle/game_status.h"

namespace shelvora {

class ComboView;

/// The window runs only while the level is being played and no interstitial shows.
class ComboControl : public Owner {
 public:
  ComboControl();
  void Init(Ref<ComboView> view);
  /// Counts a fuse, and answers the stars that it earns.
  int Combo();
  void Destroy();

 private:
  static constexpr int kNoChain = -1;

  void _Countdown();
  void _ChangeStatus(GameStatus status);
  void _Pause();
  void _Play();
  void _InterstitialPause();
  void _InterstitialPlay();
  void EndChain();
  void SyncCountdown();

  Ref<ComboView> _view;
  int _comboNumber = kNoChain;  // 0 after the first fuse of a chain
  // Flags, not a count: a failure and its revive announce two stops and only one start.
  bool _isPaused = false;
  bool _isPlayingInterstitial = false;
  Tween _countdownTween;
};

}  // namespace shelvora
