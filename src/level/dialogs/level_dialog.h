// What the dialogs over a level share: their ways out, most of which lead through an ad.
#pragma once

#include "framework/dialogs/dialog_base.h"

namespace shelvora {

/// The input lock around an ad ends by itself, so with a slow ad a button can be pressed again and answers can come
/// late. However that goes, the dialog takes one way out and charges one unit of energy.
class LevelDialog : public DialogBase {
 protected:
  /// A callback that runs `way`, which closes the dialog, unless a way out has been taken by then.
  Action WayOut(std::function<void()> way);
  bool IsLeaving() const { return _isLeaving; }

  /// Goes to the main scene, after an interstitial and behind the black cover.
  void GoHome();
  /// The price of giving the level up.
  void ChargeEnergy(const std::string& place);

 private:
  bool _isLeaving = false;
  bool _hasCharged = false;
};

}  // namespace shelvora
