// A magnet that pulls random pairs out of the pile. No booster uses it at present.
#pragma once

#include "engine/core/callback.h"
#include "level/functions/function_base.h"
#include "puzzle/game_status.h"
#include "puzzle/goods/element.h"

namespace shelvora {

class MagnetView;

class DestroyControl : public FunctionBase {
 public:
  DestroyControl();
  void Destroy() override;
  /// Takes a Ref<MagnetView>.
  void Init(const FunctionArgs& param) override;
  /// Takes the number of pairs (int), an Action for the end, and whether the goods leave one after the other
  /// (bool). The Action also runs when there is no pair to take.
  bool Use(const FunctionArgs& param) override;

 private:
  void _ChangeStatus(GameStatus status);
  static ElementList _GetDestroyTargets(int pairs);
  void Pull(float interval);
  void _Completed();

  Ref<MagnetView> _magnetView;
  bool _isExecuting = false;
  ElementList _targets;
  Action _completed;
};

}  // namespace shelvora
