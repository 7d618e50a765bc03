// The rule of winning, and the way from the last fuse to the victory dialog.
#pragma once

#include "engine/core/ref.h"

namespace shelvora {

class VictoryControl : public Owner {
 public:
  /// Declares the victory if no good remains, or with `force` whatever remains.
  void JudgeVictory(bool force);
  /// For whenever the last flying star lands. Does nothing unless the level is won.
  void ShowVictoryDialog();
};

}  // namespace shelvora
