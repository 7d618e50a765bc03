// Callbacks after a delay in real time, which runs on whatever the game and its tweens do.
#pragma once

#include <list>
#include <memory>

#include "engine/core/callback.h"

namespace shelvora {

/// One pending callback.
struct ActionEvent {
  int ID = 0;
  double TimeStamp = 0;  ///< When it is due, in real seconds since the start.
  Action Handler;

  void Invoke() const { Handler(); }
};

/// A queue of delayed callbacks.
class DelayCallBack {
 public:
  /// Entries of cancelled callbacks, kept so that cancelling and adding again allocates no new one.
  using Pool = std::list<ActionEvent>;

  explicit DelayCallBack(std::shared_ptr<Pool> pool = std::make_shared<Pool>()) : _pool(std::move(pool)) {}

  /// Returns an id above 0, for Remove. Of callbacks due at the same moment, the one added last runs first.
  int Add(float time, Action callback);
  /// Does nothing for an id that is not pending.
  void Remove(int id);
  /// Runs the callbacks that are due. They may add and remove others.
  void Update();

 private:
  std::list<ActionEvent> _actions;  // by due time
  std::shared_ptr<Pool> _pool;
  int _counter = 0;
};

namespace TimeManager {

/// A new queue that is updated in every frame for the rest of the run.
DelayCallBack& NewDelayCallback();

}  // namespace TimeManager
}  // namespace shelvora
