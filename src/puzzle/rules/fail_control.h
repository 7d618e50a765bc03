// The rules of losing: a mismatch costs a heart, the last heart costs the level, and a revive gives hearts back.
#pragma once

#include "engine/core/ref.h"

namespace shelvora {

/// It works by the events that it listens to.
class FailControl : public Owner {
 public:
  FailControl();

 private:
  void _PlatformFail();
  void _GameTimeEnd() { _LevelFail(/*isTimeOut=*/true); }
  void _LevelFail(bool isTimeOut);
  void _EnterFailureDialog();
  void _ReduceFailures(bool isAd);
};

}  // namespace shelvora
