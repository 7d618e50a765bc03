/*
 * Measures time by adding the seconds since a mark and then moving the mark to now. Stopwatches
 * live in one registry shared by the functions here. A pause first books the time so far, and the
 * resume moves the marks, so the gap between is not counted.
 */
#include "toolkit/time/time_statistics.h"

#include "toolkit/time/keyed_registry.h"

namespace shelvora {

void TriggerTimerModel::Init() {
  nTime = 0;
  bEnd = false;
  dateTime = DateTime::UtcNow();
}

int TriggerTimerModel::Update(DateTime now) {
  if (bEnd) return nTime;
  // A step of 2.9 seconds adds 2, and the mark still moves the full 2.9.
  nTime += static_cast<int>((now.ToUniversalTime() - dateTime).count());
  dateTime = now.ToUniversalTime();
  return nTime;
}

namespace TimeStatistics {
namespace {

KeyedRegistry<TriggerTimerModel>& Stopwatches() {
  static KeyedRegistry<TriggerTimerModel> stopwatches;
  return stopwatches;
}

}  // namespace

Ref<TriggerTimerModel> Create(const std::string& key) {
  // Resolved once, because each call with an empty key uses up another automatic key.
  const std::string name = Stopwatches().KeyToCreate(key);
  TriggerTimerModel& model = Stopwatches().GetOrAdd(name);
  model.key = name;
  model.Init();
  return &model;
}

void Clear(const std::string& key) { Stopwatches().Erase(key); }
void Clear(Ref<TriggerTimerModel> model) { Clear(model->key); }

int GetTime(const std::string& key) {
  const auto model = Stopwatches().Find(key);
  return model ? model->nTime : 0;
}

int UpdateTime(const std::string& key) {
  const auto model = Stopwatches().Find(key);
  return model ? model->Update(DateTime::UtcNow()) : 0;
}

int EndTime(const std::string& key) {
  // The update must come before the stop, since a stopped model ignores updates.
  const int seconds = UpdateTime(key);
  if (const auto model = Stopwatches().Find(key)) model->bEnd = true;
  return seconds;
}

void _UpdateTime() {
  const DateTime now = DateTime::UtcNow();
  for (const auto& [key, model] : Stopwatches().All()) model->Update(now);
}

void _StartTime() {
  const DateTime now = DateTime::UtcNow();
  for (const auto& [key, model] : Stopwatches().All()) model->dateTime = now;
}

void OnSetPause(bool bPause) {
  if (bPause) {
    _UpdateTime();
  } else {
    _StartTime();
  }
}

}  // namespace TimeStatistics
}  // namespace shelvora
