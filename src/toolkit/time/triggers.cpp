/*
 * Keeps two registries, one of counters that call back on reaching 0 and one of callback lists run
 * a step at a time. The functions taking a key look up a model and act on it. For counters, Add is
 * called once per pending job and Del as each one ends.
 */
#include "toolkit/time/triggers.h"

#include "toolkit/time/keyed_registry.h"

namespace shelvora {
namespace {

KeyedRegistry<TriggerCounterModel>& Counters() {
  static KeyedRegistry<TriggerCounterModel> counters;
  return counters;
}

KeyedRegistry<TriggerLinearModel>& Sequences() {
  static KeyedRegistry<TriggerLinearModel> sequences;
  return sequences;
}

}  // namespace

bool TriggerCounterModel::Del() {
  --count;
  return Finish();
}

bool TriggerCounterModel::Finish() const {
  // A count below 0 doesn't fire either. After two Adds, the first Del leaves 1 and the second
  // leaves 0 and fires.
  if (count != 0) return false;
  func();
  return true;
}

namespace TriggerCounter {

std::string Create(Action func, const std::string& key, bool destroy) {
  std::string name = Counters().KeyToCreate(key);
  // Replaces the whole model, so an existing counter under this key loses its callback and count.
  // Nothing fires here, although the count is 0.
  Counters().GetOrAdd(name) = {.func = std::move(func), .count = 0, .destroy = destroy};
  return name;
}

void Clear(const std::string& key) { Counters().Erase(key); }

void Init(const std::string& key) {
  if (const auto counter = Counters().Find(key); counter && !key.empty()) counter->Init();
}

void Add(const std::string& key) {
  if (const auto counter = Counters().Find(key)) counter->Add();
}

void Del(const std::string& key) {
  // Lowers the count directly, because the model's own Del would fire and Finish would then fire a
  // second time. Finish also does the erasing.
  if (const auto counter = Counters().Find(key)) --counter->count;
  Finish(key);
}

bool Finish(const std::string& key) {
  const std::string name = Counters().KeyToFind(key);  // the callback may take another automatic key
  const auto counter = Counters().Find(name);
  if (!counter || !counter->Finish()) return false;
  if (counter->destroy) Counters().Erase(name);
  return true;
}

int Count(const std::string& key) {
  const auto counter = Counters().Find(key);
  return counter ? counter->count : 0;
}

}  // namespace TriggerCounter

TriggerLinearModel& TriggerLinearModel::Push(Action func) {
  _methods.push_back(std::move(func));
  return *this;
}

TriggerLinearModel& TriggerLinearModel::Prepend(Action func) {
  _methods.insert(_methods.begin(), std::move(func));
  return *this;
}

void TriggerLinearModel::Next() {
  // The position moves on before the callback runs, so a callback that itself calls Next gets the
  // following one.
  if (_index < _methods.size()) _methods[_index++]();
}

namespace TriggerLinear {

Ref<TriggerLinearModel> Create(const std::string& key) {
  const std::string name = Sequences().KeyToCreate(key);
  TriggerLinearModel& model = Sequences().GetOrAdd(name);
  model.key = name;
  // An existing model is reused, so its position must be reset with its list: left at 3, it would
  // skip the first three new callbacks.
  model.Clear();
  model.Init();
  return &model;
}

void Clear(const std::string& key) { Sequences().Erase(key); }
void Clear(Ref<TriggerLinearModel> model) { Clear(model->key); }

void Push(Action func, const std::string& key) {
  if (const auto model = Sequences().Find(key)) model->Push(std::move(func));
}

void Prepend(Action func, const std::string& key) {
  if (const auto model = Sequences().Find(key)) model->Prepend(std::move(func));
}

void Next(const std::string& key) {
  // The local pointer keeps the sequence alive if its callback clears this key.
  if (const auto model = Sequences().Find(key)) model->Next();
}

}  // namespace TriggerLinear
}  // namespace shelvora
