// Keyed counters, which call back when several pending jobs are all done, and keyed sequences of callbacks.
//
// An empty key makes Create take the next automatic key, and elsewhere means the last such key. Operations on a
// key that is not there do nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"

namespace shelvora {

struct TriggerCounterModel {
  void Init() { count = 0; }
  void SetComplete(Action callback) { func = std::move(callback); }
  void Add() { ++count; }
  /// These two call back, and answer true, when they leave the count at 0.
  bool Del();
  bool Finish() const;

  Action func;
  int count = 0;
  bool destroy = false;  ///< The registry forgets the counter once it has fired.
};

namespace TriggerCounter {

/// Starts from 0, and answers the key.
std::string Create(Action func, const std::string& key = "", bool destroy = true);
void Clear(const std::string& key = "");
/// Back to 0. Here an empty key finds nothing.
void Init(const std::string& key);
void Add(const std::string& key = "");
void Del(const std::string& key = "");
/// Fires if the count is 0, and tells whether it did.
bool Finish(const std::string& key = "");
int Count(const std::string& key = "");

}  // namespace TriggerCounter

class TriggerLinearModel : public Owner {
 public:
  void Clear() { _methods.clear(); }
  void Init() { _index = 0; }
  TriggerLinearModel& Push(Action func);
  /// The position stays, so once the sequence has started the callback that ran last runs again.
  TriggerLinearModel& Prepend(Action func);
  /// Runs the next callback, if there is one.
  void Next();

  std::string key;

 private:
  std::size_t _index = 0;
  std::vector<Action> _methods;
};

namespace TriggerLinear {

/// Empties the key's sequence if it has one.
Ref<TriggerLinearModel> Create(const std::string& key = "");
void Clear(const std::string& key = "");
void Clear(Ref<TriggerLinearModel> model);
void Push(Action func, const std::string& key = "");
void Prepend(Action func, const std::string& key = "");
void Next(const std::string& key = "");

}  // namespace TriggerLinear
}  // namespace shelvora
