// Paces the interstitials inside a level: after enough seconds of play, the next fuse shows one.
#pragma once

#include "engine/core/ref.h"

namespace shelvora {

class InsideInterstitialControl : public Owner {
 public:
  InsideInterstitialControl();
  void Init();
  /// Gives the count the head start of a restarted level.
  void SetInitialTime();
  /// Shows the ad if it is due and ready, between the events InterstitialStart and InterstitialEnd.
  void TryShow();
  void Destroy();

 private:
  void _GameTimeChange(int value);

  int _duration = 0;
  bool _isCanPlay = false;
};

}  // namespace shelvora
